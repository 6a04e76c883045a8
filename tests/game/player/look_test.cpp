/*
 * Checks how the player is drawn: the sprites chosen for each pose, the idle and charge timing,
 * and the rules that turn motion into an animation and an arm offset. The tests built on the stage
 * run frames and read the live player's pose and timers. The move_words tests call the plain
 * functions with hand-made values and need no world.
 */
#include "game/player/stage.h"
#include "game/player/wardrobe.h"

namespace nilo::testing {
namespace {

using look = stage;

TEST_F(look, every_pose_has_all_seven_layers_in_both_looks) {
    for (const apparel_look worn : every<apparel_look>)
        for (const move_word anim : every<move_word>)
            for (const arm_state atk : {arm_state::none, arm_state::left, arm_state::thinking})
                for (const arm_pose attack : every<arm_pose>) {
                    // Only the left arm gets the attack pose, yet the right arm's sprite must be
                    // found as well.
                    player_pose pose{.anim = anim, .atk = atk, .left_arm = {.pose = attack}};
                    dress(pose, 1, {{worn, worn, worn, worn}});
                    const body_sprites& body = pose.sprites;
                    for (const rt::sprite_id layer : {body.rearleg, body.frontleg, body.torso, body.back,
                                                      body.head, pose.left_arm.sprite, pose.right_arm.sprite})
                        ASSERT_TRUE(assets().find(layer)) << name_of(anim) << ' ' << name_of(attack);
                }
}

TEST_F(look, a_still_dreamer_nods_off_in_two_stages) {
    press(button::down);
    EXPECT_EQ(frames_until([&] { return player().pose.sprites.head == spr::pc_all_cloth_head_idling_na; }),
              96);
    // The second count starts where the first ended, so the final head appears 192 frames after
    // the first wait began.
    EXPECT_EQ(frames_until([&] { return player().pose.sprites.head == spr::pc_all_cloth_head_idle_na; }), 96);
}

TEST_F(look, the_charge_fills_as_far_as_the_concept_level_allows) {
    for (const auto& [level, full] : {std::pair{1, 0}, {3, 20}, {4, 40}, {7, 40}}) {
        data().concepts.active_level = level;
        // Without this reset, the 40 left over from level 4 would let level 7 pass without
        // charging at all.
        common().charge_counter = 0;
        frames(300);
        EXPECT_EQ(common().charge_counter, full);
    }
}

TEST_F(look, a_held_attack_repeats_without_dropping_the_arm) {
    hold(button::x);
    frames();
    // Read just after the attack starts, this is the full length that the timer must show again
    // when the attack repeats.
    const int period = player().timers[pc_all_nilo::left_arm_timer];
    frames(22);
    // After 22 more frames the arm is still attacking, and the very next frame arms the timer
    // anew, so there is no gap between the two blows. The button held all this time adds no
    // charge.
    EXPECT_TRUE(player().pose.left_arm.attacking);
    frames();
    EXPECT_EQ(player().timers[pc_all_nilo::left_arm_timer], period);
    EXPECT_EQ(common().charge_counter, 0);
}

// The first row that matches decides, so each case is the one that an earlier row would steal.
TEST(move_words, follow_the_first_matching_state) {
    // Several pairs differ in one field to show which rule wins. A dash beside a wall becomes a
    // slide, unless hovering keeps it a dash. A wall also beats a jump kick. Holding left and
    // right together turns flight into leap and a jump into fall, and on the ground it gives stand
    // instead of walk.
    const struct {
        player_motion motion;
        move_word word;
    } cases[] = {
        {{.dashing = true}, move_word::dash},
        {{.jumping = true, .dashing = true, .hovering = true, .rightwall_detected = true}, move_word::dash},
        {{.jumping = true, .dashing = true, .leftwall_detected = true}, move_word::slide},
        {{.jumping = true, .dashing = true}, move_word::glide},
        {{.jumping = true, .flight = true}, move_word::flight},
        {{.jumping = true, .flight = true, .act_moveleft = true, .act_moveright = true}, move_word::leap},
        {{.act_moveleft = true, .act_moveright = true}, move_word::stand},
        {{.act_crouchdown = true}, move_word::crouch},
        {{.jumping = true, .hovering = true, .act_moveright = true}, move_word::walk},
        {{.act_moveleft = true, .act_crouchdown = true}, move_word::crawl},
        {{.jumping = true, .jump_kick = true, .rightwall_detected = true}, move_word::slide},
        {{.jumping = true, .jump_kick = true, .act_moveleft = true}, move_word::kick},
        {{.jumping = true}, move_word::jump},
        {{.jumping = true, .act_moveleft = true, .act_moveright = true}, move_word::fall},
    };
    for (const auto& each : cases) EXPECT_EQ(move_animation(each.motion), each.word) << name_of(each.word);
}

TEST(move_words, place_head_and_arms_by_gait_frame_and_busy_arms) {
    // The frame is fractional and the step falls exactly at 10: 9.9 still gives no offset, while
    // 10 gives -1, -1. A busy arm changes the result too. Standing with the left arm in use stays
    // at 0, 0 on frame 12, and walking at 2.5 keeps the sideways 1 but loses the upward 1.
    const struct {
        move_word anim;
        arm_state atk;
        double frame;
        rt::vec2 offset;
    } cases[] = {
        {move_word::stand, arm_state::none, 9.9, {0, 0}}, {move_word::stand, arm_state::none, 10, {-1, -1}},
        {move_word::stand, arm_state::left, 12, {0, 0}},  {move_word::crouch, arm_state::none, 26, {-1, 4}},
        {move_word::walk, arm_state::none, 2.5, {1, -1}}, {move_word::walk, arm_state::left, 2.5, {1, 0}},
        {move_word::crawl, arm_state::both, 1, {1, 6}},   {move_word::glide, arm_state::right, 0, {7, 1}},
        {move_word::leap, arm_state::none, 0, {4, -1}},   {move_word::kick, arm_state::thinking, 0, {-3, -1}},
        {move_word::slide, arm_state::none, 12, {0, 0}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(arm_offset_of(each.anim, each.atk, each.frame), each.offset)
            << name_of(each.anim) << ' ' << each.frame;
}

} // namespace
} // namespace nilo::testing
