#pragma once

#include "bake/files.h"
#include "bake/image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace bake {

/// The installed typeface behind the bitmap fonts, and behind `font-family="game"` in drawings.
inline constexpr const char* game_font_family = "Fantasque Sans Mono";

/// The file of the typeface's bold cut. Throws when it isn't installed.
path find_game_font();

/// A letter in white, and where its top left lies from the pen on the baseline.
struct letter_image {
    image pixels;
    int left = 0;
    int top = 0;
};

/// A font file at one size.
class typeface {
public:
    /// The sides of the em square, in pixels.
    typeface(const path& file, double width, double height);

    letter_image draw(char32_t letter) const;

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr; ///< Goes with the library.
};

} // namespace bake
