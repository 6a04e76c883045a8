// The howling head's five attacks. They are one timeline of cues; a few rules of the growl's bite sit
// beside it in code.

#include "game/enemies/boss/cue_timeline.h"
#include "game/enemies/psy/boss/head.h"
#include "game/enemies/psy/boss/parts.h"
#include "game/player/player.h"
#include "runtime/numbers.h"

#include <array>
#include <cmath>

namespace nilo::psy {
namespace {

enum class cue_act { face, snap, open_jaw, servants, ring, near_player, near_head, guard, calm, unarm };
/// Some cues of the growl hold only while it guards, or only after it has bitten.
enum class when { always, guarding, bitten };

// What `value` means depends on the cue: a picture index for face, the jaw's speed for snap, the
// amount to add for open_jaw. The other cues ignore it.
struct head_cue {
    cue_act what;
    double value = 0;
    when only = when::always;
};

using enum ao_psy_boss_head::attack;
// A bite sets the step back to 120, so the bitten cues from 126 on still play when the touch came
// at step 300. The snap at 210 belongs to a growl that is still guarding by then.
constexpr auto head_cues = std::to_array<timed_cue<head_cue>>({
    {woof, 0, {cue_act::snap, 2}},
    {woof, 30, {cue_act::servants}},
    {woof, 40, {cue_act::snap, 2}},
    {woof, 60, {cue_act::snap, 2}},
    {woof, 100, {cue_act::snap, 2}},

    {howl, 0, {cue_act::face, 2}},
    {howl, 6, {cue_act::face, 3}},
    {howl, 12, {cue_act::face, 4}},
    {howl, 18, {cue_act::face, 5}},
    {howl, 30, {cue_act::ring}},
    {howl, 180, {cue_act::face, 4}},
    {howl, 186, {cue_act::face, 3}},
    {howl, 190, {cue_act::ring}},
    {howl, 192, {cue_act::face, 2}},
    {howl, 198, {cue_act::face, 0}},
    {howl, 350, {cue_act::ring}},

    {cry, 0, {cue_act::face, 2}},
    {cry, 6, {cue_act::face, 3}},
    {cry, 12, {cue_act::face, 4}},
    {cry, 18, {cue_act::face, 3}},
    {cry, 24, {cue_act::face, 4}},
    {cry, 30, {cue_act::face, 3}},
    {cry, 30, {cue_act::near_player}},
    {cry, 36, {cue_act::face, 4}},
    {cry, 42, {cue_act::face, 3}},
    {cry, 48, {cue_act::face, 4}},
    {cry, 54, {cue_act::face, 5}},
    {cry, 60, {cue_act::near_player}},
    {cry, 90, {cue_act::near_player}},
    {cry, 120, {cue_act::near_player}},
    {cry, 132, {cue_act::face, 4}},
    {cry, 138, {cue_act::face, 3}},
    {cry, 144, {cue_act::face, 2}},
    {cry, 150, {cue_act::face, 0}},
    {cry, 150, {cue_act::near_player}},
    {cry, 180, {cue_act::near_player}},

    {growl, 0, {cue_act::guard}},
    {growl, 0, {cue_act::face, 1}},
    {growl, 60, {cue_act::snap, 2, when::guarding}},
    {growl, 126, {cue_act::snap, 5, when::bitten}},
    {growl, 135, {cue_act::snap, 5, when::bitten}},
    {growl, 144, {cue_act::snap, 5, when::bitten}},
    {growl, 156, {cue_act::snap, 5, when::bitten}},
    {growl, 172, {cue_act::snap, 5, when::bitten}},
    {growl, 188, {cue_act::snap, 5, when::bitten}},
    {growl, 198, {cue_act::snap, 5, when::bitten}},
    {growl, 208, {cue_act::snap, 5, when::bitten}},
    {growl, 210, {cue_act::snap, 2, when::guarding}},
    {growl, 218, {cue_act::snap, 5, when::bitten}},
    {growl, 234, {cue_act::snap, 5, when::bitten}},
    {growl, 252, {cue_act::snap, 5, when::bitten}},
    {growl, 266, {cue_act::snap, 5, when::bitten}},
    {growl, 288, {cue_act::snap, 5, when::bitten}},
    {growl, 304, {cue_act::snap, 5, when::bitten}},
    {growl, ao_psy_boss_head::bite_over, {cue_act::unarm, 0, when::bitten}},
    {growl, 340, {cue_act::snap, 2}},
    {growl, 420, {cue_act::snap, 2}},
    {growl, ao_psy_boss_head::bite_until, {cue_act::calm, 0, when::guarding}},

    {pant, {0, 14}, {cue_act::open_jaw, 1}},
    {pant, 30, {cue_act::near_head}},
    {pant, 60, {cue_act::near_head}},
    {pant, 90, {cue_act::near_head}},
    {pant, 120, {cue_act::near_head}},
    {pant, 150, {cue_act::near_head}},
    {pant, 180, {cue_act::near_head}},
    {pant, ao_psy_boss_head::pant_over, {cue_act::snap, 1}},
});
constexpr cue_timeline<head_cue> timeline{head_cues};

struct attack_plan {
    rt::sound_id voice;
    int frames;
};

// Indexed by the attack's number, so the order must match the `attack` enumeration. Looking up a
// number outside 0 to 4 throws.
const std::array<attack_plan, 5> plans{{{snd::se_psy_woof, 180},
                                        {snd::se_psy_howl, 570},
                                        {snd::se_psy_cry, 270},
                                        {snd::se_psy_growl, 500},
                                        {snd::se_psy_pant, 270}}};

// The growl's bite.
constexpr int bite_from = 120;
// Counted from the bite at step 120, so a bitten growl runs to about step 350, whatever was left
// of its 500 frames.
constexpr int bite_frames = 230;
constexpr int right_arm_joins = 135;
constexpr double growl_fade_ms = 500;

// Where the parts come up.
constexpr int servant_reach = 200;
constexpr int scatter = 20;
constexpr int ring_spread = 100;
constexpr double ring_turn = 170;
struct ring {
    const rt::kind* kind;
    int swipe_dir;
    double turn; ///< Added to the direction to the ring's middle.
    std::array<rt::vec2, 6> points;
};
// Both rings are hexagons with a radius of about 200 (100 and 173 give 199.8). The first has
// points level with the middle, the second has points straight above and below it.
const std::array<ring, 2> rings{{
    {&inside_kind,
     1,
     -ring_turn,
     {{{-100, -173}, {100, -173}, {-200, 0}, {200, 0}, {-100, 173}, {100, 173}}}},
    {&outside_kind,
     -1,
     ring_turn,
     {{{0, -200}, {-173, -100}, {173, -100}, {-173, 100}, {173, 100}, {0, 200}}}},
}};
constexpr double near_player_reach = 100;
constexpr double near_head_reach = 200;

} // namespace

int attack_frames(int chosen) {
    return plans.at(chosen).frames;
}

void ao_psy_boss_head::perform(int chosen) {
    begin_attack(chosen, attack_frames(chosen));
    puppet_.head_index = 0;
}

// Runs one step of the current attack: the voice at step 0, then the cues due, then the growl's
// touch test. The arms come first, even with no attack running, so that a swing which outlasts its
// growl can finish.
void ao_psy_boss_head::play_step() {
    swing_arms();
    if (boss_attack == no_attack) return;
    const attack_plan& plan = plans.at(boss_attack);
    // It gives voice with its first step, not at the pick: a pause in between would silence it for good.
    if (boss_step == 0) boss_sfx = play_sound(plan.voice);
    // Copied before the cues run, because the guard and calm cues change `boss_guard` on the way.
    // Conditions are judged by the state in which the step began.
    const bool guarding = boss_guard;
    timeline.play(boss_attack, boss_step, [&](const head_cue& cue) {
        if (cue.only == when::guarding && !guarding) return;
        if (cue.only == when::bitten && guarding) return;
        run_cue(static_cast<int>(cue.what), cue.value);
    });
    // This reads the live flag. Once a bite has cleared it, the trap stays shut for the rest of
    // this growl, since going back to step 120 does not replay the guard cue of step 0.
    const bool bite_due =
        boss_attack == growl && boss_guard && boss_step >= bite_from && boss_step < bite_until;
    if (bite_due) {
        const pc_all_nilo* player = player_of(world());
        if (player && touches(*player)) bite();
    }
}

/// Only the bite starts swings; any other time a swing that has begun runs out.
void ao_psy_boss_head::swing_arms() {
    // The flag alone would not do, as it is also clear after the calm cue. The lower bound is
    // exclusive, so step 120 itself does not start a swing.
    const bool biting = boss_attack == growl && !boss_guard && boss_step > bite_from && boss_step < bite_over;
    if (!biting) return puppet_.finish_swings();
    puppet::swing(puppet_.leftarm_index);
    // The right arm joins 15 steps after the bite. Before that it moves only if its picture index
    // has already left 0, so an earlier swing is carried on and not frozen halfway.
    if (boss_step >= right_arm_joins)
        puppet::swing(puppet_.rightarm_index);
    else if (std::floor(puppet_.rightarm_index) != 0)
        puppet::swing(puppet_.rightarm_index);
}

// `what` is a `cue_act` passed as a plain int, because that enumeration is local to this source
// file. It is cast back here.
void ao_psy_boss_head::run_cue(int what, double value) {
    switch (static_cast<cue_act>(what)) {
    case cue_act::face: puppet_.head_index = static_cast<int>(value); break;
    case cue_act::snap: snap_jaw(value); break;
    // Adds to the current opening and stops at `jaw_open`, so repeated cues cannot push the jaw
    // past its limit.
    case cue_act::open_jaw:
        puppet_.jaw_offset = std::min(puppet_.jaw_offset + value, puppet::jaw_open);
        break;
    case cue_act::servants: send_servants(); break;
    case cue_act::ring: send_ring(); break;
    case cue_act::near_player: send_swiper(player_position(), near_player_reach); break;
    case cue_act::near_head: send_swiper(position(), near_head_reach); break;
    case cue_act::guard: boss_guard = true; break;
    case cue_act::calm:
        boss_guard = false;
        puppet_.head_index = 0;
        break;
    // Ends the harm done by contact, for which bite() rolled the damage.
    case cue_act::unarm:
        player_damage = 0;
        puppet_.head_index = 0;
        break;
    }
}

/// A snap called while one runs only changes its pace.
void ao_psy_boss_head::snap_jaw(double speed) {
    puppet_.jaw_speed = speed;
    timers.arm(jaw_timer, 1);
}

// The growl's trap: whoever touches the guarding head is bitten, and the attack starts over from the bite.
void ao_psy_boss_head::bite() {
    // Clearing the flag keeps the next step from biting again, and it also lets the bitten cues
    // and the arm swings through.
    boss_guard = false;
    boss_step = bite_from;
    // The growl must be faded before `boss_sfx` is overwritten with the bark, or the fade would
    // hit the new sound. The growl may also have ended by itself, hence the test.
    if (world().sound().is_playing(boss_sfx)) world().sound().set_gain(boss_sfx, 0, growl_fade_ms);
    boss_sfx = play_sound(snd::se_psy_bark);
    roll_touch_damage();
    // Replaces whatever time the attack had left, so an early and a late bite both get the full
    // 230 frames. A pending flight is moved to 231 to keep its place just behind.
    timers.arm(attack_timer, bite_frames);
    // A flight that is due still starts one frame after the attack.
    if (timers[motion_timer] > 1) timers.arm(motion_timer, bite_frames + 1);
}

void ao_psy_boss_head::send_servants() {
    // One to the right and one to the left, level with the head or up to 50 degrees above it.
    for (const auto& [low, high] : {std::pair{-10, 50}, std::pair{130, 190}}) {
        // The second range mirrors the first about the vertical: 130 to 190 is 180 minus 50 to
        // -10. The negative end puts a servant slightly below the head.
        const int a = random().integer(low, high);
        const int r1 = random().integer(0, 2 * scatter);
        const int r2 = random().integer(0, 2 * scatter);
        // The sine is subtracted because y grows downward. At 50 degrees the offset is 128 right
        // and 153 up, before a scatter of -20 to 20 on each axis. Flooring rounds toward the left,
        // so 130 degrees gives 129 left.
        const rt::vec2 at{x + r1 - scatter + std::floor(servant_reach * rt::cos_degrees(a)),
                          y + r2 - scatter - std::floor(servant_reach * rt::sin_degrees(a))};
        call_up(*this, servant_kind, at, servant_depth);
    }
}

void ao_psy_boss_head::send_ring() {
    const rt::vec2 player = player_position();
    const int r1 = random().integer(0, 2 * ring_spread);
    const int r2 = random().integer(0, 2 * ring_spread);
    // Drawn once for the whole ring, so its six points keep their shape around a middle that lies
    // up to 100 from the player on each axis.
    const rt::vec2 middle{player.x + r1 - ring_spread, player.y + r2 - ring_spread};
    const ring& chosen = rings.at(random().integer(0, 1));
    for (const rt::vec2 point : chosen.points) {
        const rt::vec2 at = middle + point;
        // call_up() can yield null, in which case that point stays empty and the others still get
        // their tentacles. For the inside ring's point (200, 0) the middle lies at 180 degrees,
        // and the turn of -170 leaves 10, almost straight outward.
        if (boss_part* made = call_up(*this, *chosen.kind, at, tentacle_depth))
            aim_tentacle(*made, chosen.swipe_dir, rt::direction(at, middle) + chosen.turn);
    }
}

void ao_psy_boss_head::send_swiper(rt::vec2 around, double reach) {
    // Any whole degree around the given place. With a reach of 100, the scatter of up to 20 on
    // each axis puts the swiper roughly 70 to 130 away.
    const int a = random().integer(0, 359);
    const int r1 = random().integer(0, 2 * scatter);
    const int r2 = random().integer(0, 2 * scatter);
    const rt::vec2 at{around.x + r1 - scatter + std::floor(reach * rt::cos_degrees(a)),
                      around.y + r2 - scatter - std::floor(reach * rt::sin_degrees(a))};
    call_up(*this, swiping_kind, at, tentacle_depth);
}

} // namespace nilo::psy
