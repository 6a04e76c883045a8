/*
 * Draws the backdrop of one zone. One paint function serves three layers, and picks the mountains
 * by the slot of the layer that it is given. The tower is an object of its own that shifts by a
 * fraction of the view's movement. The `scenery` constant ties the layer kinds, the painting and
 * the tower's registration together.
 */
#include "game/world/dreams.h"
#include "game/world/parallax_layer.h"
#include "game/world/parallax_patterns.h"
#include "ids/art_air_scenery.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/properties.h"
#include "runtime/world/registry.h"

#include <cmath>

namespace nilo::air {
namespace {

constexpr cloud_sprites clouds{
    {spr::ao_air_parallaxbg_cloud_a, spr::ao_air_parallaxbg_cloud_b, spr::ao_air_parallaxbg_cloud_c}};

struct mountain_range {
    std::array<parallax_motif, 2> peaks;
    double scale = 1;
};
// Indexed by `parallax_slot`, so the entries must keep the order of its values. From one to the
// next the scale rises by 1 and the peaks' second coordinate drops by 96.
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

/// Clouds before a range of mountains, which grow larger with nearness.
void paint(const layer_painter& layer, int sky_frame) {
    // The clouds are drawn first, so the mountains cover them where the two overlap.
    layer.clouds(clouds, sky_frame);
    const mountain_range& range = mountains[layer.slot];
    layer.row(range.peaks, sky_frame, {range.scale, range.scale});
}

/// A column of sections that stands where it was placed when the dreamer is level with it.
class ao_air_parallaxtower_small final : public parallax_layer {
public:
    static constexpr rt::kind class_kind{"ao_air_parallaxtower_small", &parallax_layer::class_kind};

private:
    static constexpr int tower_depth = 1950;
    static constexpr rt::vec2 pan_rate{0.3, 0.12};
    static constexpr double section_height = 23;
    static constexpr int sunken_sections = 2;

    void on_create() override {
        depth = tower_depth;
        sprite = spr::ao_air_parallaxtower_small;
        origin_ = position();
    }

    void on_placed(const rt::properties& given) override {
        tile_height_ = given.integer("tile_height", tile_height_);
    }

    void pan_to(rt::vec2 focus) override {
        const rt::vec2 away = focus - origin_;
        // Worked out from the origin each time, so rounding never builds up. A focus 105 to the
        // right and 105 below moves the tower 31 right and 12 down; the floor keeps the shift
        // whole.
        move_to(origin_ + rt::vec2{std::floor(pan_rate.x * away.x), std::floor(pan_rate.y * away.y)});
    }

    void on_draw(rt::canvas& target) override {
        // Sections are stacked upward, 23 apart, from two below the tower's own y. With a height
        // of 60 that makes 62 sections, from y + 46 up to y - 1357, and the top piece goes at y -
        // 1380.
        for (int section = -sunken_sections; section < tile_height_; ++section)
            target.sprite(spr::ao_air_parallaxtower_smalltile, 0, {x, y - section_height * section});
        target.sprite(sprite, 0, {x, y - section_height * tile_height_});
    }

    rt::vec2 origin_;
    int tile_height_ = 60;
};

void register_towers(rt::registry& kinds) {
    kinds.add<ao_air_parallaxtower_small>();
}

} // namespace

const parallax_scenery scenery{{{{{"ao_air_parallaxbg_a", &parallax_family},
                                  {"ao_air_parallaxbg_b", &parallax_family},
                                  {"ao_air_parallaxbg_c", &parallax_family}}}},
                               paint,
                               true,
                               {},
                               register_towers};

} // namespace nilo::air
