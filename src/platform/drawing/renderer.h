#pragma once

#include "platform/drawing/cpu/cpu_renderer.h"
#include "platform/drawing/gl/gl_renderer.h"

#include <memory>
#include <optional>

namespace platform {

class window;

/// Turns draw lists into pixels on a window, with OpenGL ES or on the CPU, as the window was opened for.
class renderer {
public:
    /// Reads pages, and shaders where it needs them, from the game's data folder.
    renderer(const window& screen, const rt::catalogue& assets, const std::string& data_folder);
    renderer(const window& screen, const rt::catalogue& assets, const std::string& shader_folder,
             page_loader load, page_streamer stream = {});

    /// Draws a frame for the window, which has `drawable_size` pixels, and whole on the layer `pictured`,
    /// which is to be captured once it is drawn.
    void render(const rt::draw_list& list, rt::vec2 drawable_size,
                std::optional<rt::layer> pictured = std::nullopt);
    /// What the last frame left on a layer.
    screenshot capture(rt::layer which);

private:
    std::unique_ptr<gl_renderer> gl_;
    std::unique_ptr<cpu_renderer> cpu_;
};

} // namespace platform
