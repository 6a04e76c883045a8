#include "platform/drawing/gl/texture_store.h"

namespace platform {
namespace {

constexpr std::size_t bytes_per_texel = 4;

void set_filter(bool smooth) {
    for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, scaling, smooth ? GL_LINEAR : GL_NEAREST);
}

} // namespace

texture_store::texture_store(const std::vector<rt::atlas_page>& pages, page_loader load, page_streamer stream)
    : pages_(pages, std::move(load), std::move(stream)) {
    constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    blank_ = make_texture({1, 1}, white.data());
    for (const rt::surface surface : {rt::surface::shared, rt::surface::hud}) {
        const double side = rt::side_of(surface);
        layers_[static_cast<std::size_t>(rt::layer_of(surface))] = make_layer({side, side});
    }
}

void texture_store::begin_frame(const rt::draw_list& list) {
    layer_slot& image = layers_[static_cast<std::size_t>(rt::layer::game_image)];
    if (image.picture.size != list.image_size) image = make_layer(list.image_size);
    pages_.begin_frame(list);
}

rt::vec2 texture_store::bind(rt::texture_ref which, bool smooth) {
    texture& found = find(which);
    glBindTexture(GL_TEXTURE_2D, found.name.get());
    if (std::exchange(found.smooth, smooth) != smooth) set_filter(smooth);
    return found.size;
}

rt::vec2 texture_store::bind_target(rt::layer which) {
    const layer_slot& target = layers_[static_cast<std::size_t>(which)];
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.get());
    return target.picture.size;
}

texture_store::texture texture_store::make_texture(rt::vec2 size, const std::uint8_t* texels) {
    texture made{gl_name::texture(), size};
    glBindTexture(GL_TEXTURE_2D, made.name.get());
    const auto width = static_cast<GLsizei>(size.x);
    const auto height = static_cast<GLsizei>(size.y);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    if (texels != nullptr)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    set_filter(false);
    return made;
}

texture_store::layer_slot texture_store::make_layer(rt::vec2 size) {
    layer_slot made{make_texture(size, nullptr), gl_name::framebuffer()};
    glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.picture.name.get(), 0);
    return made;
}

texture_store::texture& texture_store::find(rt::texture_ref which) {
    const auto index = static_cast<std::size_t>(which.index);
    switch (which.from) {
    case rt::texture_ref::kind::page:
        return pages_.resident_in_bands(
            index,
            [](const rt::atlas_page& page) {
                return make_texture({static_cast<double>(page.width), static_cast<double>(page.height)});
            },
            [](const texture& page, int first_row, std::span<const std::uint8_t> texels) {
                const auto width = static_cast<GLsizei>(page.size.x);
                const auto rows = static_cast<GLsizei>(texels.size() / (bytes_per_texel * page.size.x));
                glBindTexture(GL_TEXTURE_2D, page.name.get());
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                                texels.data());
            });
    case rt::texture_ref::kind::layer: return layers_.at(index).picture;
    case rt::texture_ref::kind::blank: break;
    }
    return blank_;
}

} // namespace platform
