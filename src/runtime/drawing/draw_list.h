#pragma once

#include "runtime/drawing/draw_style.h"
#include "runtime/drawing/shaders.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// One frame's drawing as plain data: the canvas writes it, a renderer reads it. A list needs nothing from
// the lists before it, so a renderer that is behind may skip one.
namespace rt {

/// A picture that can be drawn on.
enum class layer { shared_surface, hud_surface, game_image, window };

constexpr layer layer_of(surface which) {
    return which == surface::shared ? layer::shared_surface : layer::hud_surface;
}

struct vertex {
    float x = 0; ///< In the target's pixels.
    float y = 0;
    float u = 0; ///< In the source's texels.
    float v = 0;
    colour tint;
    std::uint8_t alpha = 255;
};

/// A quad is four vertices in a row of the list, its corners clockwise from the top left of what it shows.
inline constexpr std::size_t quad_corners = 4;
using quad_vertices = std::span<const vertex, quad_corners>;

/// Where a batch takes its texels from.
struct texture_ref {
    enum class kind { blank, page, layer };

    kind from = kind::blank;
    int index = 0; ///< An atlas page's number, or a `layer`.

    static constexpr texture_ref of_page(int page) { return {kind::page, page}; }
    static constexpr texture_ref of_layer(layer source) { return {kind::layer, static_cast<int>(source)}; }
    bool operator==(const texture_ref&) const = default;
};

/// Consecutive quads, four vertices each, that share all their state.
struct batch {
    texture_ref texture;
    shader effect;
    blend_mode blend = blend_mode::normal;
    bool smooth = false; ///< Linear filtering in place of the nearest texel.
    rect texel_limits;   ///< What an effect that displaces texels may read; empty for the others.
    int first_quad = 0;
    int quad_count = 0;
};

/// Consecutive batches on one target, after an optional clear.
struct pass {
    layer target = layer::window;
    vec2 origin;  ///< The drawing coordinates of the target's top-left pixel.
    rect cleared; ///< In the target's pixels; empty to keep everything.
    colour clear_colour = black;
    bool clear_opaque = true;
    int first_batch = 0;
    int batch_count = 0;
};

struct page_hint {
    int page = 0;
    bool wanted = false; ///< Soon to be drawn, or else not for a while.
};

struct draw_list {
    vec2 window_size;
    vec2 image_size;

    std::vector<vertex> vertices;
    std::vector<batch> batches;
    std::vector<pass> passes;
    std::vector<page_hint> hints;
};

/// The corners of the list's quad numbered `quad`.
inline quad_vertices quad_at(const draw_list& list, int quad) {
    return quad_vertices(list.vertices.data() + static_cast<std::size_t>(quad) * quad_corners, quad_corners);
}

} // namespace rt
