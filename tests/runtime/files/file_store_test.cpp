/*
 * Tests a store that reads a file from the user's folder or else from the shipped one, and writes
 * only to the user's. A write is queued and is seen by read at once, while the disk is sure to
 * have it only after flush() or when the store closes, so the tests flush before they look at the
 * disk. Bytes go to a draft beside the file, which then takes the file's place; many tests put
 * something in the way of that draft, of the file or of its folder. What the player has to be told
 * is collected by take_notices().
 */
#include "runtime/files/file_store.h"

#include "runtime/files/base64.h"
#include "runtime/files/disk.h"
#include "support/scratch_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace rt {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A name whose draft fits the file system but whose draft kept aside would not: a folder in its draft's
/// place can't be moved, and so blocks every write of the file, whatever the user's rights, until it is taken
/// away.
std::string blocked_name(char letter) {
    // With ".tmp" the name has 252 characters, within the 255 that common file systems allow. With
    // ".damaged" after that it has 260, which is too many.
    constexpr std::size_t length = 248;
    return std::string(length, letter);
}

class file_store_test : public ::testing::Test {
protected:
    // The order of these members matters. The paths are built from the folder and the store from
    // the paths, and on the way out the store goes first, so that it finishes its writes while the
    // folder is still there.
    scratch_folder folder;
    fs::path user = folder.path() / "user";
    fs::path shipped = folder.path() / "shipped";
    file_store files{user.string(), shipped.string()};
};

TEST_F(file_store_test, the_users_copy_hides_the_shipped_one_from_the_moment_it_is_written) {
    disk::replace(shipped / "a/b", "shipped");
    // Nothing is flushed between the rounds, so the reads fall at any stage of the writes behind
    // them. Both kinds of slash have to name the same file.
    for (int round = 0; round < 200; ++round) {
        files.write("a\\b", std::to_string(round));
        files.write("other", "x");
        ASSERT_EQ(files.read("a/b"), std::to_string(round));
        files.remove("a\\b");
        ASSERT_EQ(files.read("a\\b"), "shipped");
    }
    files.flush();
    EXPECT_FALSE(fs::exists(user / "a/b"));
    EXPECT_EQ(disk::read(shipped / "a/b"), "shipped");
}

TEST_F(file_store_test, closing_finishes_the_writes_and_unchanged_bytes_are_left_alone) {
    // This store lasts for one statement. Its destructor has to complete the write, as the next
    // line asks for the file's time.
    file_store(user.string(), "").write("save", "same");
    // An hour back, so that a needless rewrite would show whatever the precision of the file
    // system's clock.
    const auto long_ago = fs::last_write_time(user / "save") - std::chrono::hours(1);
    fs::last_write_time(user / "save", long_ago);

    files.write("save", "same");
    files.flush();
    EXPECT_EQ(fs::last_write_time(user / "save"), long_ago);
}

TEST_F(file_store_test, no_path_leaves_the_folders) {
    const fs::path outside = folder.path() / "secret";
    disk::replace(outside, "secret");
    // With this folder in place the path with backslashes would really lead to the secret if it
    // were followed.
    fs::create_directories(user / "a");
    for (const std::string& path :
         {std::string("../secret"), std::string("a\\..\\..\\secret"), outside.string(), std::string()}) {
        EXPECT_FALSE(files.read(path)) << path;
        files.write(path, "overwritten");
        files.remove(path);
    }
    // Without the flush a write still in the queue could harm the file after the check.
    files.flush();
    EXPECT_EQ(disk::read(outside), "secret");
}

TEST_F(file_store_test, a_shipped_file_has_an_address_that_can_name_only_that_file) {
    // Every byte outside a path's plain ones is escaped, so no folder name can end the address or add to it.
    const std::string awkward = "a b#c%d?e\"f'g&h\xC3\xA9";
    disk::replace(shipped / awkward / "page.html", "<p>");
    // The slashes between folders stay as they are, and the last letter, two bytes in UTF-8,
    // becomes two escapes.
    EXPECT_EQ(files.shipped_address(awkward + "/page.html"),
              "file://" + shipped.string() + "/a%20b%23c%25d%3Fe%22f%27g%26h%C3%A9/page.html");

    disk::replace(folder.path() / "secret.html", "secret");
    fs::create_directories(shipped / "folder");
    // A file outside the folder, one that isn't there and a folder all have no address.
    for (const char* path : {"../secret.html", "missing.html", "folder", ""})
        EXPECT_FALSE(files.shipped_address(path)) << path;
}

TEST_F(file_store_test, a_failed_write_keeps_the_old_file_is_told_once_and_is_tried_again) {
    const std::string save = blocked_name('s');
    disk::replace(user / save, "old");
    fs::create_directory(disk::draft_of(user / save));
    // Two failures in a row for the same file, which must lead to a single notice.
    for (const char* bytes : {"new", "newer"}) {
        files.write(save, bytes);
        files.flush();
    }
    EXPECT_EQ(disk::read(user / save), "old");
    // While the disk keeps the old file, the game already reads the newest bytes given to the
    // store.
    EXPECT_EQ(files.read(save), "newer");
    EXPECT_EQ(files.take_notices().size(), 1U);

    fs::remove(disk::draft_of(user / save));
    // A write of any other file is enough to have the failed one tried again, now that nothing
    // blocks it.
    files.write("items", "anything");
    files.flush();
    EXPECT_EQ(disk::read(user / save), "newer");
    EXPECT_TRUE(files.take_notices().empty());
}

TEST_F(file_store_test, a_write_behind_a_failing_one_waits_for_it_and_no_other_does) {
    const std::string items = blocked_name('i');
    disk::replace(user / "save", "old save");
    fs::create_directory(disk::draft_of(user / items));
    files.write(items, "new items");
    // The third argument names the file that must reach the disk first. Otherwise a failure could
    // leave a new save beside old items.
    files.write("save", "new save", items);
    files.write("settings", "settings");
    files.flush();
    EXPECT_EQ(disk::read(user / "save"), "old save");
    // A write that waits is visible to the game all the same.
    EXPECT_EQ(files.read("save"), "new save");
    EXPECT_EQ(disk::read(user / "settings"), "settings");
    EXPECT_EQ(files.take_notices().size(), 1U);

    // The leader's next write is tried after the one that waits for it, which then goes too.
    fs::remove(disk::draft_of(user / items));
    files.write(items, "newer items");
    files.flush();
    EXPECT_EQ(disk::read(user / items), "newer items");
    EXPECT_EQ(disk::read(user / "save"), "new save");
    EXPECT_TRUE(files.take_notices().empty());
}

// The box names every file that did not reach the disk, and each of them once, until everything is saved.
TEST_F(file_store_test, one_box_names_every_file_that_could_not_be_written) {
    std::vector<std::string> blocked;
    // Each name is one letter repeated, so none of them can be found inside another when the
    // notice is searched.
    for (const char letter : std::string_view("abcdefgh")) {
        blocked.push_back(blocked_name(letter));
        fs::create_directories(disk::draft_of(user / blocked.back()));
    }
    const auto write = [&](std::size_t from, std::size_t to) {
        for (std::size_t each = from; each < to; ++each) files.write(blocked[each], "bytes");
        // A write that succeeds among the failures must not make the store forget which files it
        // has told of.
        files.write("settings", "fine");
        files.flush();
        return files.take_notices();
    };
    const struct {
        std::size_t from;
        std::size_t to;
        std::vector<std::size_t> named;
        std::size_t counted; ///< Those beyond the first few.
    } cases[] = {{0, 2, {0, 1}, 0}, {0, 3, {2}, 0}, {3, 8, {3, 4, 5, 6}, 1}, {0, 8, {}, 0}};
    // The second case writes the first two files again but names only the third, which is new. In
    // the third case five are new: four are named and the last is counted as "and 1 more". The
    // fourth fails for all eight and says nothing, as each has been told.
    for (const auto& [from, to, named, counted] : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", from, to));
        const std::vector<std::string> notices = write(from, to);
        ASSERT_EQ(notices.size(), named.empty() ? 0U : 1U);
        if (named.empty()) continue;
        for (std::size_t each = 0; each < blocked.size(); ++each)
            EXPECT_EQ(notices[0].find(blocked[each]) != std::string::npos,
                      std::ranges::count(named, each) > 0)
                << each;
        // Where no file goes beyond the named ones, the words "and 0 more" must not appear.
        EXPECT_EQ(notices[0].find(fmt::format("and {} more", counted)) != std::string::npos, counted > 0);
    }
}

TEST_F(file_store_test, files_set_aside_never_replace_each_other) {
    for (const char* bytes : {"first", "second"}) {
        files.write("save", bytes);
        // Called with the write still in the queue, so the bytes have to be set aside as well and
        // not lost. The file counts as gone at once.
        files.set_aside("save");
        EXPECT_FALSE(files.exists("save"));
    }
    files.write("save", "fresh");
    files.flush();
    EXPECT_EQ(disk::read(user / "save.damaged"), "first");
    // The name of the first is taken by now, so the second gets a number.
    EXPECT_EQ(disk::read(user / "save.damaged2"), "second");
    EXPECT_EQ(disk::read(user / "save"), "fresh");
}

// Whatever someone left in a draft's place, the write makes a file of its own and leaves theirs alone.
TEST_F(file_store_test, a_draft_is_always_a_new_file_and_never_written_through) {
    const fs::path outside = folder.path() / "outside";
    const struct {
        const char* what;
        const char* path;
        // Puts something in the draft's place that leads to the outside file, or merely occupies
        // the place.
        void (*plant)(const fs::path& outside, const fs::path& draft);
    } cases[] = {
        {"a link", "items", [](const fs::path& to, const fs::path& draft) { fs::create_symlink(to, draft); }},
        {"a link in a folder", "dia/talk.json",
         [](const fs::path& to, const fs::path& draft) { fs::create_symlink(to, draft); }},
        {"a second name", "items",
         [](const fs::path& to, const fs::path& draft) { fs::create_hard_link(to, draft); }},
        {"a link to nowhere", "items",
         [](const fs::path& to, const fs::path& draft) { fs::create_symlink(to.string() + "_gone", draft); }},
        {"a draft left behind", "items",
         [](const fs::path& /*outside*/, const fs::path& draft) { disk::replace(draft, "half a"); }},
    };
    for (const auto& [what, path, plant] : cases) {
        // Made anew for each case, since the last step of the loop removes it.
        disk::replace(outside, "theirs");
        disk::replace(user / path, "old");
        const fs::path draft = user / (std::string(path) + ".tmp");
        plant(outside, draft);
        files.write(path, "ours");
        files.flush();
        EXPECT_EQ(disk::read(outside), "theirs") << what;
        // Writing through the link to nowhere would have created this file.
        EXPECT_FALSE(fs::exists(outside.string() + "_gone")) << what;
        EXPECT_EQ(fs::symlink_status(user / path).type(), fs::file_type::regular) << what;
        // A draft written over the second name and then moved into place would still share its
        // data with the outside file, and the count would be 2.
        EXPECT_EQ(fs::hard_link_count(user / path), 1U) << what;
        EXPECT_EQ(disk::read(user / path), "ours") << what;
        // symlink_status looks at the link itself. A plain exists follows it and would report a
        // link to nowhere as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft))) << what;
        EXPECT_TRUE(files.take_notices().empty()) << what;
        fs::remove(outside);
    }
}

// A folder of the game's own that someone made a link elsewhere: nothing there is written or removed.
TEST_F(file_store_test, a_folder_that_is_a_link_is_moved_aside_and_never_written_through) {
    const fs::path outside = folder.path() / "outside";
    disk::replace(outside / "talk.json", "theirs");
    disk::replace(outside / "gone.json", "theirs too");
    fs::create_directories(user);
    fs::create_directory_symlink(outside, user / "dia");
    files.write("dia/talk.json", "ours");
    // Removing is as risky as writing here, because through the link it would delete the file
    // outside.
    files.remove("dia/gone.json");
    files.flush();
    EXPECT_EQ(disk::read(outside / "talk.json"), "theirs");
    EXPECT_EQ(disk::read(outside / "gone.json"), "theirs too");
    // The link itself was moved and still points to the same folder, so its owner loses nothing.
    EXPECT_EQ(fs::read_symlink(user / "dia.damaged"), outside);
    EXPECT_EQ(fs::symlink_status(user / "dia").type(), fs::file_type::directory);
    EXPECT_EQ(disk::read(user / "dia/talk.json"), "ours");
    EXPECT_THAT(files.take_notices(), ElementsAre(HasSubstr((user / "dia.damaged").string())));
}

// Nor is anything read through a link: the file is the shipped one until the game writes its own.
TEST_F(file_store_test, nothing_is_read_through_a_link) {
    const fs::path outside = folder.path() / "outside";
    disk::replace(outside / "talk.json", "theirs");
    disk::replace(shipped / "dia/talk.json", "shipped");
    disk::replace(shipped / "save", "shipped save");
    fs::create_directories(user);
    fs::create_directory_symlink(outside, user / "dia");
    fs::create_symlink(outside / "talk.json", user / "save");
    for (const char* path : {"dia/talk.json", "save"}) {
        // read_own looks only in the user's folder and must find nothing there, though both links
        // lead to a readable file.
        EXPECT_FALSE(files.read_own(path)) << path;
        EXPECT_EQ(files.read(path), disk::read(shipped / path)) << path;
    }
}

// Something that is not the game's own, where the game must write, is kept aside and told of once; the
// write goes on.
TEST_F(file_store_test, an_obstacle_in_a_files_way_is_kept_aside_and_the_file_written) {
    const struct {
        const char* what;
        const char* path;
        const char* obstacle;
        bool folder; ///< Else a file.
    } cases[] = {
        {"a folder in the draft's place", "save", "save.tmp", true},
        {"a file in a folder's place", "dia/talk.json", "dia", false},
        {"a folder in the file's place", "items", "items", true},
        {"a file in a folder's place deeper in", "dia/deep/talk.json", "dia/deep", false},
    };
    // The folder bound here is the flag of the case and hides the fixture's folder, so each case
    // gets a scratch folder of its own below.
    for (const auto& [what, path, obstacle, folder] : cases) {
        SCOPED_TRACE(what);
        const scratch_folder own;
        // A folder is given a file inside it, which shows later that it was moved with its
        // contents.
        const std::string theirs = folder ? "/theirs" : "";
        own.write(obstacle + theirs, "theirs");
        file_store store(own.path().string(), shipped.string());
        const fs::path kept = own.path() / (std::string(obstacle) + ".damaged");
        // The first save meets the obstacle and tells of it. The second finds the way free and
        // must stay silent.
        for (int save = 0; save < 2; ++save) {
            store.write(path, "ours " + std::to_string(save));
            store.flush();
            const std::vector<std::string> notices = store.take_notices();
            if (save == 0) {
                // The full stop ends the name, so a kept file with a number after ".damaged" would
                // not match.
                EXPECT_THAT(notices, ElementsAre(HasSubstr(kept.string() + ".")));
            } else {
                EXPECT_THAT(notices, IsEmpty());
            }
        }
        EXPECT_EQ(disk::read(own.path() / path), "ours 1");
        EXPECT_EQ(disk::read(kept.string() + theirs), "theirs");
    }
}

TEST_F(file_store_test, a_damaged_file_is_copied_by_the_first_change_to_it_and_by_no_other) {
    disk::replace(user / "settings", "damaged");
    // Only asks for a copy. Nothing reaches the disk until the file is about to change, so a file
    // that is merely read leaves no copy.
    files.keep_copy("settings");
    EXPECT_EQ(files.read("settings"), "damaged");
    files.flush();
    EXPECT_FALSE(fs::exists(user / "settings.damaged"));

    // Both writes may be waiting when the copy is made, and it has to hold the damaged bytes, not
    // the first of the new ones.
    for (const char* bytes : {"mended", "changed"}) files.write("settings", bytes);
    files.flush();
    files.write("settings", "changed again");
    files.flush();
    EXPECT_EQ(disk::read(user / "settings.damaged"), "damaged");
    // The request is used up by the first change, so the later write must not make a second copy.
    EXPECT_FALSE(fs::exists(user / "settings.damaged2"));
    EXPECT_EQ(disk::read(user / "settings"), "changed again");
    EXPECT_EQ(files.take_notices().size(), 1U);

    // A folder where the file should be can't be copied, so it is moved.
    fs::create_directories(user / "save/inside");
    files.keep_copy("save");
    files.write("save", "fresh");
    files.flush();
    EXPECT_TRUE(fs::is_directory(user / "save.damaged/inside"));
    EXPECT_EQ(disk::read(user / "save"), "fresh");
}

TEST(base64, matches_the_standard_in_both_directions) {
    // One byte needs two signs of padding, two bytes need one, and six need none. The last case
    // comes out as 62, 63, 63, 62 and so covers the two signs that are neither letters nor digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(to_base64(bytes), text);
        EXPECT_EQ(from_base64(text), bytes);
    }
    // The brace comes right after z in ASCII, so a range check that is off by one would let it
    // through.
    EXPECT_FALSE(from_base64("Zm9v{"));
}

} // namespace
} // namespace rt
