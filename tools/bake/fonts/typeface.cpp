/*
 * Finds the installed bold TrueType file through fontconfig, then opens it with FreeType and
 * renders single letters as premultiplied white images. The constructor sets the size once, and
 * later draws all use that face. A missing typeface, an unusable file and a letter that won't load
 * are each thrown as an error.
 */
#include "bake/fonts/typeface.h"

#include "bake/error.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace bake {

path find_game_font() {
    const std::string query = fmt::format("{}:style=Bold:fontformat=TrueType", game_font_family);
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> facts(
        FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(nullptr, wanted.get(), facts.get()), FcFontSetDestroy);
    std::vector<path> files;
    for (int i = 0; found && i < found->nfont; ++i)
        if (FcChar8* file = nullptr; FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    if (files.empty()) throw error(fmt::format("the typeface {} is not installed", game_font_family));
    // The package has several editions under one name; the one with a plain k reads best when small.
    const auto plain = std::ranges::find_if(
        files, [](const path& file) { return file.parent_path().parent_path().filename() == "NoLoopK"; });
    // When no file lies in that edition's folder, the smallest path is taken, so the choice
    // doesn't hang on the order in which fontconfig lists the files.
    return plain != files.end() ? *plain : std::ranges::min(files);
}

typeface::typeface(const path& file, double width, double height) {
    // FreeType takes sizes in 1/64 of a point, and a resolution of 0 means 72 dpi, where a point
    // is a pixel: a width of 13.5 is passed as 864.
    constexpr double units_per_pixel = 64;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_.reset(library);
    if (!library_ || FT_New_Face(library, file.c_str(), 0, &face_) != 0 ||
        FT_Set_Char_Size(face_, std::lround(width * units_per_pixel), std::lround(height * units_per_pixel),
                         0, 0) != 0)
        throw error(fmt::format("can't use the font file {}", file.string()));
}

letter_image typeface::draw(char32_t letter) const {
    if (FT_Load_Char(face_, letter, FT_LOAD_RENDER | FT_LOAD_FORCE_AUTOHINT) != 0)
        throw error(fmt::format("can't draw the letter U+{:04X}", static_cast<unsigned>(letter)));
    // The bitmap has one byte of coverage per pixel. Multiplied by this, 0x80 becomes 0x80808080:
    // half-covered white, already premultiplied.
    constexpr std::uint32_t every_channel = 0x01010101;
    const FT_Bitmap& cover = face_->glyph->bitmap;
    // FreeType counts bitmap_top upwards from the baseline while image rows run downwards, hence
    // the sign: a letter rising 9 pixels gets a top of -9.
    letter_image result{image(static_cast<int>(cover.width), static_cast<int>(cover.rows)),
                        face_->glyph->bitmap_left, -face_->glyph->bitmap_top};
    for (int y = 0; y < result.pixels.height; ++y)
        for (int x = 0; x < result.pixels.width; ++x)
            result.pixels.at(x, y) = cover.buffer[y * cover.pitch + x] * every_channel;
    return result;
}

} // namespace bake
