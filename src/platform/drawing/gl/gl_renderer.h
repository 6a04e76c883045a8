#pragma once

#include "platform/drawing/gl/shader_set.h"
#include "platform/drawing/gl/texture_store.h"
#include "platform/drawing/screenshot.h"

#include <string>

namespace platform {

/// Turns draw lists into pixels with OpenGL ES 3, one draw call a batch. It lives within one context.
class gl_renderer {
public:
    /// Pictures are held on sheets of `sheet_side` texels a side.
    gl_renderer(const rt::catalogue& assets, const std::string& shader_folder, page_loader load,
                page_streamer stream = {}, int sheet_side = sheet_plan::sheet_side);

    /// Draws a frame into the window's back buffer, which has `drawable_size` pixels.
    void render(const rt::draw_list& list, rt::vec2 drawable_size);
    /// What the last frame left on a layer.
    screenshot capture(rt::layer which);

private:
    /// The target of a pass: its size in drawing units, and which way up its rows lie.
    struct frame {
        rt::vec2 size;
        rt::vec2 origin;
        bool bottom_up = false;
    };

    void upload(const std::vector<rt::vertex>& vertices);
    /// Returns its size in pixels.
    rt::vec2 bind_target(rt::layer which);
    frame begin_pass(const rt::pass& pass, const rt::draw_list& list);
    void draw(const rt::batch& batch, std::size_t number, const frame& target);
    /// Binds the texture shader's pattern and returns the texels that repeat.
    rt::rect bind_pattern(std::size_t batch);

    shader_set shaders_;
    texture_store textures_;
    gl_name vertices_ = gl_name::buffer();
    gl_name indices_ = gl_name::buffer();
    std::size_t indexed_quads_ = 0;
    rt::vec2 drawable_size_;
};

} // namespace platform
