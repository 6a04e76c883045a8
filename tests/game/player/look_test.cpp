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
    EXPECT_EQ(frames_until([&] { return player().pose.sprites.head == spr::pc_all_cloth_head_idle_na; }), 96);
}

TEST_F(look, the_charge_fills_as_far_as_the_concept_level_allows) {
    for (const auto& [level, full] : {std::pair{1, 0}, {3, 20}, {4, 40}, {7, 40}}) {
        data().concepts.active_level = level;
        common().charge_counter = 0;
        frames(300);
        EXPECT_EQ(common().charge_counter, full);
    }
}

TEST_F(look, a_held_attack_repeats_without_dropping_the_arm) {
    hold(button::x);
    frames();
    const int period = player().timers[pc_all_nilo::left_arm_timer];
    frames(22);
    EXPECT_TRUE(player().pose.left_arm.attacking);
    frames();
    EXPECT_EQ(player().timers[pc_all_nilo::left_arm_timer], period);
    EXPECT_EQ(common().charge_counter, 0);
}

} // namespace
} // namespace nilo::testing
