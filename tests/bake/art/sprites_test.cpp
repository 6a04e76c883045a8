/*
 * Writes small SVG drawings into a scratch folder and checks the pixels, areas and errors that
 * come out of them. A drawing is tested on two paths: one renders single frames straight from the
 * file, the other runs the whole bake and looks at the pages and the generated header. Both read
 * the same shared drawing, whose one-pixel dot makes a place or a colour show as a single number.
 * The atlas tests at the end pack pictures made in memory.
 */
#include "bake/art/atlas.h"
#include "bake/art/sprites.h"
#include "bake/art/still.h"
#include "bake/scratch_workshop.h"

#include <random>
#include <span>

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;

class sprites : public scratch_workshop {
protected:
    void draw(const std::string& body, const std::string& file = "toys/top.svg") {
        folder.write("art/" + file, "<svg data-include='../common/shared.svg'>" + body + "</svg>");
    }
    void SetUp() override { share("red"); }
    void share(const std::string& colour) {
        folder.write("art/common/shared.svg",
                     "<svg><style>.paint{fill:" + colour +
                         "}</style><defs>"
                         "<rect id='dot' class='paint' width='1' height='1'/></defs></svg>");
    }
    rt::asset_lists bake() {
        rt::asset_lists all;
        bake_sprites(shop, all);
        return all;
    }
    std::vector<image> frames(std::size_t sprite = 0) {
        const drawing source(folder.path() / "art/toys/top.svg");
        const sprite_source chosen = source.sprites().at(sprite);
        std::vector<image> images;
        while (images.size() < chosen.asset.frames.size())
            images.push_back(draw_frame(source, chosen, static_cast<int>(images.size())));
        return images;
    }
};

TEST_F(sprites, animations_are_sampled_once_a_frame) {
    const std::string slide = "<animateTransform attributeName='transform' type='translate' ";
    const struct {
        // Four frames cut a repeating cycle into quarters, so 0 to 8 is sampled at 0, 2, 4 and 6
        // and the end is left out. With data-once the last frame lands on the end, so 0 to 6 gives
        // the same places.
        std::string sprite_settings;
        std::string body;
        // The box is 8 wide and 1 high, so the index of the first red pixel is its column; 8 means
        // that the frame holds none.
        std::vector<long> dot_at;
    } cases[] = {
        {"", "<use href='#dot'>" + slide + "values='0;8 0' dur='9s'/></use>", {0, 2, 4, 6}},
        {"data-once='true'", "<use href='#dot'>" + slide + "values='0;6'/></use>", {0, 2, 4, 6}},
        {"", "<use href='#dot'>" + slide + "values='0;6;0' keyTimes='0;.25;1'/></use>", {0, 6, 4, 2}},
        {"", "<use href='#dot'>" + slide + "values='1;5' calcMode='discrete'/></use>", {1, 1, 5, 5}},
        {"",
         "<use href='#dot' transform='scale(2 1)'>" + slide + "values='0;4' additive='sum'/></use>",
         {0, 2, 4, 6}},
        {"", "<use href='#dot'><animate attributeName='x' values='4;0'/></use>", {4, 3, 2, 1}},
        {"",
         "<path fill='red'><animate attributeName='d' values='M0 0h1v1h-1z;M4,0 h1v1h-1z'/></path>",
         {0, 1, 2, 3}},
        {"",
         "<path fill='red'><animate attributeName='d' values='M0 0a0 0 0 0 1 1 0v1h-1z;M4 0a0 0 0 0 1 1 "
         "0v1h-1z'/></path>",
         {0, 1, 2, 3}},
        {"", "<use href='#dot' data-only='0 2-3'/>", {0, 8, 0, 0}},
    };
    for (const auto& each : cases) {
        // The box is measured inside the element, so its own move by 50 must not push the dot out
        // of the picture.
        draw("<g data-sprite='spr_a' data-box='0 0 8 1' data-frames='4' transform='translate(50 50)' " +
             each.sprite_settings + ">" + each.body + "</g>");
        std::vector<long> found;
        for (const image& frame : frames())
            found.push_back(std::ranges::find(frame.pixels, red) - frame.pixels.begin());
        EXPECT_EQ(found, each.dot_at) << each.body;
    }
}

TEST_F(sprites, variants_and_animations_restyle_what_is_used) {
    // The two looks of spr_a become sprites 0 and 1, which makes spr_b number 2. The look's name
    // is also a class, so the blue rule reaches the dot only in the plate.
    draw(R"x(<style>.look-plate .paint{fill:blue}</style>
        <defs><use id="hat_base" href="#dot"/><use id="hat_plate" href="#dot" x="1"/>
              <clipPath id="left"><use href="#dot"/></clipPath></defs>
        <g data-sprite="spr_a_{look}" data-look="base plate" data-box="0 0 2 1"><use href="#hat_{look}"/></g>
        <g data-sprite="spr_b" data-box="0 0 2 1" data-frames="2">
          <rect class="paint" width="2" height="1" clip-path="url(#left)">
            <animate attributeName="fill" values="#000;#0000c8"/></rect></g>)x");
    EXPECT_THAT(frames(0)[0].pixels, ElementsAre(red, 0));
    EXPECT_THAT(frames(1)[0].pixels, ElementsAre(0, blue));
    // Frame 1 of 2 is halfway from black to 0xc8, which is 200, so blue is 100 or 0x64. The clip
    // path leaves the second pixel empty.
    EXPECT_THAT(frames(2)[1].pixels, ElementsAre(0xFF000064, 0));
}

TEST_F(sprites, a_frame_keeps_its_place_through_trimming_and_density) {
    draw(R"(<g data-sprite="spr_a" data-box="-20 -20 40 21" data-mask="-1 -2 3 4" data-density="2">
            <use href="#dot" fill-opacity=".5"/></g>)");
    const rt::asset_lists all = bake();
    const rt::sprite_asset& sprite = all.sprites.at(0);
    EXPECT_EQ(sprite.mask, (rt::rect{-1, -2, 2, 2}));
    // The dot covers 0 to 1, and a rim of 2 would reach from -2 to 3. The box ends at -20 + 21 =
    // 1, which cuts the rim below. Five units at density 2 make the width of 10 texels.
    EXPECT_EQ(sprite.frames[0].area, (rt::rect{-2, -2, 3, 1})) << "a rim all round, but only inside the box";
    EXPECT_EQ(sprite.frames[0].texels.width(), 10);
    const std::vector<std::uint8_t> page = rt::load_page(shop.data, all.pages.at(0));
    // The dot begins 2 units or 4 texels into the picture, and the extruded edge adds one, hence
    // row and column 5. Half opaque red is stored multiplied by its alpha.
    EXPECT_THAT(std::span(page).subspan(4 * (5 * all.pages[0].width + 5), 4), ElementsAre(128, 0, 0, 128));
}

TEST_F(sprites, a_changed_include_redraws_but_only_a_new_name_touches_the_header) {
    const std::string sprite = "<g data-sprite='spr_a' data-box='0 0 1 1'><use href='#dot'/></g>";
    draw(sprite);
    bake();
    const path header = shop.ids / "art_toys.h";
    // An hour back, a rewrite of the header shows however coarse the file clock is.
    const auto long_ago = std::filesystem::last_write_time(header) - std::chrono::hours(1);
    std::filesystem::last_write_time(header, long_ago);
    share("blue");
    // Byte 2 is the blue of the page's first pixel, which was 0 while the shared drawing was red.
    EXPECT_EQ(rt::load_page(shop.data, bake().pages.at(0)).at(2), 255);
    EXPECT_EQ(std::filesystem::last_write_time(header), long_ago);
    draw("<g data-sprite='spr_fresh' data-box='0 0 1 1'/>", "toys/other.svg");
    bake();
    EXPECT_THAT(read_file(header),
                HasSubstr("rt::sprite_id fresh{" + std::to_string(rt::name_hash("spr_fresh"))));
}

TEST_F(sprites, a_broken_drawing_is_reported_with_its_file_name_and_reason) {
    const std::pair<std::string, std::string> cases[] = {
        {">", "data-box"},
        {"data-box='0 0 4000 1'>", "won't fit"},
        {"data-box='0 0 1 1' data-frames='two'>", "\"two\" is not"},
        {"data-box='0 0 1 1'><use href='#lost'/>", "\"lost\""},
        {"data-box='0 0 1 1'><rect fill='url(#lost)'/>", "\"lost\""},
        {"data-box='0 0 1 1'><g id='me'><use href='#me'/></g>", "uses itself"},
        {"data-box='0 0 1 1'><path><animate attributeName='d' values='M0 0h1;M0 0v1'/></path>",
         "same commands"},
        {"data-box='0 0 1 1'><g><animate attributeName='x' values='0;1' keyTimes='0'/></g>", "keyTimes"},
    };
    for (const auto& [rest, reason] : cases) {
        draw("<g data-sprite='spr_a' " + rest + "</g>");
        EXPECT_THAT([&] { bake(); }, fails_with("top.svg", "spr_a", reason));
    }
    // The first file is drawn again without its fault, so that only the repeated name is left to
    // report.
    for (const char* file : {"toys/top.svg", "zoo/top.svg"})
        draw("<g data-sprite='spr_a' data-box='0 0 1 1'/>", file);
    EXPECT_THAT([&] { bake(); }, fails_with("zoo", "spr_a", "twice"));
}

TEST(atlases, keep_every_picture_and_its_extruded_edge_apart_on_small_pages_and_store_twins_once) {
    std::mt19937 dice(1);
    std::vector<cutout> cutouts;
    // A shade marks one picture, so counting it on a page tells how much room that picture has. It
    // begins at 1 because 0 is an empty pixel.
    for (std::uint32_t shade = 1; shade <= 60; ++shade) {
        image pixels(static_cast<int>(1 + dice() % 700), static_cast<int>(1 + dice() % 700));
        std::ranges::fill(pixels.pixels, shade);
        cutouts.push_back({pixels, {0, 0, 1, 1}});
    }
    cutouts.push_back(cutouts.front());
    const atlas packed = pack(cutouts);
    EXPECT_GT(packed.pages.size(), 1);
    EXPECT_EQ(packed.pictures.back().texels, packed.pictures.front().texels);
    for (std::size_t i = 0; i < cutouts.size(); ++i) {
        const image& pixels = cutouts[i].pixels;
        const image& page = packed.pages[packed.pictures[i].page];
        EXPECT_LE(std::max(page.width, page.height), page_side);
        // A picture of 10 by 20 must fill 12 by 22 = 264 pixels with its edge. An overlap would
        // lower the count, and a twin stored on the same page would double it.
        EXPECT_EQ(std::ranges::count(page.pixels, pixels.pixels[0]),
                  (pixels.width + 2) * (pixels.height + 2));
    }
}

TEST(atlases, know_the_pictures_that_let_nothing_through) {
    image solid(3, 2);
    std::ranges::fill(solid.pixels, 0xFF102030);
    image holed = solid;
    holed.at(2, 1) = 0xFE0F1F2F;
    const atlas packed = pack({{solid, {0, 0, 1, 1}}, {holed, {0, 0, 1, 1}}});
    EXPECT_TRUE(packed.pictures[0].opaque);
    EXPECT_FALSE(packed.pictures[1].opaque);
}

} // namespace
} // namespace bake
