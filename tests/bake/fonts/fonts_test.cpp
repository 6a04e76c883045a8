#include "bake/art/atlas.h"
#include "bake/fonts/fonts.h"
#include "bake/scratch_workshop.h"

namespace bake {
namespace {

double width(const rt::font_asset& font, std::string_view text) {
    double sum = 0;
    for (const char letter : text) sum += font.glyphs[letter].advance;
    return sum;
}

/// The letter's own pixels, without the blank rim around its picture.
rt::rect ink(const rt::font_asset& font, char letter) {
    const rt::rect area = font.glyphs[letter].image.area;
    return {area.left + outline_rim, area.top + outline_rim, area.right - outline_rim,
            area.bottom - outline_rim};
}

using fonts = scratch_workshop;

TEST_F(fonts, have_the_measures_that_the_screens_are_laid_out_for) {
    shop.assets = NILO_ASSETS;
    const bundle baked = bake_fonts(shop);
    const image page = baked.pages().at(0);
    const rt::font_asset& small = baked.lists.fonts.at(0);
    for (char letter = '!'; letter <= '~'; ++letter) {
        EXPECT_EQ(baked.lists.fonts.at(1).glyphs[letter].advance, 2 * small.glyphs[letter].advance) << letter;
        for (const rt::font_asset& font : baked.lists.fonts) {
            const rt::picture& shape = font.glyphs[letter].image;
            ASSERT_FALSE(shape.area.empty()) << font.name << letter;
            for (int x = static_cast<int>(shape.texels.left); x < shape.texels.right; ++x)
                EXPECT_EQ(page.at(x, static_cast<int>(shape.texels.top)), 0) << "no room for an outline";
        }
    }
    EXPECT_EQ(width(small, "-----"), width(small, "Boots"));
    EXPECT_LE(width(baked.lists.fonts.at(2), std::string(65, 'W')), 594);
    EXPECT_LE(width(baked.lists.fonts.at(3), "KITTY'S ELDRITCH CATASTROPHE"), 636) << "the banner's width";
}

TEST_F(fonts, leave_room_for_the_ending_beside_a_big_one) {
    shop.assets = NILO_ASSETS;
    const bundle baked = bake_fonts(shop);
    // The race box writes the place as a big figure with its ending in the large font close to its right:
    // "st" 11 pixels after a "1", "nd" 17 after a "2".
    struct place {
        char figure;
        char ending;
        double ending_at;
    };
    for (const place p : {place{'1', 's', 11}, place{'2', 'n', 17}})
        EXPECT_LT(ink(baked.lists.fonts.at(3), p.figure).right,
                  p.ending_at + ink(baked.lists.fonts.at(2), p.ending).left)
            << p.figure;
}

} // namespace
} // namespace bake
