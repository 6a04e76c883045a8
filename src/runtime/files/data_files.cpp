/*
 * Reads baked files from the data folder, decompresses them with zstd, and turns every problem it
 * finds into a data_error. The catalogue is decoded and checked first; its page records then drive
 * the two page loaders, which trust the sizes and compare them with what each frame holds. The
 * checks throw short reasons, and one wrapper adds the file's path and the advice for the player.
 */
#include "runtime/files/data_files.h"

#include <fmt/core.h>
#include <zstd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace rt {
namespace {

// Caps both a file's size on disk and the unpacked size that a frame claims, so a damaged header
// can't demand a huge allocation.
constexpr std::size_t largest_file = std::size_t{256} << 20;
constexpr int compression_level = 3;
constexpr std::size_t bytes_per_texel = 4;

void require(bool sound, const char* complaint) {
    if (!sound) throw data_error(complaint);
}

// Also serves as the presence check for files that are not read yet. An empty file counts as
// damaged.
std::size_t size_of(const std::string& file) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    require(!failure, "it is missing");
    require(size > 0 && size <= largest_file, "it is damaged");
    return size;
}

std::string contents_of(const std::string& file) {
    std::string bytes(size_of(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Reading exactly the expected count leaves the stream good; a file that has shrunk since it
    // was measured sets the fail bit.
    require(stream.good(), "it can't be read");
    return bytes;
}

/// Runs `use` on a file's full path, and words any failure for the player.
template <class Use>
auto with_file(const std::string& data_folder, std::string_view name, Use use) {
    const std::string file = fmt::format("{}/{}", data_folder, name);
    try {
        return use(file);
    } catch (const data_error& reason) {
        // Only data_error is reworded here; other exceptions, such as a failed allocation, pass
        // through unchanged.
        throw data_error(
            fmt::format("The game's data file {} can't be used: {}. Please install the game again.", file,
                        reason.what()));
    }
}

std::size_t bytes_of(const atlas_page& page) {
    return bytes_per_texel * page.width * page.height;
}

template <class Bytes>
Bytes expand_into(std::string_view bytes) {
    // For an unknown size or a bad header zstd returns values near the top of the 64-bit range, so
    // the one limit below rejects those too.
    const unsigned long long size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    require(size <= largest_file, "it is damaged");
    Bytes plain(size, 0);
    require(ZSTD_decompress(plain.data(), plain.size(), bytes.data(), bytes.size()) == size, "it is damaged");
    return plain;
}

/// Devices and rooms index by these numbers without looking.
void check_references(const asset_lists& lists) {
    const auto fits = [](int side) { return side > 0 && side <= page_size_limit; };
    const auto on_a_page = [&](const picture& image) {
        // A picture with an empty area may carry any page number.
        return image.area.empty() || (image.page >= 0 && image.page < std::ssize(lists.pages));
    };
    for (const atlas_page& page : lists.pages)
        require(fits(page.width) && fits(page.height), "a page has an impossible size");
    for (const sprite_asset& sprite : lists.sprites)
        require(!sprite.frames.empty() && std::ranges::all_of(sprite.frames, on_a_page),
                "a sprite lacks its pictures");
    for (const font_asset& font : lists.fonts)
        require(std::ranges::all_of(font.glyphs, on_a_page, &glyph::image), "a font lacks its pictures");
    for (const room_asset& room : lists.rooms)
        require(room.tiles.empty() || (room.columns > 0 && room.tiles.size() % room.columns == 0),
                "a room's tiles don't fill its rows");
    require(!lists.rooms.empty(), "it holds no room");
}

} // namespace

catalogue load_catalogue(const std::string& data_folder) {
    asset_lists lists = with_file(data_folder, catalogue_file, [](const std::string& file) {
        asset_lists decoded = decode_assets(expand(contents_of(file)));
        // Checked inside the wrapper, so that a bad reference is reported against the catalogue's
        // path.
        check_references(decoded);
        return decoded;
    });
    // Only presence and size are checked here; a page's contents are first decoded when it is
    // loaded.
    for (const atlas_page& page : lists.pages) with_file(data_folder, page.file, size_of);
    for (const sound_asset& sound : lists.sounds) with_file(data_folder, sound.file, size_of);
    for (const std::string& file : lists.files) with_file(data_folder, file, size_of);
    return catalogue(std::move(lists));
}

std::vector<std::uint8_t> load_page(const std::string& data_folder, const atlas_page& page) {
    return with_file(data_folder, page.file, [&](const std::string& file) {
        auto texels = expand_into<std::vector<std::uint8_t>>(contents_of(file));
        require(texels.size() == bytes_of(page), "it belongs to another version");
        return texels;
    });
}

void load_page_in_bands(const std::string& data_folder, const atlas_page& page, const texel_band& take) {
    // Small enough to stay in the heap and be reused by the next page.
    constexpr std::size_t band_bytes = std::size_t{512} << 10;
    with_file(data_folder, page.file, [&](const std::string& file) {
        const std::string packed = contents_of(file);
        const std::size_t row_bytes = bytes_per_texel * page.width;
        const std::size_t page_bytes = bytes_of(page);
        const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
        require(size <= largest_file, "it is damaged");
        require(size == page_bytes, "it belongs to another version");
        const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
        // Whole rows only: a page 300 wide has rows of 1200 bytes, so a band holds 436 of them, or
        // 523200 bytes. The width must not be zero.
        std::vector<std::uint8_t> band(std::max(band_bytes / row_bytes, std::size_t{1}) * row_bytes);
        ZSTD_inBuffer in{packed.data(), packed.size(), 0};
        std::size_t handed = 0;
        for (std::size_t left = 1; left != 0;) {
            // Once every band is out, an empty one lets the frame's checksum be read.
            ZSTD_outBuffer out{band.data(), std::min(band.size(), page_bytes - handed), 0};
            do {
                const std::size_t read = in.pos;
                const std::size_t written = out.pos;
                left = ZSTD_decompressStream(context.get(), &out, &in);
                // A call that neither reads nor writes means that the input ran out early or that
                // the frame holds more than the page, and would otherwise loop forever.
                require(ZSTD_isError(left) == 0 && (left == 0 || in.pos != read || out.pos != written),
                        "it is damaged");
            } while (left != 0 && out.pos < out.size);
            require(out.pos == out.size, "it is damaged");
            // The span points into the buffer that the next pass overwrites, so the receiver must
            // use or copy it before returning.
            if (out.pos != 0) take(static_cast<int>(handed / row_bytes), {band.data(), out.pos});
            handed += out.pos;
        }
        // Bytes left over after the frame count as damage too.
        require(handed == page_bytes && in.pos == in.size, "it is damaged");
    });
}

std::string compress(std::string_view bytes) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, compression_level);
    // The checksum lets both ways of unpacking notice altered bytes.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    // Compressing in one call records the unpacked size in the frame, which the loaders need
    // before they allocate.
    packed.resize(ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size()));
    return packed;
}

std::string expand(std::string_view bytes) {
    return expand_into<std::string>(bytes);
}

} // namespace rt
