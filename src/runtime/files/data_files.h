#pragma once

#include "runtime/files/assets.h"

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The formats of the baked files: the baker encodes them and the game loads them.
namespace rt {

/// Baked data is missing or damaged. The message names the file and is fit to show to the player.
class data_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view catalogue_file = "catalogue.bin";
/// No atlas page is wider or taller.
inline constexpr int page_size_limit = 2048;

/// Reads and checks the catalogue, and sees that every file it names is there. Throws data_error.
catalogue load_catalogue(const std::string& data_folder);
/// A page's texels: RGBA with premultiplied alpha, top row first. Throws data_error.
std::vector<std::uint8_t> load_page(const std::string& data_folder, const atlas_page& page);
/// Takes a band of a page's whole rows: the number of its first row and its texels.
using texel_band = std::function<void(int first_row, std::span<const std::uint8_t> texels)>;
/// The same texels handed over a band of rows at a time, top first, so that the whole page never has to be in
/// memory at once. Throws data_error, perhaps after some bands.
void load_page_in_bands(const std::string& data_folder, const atlas_page& page, const texel_band& take);

std::string encode_assets(const asset_lists& lists);
/// Throws data_error.
asset_lists decode_assets(std::string_view bytes);

/// Compresses and adds a checksum. Every baked file but the sounds and texts is stored this way.
std::string compress(std::string_view bytes);
/// Throws data_error.
std::string expand(std::string_view bytes);

} // namespace rt
