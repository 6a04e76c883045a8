#include "game/world/dreams.h"
#include "game/world/parallax_patterns.h"
#include "ids/art_air_scenery.h"

namespace nilo::air {
namespace {

constexpr cloud_sprites clouds{
    {spr::ao_air_parallaxbg_cloud_a, spr::ao_air_parallaxbg_cloud_b, spr::ao_air_parallaxbg_cloud_c}};

struct mountain_range {
    std::array<parallax_motif, 2> peaks;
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

/// Clouds before a range of mountains, which grow larger with nearness.
void paint(const layer_painter& layer, int sky_frame) {
    layer.clouds(clouds, sky_frame);
    const mountain_range& range = mountains[layer.slot];
    layer.row(range.peaks, sky_frame, {range.scale, range.scale});
}

} // namespace

const parallax_scenery scenery{{{{{"ao_air_parallaxbg_a", &parallax_family},
                                  {"ao_air_parallaxbg_b", &parallax_family},
                                  {"ao_air_parallaxbg_c", &parallax_family}}}},
                               paint};

} // namespace nilo::air
