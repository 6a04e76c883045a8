#pragma once

#include "runtime/drawing/draw_recorder.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class catalogue;
struct sprite_asset;

/// Everything the game draws with. Calls fill a draw list; what falls off the target costs next to nothing,
/// and so does drawing "none". Font, alignment, alpha, blend mode and smoothing last until changed; a shader,
/// while its `shade` lives.
class canvas {
public:
    class shading;
    class painting;

    explicit canvas(const catalogue& assets) : assets_(assets) {}

    // Sprites. A frame is floored and wrapped; `at` is where the sprite's origin goes.

    void sprite(sprite_id id, double frame, vec2 at, const sprite_style& style = {});
    /// `sprite` for one who has already looked the sprite up; null draws nothing.
    void looked_up_sprite(const sprite_asset* asset, double frame, vec2 at, const sprite_style& style = {});
    /// Fits the sprite's whole box to `where`, ignoring its origin, and the style's scale and angle.
    void sprite_stretched(sprite_id id, double frame, rect where, const sprite_style& style = {});
    /// Draws `part`, measured from the top left of the sprite's box, with its own top left at `at`.
    void sprite_part(sprite_id id, double frame, rect part, vec2 at, const sprite_style& style = {});
    /// Covers the whole target with upright copies, one of which has its origin at `at`.
    void sprite_tiled(sprite_id id, double frame, vec2 at, const sprite_style& style = {});

    // Shapes.

    /// Includes both corners, given in either order.
    void rectangle(vec2 corner, vec2 opposite, const shape_style& style = {});
    void circle(vec2 centre, double radius, const shape_style& style = {});
    /// The band between two circles. Its colours run from the inner edge to the outer.
    void ring(vec2 centre, double hole, double radius, const shape_style& style = {});
    void line(vec2 from, vec2 to, const shape_style& style = {}, double width = 1);
    void triangle(vec2 a, vec2 b, vec2 c, const shape_style& style = {});
    /// Replaces everything on the target.
    void clear(colour fill) { recorder_.clear(fill); }

    // Text. Measuring works at any time, also outside drawing; a font of none is the current one.

    void text(vec2 at, std::string_view words, const text_style& style = {});
    /// Of the widest line, unscaled.
    double text_width(std::string_view words, font_id font = {}) const;
    double text_height(std::string_view words, font_id font = {}, double wrap_width = 0) const;
    /// The lines that `words` falls into when broken at spaces to fit `wrap_width`.
    std::vector<std::string> break_lines(std::string_view words, double wrap_width, font_id font = {}) const;

    // Lasting state.

    void set_font(font_id font) { font_ = font; }
    font_id font() const { return font_; }
    void set_align(align across, vertical_align down = vertical_align::top);
    /// Multiplies the alpha of shapes and text.
    void set_alpha(double alpha) { alpha_ = alpha; }
    void set_blend(blend_mode blend) { blend_ = blend; }
    /// Uses `effect` for as long as the result lives: `const auto red = canvas.shade(rt::tint_shader{...});`
    [[nodiscard]] shading shade(const shader& effect);
    /// Whether scaled pictures are smoothed.
    void set_filtering(bool smooth) { recorder_.smoothing = smooth; }
    bool filtering() const { return recorder_.smoothing; }

    // Surfaces. They always exist, and hold their picture until they are painted again or the frame ends.

    /// Clears a surface to transparent and sends drawing there for as long as the result lives.
    [[nodiscard]] painting paint(surface which);
    /// Draws what was painted on a surface, with the surface's top left at `at`.
    void stamp(surface which, vec2 at, const sprite_style& style = {});
    /// Copies the game image, opaque, over `where` in the window.
    void game_image(rect where);

    // Hints, welcome at any time. A group is every art folder whose name holds that word.

    void prefetch_textures(std::string_view group) { hint(group, true); }
    /// With no group, every texture.
    void flush_textures(std::string_view group = {}) { hint(group, false); }

    // The frame.

    void begin_frame(vec2 window_size);
    /// Sends drawing to the game image, which shows `view` of the room.
    void begin_view(rect view);
    /// Sends drawing to the window, in its own pixels.
    void begin_window();
    void end_frame();
    /// What the target shows, in drawing coordinates.
    rect visible_area() const { return recorder_.current().area; }
    const draw_list& list() const { return recorder_.list(); }
    /// Every text of the latest frame, on the target or not, joined by tabs.
    std::string_view drawn_texts() const { return texts_; }

private:
    void add(const quad& piece) { recorder_.add(piece, effect_, blend_); }
    /// Draws `area`, given relative to `at`, scaled and turned about `at`. `opaque` if no texel lets anything
    /// through.
    void add_placed(texture_ref texture, rect texels, rect area, vec2 at, const sprite_style& style,
                    bool opaque);
    /// The nearest point that lies on the target's pixel grid.
    vec2 snapped(vec2 point) const;
    void hint(std::string_view group, bool wanted);

    const catalogue& assets_;
    draw_recorder recorder_;
    std::array<rect, surface_count> painted_{};
    std::vector<page_hint> hints_;
    std::string texts_;
    font_id font_;
    align align_ = align::left;
    vertical_align vertical_align_ = vertical_align::top;
    double alpha_ = 1;
    shader effect_;
    blend_mode blend_ = blend_mode::normal;
};

class canvas::shading {
public:
    shading(canvas& owner, const shader& effect) : owner_(owner), outer_(owner.effect_) {
        owner.effect_ = effect;
    }
    shading(const shading&) = delete;
    shading& operator=(const shading&) = delete;
    ~shading() { owner_.effect_ = outer_; }

private:
    canvas& owner_;
    shader outer_;
};

class canvas::painting {
public:
    painting(canvas& owner, surface which);
    painting(const painting&) = delete;
    painting& operator=(const painting&) = delete;
    ~painting();

private:
    canvas& owner_;
    surface surface_;
    draw_recorder::target outer_;
};

} // namespace rt
