/*
 * Picks a CPU or an OpenGL back end at construction and passes each later call on to it. Just one
 * of cpu_ and gl_ is set, so a test of cpu_ is enough to route a call.
 */
#include "platform/drawing/renderer.h"

#include "platform/window/window.h"
#include "runtime/files/data_files.h"

namespace platform {

// The lambdas hold their own copy of data_folder, as they are called long after this constructor
// returns, also from loading threads.
renderer::renderer(const window& screen, const rt::catalogue& assets, const std::string& data_folder)
    : renderer(
          screen, assets, data_folder + "/shaders",
          [data_folder](const rt::atlas_page& page) { return rt::load_page(data_folder, page); },
          [data_folder](const rt::atlas_page& page, const rt::texel_band& take) {
              rt::load_page_in_bands(data_folder, page, take);
          }) {}

renderer::renderer(const window& screen, const rt::catalogue& assets, const std::string& shader_folder,
                   page_loader load, page_streamer stream) {
    if (screen.drawn_by() == drawing::cpu)
        cpu_ = std::make_unique<cpu_renderer>(screen, assets, std::move(load));
    else
        gl_ = std::make_unique<gl_renderer>(assets, shader_folder, std::move(load), std::move(stream));
}

// The CPU path has no use for drawable_size, nor the OpenGL path for pictured.
void renderer::render(const rt::draw_list& list, rt::vec2 drawable_size, std::optional<rt::layer> pictured) {
    if (cpu_)
        cpu_->render(list, pictured);
    else
        gl_->render(list, drawable_size);
}

screenshot renderer::capture(rt::layer which) {
    return cpu_ ? cpu_->capture(which) : gl_->capture(which);
}

} // namespace platform
