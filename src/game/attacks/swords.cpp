// The sword in the dreamer's hand: the combo and the throw.

#include "game/attacks/escort.h"
#include "game/attacks/families.h"
#include "game/attacks/sword_shots.h"
#include "game/attacks/sword_swings.h"
#include "game/attacks/trigger.h"
#include "game/player/figure.h"
#include "game/player/player.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <utility>

namespace nilo {
namespace {

constexpr concept_kind swords = concept_kind::swords;

// What the combo and the throw share: they join the concept, take the dreamer's side and move with
// the hand. Subclasses advance anim_frame and choose the pose.
class held_sword : public escort {
protected:
    double anim_frame = 0; ///< In beats.

    void on_create() override {
        join_concept(swords, basic_damage(swords));
        make_melee();
        // The frame is picked from the beat in strike_pose, so the sprite mustn't animate by
        // itself.
        image_speed = 0;
        scale.x = move_dir = player_facing(world());
        depth = depth_beside_player(move_dir > 0);
    }

    void on_draw(rt::canvas& target) override {
        draw_self(target);
        // Facing left the sword is in front of the body, and the hand must still close over its hilt.
        const pc_all_nilo* player = player_of(world());
        if (player && move_dir < 0) draw_near_arm(target, *player);
    }

    // Beats that pass in each update. At 0.25 a swing of four beats takes 16 updates. begin_stage
    // divides by it, so it must be above zero.
    double beat_step() const { return equipment().bonus_attackspeed; }

    void strike_pose(const pc_all_nilo& player, const sword_pose& pose) {
        image_index = pose.frame;
        hold_in(player, hand::left, pose.reach);
    }

    // Shots start from the sword's present position and take its depth, so the pose and the depth
    // must be settled before the call.
    void release(const concept_shot& thrown, int count, double spread) const {
        throw_fan(
            world(), thrown,
            {.count = count, .spread = spread, .origin = position() + ahead(sword_release), .depth = depth});
    }
};

/// Swings through its stages for as long as presses keep coming; otherwise it is held for a moment and fades.
class sword_combo final : public held_sword {
public:
    static constexpr rt::kind class_kind{"pa_nor_swords_combo", &attack::class_kind};

    /// The next stage starts as soon as this swing is over.
    void chain() {
        chain_combo_ = true;
        // A press may come during the hold, when the removal is already near. It is stopped here
        // so that the sword lives until keep_up begins the next stage, which arms it again.
        timers.stop(removal_timer);
    }

    std::size_t stage_for_arm() const { return swinging() ? stage_ : next_stage(); }

private:
    static constexpr int removal_timer = 0;
    static constexpr double fade_per_beat = 0.5;

    void on_create() override {
        held_sword::on_create();
        total_proj_ = equipment().concept_basicproj;
        begin_stage(0);
    }

    void on_timer(int slot) override {
        if (slot == removal_timer)
            destroy();
        else
            held_sword::on_timer(slot);
    }

    const sword_swing& swing() const { return sword_combo_swings[stage_]; }
    bool swinging() const { return anim_frame < sword_swing::beats; }

    // The stages go 0, 1, 2 and round again, but the one that cuts air needs a refined concept;
    // without it 1 leads straight back to 0.
    std::size_t next_stage() const {
        const std::size_t next = (stage_ + 1) % sword_combo_swings.size();
        return sword_combo_swings[next].cuts_air && !is_refined(level_of(swords), false) ? 0 : next;
    }

    void begin_stage(std::size_t stage) {
        stage_ = stage;
        chain_combo_ = thrown_ = false;
        play(swing().sprite);
        alpha = 1;
        anim_frame = beat_step();
        // Six beats at 0.25 make 24 frames: four beats of swing and two of hold.
        timers.arm(removal_timer, rt::ceil_to_int(sword_swing::beats_with_hold / beat_step()));
        play_sound(swing().sound);
    }

    void keep_up(pc_all_nilo& player) override {
        face_like(player);
        if (!swinging() && chain_combo_) {
            // Each stage is a blow of its own, so the hits of the last one mustn't keep it from
            // striking the same enemies.
            leaving_room() ? forget_hits() : renew_hits();
            begin_stage(next_stage());
            strike_pose(player, swing().poses.front());
        } else {
            strike_pose(player, swing().pose_at(anim_frame));
            // At 0.25 beats an update the window from beat 2 to 3 is met four times, and thrown_
            // lets only the first through. The window is tested first, so the flag isn't used up
            // before it opens.
            if (swing().throws_at(anim_frame) && !std::exchange(thrown_, true))
                release(shots::air_cutter, total_proj_, equipment().concept_basicspread);
            // Losing half its alpha per beat, the sword is invisible after the two beats of hold,
            // about when the removal timer fires.
            if (!swinging()) alpha = std::max(alpha - fade_per_beat * beat_step(), 0.0);
        }
        // A held key presses a little before each stage, which would leave the hand a whole swing behind the
        // hilt.
        player_arm& arm = player.pose.left_arm;
        if (swinging()) arm.index = anim_frame;
        anim_frame += beat_step();
        // Reads the beat just advanced. When that ends a swing with a press waiting, the arm
        // already takes the next stage's pose, while an unchained hold leaves the arm's pose
        // alone.
        if (swinging() || chain_combo_) arm.pose = sword_combo_swings[stage_for_arm()].arm;
    }

    std::size_t stage_ = 0;
    int total_proj_ = 1;
    bool chain_combo_ = false;
    bool thrown_ = false;
};

/// The wind-up of Sword Throw and Hypersonic Sword, which hits on its own account.
class sword_throw final : public held_sword {
public:
    static constexpr rt::kind class_kind{"pa_nor_swords_charge", &attack::class_kind};

private:
    // Where it is drawn from, before its first pose.
    static constexpr rt::vec2 drawn_rightward{12, 0};
    static constexpr rt::vec2 drawn_leftward{-2, 10};

    void on_create() override {
        held_sword::on_create();
        // Follows the shared set-up, which has just marked the sword as melee.
        make_charged();
        total_proj_ = equipment().concept_chargedproj;
        sprite = spr::pa_nor_swords_charge;
        play_sound(snd::se_nor_swords_melee_1);
        if (const pc_all_nilo* player = player_of(world()))
            move_to(player->position() + ahead(player->pose.arm_offset) +
                    (move_dir > 0 ? drawn_rightward : drawn_leftward));
    }

    void keep_up(pc_all_nilo& player) override {
        face_like(player);
        if (anim_frame < sword_throw_beats) {
            strike_pose(player, sword_throw_poses[static_cast<std::size_t>(anim_frame)]);
            // The wind-up stands still while the room is being left. Otherwise, at 0.25 beats an
            // update, each of the three poses lasts four updates and the thirteenth lets go.
            if (!leaving_room()) anim_frame += beat_step();
            return;
        }
        // The dreamer may have turned during the wind-up, and the thrown swords take their depth
        // from this one.
        depth = depth_beside_player(move_dir > 0);
        release(is_refined(level_of(swords), true) ? shots::hypersonic_sword : shots::thrown_sword,
                total_proj_, equipment().concept_chargedspread);
        destroy();
    }

    int total_proj_ = 1;
};

// A press never makes a second sword while one is out; it asks the running combo for its next
// stage.
void swing(const trigger& fired) {
    if (auto* running = fired.world().first<sword_combo>())
        running->chain();
    else
        fired.world().create<sword_combo>(fired.position(), attack_depth);
}

constexpr std::array<trigger_row, 1> triggers{
    {{{"pa_nor_swords_basic", &pa_parent::class_kind}, swords, 0, swing}}};

} // namespace

const sword_swing& coming_swing(const rt::world& world) {
    const sword_combo* running = world.first<sword_combo>();
    // With no combo out, a press would start at the first swing.
    return sword_combo_swings[running ? running->stage_for_arm() : 0];
}

void add_sword_attacks(rt::registry& kinds) {
    kinds.add_rows<trigger>(triggers);
    kinds.add<sword_combo, sword_throw>();
}

} // namespace nilo
