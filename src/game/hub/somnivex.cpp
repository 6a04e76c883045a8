/*
 * Runs the level-select machine, on which the dreamer browses a list of dreams and a list of
 * beaten bonus games and enters one. The choice lives in the shell, and `tune_in` turns it into
 * the entry that the drawing reads, with its music and a burst of static. Accepting a choice that
 * can be entered sets `warping_` and closes the panel; the journey itself starts in `on_released`,
 * after the base has sunk the panel and freed the dreamer.
 */
#include "game/hub/somnivex.h"

#include "game/hub/panel_text.h"
#include "game/player/player.h"
#include "game/presentation/music_box.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/art_bed_machines.h"
#include "ids/art_bed_panels.h"
#include "ids/art_bed_portals.h"
#include "ids/fonts.h"
#include "ids/sounds.h"

#include <algorithm>
#include <utility>

namespace nilo {
namespace {

constexpr auto handlers = std::to_array<machine_handler>(
    {{button::left, 0}, {button::right, 1}, {button::up, 2}, {button::down, 3}});

constexpr auto buttons = std::to_array<panel_button>({
    {button::up, spr::fg_gui_somnivex_up, {516, 374}},
    {button::left, spr::fg_gui_somnivex_left, {482, 398}},
    {button::right, spr::fg_gui_somnivex_right, {550, 398}},
    {button::down, spr::fg_gui_somnivex_down, {516, 422}},
    {button::a, spr::fg_gui_somnivex_accept, {640, 398}},
    {button::b, spr::fg_gui_somnivex_cancel, {708, 398}},
});

// Timers 0 to 3 repeat the directions, so closing takes 4.
constexpr machine_row somnivex{.sprite = spr::ao_bed_somnivex,
                               .reach = {-106, 63, -41, 40},
                               .close_timer = 4,
                               .handlers = handlers,
                               .panel = spr::fg_gui_somnivex_menu,
                               .panel_offset = 182,
                               .buttons = buttons,
                               .legend = {77, 477}};

constexpr int machine_depth = 1320;
constexpr int static_frames = 20;

constexpr double panel_width = 796;
constexpr double panel_middle = 397;
constexpr rt::vec2 window_centre{266, 298};
constexpr int ripple_period = 314;

// Three small lines, each with a word of the title under it.
constexpr double text_left = 444;
constexpr double text_right = 744;
constexpr std::array<double, 3> line_y{112, 184, 256};
constexpr std::array<double, 3> word_x{586, 602, 586};
// The large font's capitals start at the top of its row, so a word needs this much room under the line above
// it to clear that line's descenders, and still ends clear of the next line.
constexpr double word_drop = 29;
constexpr double icon_width = 28;
constexpr double query_width = 16;

struct list_look {
    std::string_view name;
    rt::corner_colours small_ink;
    rt::corner_colours title_ink;
};
constexpr list_look story_look{"Prologue", dim_panel_ink, panel_ink};
constexpr list_look bonus_look{"Bonus", dimmed(rt::rgb(0x408040)), rt::sheen(rt::rgb(0x80FF80))};

// The result follows the order of the enum, which is therefore the order in which the list is
// turned.
std::vector<bonus_game> beaten_games(const progress_record& progress) {
    std::vector<bonus_game> beaten;
    for (const bonus_game each : every<bonus_game>)
        if (progress.beat_game[each] > 0) beaten.push_back(each);
    return beaten;
}

/// Draws an icon, or a question mark, that ends at `top_right`. Returns the width that it took.
double draw_prize(const panel_writer& small, rt::vec2 top_right, std::optional<prize_icon> icon) {
    if (icon)
        small.target.sprite(spr::fg_gui_somnivex_item, index_of(*icon), top_right);
    else
        small.right(top_right, "?");
    return icon ? icon_width : query_width;
}

} // namespace

ao_bed_somnivex::ao_bed_somnivex() : machine(somnivex) {}

void ao_bed_somnivex::on_create() {
    machine::on_create();
    depth = machine_depth;
}

dream_selection& ao_bed_somnivex::selection() const {
    return shell_of(world()).selection;
}

// An empty choice is a flag of its own, since `dwad_game` always holds some game. Read the choice
// through here and not from `dwad_game` directly.
std::optional<bonus_game> ao_bed_somnivex::selected_game() const {
    if (selection().arcade_empty) return std::nullopt;
    return shell_of(world()).dwad.dwad_game;
}

void ao_bed_somnivex::select_game(std::optional<bonus_game> game) {
    selection().arcade_empty = !game;
    if (game) shell_of(world()).dwad.dwad_game = *game;
}

void ao_bed_somnivex::tune_in() {
    dream_selection& chosen = selection();
    entry_ =
        chosen.dream_arcade ? bonus_entry(data(), selected_game()) : story_entry(data(), chosen.dream_target);
    // Written for the story list only, so a look through the bonus games keeps the last dream's
    // value.
    if (!chosen.dream_arcade) chosen.dream_beaten = entry_.beaten;
    chosen.dream_encounter_name = entry_.title[0];
    chosen.dream_location_name = entry_.title[1];
    chosen.dream_occurrence_name = entry_.title[2];
    play_music(world(), entry_.track);
    // Restarts the static that covers the picture after each change.
    dialog_static_ = 0;
}

void ao_bed_somnivex::step(button direction) {
    dream_selection& chosen = selection();
    const int by = direction == button::left ? -1 : 1;
    if (direction == button::up || direction == button::down) {
        switch_list();
    } else if (!chosen.dream_arcade) {
        // Adding the list's length before the remainder keeps it from going negative: left from 0
        // gives (0 - 1 + 4) % 4 = 3.
        chosen.dream_target = (chosen.dream_target + by + listed_dreams) % listed_dreams;
    } else if (!turn_games(by)) {
        // The base calls again while the direction is held; the flag lets the refusal sound just
        // once until it is cleared.
        if (!std::exchange(refused_[direction], true)) click(false);
        return;
    }
    click(true);
    tune_in();
}

void ao_bed_somnivex::switch_list() {
    bool& arcade = selection().dream_arcade;
    arcade = !arcade;
    // The test for the story list comes first, so leaving the bonus games does not use up the
    // flag. The first switch to them picks the first beaten game, and later ones keep the
    // dreamer's choice.
    if (!arcade || std::exchange(unlocks_checked_, true)) return;
    const std::vector<bonus_game> beaten = beaten_games(data().progress);
    select_game(beaten.empty() ? std::nullopt : std::optional(beaten.front()));
}

bool ao_bed_somnivex::turn_games(int by) {
    std::vector<bonus_game> beaten = beaten_games(data().progress);
    // With no other game to turn to, the step is refused. This also keeps `end() - 1` below valid.
    if (beaten.size() < 2) return false;
    // Reversing the list lets both directions share one search for the next game.
    if (by < 0) std::ranges::reverse(beaten);

    // The search leaves out the last game and stops on it when nothing earlier matches. So the
    // last game, or a choice that is not in the list, leads to the front: with A, B and C beaten,
    // right from C gives A.
    const auto shown = std::find(beaten.begin(), beaten.end() - 1, selected_game());
    select_game(shown + 1 == beaten.end() ? beaten.front() : shown[1]);
    return true;
}

void ao_bed_somnivex::on_accept() {
    const dream_selection& chosen = selection();
    // Story targets 0 and 1 can be entered. Targets 2 and 3 are listed but refused, and the panel
    // then stays open.
    warping_ = chosen.dream_arcade ? selected_game().has_value() : chosen.dream_target < open_dreams;
    play_sound(warping_ ? snd::ms_gui_clickon : snd::ms_gui_clickwrong);
    if (warping_) close();
}

void ao_bed_somnivex::on_released() {
    // A cancelled visit arrives here with `warping_` false and only brings back the hub's music.
    // The exchange clears the flag for the next visit.
    if (!std::exchange(warping_, false)) return play_music(world(), snd::bm_gui_hub);

    if (selection().dream_arcade)
        start_endless_run();
    else
        shell_of(world()).request_teleport(teleport_target::dream_world_portal);
    play_music(world(), {});
}

void ao_bed_somnivex::start_endless_run() {
    const pc_all_nilo* player = player_of(world());
    if (!player) return;
    ui_all_nilo& shell = shell_of(world());
    shell.dwad.endless_mode = true;
    // The place, direction and room are noted before the teleport is requested, while the player
    // still stands at the machine.
    shell.dwad.dwad_pc_position = player->position();
    shell.dwad.dwad_pc_dir = player->anim_dir;
    shell.dwad.dwad_pc_room = world().room().id();
    common().dwad_level = common().enemy_level;
    shell.request_teleport(teleport_target::dream_within_a_dream);
}

void ao_bed_somnivex::on_step() {
    // The base's step runs the fade, without which the panel would never take input.
    machine::on_step();
    if (menu_open() && dialog_static_ < static_frames) ++dialog_static_;
}

double ao_bed_somnivex::panel_left() const {
    const double zoom = common().game_scale;
    const double spare = common().win_width - panel_width * zoom;
    // A panel too wide for the window is set against its right edge, losing its left part: at
    // scale 2 in a window of 1280, 1592 is needed and the left is -312. Otherwise x 397 of the
    // panel sits at the window's middle.
    return spare < 0 ? spare : common().win_width / 2 - panel_middle * zoom;
}

rt::vec2 ao_bed_somnivex::legend_point() const {
    // Moves the legend right when the panel's left part is cut off. In the same example the shift
    // is 156 panel pixels, which at scale 2 are the 312 lost ones.
    const double overhang = std::max(panel_width * common().game_scale - common().win_width, 0.0);
    return machine::legend_point() + rt::vec2{overhang / 2, 0};
}

void ao_bed_somnivex::draw_behind_panel(rt::canvas& target) const {
    // The ripple covers whichever picture is shown below, and the panel is drawn over both
    // afterwards.
    const auto rippling = target.shade(rt::ripple_shader{
        .phase = static_cast<double>(common().gameplay_frame % ripple_period), .centre = window_centre});
    const auto show = [&](rt::sprite_id picture, double frame) {
        target.sprite(picture, frame, window_centre, {.scale = doubled});
    };

    const std::optional<bonus_game> game = selected_game();
    if (dialog_static_ < static_frames)
        show(spr::ui_elo_portal_static, music_box_frame(world()));
    else if (selection().dream_arcade)
        show(spr::ui_elo_portal_arcade, game ? index_of(*game) : count_of<bonus_game>);
    else
        show(entry_.beaten ? spr::ui_elo_portal_awake : spr::ui_elo_portal_asleep, selection().dream_target);
}

std::string ao_bed_somnivex::header() const {
    // Targets and games count from 0, the labels from 1.
    if (!selection().dream_arcade) return "Stage " + std::to_string(selection().dream_target + 1) + ":";
    const std::optional<bonus_game> game = selected_game();
    return "Minigame " + (game ? std::to_string(index_of(*game) + 1) : "?") + ":";
}

void ao_bed_somnivex::draw_content(rt::canvas& target) const {
    const bool arcade = selection().dream_arcade;
    const list_look& look = arcade ? bonus_look : story_look;

    const panel_writer small{target, fnt::large_1x, look.small_ink};
    const auto [header_y, record_y, prizes_y] = line_y;
    small.left({text_left, header_y}, header());
    small.right({text_right, header_y}, look.name);
    small.right({text_right, record_y}, entry_.record_text);
    // Prizes are set from the right edge leftwards: the second ends at 716 after an icon, at 728
    // after a question mark. Bonus games have no equipment, so their unset field is not drawn as
    // one still to be found.
    const double taken = draw_prize(small, {text_right, prizes_y}, entry_.anim_upgrade);
    if (!arcade) draw_prize(small, {text_right - taken, prizes_y}, entry_.anim_equipment);

    const panel_writer large{target, fnt::large_2x, look.title_ink};
    for (std::size_t word = 0; word < entry_.title.size(); ++word)
        large.centre({word_x[word], line_y[word] + word_drop}, entry_.title[word]);
}

} // namespace nilo
