#include "game/shell/dialog/dialog_box.h"

#include "game/core/records.h"
#include "ids/art_portraits.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

// From the window's centre, before the fade slides each portrait inward.
constexpr rt::vec2 speaker_start{-352, 170}, player_start{360, 170};
constexpr double slide_in = 100;

constexpr double figure_scale = 2;
constexpr rt::vec2 surface_middle{512, 512};
/// Only a window this tall, in view pixels, shows the dreamer's feet.
constexpr double full_length_height = 1080;

void paint_speaker(rt::canvas& target, const conversation::scene& shown) {
    constexpr rt::sprite_style style{.scale = {figure_scale, figure_scale}};
    const auto painting = target.paint(rt::surface::shared);
    target.sprite(shown.speaker_picture, shown.speaker.frame(), surface_middle, style);
    target.sprite(spr::dp_all_speaker_face, shown.speaker.frame(), surface_middle, style);
}

void paint_dreamer(rt::canvas& target, const records& all, int emotion) {
    const auto painting = target.paint(rt::surface::shared);
    const auto layer = [&](rt::sprite_id picture) {
        target.sprite(picture, emotion, surface_middle, {.scale = {figure_scale, figure_scale}});
    };
    const auto& found = all.stats.upgrade;
    layer(found[apparel_slot::body] ? spr::dp_all_nilo_pajamas : spr::dp_all_nilo_base);
    if (found[apparel_slot::neck]) layer(spr::dp_all_nilo_amulet);
    if (found[apparel_slot::head]) layer(spr::dp_all_nilo_nightcap);
    layer(spr::dp_all_nilo_face); // Over the cap, which would hide the emotion's little signs.
    if (found[apparel_slot::feet] && all.common.win_height / all.common.game_scale >= full_length_height)
        layer(spr::dp_all_nilo_boots);
}

} // namespace

// Each figure is put together first, so that it fades as one picture.
void draw_portraits(rt::canvas& target, const records& all, const conversation::scene& shown) {
    const double s = all.common.game_scale;
    const rt::vec2 centre = rt::vec2{all.common.win_width, all.common.win_height} * 0.5;
    const rt::vec2 inward{slide_in * shown.fade, 0};
    const auto stamp_at = [&](rt::vec2 origin) {
        target.stamp(rt::surface::shared, centre + (origin - surface_middle) * s,
                     {.scale = {s, s}, .alpha = shown.fade});
    };

    if (shown.speaker_picture) {
        paint_speaker(target, shown);
        stamp_at(speaker_start + inward + shown.speaker.offset() + rt::vec2{shown.speaker_shift, 0});
    }
    paint_dreamer(target, all, shown.player.frame());
    stamp_at(player_start - inward + shown.player.offset());
}

} // namespace nilo
