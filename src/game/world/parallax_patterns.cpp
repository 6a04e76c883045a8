/*
 * Turns a scenery, a slot and an origin into sprites on a canvas. The entry point packs canvas,
 * slot and origin into a painter and hands it to the scenery's paint function, which here draws a
 * cloud layout row by row. Nothing is remembered between calls, so the origin alone decides where
 * the pattern lies.
 */
#include "game/world/parallax_patterns.h"

#include "ids/art_con_scenery.h"
#include "ids/art_highway.h"
#include "runtime/drawing/canvas.h"

#include <span>

namespace nilo {
namespace {

using motif = parallax_motif;

// clang-format off
constexpr auto near_clouds = std::to_array<motif>({
    {-1440, 200}, {-1120, 40},
    {-1280, 300}, {-940, 400, {}, 3},
    {-1080, 500}, {-1300, 620},
    {-1200, 900}, {-980, 780}});
constexpr auto middle_clouds = std::to_array<motif>({
    {-1340, 220}, {-1140, 120}, {-940, 40},
    {-1440, 460}, {-1220, 280}, {-920, 360},
    {-1200, 680}, {-1100, 540}, {-940, 600},
    {-1420, 980}, {-1380, 740}, {-880, 880}});
constexpr auto far_clouds = std::to_array<motif>({
    {-1440, 20},   {-920, 80},   {-1180, 120}, {-960, 240},
    {-1100, 280},  {-1380, 320}, {-1220, 380}, {-920, 420},
    {-1200, 500},  {-1380, 640}, {-1140, 680}, {-980, 580},
    {-1320, 1000}, {-1420, 900}, {-1100, 840}, {-960, 720}});
// clang-format on
constexpr std::size_t cloud_rows = 4;
// In slot order, as are the sprite tables, since one slot indexes both.
constexpr by_enum<parallax_slot, std::span<const motif>> cloud_layouts{
    {near_clouds, middle_clouds, far_clouds}};

constexpr cloud_sprites bed_clouds{
    {spr::ao_bed_parallaxbg_cloud_a, spr::ao_bed_parallaxbg_cloud_b, spr::ao_bed_parallaxbg_cloud_c}};
constexpr cloud_sprites con_clouds{
    {spr::ao_con_parallaxbg_cloud_a, spr::ao_con_parallaxbg_cloud_b, spr::ao_con_parallaxbg_cloud_c}};

// Ignores the sky frame, so these clouds look the same under the boss's sky.
void paint_bed(const layer_painter& paint, int /*sky_frame*/) {
    paint.clouds(bed_clouds, 0);
}

void paint_con(const layer_painter& paint, int /*sky_frame*/) {
    paint.clouds(con_clouds, 0);
}

} // namespace

// A motif at dx -940 with 3 copies lands at -940, -300 and 340 from the origin. Copies beyond
// `most_copies` are not drawn.
void layer_painter::row(std::span<const motif> motifs, int frame, rt::vec2 scale, rt::sprite_id cloud) const {
    for (int copy = 0; copy < most_copies; ++copy)
        for (const motif& each : motifs)
            if (copy < each.copies)
                target.sprite(each.sprite ? each.sprite : cloud, frame,
                              origin + rt::vec2{each.dx + copy * parallax_period, each.dy}, {.scale = scale});
}

void layer_painter::clouds(const cloud_sprites& sprites, int frame) const {
    const std::span<const motif> layout = cloud_layouts[slot];
    // Layouts of 8, 12 and 16 motifs give rows of 2, 3 and 4. The size must be a multiple of
    // `cloud_rows`: a remainder would take the last subspan past the end, and 1 to 3 motifs would
    // make the step 0 and the loop endless.
    const std::size_t per_row = layout.size() / cloud_rows;
    for (std::size_t first = 0; first < layout.size(); first += per_row)
        row(layout.subspan(first, per_row), frame, {1, 1}, sprites[slot]);
}

// With `follows_cells` false, `line_up` adds no room offset outside the highway.
const parallax_scenery bed_scenery{{{{{"ao_bed_parallaxbg_a", &parallax_family},
                                      {"ao_bed_parallaxbg_b", &parallax_family},
                                      {"ao_bed_parallaxbg_c", &parallax_family}}}},
                                   paint_bed,
                                   false};
const parallax_scenery con_scenery{{{{{"ao_con_parallaxbg_a", &parallax_family},
                                      {"ao_con_parallaxbg_b", &parallax_family},
                                      {"ao_con_parallaxbg_c", &parallax_family}}}},
                                   paint_con,
                                   false};

void draw_parallax_pattern(rt::canvas& target, const parallax_scenery& scenery, parallax_slot slot,
                           rt::vec2 origin, bool boss_sky) {
    scenery.paint({target, slot, origin}, boss_sky ? 1 : 0);
}

} // namespace nilo
