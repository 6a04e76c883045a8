#include "bake/fonts/fonts.h"

#include "bake/art/atlas.h"
#include "bake/art/still.h"
#include "bake/error.h"
#include "bake/fonts/typeface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

constexpr std::string_view revision = "fonts 4";
constexpr char first_letter = ' ';
constexpr char last_letter = '~';

struct font_design {
    std::string_view name;
    double em_width;
    double em_height;
    int row_height;
    int baseline;
    int pitch; ///< Every letter's advance, but for the slim ones.
    int space;
    int slim;         ///< The advance of a stop, a comma or half a quote.
    double own_scale; ///< Of the glyphs in glyphs.svg.
    bool arrows;
    bool slim_figures; ///< Its figures one and two are ours, narrower than the typeface's.
};

// clang-format off
constexpr std::array<font_design, 4> designs{{
    // name           em          row  base  pitch  space  slim own   arrows slim figures
    {"fnt_small_1x", 13.5, 14,   15,  11,   7,     5,     4,   1,    true,  false},
    {"fnt_small_2x", 27,   28,   30,  22,   14,    10,    8,   2,    true,  false},
    {"fnt_large_1x", 17.5, 20,   26,  16,   9,     8,     5,   1.35, false, false},
    // A place is written as a big figure with a small ending close beside it, as in "1st" and "2nd".
    {"fnt_large_2x", 44,   45,   48,  30,   23,    16,    11,  3,    false, true},
}};
// clang-format on

/// The fonts that take one of our own glyphs in place of the typeface's letter.
enum class glyph_set { every_font, arrow_fonts, slim_figure_fonts };

struct own_glyph {
    char letter;
    std::string_view sprite;
    glyph_set fonts;

    bool used_in(const font_design& design) const {
        return fonts == glyph_set::every_font || (fonts == glyph_set::arrow_fonts && design.arrows) ||
               (fonts == glyph_set::slim_figure_fonts && design.slim_figures);
    }
};

constexpr std::array<own_glyph, 7> own_glyphs{{{'|', "spr_glyph_star", glyph_set::every_font},
                                               {'*', "spr_glyph_left", glyph_set::arrow_fonts},
                                               {'"', "spr_glyph_up", glyph_set::arrow_fonts},
                                               {'~', "spr_glyph_right", glyph_set::arrow_fonts},
                                               {'@', "spr_glyph_down", glyph_set::arrow_fonts},
                                               {'1', "spr_glyph_slim_one", glyph_set::slim_figure_fonts},
                                               {'2', "spr_glyph_slim_two", glyph_set::slim_figure_fonts}}};

/// These take only the room they need, so two of either quote read as one double quote.
constexpr std::string_view slim_letters = "`'.,:;!";

struct set_letter {
    letter_image shape;
    int advance = 0;
};

char32_t typographic(char letter) {
    if (letter == '`') return U'\u2018';
    if (letter == '\'') return U'\u2019';
    return letter;
}

set_letter from_typeface(const typeface& face, const font_design& design, char letter) {
    set_letter result{face.draw(typographic(letter)), letter == ' ' ? design.space : design.pitch};
    if (slim_letters.find(letter) != std::string_view::npos) {
        result.shape.left = (design.slim - result.shape.pixels.width) / 2;
        result.advance = design.slim;
    }
    return result;
}

set_letter from_drawing(const drawing& glyphs, const font_design& design, std::string_view name) {
    for (sprite_source& sprite : glyphs.sprites()) {
        if (sprite.asset.name != name) continue;
        sprite.density = design.own_scale;
        image pixels = draw_frame(glyphs, sprite, 0);
        const int advance = pixels.width;
        const int top = static_cast<int>(std::lround(sprite.asset.box.top * design.own_scale));
        return {{std::move(pixels), 0, top}, advance};
    }
    throw error(std::string(name) + ": the glyph is missing");
}

/// With a blank rim all round for the outline shader.
cutout cut_out(const letter_image& shape, int baseline) {
    image padded(shape.pixels.width + 2 * outline_rim, shape.pixels.height + 2 * outline_rim);
    for (int y = 0; y < shape.pixels.height; ++y)
        for (int x = 0; x < shape.pixels.width; ++x)
            padded.at(x + outline_rim, y + outline_rim) = shape.pixels.at(x, y);
    return trim(padded, {1.0 * shape.left - outline_rim, 1.0 * baseline + shape.top - outline_rim}, 1);
}

bundle draw_fonts(const path& font_file, const drawing& glyphs) {
    bundle result;
    std::vector<cutout> cutouts;
    for (const font_design& design : designs) {
        const typeface face(font_file, design.em_width, design.em_height);
        rt::font_asset& font = result.lists.fonts.emplace_back();
        font.name = design.name;
        font.row_height = design.row_height;
        for (char letter = first_letter; letter <= last_letter; ++letter) {
            const auto own = std::ranges::find_if(own_glyphs, [&](const own_glyph& glyph) {
                return glyph.letter == letter && glyph.used_in(design);
            });
            const set_letter set = own != own_glyphs.end() ? from_drawing(glyphs, design, own->sprite)
                                                           : from_typeface(face, design, letter);
            font.glyphs[letter] = {.advance = 1.0 * set.advance, .present = true};
            cutouts.push_back(cut_out(set.shape, design.baseline));
        }
    }
    const atlas packed = pack(cutouts);
    auto next = packed.pictures.begin();
    for (rt::font_asset& font : result.lists.fonts)
        for (char letter = first_letter; letter <= last_letter; ++letter) font.glyphs[letter].image = *next++;
    result.add_pages(packed.pages, "fonts");
    return result;
}

} // namespace

bundle bake_fonts(const workshop& shop) {
    const path font_file = find_game_font();
    const path glyph_file = shop.assets / "fonts" / "glyphs.svg";
    return within(glyph_file.string(), [&] {
        const drawing glyphs(glyph_file);
        return cached_bundle(shop.results, digest({revision, read_file(font_file), glyphs.fingerprint()}),
                             [&] { return draw_fonts(font_file, glyphs); });
    });
}

} // namespace bake
