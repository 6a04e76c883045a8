#include "game/world/parallax_patterns.h"

#include "ids/art_air_scenery.h"
#include "ids/art_con_scenery.h"
#include "ids/art_highway.h"
#include "ids/art_psy_scenery.h"
#include "runtime/canvas.h"

#include <span>

namespace nilo {
namespace {

constexpr int usual_copies = 4;

struct motif {
    double dx = 0;
    double dy = 0;
    rt::sprite_id sprite{}; ///< None for a cloud of the zone's own.
    int copies = usual_copies;
};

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
constexpr by_enum<parallax_slot, std::span<const motif>> cloud_layouts{
    {near_clouds, middle_clouds, far_clouds}};

using cloud_sprites = by_enum<parallax_slot, rt::sprite_id>;
constexpr cloud_sprites bed_clouds{
    {spr::ao_bed_parallaxbg_cloud_a, spr::ao_bed_parallaxbg_cloud_b, spr::ao_bed_parallaxbg_cloud_c}};
constexpr cloud_sprites air_clouds{
    {spr::ao_air_parallaxbg_cloud_a, spr::ao_air_parallaxbg_cloud_b, spr::ao_air_parallaxbg_cloud_c}};
constexpr cloud_sprites con_clouds{
    {spr::ao_con_parallaxbg_cloud_a, spr::ao_con_parallaxbg_cloud_b, spr::ao_con_parallaxbg_cloud_c}};

struct mountain_range {
    std::array<motif, 2> peaks;
    double scale = 1;
};
constexpr by_enum<parallax_slot, mountain_range> mountains{{{
    {{{{-1480, 1344, spr::ao_air_parallaxbg_mountain_a_small},
       {-1280, 1344, spr::ao_air_parallaxbg_mountain_a_large}}},
     1},
    {{{{-1420, 1248, spr::ao_air_parallaxbg_mountain_b_large},
       {-1040, 1248, spr::ao_air_parallaxbg_mountain_b_small}}},
     2},
    {{{{-1420, 1152, spr::ao_air_parallaxbg_mountain_c_small},
       {-1200, 1152, spr::ao_air_parallaxbg_mountain_c_large}}},
     3},
}}};

constexpr int most_copies = 5;

struct grove {
    motif tree;
    int frame = 0;
    rt::vec2 scale;
};
constexpr by_enum<parallax_slot, grove> groves{{{
    {{-1080, 100, spr::ao_psy_tree, most_copies}, 1, {3, 3}},
    {{-1580, 250, spr::ao_psy_tree, most_copies}, 0, {2, 2}},
    {{-1280, 400, spr::ao_psy_tree, most_copies}, 1, {-1, 1}},
}}};
constexpr rt::vec2 psy_fill_offset{0, 664};
constexpr auto psy_clouds = std::to_array<motif>({{-1340, 220, spr::ao_psy_parallaxbg_cloud_a},
                                                  {-1140, 120, spr::ao_psy_parallaxbg_cloud_b},
                                                  {-940, 40, spr::ao_psy_parallaxbg_cloud_c}});

struct layer_painter {
    rt::canvas& target;
    parallax_slot slot;
    rt::vec2 origin;

    /// Copy by copy, so that each copy's motifs cover those of the one before.
    void row(std::span<const motif> motifs, int frame, rt::vec2 scale, rt::sprite_id cloud = {}) const {
        for (int copy = 0; copy < most_copies; ++copy)
            for (const motif& each : motifs)
                if (copy < each.copies)
                    target.sprite(each.sprite ? each.sprite : cloud, frame,
                                  origin + rt::vec2{each.dx + copy * parallax_period, each.dy},
                                  {.scale = scale});
    }

    void clouds(const cloud_sprites& sprites, int frame) const {
        const std::span<const motif> layout = cloud_layouts[slot];
        const std::size_t per_row = layout.size() / cloud_rows;
        for (std::size_t first = 0; first < layout.size(); first += per_row)
            row(layout.subspan(first, per_row), frame, {1, 1}, sprites[slot]);
    }

    void air(int frame) const {
        clouds(air_clouds, frame);
        const mountain_range& range = mountains[slot];
        row(range.peaks, frame, {range.scale, range.scale});
    }

    void psy(int frame) const {
        if (slot == parallax_slot::far) {
            target.sprite_tiled(spr::ao_psy_parallaxbg_fill, 0, origin + psy_fill_offset);
            row(psy_clouds, frame, {1, 1});
        }
        const grove& trees = groves[slot];
        row({&trees.tree, 1}, trees.frame, trees.scale);
    }
};

} // namespace

void draw_parallax_pattern(rt::canvas& target, parallax_zone zone, parallax_slot slot, rt::vec2 origin,
                           bool boss_sky) {
    const layer_painter paint{target, slot, origin};
    const int sky_frame = boss_sky ? 1 : 0;
    switch (zone) {
    case parallax_zone::bed: return paint.clouds(bed_clouds, 0);
    case parallax_zone::air: return paint.air(sky_frame);
    case parallax_zone::psy: return paint.psy(sky_frame);
    case parallax_zone::con: return paint.clouds(con_clouds, 0);
    }
}

} // namespace nilo
