/*
 * Plays through an item vault with button presses: moving, equipping, selling, marking, fusing,
 * and the hints for it. The fixture stores items as if they were found, pauses, and walks the
 * cursor to the emptiness slot to open its vault. Results are read from the drawn words and
 * pictures, the words that rise from the cursor, and the records, often after a reload from the
 * items file. Entry 0 of a list is the equipped item, and the vault's cells follow it. The damage
 * texts at the end are worked out from bare records.
 */
#include "game/input/play_input.h"
#include "game/menu/pause_menu.h"
#include "game/menu/vault/concept_damage.h"
#include "game/presentation/floating_text.h"
#include "game/progression/equipment.h"
#include "ids/art_interface.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/files/assets.h"
#include "runtime/input.h"
#include "support/playing.h"

#include <gmock/gmock.h>

namespace nilo {
namespace {

using enum button;
using ::testing::ElementsAre;

/// Items are told apart by their levels.
item_record stock(int level, sorting_mark mark = sorting_mark::none, int tier = 1) {
    return {.item_sortingmark = mark, .item_qualitytier = tier, .item_qualitylevel = level};
}

class vault_menu : public playing {
protected:
    static constexpr item_kind kind = item_kind::emptiness;

    item_list& list() { return data().items.equipment[kind]; }
    int unviewed() { return data().items.unviewed[kind]; }
    void find(const item_record& item) { store_item(data(), kind, item); }

    void taps(std::initializer_list<button> buttons) {
        for (const button each : buttons) tap(each);
    }
    // Goes either way, into the menu or back to play, and waits until the room change is over
    // before the next press.
    void toggle_pause() {
        tap(start);
        finish_transition();
        frames(20);
    }
    // The presses count from the options row, so this works on the first pause of a test. The
    // assertion returns from this function alone: the test that called it runs on after a failure.
    void open_with(std::initializer_list<item_record> items) {
        for (const item_record& item : items) find(item);
        toggle_pause();
        taps({left, left, left, y});
        ASSERT_TRUE(shows("EMPTINESS VAULT"));
    }

    /// Of the equipped item and then the stored ones, as the items file has them.
    std::vector<int> saved_levels() {
        // Wipes the items before loading, so that a match with the copy can come from the file
        // alone. Afterwards the loaded items are the ones in play, and a test can go on with them.
        const items_record in_play = data().items;
        data().init_items();
        EXPECT_FALSE(game().saves.load_items(world().random()));
        EXPECT_EQ(data().items, in_play);
        std::vector<int> levels;
        for (const item_record& item : list()) levels.push_back(item.item_qualitylevel);
        return levels;
    }
    /// Where the origin of every picture of `id` went in the last frame.
    std::vector<rt::vec2> drawn_at(rt::sprite_id id) {
        // Knows a picture by its texture page and the texels at its first corner. Taking the
        // picture's own offset from that corner gives the origin only for pictures drawn unscaled
        // and unturned. Frames that share texels would give the same origin more than once.
        const std::vector<rt::picture>& pictures = assets().find(id)->frames;
        const rt::draw_list& drawn = world().canvas().list();
        std::vector<rt::vec2> origins;
        for (const rt::batch& batch : drawn.batches)
            for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad) {
                // A quad has four vertices in a row, and the first is its top left corner.
                const rt::vertex& corner = drawn.vertices[4 * static_cast<std::size_t>(quad)];
                for (const rt::picture& picture : pictures)
                    if (batch.texture == rt::texture_ref::of_page(picture.page) &&
                        corner.u == picture.texels.left && corner.v == picture.texels.top)
                        origins.push_back({corner.x - picture.area.left, corner.y - picture.area.top});
            }
        return origins;
    }
    /// The words that rise from the cursor when it confirms.
    std::string answer() {
        // Waits for the last answer to fade, or it could be taken for the new one. An empty result
        // means that the press raised no words.
        frames_until([this] { return !world().first<ui_gui_pausefloatingtext>(); });
        tap(a);
        const auto* text = world().first<ui_gui_pausefloatingtext>();
        return text ? text->floating_text : "";
    }
};

TEST_F(vault_menu, the_cursor_wraps_in_its_row_or_column_and_sees_what_it_meets) {
    for (int level = 1; level <= 36; ++level) find(stock(level));
    open_with({});
    // The 36 items fill six rows of six. From 1, left wraps to 6, up wraps from the top row to 36,
    // right wraps to 31, and down wraps to 1 and then goes on to 7. That is five different items
    // seen, so 31 are left.
    const std::pair<button, int> route[]{{left, 6}, {up, 36}, {right, 31}, {down, 1}, {down, 7}};
    for (const auto& [way, level] : route) {
        tap(way);
        EXPECT_TRUE(shows("Emptiness [Lv." + std::to_string(level) + "]")) << level;
    }
    EXPECT_EQ(unviewed(), 31);
    // Called for the checks inside it: the items file must agree with what was seen in play.
    saved_levels();
}

TEST_F(vault_menu, confirming_does_what_the_mark_says) {
    item_record junk = stock(2, sorting_mark::salvage);
    junk.item_salvagevalue = 123.5;
    open_with({stock(1, sorting_mark::favourite, 3), junk, stock(3)});
    tap(a);
    EXPECT_EQ(data().equipment.tier[kind], 3);
    EXPECT_EQ(list()[0].item_sortingmark, sorting_mark::favourite);

    tap(right);
    EXPECT_TRUE(shows(" TO SELL)"));
    EXPECT_EQ(answer(), "Salvaged |123");
    EXPECT_EQ(stats().player_stars, 123.5);
    // Equipping swapped item 1 with the empty slot, which left the 0 in the first cell. The sold
    // item leaves no gap: item 3 moves up under the cursor and is seen there, so nothing stays
    // unviewed.
    EXPECT_THAT(saved_levels(), ElementsAre(1, 0, 3));
    EXPECT_EQ(unviewed(), 0);

    tap(right);
    take_sounds();
    taps({a, y});
    EXPECT_TRUE(take_sounds().empty());
    EXPECT_TRUE(shows("TIPS AND TRICKS") && shows(" TO CANCEL)"));
}

TEST_F(vault_menu, an_item_found_under_the_cursor_is_seen_before_it_is_sold) {
    open_with({});
    toggle_pause();
    find(stock(1));
    toggle_pause();
    // The vault is still open after the pause. Three presses of y take the mark from none to
    // salvage, and a sells. The one entry left is the empty equipped slot.
    taps({y, y, y, a});
    EXPECT_EQ(list().size(), 1);
    EXPECT_EQ(unviewed(), 0);
}

TEST_F(vault_menu, a_refused_pick_names_what_is_lacking) {
    open_with({stock(1, sorting_mark::fusion), stock(2, sorting_mark::none, 2)});
    // The rows build on each other: the third picks item 1, which brings item 2 of tier 2 under
    // the cursor at double the price. The order of the checks shows too: two tablets to fuse at
    // all, then the stars, then the tablets for the tier, and the mark last.
    const struct {
        int tablets;
        double stars;
        const char* words;
    } tries[]{{1, 0, "Requires: 2 Thought Tablets"},
              {2, 499, "Requires: |500"},
              {2, 500, ""},
              {2, 500, "Requires: |1000"},
              {3, 1000, "Requires: 4 Thought Tablets"},
              {4, 1000, "Requires: Fusion Marking"}};
    for (const auto& [tablets, stars, words] : tries) {
        stats().player_maxspell = tablets;
        stats().player_stars = stars;
        EXPECT_EQ(answer(), words);
        EXPECT_EQ(times_heard(snd::ms_gui_clickwrong), *words ? 1 : 0);
        // A pick costs nothing yet; the stars go when the fusion is made.
        EXPECT_EQ(stats().player_stars, stars);
    }
}

TEST_F(vault_menu, a_refusal_rises_from_the_middle_of_the_hovered_cell_however_wide) {
    open_with({stock(1, sorting_mark::fusion), stock(2, sorting_mark::fusion)});
    for (const double middle : {108, 143}) {
        EXPECT_EQ(answer(), "Requires: 2 Thought Tablets");
        EXPECT_EQ(world().first<ui_gui_pausefloatingtext>()->x, middle);
        tap(right);
    }
}

TEST_F(vault_menu, picks_wait_at_the_end_until_they_are_fused_or_dropped) {
    constexpr auto marked = sorting_mark::fusion;
    stats().player_maxspell = 4;
    stats().player_stars = 1200;
    open_with({stock(10, marked), stock(11, marked), stock(1), stock(12, marked, 2)});
    taps({a, a, b});
    EXPECT_TRUE(shows("EMPTINESS VAULT"));
    // A pick moves to the end, in front of earlier picks: 10, 11, 1, 12 becomes 11, 1, 12, 10 and
    // then 1, 12, 11, 10. Dropping the picks with b doesn't put them back.
    EXPECT_THAT(saved_levels(), ElementsAre(0, 1, 12, 11, 10));

    taps({right, a});
    EXPECT_TRUE(shows("ITEM FUSION"));
    toggle_pause();
    toggle_pause();
    EXPECT_TRUE(shows("EMPTINESS VAULT"));

    // The two picks now fill the last cells, which look empty to the cursor, so right from item 12
    // meets a bare slot and a does nothing there.
    taps({a, a, right, a});
    EXPECT_TRUE(shows("VAULT SLOT")) << "a pick can't be picked again";
    tap(left);
    EXPECT_TRUE(shows("[Lv.14]") && shows("|1000"));
    EXPECT_EQ(answer(), "Spent |1000");
    EXPECT_TRUE(shows("Emptiness [Lv.14]"));
    EXPECT_EQ(stats().player_stars, 200);
    EXPECT_THAT(saved_levels(), ElementsAre(0, 1, 14));
}

TEST_F(vault_menu, the_fusion_page_shows_the_hovered_items_card_and_only_the_picks_on_an_empty_cell) {
    constexpr auto marked = sorting_mark::fusion;
    stats().player_maxspell = 2;
    stats().player_stars = 500;
    open_with({stock(10, marked), stock(11, marked), stock(12, marked)});
    taps({a, x});
    const auto card_of = [this](int level) {
        return shows("Emptiness ---------------- [Lv." + std::to_string(level) + "]");
    };
    EXPECT_TRUE(card_of(11) && shows("Hide") && shows("[Lv.14]") && shows(" TO FUSE)"));
    EXPECT_TRUE(shows("THEORY OF EMPTINESS") && shows("- UNARMED (PRESS "));

    tap(right);
    EXPECT_TRUE(card_of(12) && !card_of(11));
    tap(right);
    // The choice to show the card outlasts the empty cell, so going left brings the card back
    // without another press of x.
    EXPECT_TRUE(shell().input().menu_showitem);
    EXPECT_FALSE(card_of(12) || shows("Hide") || shows("Show"));
    EXPECT_TRUE(shows("VAULT SLOT") && shows("- EMPTY (PRESS ") && shows(" TO CANCEL)"));
    EXPECT_TRUE(shows("[Lv.13]")) << "the pick alone";

    tap(left);
    EXPECT_TRUE(card_of(12) && shows("Hide"));
    tap(x);
    EXPECT_TRUE(!card_of(12) && shows("Show"));
}

TEST_F(vault_menu, the_show_and_hide_buttons_set_their_key_beside_the_word) {
    constexpr auto marked = sorting_mark::fusion;
    stats().player_maxspell = 2;
    stats().player_stars = 500;
    open_with({stock(10, marked), stock(11, marked)});
    tap(a);
    const struct {
        int key;
        rt::sprite_id cap;
        double show_x;
    } cases[] = {{'B', spr::ao_gui_controls_small, 437},
                 {rt::key::backspace, spr::ao_gui_controls_large, 455}};
    for (const auto& [key, cap, show_x] : cases) {
        // A wider key cap moves its origin 18 px to the right, and the word Hide sets it 4 px
        // further left than Show does. The second x of a round goes back to Show for the next key.
        data().controls.con_kb[action::conceptpower] = key;
        frames();
        EXPECT_THAT(drawn_at(cap), ::testing::Contains(rt::vec2{show_x, 413})) << "Show, key " << key;
        tap(x);
        EXPECT_THAT(drawn_at(cap), ::testing::Contains(rt::vec2{show_x - 4, 413})) << "Hide, key " << key;
        tap(x);
    }
}

TEST_F(vault_menu, the_hint_line_says_what_each_button_will_do_on_a_slot_and_in_its_vault) {
    store_item(data(), item_kind::feet, stock(1, sorting_mark::fusion));
    toggle_pause();
    const auto hint_after = [this](std::initializer_list<button> buttons) {
        taps(buttons);
        const hint_line line = shell().menu().hint();
        return std::pair{line.name + " " + line.text + "[]" + line.end, line.key};
    };
    // The steps form one walk, each going on from where the last one ended, so a row can't be
    // moved or dropped alone. The key is compared as well, since the words have only [] in its
    // place.
    const struct {
        std::initializer_list<button> buttons;
        const char* words;
        action key;
    } steps[]{
        {{right}, "APPAREL SLOT - EMPTY (PRESS [] FOR VAULT)", action::thoughtcast},
        {{y}, "VAULT SLOT - EMPTY (PRESS [] TO EXIT)", action::canceldash},
        {{b, right}, "YOUR SOCKS - FOOT WARMERS (PRESS [] FOR VAULT)", action::thoughtcast},
        {{y}, "YOUR SOCKS - FOOT WARMERS (PRESS [] TO FUSE)", action::selectjump},
        {{right}, "VAULT SLOT - EMPTY (PRESS [] TO EXIT)", action::canceldash},
        {{b, left, left, left}, "CONCEPT SLOT - EMPTY (PRESS [] FOR VAULT)", action::thoughtcast},
        {{y}, "VAULT SLOT - EMPTY (PRESS [] TO EXIT)", action::canceldash},
    };
    for (const auto& [buttons, words, key] : steps)
        EXPECT_EQ(hint_after(buttons), std::pair(std::string(words), key));

    stats().upgrade[apparel_slot::feet] = true;
    EXPECT_EQ(hint_after({b, right, right, right}).first,
              "DREAM BOOTS - STRONGER KICKS (PRESS [] FOR VAULT)");
}

TEST(concept_damage, is_the_games_own_range_with_the_shown_concepts_item_in_place_of_the_active_ones) {
    const auto giving_strength = [](int points) {
        return item_record{.item_qualitylevel = points, .item_stattype = attribute::strength};
    };
    records all;
    all.common.damage_bonus = 10; // What an attack deals for now, and nothing that the panel shows.
    all.stats.player_attribute[attribute::strength] = 10;
    // This total takes in the active concept's item. With emptiness active, swords are shown with
    // 10 + 6 - 4 + 2 = 14 strength, and emptiness itself with the full 16.
    all.equipment.bonus_attribute[attribute::strength] = 6;
    all.stats.player_attribute[attribute::intelligence] = 5;
    all.items.equipment[item_kind::emptiness].add(giving_strength(4));
    all.items.equipment[item_kind::swords].add(giving_strength(2));

    const struct {
        concept_kind family;
        // A level raises the upper end by one and leaves the lower: swords go from 16 - 20 at
        // level 0 to 16 - 22 at level 2.
        int level;
        const char* text;
    } cases[]{
        {concept_kind::emptiness, 3, "15 - 22"},
        {concept_kind::swords, 0, "16 - 20"},
        {concept_kind::swords, 2, "16 - 22"},
        {concept_kind::light, 0, "3 - 7"}, // Though the light's shots deal 5 more at each end.
        {concept_kind::light, 1, "3 - 8"},
        {concept_kind::wind, 0, "8 - 12"},
        {concept_kind::cats, 0, "6 - 10"},
    };
    for (const auto& [family, level, text] : cases) {
        all.concepts.level[family] = level;
        EXPECT_EQ(concept_damage_text(all, family), text) << name_of(family);
    }

    // Chaos changes between two ranges every 60 paused frames. The four frames sit on both sides
    // of the two changes.
    const std::pair<int, const char*> chaos_by_frame[]{
        {59, "9 - 19"}, {60, "6 - 16"}, {119, "6 - 16"}, {120, "9 - 19"}};
    for (const auto& [frame, text] : chaos_by_frame) {
        all.common.paused_frame = frame;
        EXPECT_EQ(concept_damage_text(all, concept_kind::chaos), text) << frame;
    }
}

} // namespace
} // namespace nilo
