#pragma once

#include "platform/drawing/cpu/band_crew.h"
#include "platform/drawing/cpu/cpu_fill.h"
#include "platform/drawing/cpu/layer_memory.h"
#include "platform/drawing/page_cache.h"
#include "platform/drawing/screenshot.h"

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class tinted_copies;
class window;

/// Turns draw lists into pixels on the CPU, for machines whose OpenGL only rasterises in software. Copies,
/// solid blends and sprites at their own size go through pixman, scaled and turned pictures through our own
/// loop (cpu_scale.h), tinted ones read from the pass's tinted copies (cpu_tint.h); the rest is filled by
/// hand (cpu_fill.h). The rows of each pass are shared out among a few threads in bands; how one quad is
/// drawn into a band is cpu_quads.cpp's, and how much of each pass is worth drawing cpu_pass_extent.cpp's.
class cpu_renderer {
public:
    /// Draws on the window's surface.
    cpu_renderer(const window& screen, const rt::catalogue& assets, page_loader load);
    cpu_renderer(const cpu_renderer&) = delete;
    cpu_renderer& operator=(const cpu_renderer&) = delete;
    ~cpu_renderer();

    /// Draws a frame. The rows of the game image that nothing in the frame reads are left as they were,
    /// unless it is the layer `pictured`, to be captured once the frame is drawn.
    void render(const rt::draw_list& list, std::optional<rt::layer> pictured = std::nullopt);
    /// What the last frame left on a layer.
    screenshot capture(rt::layer which) const;

private:
    /// A picture of our own.
    struct picture {
        std::vector<std::uint32_t> pixels;
        int width = 0;
        int height = 0;

        picture() = default;
        picture(int across, int down);
        pixel_view view() { return {pixels.data(), width, height, width}; }
    };
    /// An atlas page, its texels turned from RGBA into our pixels.
    struct page {
        std::vector<std::uint8_t> texels;
        int width = 0;
        int height = 0;
        pixel_view view();
    };
    /// A batch with its sources found.
    struct prepared_batch {
        const rt::batch* batch = nullptr;
        fill_state state;
    };
    /// A quad that replaces every pixel of some rows of its target, within some of its columns.
    struct cover {
        int quad = 0; ///< Counted from the pass's first.
        band rows;
        band columns;
    };
    /// A pass as its bands draw it.
    struct pass_work {
        const rt::pass* pass = nullptr;
        pixel_view target;
        bool on_window = false;
        rt::vec2 scale{1, 1}; ///< From the list's units to the target's pixels.
        band rows;            ///< What the pass touches.
        band columns;         ///< What it may draw on.
    };

    void draw_pass(const rt::pass& pass, const rt::draw_list& list, const std::optional<pixel_area>& clip);
    pass_work work_of(const rt::pass& pass, const rt::draw_list& list,
                      const std::optional<pixel_area>& clip) const;
    /// Of the rows that a pass touches, those that no later pass on its target replaces from side to side
    /// before anything reads it.
    band rows_left_to(const rt::pass& pass, const rt::draw_list& list, const pass_work& work, band touched);
    /// The rows of a pass's target that the passes after it read, as far as they can be told; all of them
    /// where they can't.
    band rows_read_after(std::size_t index, const rt::draw_list& list);
    /// Works out `rows_wanted_` for the list.
    void weigh_rows_read(const rt::draw_list& list, std::optional<rt::layer> pictured);
    rt::vec2 window_scale(const rt::draw_list& list) const;
    /// The largest rectangle of the window that a picture replaces whole, as the doubled game image does.
    std::optional<pixel_area> largest_window_cover(const rt::draw_list& list) const;
    /// Keeps what a window pass draws outside the rectangle, for the next frame drawn in the same picture.
    void note_outside(const rt::pass& pass, const rt::draw_list& list);
    /// What passes after `pass` on its target replace whole, before anything reads it.
    void find_later_covers(const rt::pass& pass, const rt::draw_list& list, const pass_work& work);
    void draw_band(const pass_work& work, const rt::draw_list& list, band rows) const;
    /// What a quad is, found out once, and so the way it is drawn (cpu_quads.cpp).
    struct quad_facts;
    /// Draws a quad into a band by the one of the ways below that its facts pick.
    void draw_quad(const pass_work& work, const prepared_batch& prepared, const rt::vertex* corners,
                   band rows, void* band_image) const;
    /// The commonest quad, a sprite resampled upright and nearest, over, with no effect, by a short way.
    static void draw_plain_sprite(const pass_work& work, const prepared_batch& prepared,
                                  const quad_facts& quad);
    /// What the library can't draw, pixel by pixel.
    static void fill_by_hand(const pass_work& work, const prepared_batch& prepared, const quad_facts& quad);
    /// A blank texture's one colour.
    static void draw_solid(const prepared_batch& prepared, const quad_facts& quad, band rows,
                           void* band_image);
    /// A picture scaled or turned, by hand; false, having drawn nothing, where it is left to `composite`.
    bool draw_resampled(const pass_work& work, const prepared_batch& prepared, const quad_facts& quad) const;
    /// A picture by the compositing library.
    void composite(const prepared_batch& prepared, const quad_facts& quad, band rows, void* band_image) const;
    prepared_batch prepare(const rt::batch& batch);
    pixel_view source_of(rt::texture_ref which);
    pixel_view view_of(rt::layer which) const;
    pixel_view open_window();
    void close_window();

    const window& screen_;
    const rt::catalogue& assets_;
    page_cache<page> pages_;
    std::array<picture, static_cast<std::size_t>(rt::layer::window)> layers_;
    std::uint32_t blank_ = 0xFFFFFFFF;
    /// Where the window's surface isn't in our own pixel format, the frame is drawn here and converted.
    picture window_copy_;
    pixel_view window_;
    SDL_Surface* surface_ = nullptr;
    std::vector<prepared_batch> prepared_;
    /// The rows that each quad of the pass touches, so that a band passes over the quads outside it at once.
    std::vector<band> quad_rows_;
    std::vector<cover> covers_;
    /// What the passes after this one replace whole, before anything reads the target; `quad` unused.
    std::vector<cover> later_covers_;
    std::unique_ptr<tinted_copies> tinted_;
    layer_memory drawn_;
    /// Which passes of the list are drawn, and not left as they were.
    std::vector<bool> drawn_now_;
    /// For each pass of the list, the rows of its target worth drawing.
    std::vector<band> rows_wanted_;
    window_outside outside_;
    window_memory window_drawn_;
    band_crew crew_;
};

} // namespace platform
