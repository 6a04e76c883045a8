/*
 * Keeps the OpenGL textures in step with the sheet plan and binds them for drawing. begin_frame
 * comes first for a list: hints start page loads, the plan names the texels it wants, and their
 * pages are read in bands and cut into blocks for the sheets. The bind calls can then look
 * textures up by the plan's sheet numbers, which are indices into sheets_. A GL context must be
 * current throughout, construction included.
 */
#include "platform/drawing/gl/texture_store.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t bytes_per_texel = 4;
/// How long a page decoded ahead after a hint waits to be read before it is let go: the sheets take only some
/// of its pictures, so it may never be.
constexpr int frames_a_page_waits = 60;

// Acts on whichever texture is bound to GL_TEXTURE_2D, so the caller binds first.
void set_filter(bool smooth) {
    for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, scaling, smooth ? GL_LINEAR : GL_NEAREST);
}

/// Copies the rows of `texels`, a band of the page from `first_row`, that the copy takes onto its sheet. Rows
/// and columns beyond the page's edges repeat its edge, as clamping did when the whole page was drawn from.
void copy_band(const sheet_plan::copy& wanted, const rt::atlas_page& page, GLuint sheet, int first_row,
               std::span<const std::uint8_t> texels) {
    const auto row_bytes = bytes_per_texel * static_cast<std::size_t>(page.width);
    const int band_end = first_row + static_cast<int>(texels.size() / row_bytes);
    const auto top = static_cast<int>(wanted.from.top);
    const auto bottom = static_cast<int>(wanted.from.bottom);
    // The first band also answers for rows above the page and the last for rows below it, so no
    // row is missed or copied twice. For a copy of rows -2 to 30 from a tall page in bands of 16
    // rows, the first band takes -2 to 16 and the second 16 to 30.
    const int from_row = first_row == 0 ? top : std::max(top, first_row);
    const int to_row = band_end == page.height ? bottom : std::min(bottom, band_end);
    if (from_row >= to_row) return;

    const auto left = static_cast<int>(wanted.from.left);
    const auto right = static_cast<int>(wanted.from.right);
    const int inside_left = std::clamp(left, 0, page.width);
    // Bounding this by inside_left keeps the middle stretch from turning negative. With left -2
    // and right 10 on a wide page, two texels repeat column 0 and columns 0 to 9 follow.
    const int inside_right = std::clamp(right, inside_left, page.width);
    const auto width = static_cast<std::size_t>(right - left);
    std::vector<std::uint8_t> block(bytes_per_texel * width * static_cast<std::size_t>(to_row - from_row));
    std::uint8_t* out = block.data();
    for (int row = from_row; row < to_row; ++row) {
        // Clamping gives the page's row, and taking off first_row makes it a row of this band.
        const std::uint8_t* line =
            texels.data() +
            row_bytes * static_cast<std::size_t>(std::clamp(row, 0, page.height - 1) - first_row);
        const auto texel_at = [&](int column) {
            return line + bytes_per_texel * static_cast<std::size_t>(column);
        };
        for (int column = left; column < inside_left; ++column)
            out = std::copy_n(texel_at(0), bytes_per_texel, out);
        out = std::copy(texel_at(inside_left), texel_at(inside_right), out);
        for (int column = inside_right; column < right; ++column)
            out = std::copy_n(texel_at(page.width - 1), bytes_per_texel, out);
    }
    glBindTexture(GL_TEXTURE_2D, sheet);
    // A later band lands lower by the rows before it: with top -2 and from_row 16 it starts 18
    // rows below to.y. The block has no padding, which suits GL's default unpack alignment of 4,
    // as a texel is four bytes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(wanted.to.x),
                    static_cast<GLint>(wanted.to.y) + from_row - top, static_cast<GLsizei>(width),
                    to_row - from_row, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
}

} // namespace

// The catalogue must outlive the store, which refers to its pages. The game image gets no layer
// here because its size comes with each list.
texture_store::texture_store(const rt::catalogue& assets, page_loader load, page_streamer stream,
                             int sheet_side)
    : atlas_pages_(assets.all().pages),
      pages_(assets.all().pages, std::move(load), std::move(stream), frames_a_page_waits),
      plan_(assets, sheet_side) {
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
    plan_.begin_frame(list);
    // Matching here lets go of emptied sheets before place can ask for new ones, so the two
    // needn't be in memory together. The second match makes the textures that copy_in writes to.
    match_sheets();
    const std::vector<sheet_plan::copy>& copies = plan_.place(list);
    match_sheets();
    copy_in(copies);
}

rt::vec2 texture_store::bind(rt::texture_ref which, bool smooth) {
    return bind(find(which), smooth);
}

rt::vec2 texture_store::bind_sheet(int sheet, bool smooth) {
    return bind(sheets_.at(static_cast<std::size_t>(sheet)), smooth);
}

// The filter is state of the texture object, so it is set only when it differs from the last one
// asked for. This works because make_texture starts with nearest, in line with a smooth of false.
rt::vec2 texture_store::bind(texture& found, bool smooth) {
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
                // The band's height follows from its bytes: 131072 bytes of a page 2048 wide are
                // 16 rows.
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

void texture_store::match_sheets() {
    const std::vector<sheet_packer::sheet>& planned = plan_.sheets();
    sheets_.resize(planned.size());
    for (std::size_t number = 0; number < planned.size(); ++number) {
        texture& sheet = sheets_[number];
        const rt::vec2 size = planned[number].size;
        // A size of zero marks a number without a sheet. Its slot stays, so the numbers of later
        // sheets still fit.
        if (size == rt::vec2{})
            sheet = {};
        else if (!sheet.name || sheet.size != size)
            sheet = make_texture(size);
    }
}

// Relies on the copies being sorted by page: neighbours with one page number share one read, so
// pages 3, 3, 5 make two reads. A page that turned up again later would be decoded again, because
// read uses up what was loaded ahead.
void texture_store::copy_in(std::span<const sheet_plan::copy> copies) {
    while (!copies.empty()) {
        const int number = copies.front().page;
        const auto from_page =
            std::ranges::find_if(copies, [&](const sheet_plan::copy& each) { return each.page != number; });
        const std::span<const sheet_plan::copy> on_page =
            copies.first(static_cast<std::size_t>(from_page - copies.begin()));
        copies = copies.subspan(on_page.size());
        const rt::atlas_page& page = atlas_pages_[static_cast<std::size_t>(number)];
        pages_.read(static_cast<std::size_t>(number),
                    [&](int first_row, std::span<const std::uint8_t> texels) {
                        for (const sheet_plan::copy& each : on_page)
                            copy_band(each, page, sheets_[static_cast<std::size_t>(each.sheet)].name.get(),
                                      first_row, texels);
                    });
    }
}

} // namespace platform
