#pragma once

#include "platform/drawing/gl/gl_name.h"
#include "platform/drawing/gl/sheet_plan.h"
#include "platform/drawing/page_cache.h"

#include <array>

namespace platform {

/// The OpenGL textures that a draw list is drawn from: the sheets that hold the pictures it draws, layers, a
/// blank white texel, and a whole atlas page for what no picture holds.
class texture_store {
public:
    texture_store(const rt::catalogue& assets, page_loader load, page_streamer stream = {},
                  int sheet_side = sheet_plan::sheet_side);

    /// Takes a new list's hints and the size of its game image, and copies onto the sheets the pictures that
    /// it draws and they don't hold yet.
    void begin_frame(const rt::draw_list& list);
    /// Where the list's quads read from.
    const sheet_plan& plan() const { return plan_; }
    /// Binds a texture to the active unit and returns its size.
    rt::vec2 bind(rt::texture_ref which, bool smooth);
    rt::vec2 bind_sheet(int sheet, bool smooth);
    /// Sends drawing to an off-screen layer and returns its size.
    rt::vec2 bind_target(rt::layer which);

private:
    struct texture {
        gl_name name;
        rt::vec2 size;
        bool smooth = false;
    };
    struct layer_slot {
        texture picture;
        gl_name framebuffer;
    };

    /// A texture of one level: a page's texels are copied in afterwards, a band at a time.
    static texture make_texture(rt::vec2 size, const std::uint8_t* texels = nullptr);
    static layer_slot make_layer(rt::vec2 size);
    static rt::vec2 bind(texture& found, bool smooth);
    texture& find(rt::texture_ref which);
    /// Makes the sheets that the plan lists and lets go of those it no longer does.
    void match_sheets();
    void copy_in(std::span<const sheet_plan::copy> copies);

    const std::vector<rt::atlas_page>& atlas_pages_;
    page_cache<texture> pages_;
    sheet_plan plan_;
    std::vector<texture> sheets_;
    std::array<layer_slot, static_cast<std::size_t>(rt::layer::window)> layers_;
    texture blank_;
};

} // namespace platform
