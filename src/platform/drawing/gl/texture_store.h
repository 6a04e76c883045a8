#pragma once

#include "platform/drawing/gl/gl_name.h"
#include "platform/drawing/page_cache.h"

#include <array>

namespace platform {

/// The OpenGL textures that a draw list can name: atlas pages, layers and a blank white texel.
class texture_store {
public:
    texture_store(const std::vector<rt::atlas_page>& pages, page_loader load, page_streamer stream = {});

    /// Takes a new list's hints and the size of its game image.
    void begin_frame(const rt::draw_list& list);
    /// Binds a texture to the active unit and returns its size.
    rt::vec2 bind(rt::texture_ref which, bool smooth);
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
    texture& find(rt::texture_ref which);

    page_cache<texture> pages_;
    std::array<layer_slot, static_cast<std::size_t>(rt::layer::window)> layers_;
    texture blank_;
};

} // namespace platform
