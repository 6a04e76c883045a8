#pragma once

namespace nilo {

class opponent;
class pc_all_nilo;

/// How a hit throws the dreamer.
enum class hurt_reaction {
    knock_back, ///< A hop away from the facing, as from enemies and traps.
    bounce,     ///< Straight up, as from a pitfall. The dreamer bounces even while invulnerable.
};

/// The share of full health that a trap takes, and the most that an enemy's touch can.
double hit_severity(int difficulty);
/// What is left of an enemy's touch damage after toughness and the difficulty's limits.
double contact_damage(double touch_damage, int difficulty, double toughness, double max_hp);

/// The one way to lose health, up to a defeat. It takes none while the dreamer is invulnerable.
void hurt_player(pc_all_nilo& player, double damage, hurt_reaction reaction = hurt_reaction::knock_back);

bool touch_is_harmful(const opponent& foe);
/// One frame of overlap with an enemy. A dash slips through; otherwise the hit lands in the next frame.
void touch_enemy(pc_all_nilo& player, opponent& foe);
/// An enemy that was struck or killed since it touched the dreamer does no harm.
void land_pending_hit(pc_all_nilo& player);
/// The invulnerability has run out, and with it any star power.
void end_invulnerability(pc_all_nilo& player);

} // namespace nilo
