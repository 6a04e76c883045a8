// The kicks that the Dream Boots add to air jumps and dives. Each form of the dreamer has its own two.

#include "game/attacks/escort.h"
#include "game/attacks/families.h"
#include "game/families/opponent.h"
#include "game/player/player.h"
#include "game/thoughts/spells.h"
#include "ids/art_attacks.h"
#include "ids/sounds.h"

#include <algorithm>

namespace nilo {
namespace {

struct kick_row {
    rt::kind kind;
    rt::vec2 size;
    bool dives = false;
    // Where a dive is held, from the dreamer facing right.
    rt::vec2 while_diving{};
    rt::vec2 after_miss{};
};

constexpr const rt::kind* an_attack = &attack::class_kind;
constexpr std::array<kick_row, 8> kicks{{
    {{"pa_phy_jumpkick_player", an_attack}, {1, 1}},
    {{"pa_phy_jumpkick_cloud", an_attack}, {2, 1.5}},
    {{"pa_phy_jumpkick_kitty", an_attack}, {2.5, 1.5}},
    {{"pa_phy_jumpkick_ufo", an_attack}, {3, 1.5}},
    {{"pa_phy_dropkick_player", an_attack}, {1, 1}, true, {12, 30}, {12, 30}},
    {{"pa_phy_dropkick_cloud", an_attack}, {2, 1.5}, true, {2, 22}, {2, 22}},
    {{"pa_phy_dropkick_kitty", an_attack}, {2.5, 1.5}, true, {-11, 27}, {12, 40}},
    {{"pa_phy_dropkick_ufo", an_attack}, {3, 1.5}, true, {-3, 25}, {-3, 25}},
}};

constexpr int fade_timer = 0;
constexpr int impact_frames = 18;
constexpr int miss_frames = 12;
constexpr int waiting_frames = 6; // Of a jump kick, after the one that makes it.
constexpr int frames_per_picture = 6;
constexpr int last_picture = 3;
constexpr int first_looped_picture = 2;
constexpr double full_alpha = 0.6;
constexpr double alpha_step = 0.1;
constexpr double bounce_speed = 10;

constexpr int dust_pairs = 8;
constexpr rt::vec2 dust_spread{32, 10};

/// A jump kick waits, unseen, where it was made; a dive kick rides at the dreamer's feet. Either bounces the
/// dreamer off the first kickable enemy that it meets.
class kick final : public escort {
public:
    explicit kick(const kick_row& row) : escort(row.kind), row_(row) {}

private:
    enum class outcome { open, connected, missed };

    void on_create() override;
    void keep_up(pc_all_nilo& player) override;
    void on_clean_up() override;

    void wait();
    void dive(pc_all_nilo& player);
    void trail_off(const pc_all_nilo& player);
    void show_impact();

    void connect(const opponent& target);
    void raise_dust(pc_all_nilo& player) const;
    void settle(outcome how, int frames_to_fade);
    void brighten() { alpha += alpha < full_alpha ? alpha_step : 0; }
    int picture() const { return anim_frame_ / frames_per_picture; }

    const kick_row& row_;
    outcome kicked_ = outcome::open;
    int anim_frame_ = 0;
};

void kick::on_create() {
    constexpr concept_kind family = concept_kind::emptiness;
    join_concept(family, basic_damage(family));
    make_melee();
    const damage_range single = range_of(basic_damage(family), data(), level_of(family));
    const double combo = 1 + common().kick_counter * equipment().bonus_kickcombodmg;
    set_damage({single.minimum * combo, single.maximum * combo});

    sprite = row_.dives ? spr::pa_phy_dropkick : spr::pa_phy_jumpkick;
    image_speed = 0;
    alpha = 0;
    move_dir = player_facing(world());
    scale = ahead(row_.size);
    collide_with<opponent>(kickable_enemies, [this](const opponent& target) { connect(target); });
    if (row_.dives) call_shooting_star(game(), position());
}

// A dive kick that ends with its room, or at a reboot, would otherwise leave the dreamer diving for good: no
// other dive, no thought and the kick pose in every fall.
void kick::on_clean_up() {
    pc_all_nilo* player = player_of(world());
    if (player && row_.dives && kicked_ == outcome::open) player->jump_kick = false;
    escort::on_clean_up();
}

void kick::keep_up(pc_all_nilo& player) {
    switch (kicked_) {
    case outcome::open: row_.dives ? dive(player) : wait(); break;
    case outcome::connected: show_impact(); break;
    case outcome::missed: trail_off(player); break;
    }
}

void kick::wait() {
    if (anim_frame_++ < waiting_frames) return;
    if (!leaving_room() && !world().sound().is_playing(snd::se_all_jumping))
        play_sound(snd::se_all_whiffingjump);
    destroy();
}

void kick::dive(pc_all_nilo& player) {
    face_like(player);
    move_to(player.position() + ahead(row_.while_diving));
    brighten();
    if (picture() > last_picture) anim_frame_ = first_looped_picture * frames_per_picture;
    image_index = picture();
    ++anim_frame_;
    if (player.jump_speed > 0 && !player.on_wall()) return;

    settle(outcome::missed, miss_frames);
    base_damage = 0;
    player.jump_kick = false;
    alpha = full_alpha;
    image_index = image_index == last_picture ? first_looped_picture : last_picture;
}

void kick::trail_off(const pc_all_nilo& player) {
    face_like(player);
    move_to(player.position() + ahead(row_.after_miss));
    if (picture() > 0) image_index = std::max(first_looped_picture - picture(), 0);
    ++anim_frame_;
}

void kick::show_impact() {
    // Only now, so that the enemy that it bounced off is hurt whichever of the two noticed first.
    base_damage = 0;
    if (picture() == 0) brighten();
    image_index = std::min(picture(), last_picture);
    ++anim_frame_;
}

void kick::connect(const opponent& target) {
    pc_all_nilo* player = player_of(world());
    if (!player || kicked_ != outcome::open || (!target.attackable && target.hp_current > 0)) return;

    settle(outcome::connected, impact_frames);
    if (row_.dives)
        raise_dust(*player);
    else
        play_sound(snd::se_all_jumpkick);
    ++common().kick_counter;

    player->launch(bounce_speed);
    if (!target.is(keep_aerials_enemies)) player->restore_aerials();
    player->clear_pushes();
    player->jump_kick = false;
    if (row_.dives || !world().sound().is_playing(snd::se_all_jumping)) play_sound(snd::se_all_jumping);
}

void kick::raise_dust(pc_all_nilo& player) const {
    const rt::vec2 feet = position() - player.position();
    const auto scattered = [&](int downward) {
        return feet + rt::vec2{random().real(-dust_spread.x, dust_spread.x),
                               downward * random().real(0, dust_spread.y)};
    };
    for (int pair = 0; pair < dust_pairs; ++pair) {
        player.particles.dust(player_particles::layer::behind, scattered(-1));
        player.particles.dust(player_particles::layer::front, scattered(1));
    }
}

void kick::settle(outcome how, int frames_to_fade) {
    kicked_ = how;
    anim_frame_ = 0;
    fade_after(fade_timer, frames_to_fade, alpha_step);
}

} // namespace

void add_kicks(rt::registry& kinds) {
    kinds.add_rows<kick>(kicks);
}

} // namespace nilo
