/*
 * Picks a CPU or a GL renderer once, when built, by how the window is drawn, and passes later
 * calls to it. Only one of the two pointers is ever filled, so testing `cpu_` is enough.
 */
#include "platform/renderer.h"

#include "platform/window.h"
#include "runtime/data_files.h"

namespace platform {

// The loader keeps its own copy of the path, since it is called after this argument may be gone.
renderer::renderer(const window& screen, const rt::catalogue& assets, const std::string& data_folder)
    : renderer(screen, assets, data_folder + "/shaders",
               [data_folder](const rt::atlas_page& page) { return rt::load_page(data_folder, page); }) {}

renderer::renderer(const window& screen, const rt::catalogue& assets, const std::string& shader_folder,
                   page_loader load) {
    if (screen.drawn_by() == drawing::cpu)
        cpu_ = std::make_unique<cpu_renderer>(screen, assets, std::move(load));
    else
        gl_ = std::make_unique<gl_renderer>(assets, shader_folder, std::move(load));
}

void renderer::render(const rt::draw_list& list, rt::vec2 drawable_size) {
    if (cpu_)
        cpu_->render(list);
    else
        gl_->render(list, drawable_size);
}

screenshot renderer::capture(rt::layer which) {
    return cpu_ ? cpu_->capture(which) : gl_->capture(which);
}

} // namespace platform
