/*
 * Renders a draw list on a window's own renderer and reads the picture back, and with
 * NILO_RENDERER=both does the same on a second window to hold the two results against each other.
 * One camera keeps each window and its renderer together. With two cameras the current context may
 * be the other one's, so each drawing path makes its own window current first.
 */
#include "playtest/photographer.h"

#include "playtest/errors.h"

#include <cstdlib>
#include <fmt/format.h>
#include <string_view>

namespace playtest {
namespace {

/// NILO_RENDERER=both: the pictures come from the CPU renderer, and OpenGL checks each of them.
bool comparing() {
    const char* chosen = std::getenv("NILO_RENDERER");
    return chosen != nullptr && std::string_view(chosen) == "both";
}

} // namespace

photographer::photographer(const rt::catalogue& assets, const std::string& data_folder, rt::vec2 size) {
    if (!comparing()) {
        chosen_ = std::make_unique<camera>(assets, data_folder, size, platform::drawing_from_environment());
        return;
    }
    chosen_ = std::make_unique<camera>(assets, data_folder, size, platform::drawing::cpu);
    other_ = std::make_unique<camera>(assets, data_folder, size, platform::drawing::gl);
}

photographer::~photographer() {
    // The OpenGL context must be current while the renderer lets go of its textures.
    if (other_) other_->window.make_current();
    other_.reset();
    // chosen_ is destroyed only after this body ends, so its context has to be the last one made
    // current.
    chosen_->window.make_current();
}

void photographer::draw(const rt::draw_list& list) {
    chosen_->window.make_current();
    chosen_->renderer.render(list, chosen_->window.drawable_size());
}

platform::screenshot photographer::take(const rt::draw_list& list, rt::layer which) {
    platform::screenshot picture = chosen_->take(list, which);
    if (!other_) return picture;
    const platform::screenshot check = other_->take(list, which);
    const platform::picture_difference apart = platform::compare(picture, check);
    // The picture returned is the CPU renderer's; the OpenGL one only serves to check it and is
    // dropped.
    if (!apart.within_tolerance())
        throw unmet_expectation(
            fmt::format("the two renderers disagree on {} of {} pixels, by up to {} levels",
                        apart.pixels_apart, apart.pixels, apart.worst));
    return picture;
}

platform::screenshot photographer::camera::take(const rt::draw_list& list, rt::layer which) {
    window.make_current();
    renderer.render(list, window.drawable_size(), which);
    return renderer.capture(which);
}

} // namespace playtest
