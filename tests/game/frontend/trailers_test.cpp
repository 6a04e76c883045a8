/*
 * Plays the two trailers from their placing to their final phase and checks timing, captions,
 * rooms, the dreamer's outfit and the music on the way. A trailer is a single instance whose
 * anim_frame is its phase, and the tests step the world until that phase reaches the number they
 * want. Phases only need to be asked for in rising order, since a phase already reached returns at
 * once. The story trailer changes rooms and replaces the player, so the player is fetched anew
 * after each cut.
 */
#include "game/frontend/trailers/trailer_phases.h"
#include "game/frontend/trailers/ui_all_commercial.h"
#include "game/mounts/mount_form.h"
#include "game/mounts/steeds.h"
#include "game/presentation/music_box.h"
#include "ids/rooms.h"
#include "ids/sounds.h"
#include "support/playing.h"

#include <algorithm>
#include <map>
#include <vector>

namespace nilo {
namespace {

using trailer_phases::phase_kind;

// Looks the kitty up in the table of steeds by its `which` field. The result is dereferenced at
// once, so the table must have a row for it.
const rt::kind& kitty_form() {
    return std::ranges::find(steeds(), steed::kitty, &steed_row::which)->form_kind;
}

class trailers_test : public playing {
public:
    ui_all_commercial& place(std::string_view name) {
        return *rt::instance_cast<ui_all_commercial>(&spawn(name, {0, 0}));
    }
    ui_all_commercial& trailer() { return *world().first<ui_all_commercial>(); }
    int phase() { return trailer().anim_frame; }

    /// Runs until the trailer has entered `wanted`; the number of frames since it was placed.
    int run_to_phase(int wanted) {
        // Waits for the phase or a later one, so asking for a phase already passed runs no frames.
        // The limit of 6000 lies above the longest trailer, which enters its final phase on frame
        // 4623.
        frames_until([&] { return phase() >= wanted; }, 6000);
        return static_cast<int>(world().frame() - placed_at_);
    }

    // Notes the frame of the placing, from which run_to_phase counts. A trailer made with place
    // alone would be counted from an older start.
    ui_all_commercial& start(std::string_view name) {
        ui_all_commercial& made = place(name);
        placed_at_ = world().frame();
        return made;
    }

private:
    std::int64_t placed_at_ = 0;
};

// The expected numbers for one trailer: its final phase and the frame that enters it, the length
// of the stretch between two cards, and the phase of its end card.
struct course {
    std::string_view name;
    int final_phase;
    int final_frame;
    int stretch_frames;
    int end_card_phase;
};

// The frame on which each phase is entered, counted from the first step after the trailer is placed.
TEST_F(trailers_test, each_trailer_keeps_its_count_of_frames_phase_by_phase) {
    for (const course& expected : {course{"ui_all_commercial_a", 17, 3580, 802, 16},
                                   course{"ui_all_commercial_b", 13, 4623, 1801, 12}}) {
        SCOPED_TRACE(expected.name);
        // Each trailer gets a game of its own, so nothing of the first one is left when the second
        // is placed.
        play();
        start(expected.name);
        const int cards = trailer().row().cards();
        ASSERT_EQ(trailer_phases::final_phase(cards), expected.final_phase);
        ASSERT_EQ(trailer_phases::end_card_phase(cards), expected.end_card_phase);

        // Holds the entry frame of every phase, with 0 for the phase the trailer starts in. The
        // length of phase n is then entry n + 1 less entry n.
        std::vector<int> entered{0};
        for (int next = 1; next <= expected.final_phase; ++next) entered.push_back(run_to_phase(next));
        EXPECT_EQ(entered.back(), expected.final_frame);

        // These lengths add up to the final frames above. With four cards: 361 + 201 + 4 * (26 +
        // 101 + 26) + 3 * 802 = 3580. With three: 361 + 201 + 3 * 153 + 2 * 1801 = 4623. There is
        // one stretch fewer than there are cards.
        const std::map<phase_kind, int> lengths{
            {phase_kind::logo, 361},    {phase_kind::wait, 201},
            {phase_kind::card_in, 26},  {phase_kind::card_hold, 101},
            {phase_kind::card_out, 26}, {phase_kind::stretch, expected.stretch_frames}};
        for (int each = 0; each < expected.final_phase; ++each)
            EXPECT_EQ(entered[each + 1] - entered[each], lengths.at(trailer_phases::kind_of(each, cards)))
                << "phase " << each;

        // Nothing ends the final phase.
        frames(600);
        EXPECT_EQ(phase(), expected.final_phase);
        EXPECT_EQ(trailer().fade_alpha, 0);
    }
}

TEST_F(trailers_test, the_logo_grows_as_the_titles_does_and_its_bars_go_at_once) {
    start("ui_all_commercial_b");
    // Every frame is recorded, because the bars are checked below on both sides of the frame on
    // which they go.
    std::map<int, double> reach;
    for (int frame = 1; frame <= 360; ++frame) {
        frames();
        reach[frame] = trailer().logo().reach();
    }
    for (const auto& [frame, expected] : std::map<int, double>{
             {127, 30.4}, {300, 124.9}, {348, 235.3}, {349, 241.1}, {356, 306.7}, {357, 324.2}, {360, 452.5}})
        EXPECT_NEAR(reach[frame], expected, 0.05) << "frame " << frame;

    // The top and bottom bars stand until the window reaches the frame's top, 240 above its middle; the
    // side bars until it reaches the frame's sides, 320 across.
    EXPECT_LT(reach[348], 240);
    EXPECT_GE(reach[349], 240);
    EXPECT_LT(reach[356], 320);
    EXPECT_GE(reach[357], 320);

    // The logo phase lasts 361 frames: after 360 it still stands, and one more frame enters the
    // next phase and starts the fade.
    EXPECT_EQ(phase(), 0);
    frames();
    EXPECT_EQ(phase(), 1);
    EXPECT_EQ(trailer().fade_alpha, -2);
}

TEST_F(trailers_test, every_card_shows_its_own_two_lines) {
    struct card {
        std::string_view name;
        std::vector<caption> lines;
    };
    const std::vector<card> expected{
        {"ui_all_commercial_a",
         {{"A lucid dreamer", "named Nilo..."},
          {"Trapped in the", "dreamworld..."},
          {"Fighting off fears,", "seeking reality..."},
          {"Will he awaken?", "Find out in..."}}},
        {"ui_all_commercial_b",
         {{"Customizable keyboard, gamepad,", "and touchscreen CONTROLS..."},
          {"Featuring full portrait dialogs", "with multiple choice responses..."},
          {"With more to come as", "it's being developed..."}}},
    };
    for (const card& each : expected) {
        SCOPED_TRACE(each.name);
        play();
        start(each.name);
        // No caption is set before the first card comes in.
        EXPECT_EQ(trailer().scene_text.first_line, "");
        for (std::size_t index = 0; index < each.lines.size(); ++index) {
            // Cards follow each other at a fixed distance in phases. In the story trailer they
            // come in at phases 2, 6, 10 and 14.
            const int card_in =
                trailer_phases::first_card_phase + trailer_phases::phases_per_card * static_cast<int>(index);
            run_to_phase(card_in);
            EXPECT_EQ(trailer().scene_text.first_line, each.lines[index].first_line);
            EXPECT_EQ(trailer().scene_text.second_line, each.lines[index].second_line);
            // The caption is set as soon as the card comes in, but whether it is drawn is checked
            // only after the 26 frames of that phase.
            run_to_phase(card_in + 1);
            EXPECT_TRUE(shows(each.lines[index].first_line));
            EXPECT_TRUE(shows(each.lines[index].second_line));
        }
    }
}

TEST_F(trailers_test, the_story_dresses_the_dreamer_and_takes_him_through_three_rooms) {
    // A low value to start from, so that the full health found in the first room must come from
    // the trailer.
    stats().player_currenthp = 7;
    start("ui_all_commercial_a");
    struct scene {
        int card_in;
        rt::room_id room;
        std::array<apparel_look, 4> looks; // neck, body, feet, head
        std::array<bool, 4> upgrades;
        concept_kind held;
        int level;
        rt::vec2 at;
    };
    using enum apparel_look;
    // Puts the four slots in the order in which the table below lists them. The field is a
    // template parameter because it serves both the looks and the upgrade flags, which hold
    // different types.
    const auto neck_body_feet_head = [&](auto& field) {
        return std::array{field[apparel_slot::neck], field[apparel_slot::body], field[apparel_slot::feet],
                          field[apparel_slot::head]};
    };
    for (const scene& expected : {scene{2,
                                        rm::bed_a_00_00,
                                        {plate, plate, plate, plate},
                                        {true, true, true, true},
                                        concept_kind::cats,
                                        4,
                                        {750, 600}},
                                  scene{6,
                                        rm::rac_c_02_00,
                                        {cloth, plate, plate, cloth},
                                        {false, true, true, false},
                                        concept_kind::wind,
                                        4,
                                        {500, 1050}},
                                  scene{10,
                                        rm::air_h_07_00,
                                        {plate, cloth, cloth, cloth},
                                        {true, false, false, false},
                                        concept_kind::swords,
                                        4,
                                        {400, 700}}}) {
        SCOPED_TRACE(expected.card_in);
        // The cut to the new room happens while the card comes in, so the room is checked from the
        // phase after it.
        run_to_phase(expected.card_in + 1);
        EXPECT_TRUE(in(expected.room));
        EXPECT_EQ(neck_body_feet_head(stats().equipped), expected.looks);
        EXPECT_EQ(neck_body_feet_head(stats().upgrade), expected.upgrades);
        EXPECT_EQ(data().concepts.active_slot, expected.held);
        EXPECT_EQ(data().concepts.active_index, expected.held);
        EXPECT_EQ(data().concepts.active_level, expected.level);
        // The dreamer of the room before must not be left beside the new one.
        EXPECT_EQ(world().count<pc_all_nilo>(), 1);
        // The room ran its first frame under the card; the dreamer stood where he was put, and fell from
        // there.
        EXPECT_EQ(player().x, expected.at.x);
        // The y axis points down, so a dreamer who has fallen since has the same y or a greater
        // one.
        EXPECT_GE(player().y, expected.at.y);
        if (expected.card_in == 2) {
            EXPECT_EQ(stats().player_currenthp, stats().player_maxhp);
        }
    }
    // After the third cut the player is the mounted form. It still counts as a pc_all_nilo, as the
    // loop has just found one, but the rider's own class has no instance left.
    EXPECT_EQ(world().count(pc_all_player_instance::class_kind), 0);
    EXPECT_TRUE(player().is(kitty_form()));

    // Home again, where the kitty is the rider once more, and the looks stay as they were.
    const auto looks = stats().equipped;
    run_to_phase(15);
    EXPECT_TRUE(in(rm::bed_a_00_00));
    EXPECT_EQ(world().count(pc_all_player_instance::class_kind), 1);
    EXPECT_EQ(world().count(mount_form::class_kind), 0);
    EXPECT_EQ(stats().equipped, looks);
    EXPECT_EQ(data().concepts.active_slot, concept_kind::emptiness);
    EXPECT_EQ(data().concepts.active_level, 3);
}

// The cut to the kitty keeps less than mounting does: of the buffs only the splitter and the aerial.
TEST_F(trailers_test, the_kitty_keeps_only_star_power_two_buffs_the_grace_and_the_facing) {
    start("ui_all_commercial_a");
    // Stops in the last phase before the cut to the kitty, while the rider is still there to be
    // given what the cut may keep or drop.
    run_to_phase(10);
    pc_all_nilo& rider = player();
    rider.invincible = true;
    rider.face(-1);
    // Far longer than the 26 frames left before the cut is checked, so the grace cannot run out on
    // its own.
    rider.timers.arm(pc_all_nilo::invulnerable_timer, 5000);
    // Each buff has more frames left than the phase lasts. One that reads 0 after the cut was
    // dropped by it and did not run out.
    const std::map<thought, int> buffs{
        {thought::satellite, 900}, {thought::splitter, 700}, {thought::eclipse, 600}, {thought::aerial, 800}};
    for (const auto& [buff, frames_left] : buffs) rider.buff_duration[buff] = frames_left;

    run_to_phase(11);
    // The cut puts another instance in the rider's place, so the old reference must not be used
    // from here on.
    pc_all_nilo& cat = player();
    ASSERT_TRUE(cat.is(kitty_form()));
    EXPECT_TRUE(cat.invincible);
    EXPECT_EQ(cat.anim_dir, -1);
    EXPECT_EQ(cat.move_dir, -1);
    EXPECT_TRUE(cat.invulnerable());
    const std::map<thought, int> kept{
        {thought::satellite, 0}, {thought::splitter, 700}, {thought::eclipse, 0}, {thought::aerial, 800}};
    // The kept buffs are compared exactly: the card's phase takes nothing off them.
    for (const auto& [buff, frames_left] : kept)
        EXPECT_EQ(cat.buff_duration[buff], frames_left) << name_of(buff);
}

TEST_F(trailers_test, the_features_dress_in_plate_at_once_and_never_move_the_dreamer) {
    // Everything here is set to the opposite of what the trailer should leave, so the checks
    // cannot pass by chance. No frame runs between the placing and the checks, which shows that
    // the change happens as the trailer is made.
    common().dream_sync = 90;
    common().npc_completion = true;
    stats().equipped.fill(apparel_look::cloth);
    stats().upgrade.fill(false);
    start("ui_all_commercial_b");
    EXPECT_EQ(common().dream_sync, 0);
    EXPECT_FALSE(common().npc_completion);
    for (const apparel_look look : stats().equipped) EXPECT_EQ(look, apparel_look::plate);
    for (const bool found : stats().upgrade) EXPECT_TRUE(found);

    // Taken before the run, to be compared after every phase up to the final one has been entered.
    const concepts_record concepts = data().concepts;
    const double x = player().x;
    run_to_phase(13);
    EXPECT_TRUE(in(rm::bed_a_00_00));
    EXPECT_EQ(player().x, x);
    EXPECT_EQ(data().concepts, concepts);
}

// The trailer's own copy, heard whatever the music volume, while the music box goes on by its own rules.
TEST_F(trailers_test, the_track_starts_over_and_fades_in_whatever_the_music_volume) {
    data().volume.vol_bm = 0;
    frames(30);
    // The music box may play the same track, so the sound alone does not pick out the trailer's
    // voice; the priority of 99 does. Free voices and silent ones are left out.
    const auto trailer_voices = [&] {
        std::vector<rt::voice> found;
        for (const rt::voice& each : world().sound().voices())
            if (each.id != rt::voice_id::none && each.sound == snd::bm_gui_hub && each.priority == 99 &&
                each.gain > 0)
                found.push_back(each);
        return found;
    };
    ASSERT_TRUE(world().sound().is_playing(snd::bm_gui_hub)) << "the hub's own music";
    start("ui_all_commercial_a");
    frames(100);
    const std::vector<rt::voice> heard = trailer_voices();
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard.front().gain, 1);
    EXPECT_TRUE(heard.front().loop);
    // A count of 100 after 100 frames shows that the track began anew with the trailer and did not
    // join the hub's music midway.
    EXPECT_EQ(heard.front().frames_played, 100);

    // It plays on through the story's rooms, also where the music box fades over to the room's own track.
    run_to_phase(11);
    frames(30);
    EXPECT_NE(music_box(world()).current_bm, snd::bm_gui_hub);
    ASSERT_EQ(trailer_voices().size(), 1U);
    // The same voice id as before means that the track was never stopped and started again on the
    // way through the rooms.
    EXPECT_EQ(trailer_voices().front().id, heard.front().id);
    EXPECT_EQ(trailer_voices().front().gain, 1);
}

} // namespace
} // namespace nilo
