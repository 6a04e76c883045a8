#pragma once

#include "game/actor.h"
#include "game/core/enums.h"
#include "runtime/files/ids.h"
#include "runtime/geometry.h"

#include <optional>
#include <span>

namespace rt {
class canvas;
class registry;
} // namespace rt

namespace nilo {

enum class parallax_slot { near, middle, far };
template <>
inline constexpr auto names_of<parallax_slot> = words("a", "b", "c");

/// Every pattern repeats sideways after this much, so a layer can jump by it unseen.
inline constexpr double parallax_period = 640;
/// Cloud layouts stacked this far apart make an even sky.
inline constexpr double cloud_layout_height = 1040;

/// The family of the layers behind the play field.
inline constexpr rt::kind parallax_family{"parallax_layer", &actor::class_kind};

/// One picture in a layer's pattern, from the layer's origin. Without a sprite it is a cloud of the zone's
/// own.
struct parallax_motif {
    static constexpr int usual_copies = 4;

    double dx = 0;
    double dy = 0;
    rt::sprite_id sprite{};
    int copies = usual_copies;
};

using cloud_sprites = by_enum<parallax_slot, rt::sprite_id>;

/// Paints one layer of a pattern around its origin.
struct layer_painter {
    static constexpr int most_copies = 5;

    rt::canvas& target;
    parallax_slot slot;
    rt::vec2 origin;

    /// Copy by copy, so that each copy's motifs cover those of the one before.
    void row(std::span<const parallax_motif> motifs, int frame, rt::vec2 scale,
             rt::sprite_id cloud = {}) const;
    /// The sky of clouds that every zone's layers share the layout of.
    void clouds(const cloud_sprites& sprites, int frame) const;
};

/// Paints a layer; `sky_frame` is 1 under the boss's sky, where some pictures darken.
using parallax_paint = void (*)(const layer_painter& paint, int sky_frame);

/// The three layers behind a zone's play field, near to far, and how they are painted.
struct parallax_scenery {
    by_enum<parallax_slot, rt::kind> layers;
    parallax_paint paint;
    /// Lined up across the gates between its rooms; a zone of one room needs no lining up.
    bool follows_cells = true;
    /// The one room that is entered by a long drop, where the layers stand lower to meet the dreamer.
    std::optional<rt::room_id> descent_room{};
    /// Registers what else its maps place behind the play field, such as towers.
    void (*register_props)(rt::registry& kinds) = nullptr;
};

/// Draws one layer's pattern around `origin`.
void draw_parallax_pattern(rt::canvas& target, const parallax_scenery& scenery, parallax_slot slot,
                           rt::vec2 origin, bool boss_sky);

/// The sceneries of the places that aren't dreams.
extern const parallax_scenery bed_scenery;
extern const parallax_scenery con_scenery;

} // namespace nilo
