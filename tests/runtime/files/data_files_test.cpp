/*
 * Writes a small baked catalogue with its files to a scratch folder, loads it back, and then cuts,
 * damages or removes pieces of it. The fixture's lists are the source: load() encodes and
 * compresses them as they stand at that moment, so a test changes them first and loads afterwards.
 * A load must either give the same assets back or throw a data_error that names the file at fault.
 */
#include "runtime/files/data_files.h"
#include "runtime/world/path.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace rt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class data_files : public testing::Test {
protected:
    // These are the two files that the lists refer to. The page is 2 by 1 at four bytes a texel,
    // hence eight bytes.
    data_files() {
        folder.write("a.page", compress("rgbaRGBA"));
        folder.write("ding.wav", "ding");
    }

    // Takes the file's bytes as they are, so a test can hand in a damaged catalogue.
    catalogue load(std::string_view file_bytes) {
        folder.write(catalogue_file, file_bytes);
        return load_catalogue(folder.path());
    }
    catalogue load() { return load(compress(encode_assets(lists))); }

    scratch_folder folder;
    asset_lists lists{
        .pages = {{"a.page", "world", 2, 1}},
        .sprites = {{"spr_dot", {0, 0, 2, 1}, {0, 0, 1, 1}, 0.1, {{0, {0, 0, 2, 1}, {0, 0, 2, 1}}}}},
        .sounds = {{"snd_ding", "ding.wav", 7, sound_category::menu, 0.5}},
        .rooms = {{.name = "rm_one",
                   .columns = 2,
                   .tiles = {0, 7},
                   .placements = {{"clam", {3, 4}, {1, 1}, 5, {{"a", "b"}}}}}},
        .paths = {{"pth_hook", {{0, 0}, {30, 40}, {30, 0}}}},
    };
};

TEST_F(data_files, give_back_what_was_baked) {
    const catalogue assets = load();
    // Comparing the encoded bytes covers all the lists at once.
    EXPECT_EQ(encode_assets(assets.all()), encode_assets(lists));
    EXPECT_EQ(assets.find(assets.sprite_named("spr_dot"))->speed, 0.1);
    EXPECT_EQ(assets.find(assets.sprite_named("spr_nothing")), nullptr);
    EXPECT_EQ(assets.find(assets.sound_named("snd_nothing")), nullptr);
    EXPECT_EQ(assets.find(room_id{0})->placements.at(0).properties.at(0).value, "b");
    // Byte 4 is the first of the second texel.
    EXPECT_EQ(load_page(folder.path(), lists.pages[0]).at(4), 'R');
    const path hook = baked_path(assets, path_id{name_hash("pth_hook")});
    EXPECT_EQ(hook.length(), 90);
    // The legs are 50 and 40 long. Three quarters of 90 is 67.5, which is 17.5 into the second
    // leg, and that leg runs from y = 40 to y = 0: 40 - 17.5 = 22.5.
    EXPECT_EQ(hook.at(0.75), (vec2{30, 22.5}));
    EXPECT_EQ(baked_path(assets, path_id{name_hash("pth_lost")}).length(), 0);
}

TEST_F(data_files, a_catalogue_cut_or_changed_anywhere_is_refused_or_unharmed) {
    const std::string plain = encode_assets(lists);
    for (std::size_t length = 0; length < plain.size(); ++length)
        EXPECT_THROW(decode_assets(plain.substr(0, length)), data_error) << length;
    const std::string sound = compress(plain);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        EXPECT_THROW(load(sound.substr(0, at)), data_error) << at;
        std::string damaged = sound;
        // Exclusive or with a value other than zero is certain to change the byte.
        damaged[at] ^= 0x5A;
        // Damage may go unnoticed only if it changes nothing in the result. An exception of
        // another type is not caught here and fails the test.
        try {
            EXPECT_EQ(encode_assets(load(damaged).all()), plain) << at;
        } catch (const data_error& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr("catalogue.bin"));
        }
    }
}

TEST_F(data_files, a_big_page_comes_in_bands_of_whole_rows_and_a_damaged_one_is_refused) {
    const atlas_page page{"big.page", "world", 300, 1000};
    std::string texels(std::size_t{4} * page.width * page.height, '\0');
    // The squares make a pattern in which a band lost, repeated or out of place would show.
    for (std::size_t at = 0; at < texels.size(); ++at) texels[at] = static_cast<char>((at * at) >> 7);
    const std::string packed = compress(texels);
    const auto bands_of = [&](std::string_view file_bytes) {
        folder.write(page.file, file_bytes);
        std::string joined;
        std::vector<int> first_rows;
        load_page_in_bands(folder.path(), page, [&](int first_row, std::span<const std::uint8_t> band) {
            EXPECT_EQ(band.size() % (4 * page.width), 0U);
            // A band has to start at the row where the ones before it ended, so they come in order
            // and without gaps.
            EXPECT_EQ(first_row * 4 * page.width, joined.size());
            first_rows.push_back(first_row);
            joined.append(band.begin(), band.end());
        });
        // A load that throws does not get this far, so the bands it handed over earlier go
        // unchecked. One that returns must have given every texel right.
        EXPECT_EQ(joined, texels);
        return first_rows;
    };
    EXPECT_GT(bands_of(packed).size(), 1U);
    const std::vector<std::uint8_t> whole = load_page(folder.path(), page);
    EXPECT_EQ(std::string(whole.begin(), whole.end()), texels);

    constexpr std::size_t places = 40;
    // A page this big is tried at no more than 40 places. The added 1 keeps the step from being
    // zero.
    const std::size_t stride = packed.size() / places + 1;
    for (std::size_t at = 0; at < packed.size(); at += stride) {
        EXPECT_THROW(bands_of(packed.substr(0, at)), data_error) << at;
        std::string damaged = packed;
        damaged[at] ^= 0x5A;
        try {
            bands_of(damaged);
        } catch (const data_error& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr("big.page"));
        }
    }
}

TEST_F(data_files, what_is_missing_or_does_not_fit_is_named) {
    const auto refused = [](const char* words) { return ThrowsMessage<data_error>(HasSubstr(words)); };
    EXPECT_THAT([&] { load_catalogue(folder.path() / "nowhere"); },
                refused("catalogue.bin can't be used: it is missing"));
    // The page is said to be 2 by 2, 16 bytes, but its file unpacks to 8.
    EXPECT_THAT([&] { load_page(folder.path(), {"a.page", "world", 2, 2}); }, refused("a.page"));
    // From here on the changes add up, as the lists and the folder carry over from one check to
    // the next.
    lists.files = {"talk/one.json"};
    EXPECT_THAT([&] { load(); }, refused("talk/one.json can't be used: it is missing"));
    folder.write("talk/one.json", "{}");
    EXPECT_NO_THROW(load());
    std::filesystem::remove(folder.path() / "ding.wav");
    EXPECT_THAT([&] { load(); }, refused("ding.wav"));
    // There is one page, number 0, so page 1 does not exist. The sound file is still gone at this
    // point, and the message must speak of the pictures all the same.
    lists.sprites[0].frames[0].page = 1;
    EXPECT_THAT([&] { load(); }, refused("lacks its pictures"));
}

} // namespace
} // namespace rt
