/*
 * Drives the frontend from boot to the file select, the naming screen and the title by tapping
 * keys, then reads back the texts, sounds and quads that the game put out. Save files outlive a
 * boot, so a test writes slots, boots again and checks what the screen makes of them. Frame counts
 * matter throughout, since the opening screen drops keys that come too early.
 */
#include "game/frontend/credits_text.h"
#include "game/frontend/intro_script.h"
#include "game/frontend/ui_gui_startup.h"
#include "game/frontend/web_links.h"
#include "game/presentation/palette.h"
#include "ids/fonts.h"
#include "ids/sounds.h"
#include "playtest/driver.h"
#include "runtime/drawing/canvas.h"
#include "runtime/drawing/draw_list.h"
#include "runtime/files/file_store.h"

#include <gmock/gmock.h>

#include <functional>
#include <span>
#include <vector>

namespace nilo {
namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
namespace key = rt::key;

class startup_test : public ::testing::Test, public playtest::driver {
public:
    startup_test() { open_file_select(); }

    // Can be called again in the middle of a test to stand for a restart of the game. The first
    // Enter lands on frame 21, the earliest that is heard, and skips to the title; the second
    // opens the file select. With fewer frames before it the first key would be lost and the
    // second would only reach the title.
    void open_file_select() {
        boot();
        frames(20);
        tap(key::enter);
        tap(key::enter);
    }

    // The key is down for exactly one frame and up for two, so a tap costs three frames and the
    // next tap of the same key is a new press. The key code and the typed character are given
    // apart, because a layout may pair them in other ways; 0 stands for a press that types
    // nothing.
    void tap(int code, char32_t typed = 0) {
        devices.keyboard.set(code, true);
        devices.keyboard.type(typed);
        frames();
        devices.keyboard.set(code, false);
        frames(2);
    }

    /// The first text of the naming screen, where only the caret follows an empty name.
    std::string name() { return std::string(texts().substr(0, texts().find('\t'))); }
    startup_screen screen() { return world().first<ui_gui_startup>()->startup_menu(); }
    double width(std::string_view text, rt::font_id font) { return world().canvas().text_width(text, font); }

    /// Calls `visit` with the four corners of every quad drawn on the game image in the last frame.
    void for_each_quad_of_the_image(const std::function<void(const rt::vertex*)>& visit) {
        // A pass names its batches by a first index and a count, and a batch names its quads
        // likewise. Quads lie four vertices apart, so quad 3 starts at vertex 12, and the visitor
        // may read corners 0 to 3 from the pointer it gets.
        const rt::draw_list& drawn = world().canvas().list();
        for (const rt::pass& pass : drawn.passes) {
            if (pass.target != rt::layer::game_image) continue;
            for (const rt::batch& batch :
                 std::span(drawn.batches).subspan(pass.first_batch, pass.batch_count))
                for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad)
                    visit(&drawn.vertices[4 * quad]);
        }
    }

    void save_slot(int slot, int story_unlocked) {
        // Each slot starts from fresh player data, so that nothing set for the slot before it gets
        // into this file. The current slot must be set before the save, which writes to that slot.
        data().init_player();
        data().gameplay.game_filecurrent = slot;
        data().stats.player_name = "slot " + std::to_string(slot);
        data().stats.player_playtime = 65.5;
        data().stats.player_stars = 77;
        data().progress.story_unlocked = story_unlocked;
        game().saves.save_player();
    }
};

TEST_F(startup_test, boot_summarises_every_slot_and_rewinds_an_unfinished_prologue) {
    save_slot(0, 2);
    save_slot(1, 1);
    data().gameplay.game_filecursor = 1;
    game().saves.save_settings();
    open_file_select();

    // The 65.5 minutes show as 1:05, with the half minute dropped. Slot 0 is past the prologue and
    // keeps its 77 stars; slot 1, with story_unlocked at 1, is rewound to none. The third card
    // belongs to a slot without a save.
    EXPECT_THAT(texts(), HasSubstr("3x\t77\t1:05\t0\tLevel 1: slot 0"));
    EXPECT_THAT(texts(), HasSubstr("3x\t0\t1:05\t0\tLevel 1: slot 1"));
    EXPECT_THAT(texts(), HasSubstr("3x\t0\t_:__\t0\tLevel 1: \t"));
    EXPECT_EQ(data().gameplay.game_filecurrent, 1);
}

// A play time that the file may hold shows as it is, or is refused as damage and shows as 0 minutes.
TEST_F(startup_test, a_slots_play_time_shows_as_it_is_or_not_at_all) {
    save_slot(0, 2);
    // Divided by 60 this is 16666666666 hours and 39 minutes, more hours than 32 bits can count.
    data().stats.player_playtime = 999999999999;
    game().saves.save_player();
    open_file_select();
    EXPECT_THAT(texts(), AnyOf(HasSubstr("\t16666666666:39\t"), HasSubstr("\t0:00\t")));
}

TEST_F(startup_test, a_missing_settings_file_wipes_the_slots_until_the_tenth_frame_has_saved_one) {
    game().saves.delete_settings();
    boot();
    frames(9);
    save_slot(0, 2);
    // The settings are still missing at this boot, so slot 0 is wiped. The frames that follow go
    // past the tenth and save the settings, which is why the same slot survives the next boot
    // below.
    open_file_select();
    EXPECT_THAT(texts(), Not(HasSubstr("slot 0")));

    save_slot(0, 2);
    open_file_select();
    EXPECT_THAT(texts(), HasSubstr("slot 0"));
}

TEST_F(startup_test, nightmare_stays_marked_after_backing_out_but_is_not_on_the_empty_card) {
    data().gameplay.game_victoryachieved = true;
    // A copy, so that the cards from before the taps can be compared with those drawn after them.
    const std::string empty_cards(texts());
    for (const int code : {key::enter, key::enter, key::right, key::escape, key::escape}) tap(code);
    EXPECT_EQ(texts(), empty_cards);

    // The right key is not tapped again: the 1 on the new card comes from the choice made before
    // backing out.
    for (const int code : {key::enter, key::enter, key::enter}) tap(code);
    EXPECT_THAT(texts(), HasSubstr("0:00\t1\tLevel 1: Nilo"));
    game().saves.load_player();
    EXPECT_TRUE(data().stats.difficulty_nightmare);
    EXPECT_EQ(data().stats.difficulty_unlocked, 1);
}

TEST_F(startup_test, a_new_game_keeps_nothing_of_a_deleted_one_whose_deletion_was_cut_short) {
    save_slot(0, 2);
    // The items and every speaker's dialog are written as well, so that there are leftovers for
    // the new game to clear once the save itself is gone.
    data().items.equipment[item_kind::swords].add({.item_qualitytier = 5});
    game().saves.save_items();
    for (const speaker who : every<speaker>) game().saves.save_dialog(who);
    game().files().remove("txt_sf_dat_save_0.sav"); // And no further: the deletion starts with the save.
    open_file_select();
    EXPECT_THAT(texts(), Not(HasSubstr("slot 0")));

    for (const int code : {key::enter, key::enter, key::enter}) tap(code);
    EXPECT_THAT(texts(), HasSubstr("0:00\t0\tLevel 1: Nilo"));
    // Reads the new game back from its files, so a leftover item file would show up in the
    // equipment here.
    game().load_slot();
    EXPECT_TRUE(data().items.equipment[item_kind::swords].empty());
    EXPECT_EQ(data().progress.record_concepts, 1);
    for (const speaker who : every<speaker>)
        EXPECT_EQ(game().files().exists(dialog_path(who, 0)), who == speaker::bed_conscience) << name_of(who);
}

TEST_F(startup_test, a_letter_key_adds_only_what_this_press_typed_and_the_fonts_hold) {
    tap(key::enter);
    // The typed character counts and not the key, so this adds an a. The next three taps add
    // nothing: one types no character, one a sign outside the fonts and one a control code.
    tap('Q', U'a'); // Another layout.
    tap('W');       // A dead key.
    tap('E', U'\u20ac');
    tap('C', 3); // With Control.
    EXPECT_EQ(name(), "Niloa");
}

TEST_F(startup_test, symbols_that_the_grid_lacks_are_refused_in_silence) {
    tap(key::enter);
    // Drops the sounds made on the way to this screen, so that the next call returns only those of
    // the typing.
    take_sounds();
    type("@#*~\"");
    EXPECT_THAT(take_sounds(), IsEmpty());
    // Two spaces are typed but one is kept, while the other symbols all pass.
    type("(|\\  `");
    EXPECT_EQ(name(), "Nilo(|\\ `");
}

TEST_F(startup_test, a_full_name_replaces_its_last_character_but_never_doubles_a_space) {
    tap(key::enter);
    while (width(name() + " ", fnt::small_1x) + width("m", fnt::small_1x) < 150) type("m");
    const std::string start = name();
    // The space still fits, the m takes the last place, and the x then replaces the m.
    type(" mx");
    ASSERT_EQ(name(), start + " x");
    // Replacing the x with a space would put two spaces side by side, so the name stays as it is.
    type(" ");
    EXPECT_EQ(name(), start + " x");
}

TEST_F(startup_test, an_empty_name_takes_no_space_and_cannot_be_finished) {
    tap(key::enter);
    // The name starts as the four letters of Nilo, so the fifth backspace meets an empty name.
    for (int erased = 0; erased < 5; ++erased) tap(key::backspace);
    take_sounds();
    type(" ");
    tap(key::enter);
    EXPECT_EQ(screen(), startup_screen::naming);
    EXPECT_THAT(take_sounds(), ElementsAre(snd::ms_gui_clickon, snd::ms_gui_clickon));
}

TEST_F(startup_test, only_a_phone_is_asked_for_its_whole_screen) {
    using enum rt::system_kind;
    for (const rt::system_kind system : {linux_desktop, android, ios, tvos, unknown}) {
        // A fresh host clears the screen_taken left by the system before; otherwise the tvos round
        // would still see the value from ios. The platform is set before the boot that acts on it.
        host = {};
        host.platform = system;
        boot();
        frames();
        EXPECT_EQ(host.screen_taken, system == android || system == ios) << static_cast<int>(system);
    }
}

TEST_F(startup_test, the_legend_and_the_credits_fit_the_view) {
    for (const legend_verse& verse : legend) {
        EXPECT_LE(verse.words.first_line.size(), 53u);
        EXPECT_LE(verse.words.second_line.size(), 53u);
    }
    for (const auto& row : credits_text::tracks)
        for (const auto& track : row.columns)
            EXPECT_LE(width("``" + std::string(track.title) + "''", fnt::large_1x), 305) << track.title;
}

// The screen has faded in on frame 20; a key held then is lost, one pressed on frame 21 skips to the title.
TEST_F(startup_test, the_title_takes_its_first_key_on_its_twenty_first_frame) {
    for (const int pressed_on : {20, 21}) {
        boot();
        // The tap runs the next frame itself, so the key goes down on exactly frame pressed_on.
        frames(pressed_on - 1);
        tap(key::enter);
        frames();
        EXPECT_EQ(texts().find("privacypolicy") != std::string_view::npos, pressed_on == 21) << pressed_on;
    }
}

TEST_F(startup_test, the_dimmed_prompts_keep_the_grey_labels_of_the_others) {
    boot();
    frames(20);
    tap(key::enter); // Straight to the title, which is whole 101 frames later.
    frames(110);

    // The up key's label, on the credits plate.
    const rt::rect label{50, 388, 64, 402};
    std::vector<rt::colour> inks;
    for_each_quad_of_the_image([&](const rt::vertex* corner) {
        // Only the first corner of a quad is tested against the label, and its tint stands for the
        // whole quad.
        if (label.surrounds({corner->x, corner->y})) inks.push_back(corner->tint);
    });
    EXPECT_THAT(inks, Contains(rt::rgb(0x808080)));
    EXPECT_THAT(inks, Not(Contains(rt::black)));
}

TEST_F(startup_test, each_link_is_underlined_as_far_as_its_text_runs) {
    boot();
    frames(20);
    tap(key::enter);
    frames(110);

    std::vector<rt::rect> lines;
    for_each_quad_of_the_image([&](const rt::vertex* corner) {
        // Corners 0 and 2 lie opposite each other and so span the quad. A height of 1 tells an
        // underline from the letters, which may have the same blue.
        const rt::rect box{corner[0].x, corner[0].y, corner[2].x, corner[2].y};
        if (corner->tint == palette::dream_blue && box.height() == 1) lines.push_back(box);
    });
    const double website = width(website_text(), fnt::small_1x),
                 privacy = width("privacypolicy", fnt::small_1x);
    ASSERT_LT(website, 128); // Shorter than a web address, so a line of fixed length would overrun it.
    EXPECT_THAT(lines,
                ElementsAre(rt::rect{512, 489, 512 + website, 490}, rt::rect{538, 508, 538 + privacy, 509}));
}

TEST_F(startup_test, the_intro_brings_the_moon_back_to_where_it_began) {
    intro_scene scene;
    rt::particle_system particles(world().random(), assets(), 0);
    // The particles are updated after each frame of the script, as they must be to age and die;
    // the last check needs all of them gone by frame 6500.
    for (int frame = 1; frame <= 6500; ++frame) {
        play_intro_frame(frame, scene, particles);
        particles.update();
        if (frame == 1140) {
            EXPECT_NEAR(scene.scene_moon, -0.08, 1e-6);
        }
    }
    EXPECT_NEAR(scene.scene_offset, 0, 35);
    EXPECT_NEAR(scene.scene_moon, 1, 0.002);
    EXPECT_EQ(particles.count(), 0);
}

} // namespace
} // namespace nilo
