#include "game/presentation/explosions.h"
#include "game/presentation/rankup_banner.h"
#include "game/progression/rewards/thought_tablet.h"
#include "game/progression/rewards/upgrade_spirit.h"
#include "game/shell/dialog/conversation.h"
#include "game/world/blockade.h"
#include "support/playing.h"

namespace nilo {
namespace {

class rewards : public playing {
public:
    rewards() { enter_empty_room(); }

    int lifetime_of(std::string_view class_name) {
        return frames_until([&] { return first(class_name) == nullptr; });
    }

    /// Runs the spirit's talk to its end, and on until the grant.
    void receive(apparel_slot slot) {
        summon_upgrade_spirit(player(), slot);
        frames_until([&] { return common().dialog_active; });
        for (int page = 0; page < 60 && !shell().talk().ending(); ++page) tap(button::a);
        EXPECT_FALSE(stats().upgrade[slot]);
        frames_until([&] { return stats().upgrade[slot]; });
        EXPECT_FALSE(common().dialog_active);
    }
};

TEST_F(rewards, each_spirit_talks_and_then_grants_an_upgrade_that_is_saved) {
    for (const apparel_slot slot : every<apparel_slot>) {
        receive(slot);
        frames(400);
    }
    data().init_player();
    data().init_items();
    game().load_slot();
    for (const apparel_slot slot : every<apparel_slot>) {
        EXPECT_TRUE(stats().upgrade[slot]);
        EXPECT_EQ(stats().equipped[slot], apparel_look::plate);
    }
    EXPECT_EQ(data().items.equipment[item_kind::neck].size(), 1);
    EXPECT_EQ(data().equipment.tier[item_kind::neck], 1);
}

TEST_F(rewards, a_grant_heals_in_steps_and_opens_the_way) {
    stats().player_currenthp = 1;
    lay_blockades(world(), ao_all_blockade::down_kind, {600, 256}, eastward, 3);
    receive(apparel_slot::feet);
    EXPECT_NEAR(stats().player_currenthp, 1 + stats().player_maxhp / 10, 1);
    EXPECT_EQ(common().map_enemies.mark(player().id()), spawn_map::gone);
    EXPECT_EQ(lifetime_of("ao_psy_mysteriousboots"), 100);
    EXPECT_EQ(stats().player_currenthp, stats().player_maxhp);
    EXPECT_FALSE(first("ao_all_blockade"));
}

TEST_F(rewards, the_amulets_panel_shows_the_level_of_the_item_that_was_given) {
    stats().player_level = 7;
    receive(apparel_slot::neck);
    EXPECT_TRUE(shows("Dream Amulet ------- [Lv.0]")) << texts();
    EXPECT_EQ(lifetime_of("ao_air_mysteriousamulet"), 310);
}

TEST_F(rewards, the_poster_hangs_above_the_pickup_and_waits_for_the_spirit_to_go) {
    spawn("ao_all_amuletupgrade_tracked", {1200, 720});
    frames(100);
    const rt::instance& poster = *first("ao_air_postertip");
    EXPECT_EQ(poster.position(), (rt::vec2{1200 - 64, 720 - 96}));
    EXPECT_TRUE(poster.timers.idle(1));

    first("ao_air_mysteriousamulet")->destroy();
    frames_until([&] { return poster.timers.running(1); }, 30);
    EXPECT_EQ(frames_until([&] { return poster.timers.idle(1); }), 37 + 28 + 1);
}

TEST_F(rewards, the_tablet_teaches_once_and_ends_the_dream) {
    stats().player_maxspell = 3;
    common().cutscene_active = true;
    send_thought_tablet(game(), true);
    frames_until([&] { return stats().player_maxspell == 4; });
    EXPECT_EQ(world().first<ui_gui_rankuptext>()->rankup_text[1],
              "not real!'' Equip this power through the Pause Menu.");
    EXPECT_EQ(frames_until([&] { return common().transition_active; }), 21);
    frames_until([&] { return in(rm::gui_g_00_00); });
    EXPECT_EQ(shell().last_teleport(), teleport_target::game_victory);
    EXPECT_EQ(stats().player_maxspell, 4);
}

TEST_F(rewards, a_blank_tablet_teaches_nothing_but_turns_a_defeat_into_the_victory) {
    common().cutscene_active = true;
    send_thought_tablet(game(), false);
    shell().request_teleport(teleport_target::game_over);
    frames();
    EXPECT_EQ(shell().last_teleport(), teleport_target::game_victory);
    EXPECT_EQ(stats().player_maxspell, 0);
}

TEST_F(rewards, effects_remove_themselves_on_time) {
    set_off_firework(world(), {1200, 600}, 0);
    EXPECT_EQ(lifetime_of("ao_all_effects_firework"), 150);
    explode_building(world(), {1200, 600}, 0);
    EXPECT_EQ(lifetime_of("ao_all_effects_building_explosion"), 233);

    rt::instance& boss = spawn("ao_all_stationaryblock", {1400, 600});
    explode_boss(boss);
    frames(500);
    boss.destroy();
    frames();
    EXPECT_EQ(lifetime_of("ao_all_effects_boss_explosion"), 48);
}

} // namespace
} // namespace nilo
