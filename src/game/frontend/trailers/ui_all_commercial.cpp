#include "game/frontend/trailers/ui_all_commercial.h"

#include "game/frontend/trailers/trailer_phases.h"
#include "game/frontend/web_links.h"
#include "game/mounts/steeds.h"
#include "game/player/player.h"
#include "game/presentation/outlined_text.h"
#include "game/presentation/palette.h"
#include "game/presentation/play_screen.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/art_backdrops.h"
#include "ids/art_title.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/world.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nilo {
namespace {

using namespace trailer_phases;

/// In front of everything in the world, so that a card hides the whole room; the HUD still lies over it.
constexpr int trailer_depth = -1000;

// Everything is laid out for a view of 680 x 540 from its top left.
constexpr rt::vec2 card_size{680, 540};
constexpr double middle_x = 340;
constexpr reveal_layout reveal{
    .centre = {middle_x, 255}, .frame_corner = {20, 15}, .bars = {20, 15, 660, 520}};
constexpr rt::colour disc_colour = rt::rgb(0xC8C8FF);
constexpr double disc_alpha = 0.2;

constexpr double first_line_top = 239, second_line_top = 291;
/// Lines wider than this are shrunk to it: the frame's width, less a little room at either end.
constexpr double widest_line = reveal.bars.right - reveal.bars.left - 20;

// The end card.
constexpr rt::rect night_area{20, 40, 660, 520};
constexpr rt::vec2 moon_at{middle_x, 280};
constexpr rt::vec2 title_at{middle_x, 216};
constexpr double demo_top = 350, platforms_top = 388, visit_top = 445, address_top = 473;

constexpr std::array<rt::vec2, 4> shadow_offsets{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

/// Where a line of `width` starts so that it is centred on the card's middle.
double centred_left(double width) {
    return middle_x - std::floor(width / 2);
}

/// A line in the style of the caption cards: four dark copies around it, then the line with its sheen. The
/// big font runs wider than the card for the longest lines, so those are shrunk to fit inside the frame.
void draw_card_line(rt::canvas& target, rt::vec2 corner, double top, std::string_view words) {
    const double full_width = target.text_width(words, fnt::large_2x);
    const double shrink = std::min(1.0, widest_line / full_width);
    const rt::vec2 at = corner + rt::vec2{centred_left(full_width * shrink), top};
    const rt::text_style shadow{.font = fnt::large_2x,
                                .align = rt::align::left,
                                .colours = palette::night_blue,
                                .scale = {shrink, shrink}};
    for (const rt::vec2 offset : shadow_offsets) target.text(at + offset, words, shadow);
    target.text(at, words,
                {.font = fnt::large_2x,
                 .align = rt::align::left,
                 .colours = rt::sheen(palette::dream_blue),
                 .scale = {shrink, shrink}});
}

void draw_outlined_line(rt::canvas& target, rt::vec2 corner, double top, std::string_view words) {
    const rt::vec2 at = corner + rt::vec2{centred_left(target.text_width(words, fnt::small_1x)), top};
    draw_text_outlined(target, at, words, palette::dream_blue, 1,
                       {.font = fnt::small_1x, .align = rt::align::left});
}

const steed_row& kitty() {
    return *std::ranges::find(steeds(), steed::kitty, &steed_row::which);
}

} // namespace

ui_all_commercial::ui_all_commercial(const trailer_row& row) : actor(row.kind), row_(row) {}

void ui_all_commercial::on_create() {
    depth = trailer_depth;
    persistent = true;
    // No countdown may wake the dreamer in the middle of it, and no sleeper waits for one.
    common().dream_sync = 0;
    common().npc_completion = false;
    if (row_.dresses_in_plate) {
        stats().equipped.fill(apparel_look::plate);
        stats().upgrade.fill(true);
    }
    start_track();
}

// Its own track, not the music box's: it starts over if it was playing already, and the music volume has no
// say in it.
void ui_all_commercial::start_track() {
    rt::mixer& sound = world().sound();
    sound.stop(row_.track);
    const rt::voice_id voice = sound.play(row_.track, {.gain = 0, .priority = music_priority, .loop = true});
    sound.set_gain(voice, 1, music_fade_in_ms);
}

void ui_all_commercial::on_step() {
    const phase_kind kind = kind_of(anim_frame, row_.cards());
    if (kind == phase_kind::final) return;
    if (kind == phase_kind::logo) {
        if (logo_.step()) return;
        fade_alpha = after_logo;
    } else {
        const ramp moving = ramp_of(kind, row_.stretch_end);
        if (!moving.reached(fade_alpha)) {
            fade_alpha += moving.step;
            return;
        }
        fade_alpha = moving.next;
    }
    leave_phase();
    ++anim_frame;
}

void ui_all_commercial::leave_phase() {
    const phase_kind kind = kind_of(anim_frame, row_.cards());
    // The next card's words, while nothing shows them yet.
    if (kind == phase_kind::wait || kind == phase_kind::stretch)
        scene_text = row_.captions[card_of(anim_frame + 1)];
    // The card has just become opaque.
    if (kind == phase_kind::card_in && !row_.setups.empty()) set_up(row_.setups[card_of(anim_frame)]);
}

void ui_all_commercial::set_up(const scene_setup& scene) {
    if (scene.becomes_kitty) become_kitty();
    if (scene.looks) stats().equipped = *scene.looks;
    if (scene.upgrades) stats().upgrade = *scene.upgrades;
    concepts_record& concepts = data().concepts;
    concepts.active_slot = concepts.active_index = scene.held_concept;
    concepts.active_level = scene.concept_level;
    if (scene.full_health) stats().player_currenthp = stats().player_maxhp;
    for (pc_all_nilo& player : world().all<pc_all_nilo>()) player.move_to(scene.player_at);
    // Straight there, with no transition: the room doesn't stand the player at its entry.
    world().go_to(scene.room);
}

// The dreamer turns into the kitty in a cut, not by mounting one: only his star power, two of his buffs, his
// grace after a hit, his facing, his charge and a held attack go along. Everything else, his other buffs and
// his air moves among them, starts afresh, as the scene behind the card is a new one.
void ui_all_commercial::become_kitty() {
    pc_all_nilo* rider = player_of(world());
    if (rider == nullptr) return;
    const steed_row& steed = kitty();
    auto& cat = *rt::instance_cast<pc_all_nilo>(
        world().create(steed.form_kind, position(), pc_all_nilo::standing_depth));
    cat.invincible = rider->invincible;
    for (const thought kept : {thought::splitter, thought::aerial})
        cat.buff_duration[kept] = rider->buff_duration[kept];
    cat.timers[pc_all_nilo::invulnerable_timer] = rider->timers[pc_all_nilo::invulnerable_timer];
    cat.move_dir = rider->move_dir;
    cat.anim_dir = rider->anim_dir;
    cat.move_to(rider->position() - rt::vec2{0, steed.sits_higher});
    cat.charge = rider->charge;
    cat.act_leftattack = rider->act_leftattack;
    rider->remove();
    shell_of(world()).interaction.release();
}

// It goes wherever play goes, but waits in the frozen room while the game is paused, and ends with a reboot.
void ui_all_commercial::on_room_end() {
    persistent = follows_player(*this);
}

void ui_all_commercial::on_draw(rt::canvas& target) {
    const phase_kind kind = kind_of(anim_frame, row_.cards());
    const rt::vec2 corner = common().view();
    if (anim_frame >= end_card_phase(row_.cards())) draw_end_card(target);
    if (kind == phase_kind::logo)
        target.circle(corner + reveal.centre, logo_.reach(), {.colours = disc_colour, .alpha = disc_alpha});
    draw_cover(target);
    if (fade_alpha > 0) target.stamp(rt::surface::shared, corner, {.alpha = std::min(1.0, fade_alpha)});
}

// Composed apart, so that a card and its words fade as one picture.
void ui_all_commercial::draw_cover(rt::canvas& target) const {
    const auto painting = target.paint(rt::surface::shared);
    const phase_kind kind = kind_of(anim_frame, row_.cards());
    if (kind == phase_kind::logo) return logo_.draw(target, reveal, 1);
    if (!shows_card(kind)) return;
    target.rectangle({0, 0}, card_size, {.colours = rt::black});
    draw_card_line(target, {}, first_line_top, scene_text.first_line);
    draw_card_line(target, {}, second_line_top, scene_text.second_line);
}

void ui_all_commercial::draw_end_card(rt::canvas& target) const {
    const rt::vec2 corner = common().view();
    target.sprite_stretched(spr::bg_all_night_mid, 0, night_area.moved(corner));
    target.sprite_tiled(spr::bg_gui_startup, 0, corner + moon_at);
    target.sprite(spr::ui_gui_startup_moon, 0, corner + moon_at);
    target.sprite(spr::ui_gui_title, 0, corner + title_at);
    draw_outlined_line(target, corner, demo_top, "DEMO AVAILABLE ON");
    draw_outlined_line(target, corner, visit_top, "VISIT OUR WEBSITE FOR MORE INFORMATION");
    draw_card_line(target, corner, platforms_top, "Desktop and Mobile Platforms");
    draw_card_line(target, corner, address_top, website_text());
}

} // namespace nilo
