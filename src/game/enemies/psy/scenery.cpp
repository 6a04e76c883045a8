/*
 * Paints a dream's background, one call of `paint` to each layer. `scenery` ties three object
 * kinds to that function, and the layer's slot picks its row of `groves`, which says where the
 * tree stands, its frame and its scale. The sky belongs to the far slot alone.
 */
#include "game/world/dreams.h"
#include "game/world/parallax_patterns.h"
#include "ids/art_psy_scenery.h"
#include "ids/rooms.h"
#include "runtime/drawing/canvas.h"

namespace nilo::psy {
namespace {

constexpr int most_copies = layer_painter::most_copies;

struct grove {
    parallax_motif tree;
    int frame = 0;
    rt::vec2 scale;
};
// Indexed by `parallax_slot`, so the rows must keep that enum's order. A negative x scale mirrors
// the tree.
constexpr by_enum<parallax_slot, grove> groves{{{
    {{-1080, 100, spr::ao_psy_tree, most_copies}, 1, {3, 3}},
    {{-1580, 250, spr::ao_psy_tree, most_copies}, 0, {2, 2}},
    {{-1280, 400, spr::ao_psy_tree, most_copies}, 1, {-1, 1}},
}}};
constexpr rt::vec2 fill_offset{0, 664};
constexpr auto clouds = std::to_array<parallax_motif>({{-1340, 220, spr::ao_psy_parallaxbg_cloud_a},
                                                       {-1140, 120, spr::ao_psy_parallaxbg_cloud_b},
                                                       {-940, 40, spr::ao_psy_parallaxbg_cloud_c}});

/// A tree to each layer, and behind them a filled sky with its own clouds.
void paint(const layer_painter& layer, int sky_frame) {
    if (layer.slot == parallax_slot::far) {
        layer.target.sprite_tiled(spr::ao_psy_parallaxbg_fill, 0, layer.origin + fill_offset);
        layer.row(clouds, sky_frame, {1, 1});
    }
    // The far layer gets here too: its tree comes last, or the fill would cover it.
    const grove& trees = groves[layer.slot];
    // The single tree is passed as a row of one, as the clouds are a row of three.
    layer.row({&trees.tree, 1}, trees.frame, trees.scale);
}

} // namespace

const parallax_scenery scenery{{{{{"ao_psy_parallaxbg_a", &parallax_family},
                                  {"ao_psy_parallaxbg_b", &parallax_family},
                                  {"ao_psy_parallaxbg_c", &parallax_family}}}},
                               paint,
                               true,
                               rm::psy_n_08_01};

} // namespace nilo::psy
