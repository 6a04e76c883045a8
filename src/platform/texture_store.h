#pragma once

#include "platform/gl_name.h"
#include "runtime/assets.h"
#include "runtime/draw_list.h"

#include <array>
#include <functional>
#include <future>
#include <vector>

namespace platform {

/// Gives a page's texels: premultiplied RGBA, top row first. It is also called from other threads.
using page_loader = std::function<std::vector<std::uint8_t>(const rt::atlas_page&)>;

/// The textures that a draw list can name. An atlas page is loaded when it is first drawn, or in the
/// background after a hint, and is let go when it was flushed and has then stayed unused for a while.
class texture_store {
public:
    texture_store(const std::vector<rt::atlas_page>& pages, page_loader load);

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
    struct page_slot {
        texture picture;
        std::future<std::vector<std::uint8_t>> loading;
        bool flushed = false;
        int idle_frames = 0;
    };
    struct layer_slot {
        texture picture;
        gl_name framebuffer;
    };

    static texture make_texture(rt::vec2 size, const std::uint8_t* texels);
    static layer_slot make_layer(rt::vec2 size);
    texture& find(rt::texture_ref which);
    texture& resident_page(std::size_t number);
    void take_hint(const rt::page_hint& hint);

    const std::vector<rt::atlas_page>& pages_;
    page_loader load_;
    std::vector<page_slot> page_slots_;
    std::array<layer_slot, static_cast<std::size_t>(rt::layer::window)> layers_;
    texture blank_;
};

} // namespace platform
