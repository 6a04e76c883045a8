#include "platform/window/messages.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(messages_test, a_long_line_breaks_at_a_space_and_each_line_is_measured_on_its_own) {
    const std::string first = "Something that stood in the way of a save was found in the game's folder.";
    const std::string path = "/home/someone/.local/share/nilo/txt_jf_dia_all.damaged.";
    // A line that the message ends itself, just past the width, is kept whole: no lone word is broken off it.
    EXPECT_EQ(in_lines(first + "\nIt has been kept as " + path), first + "\nIt has been kept as " + path);
    const std::string words(70, 'a');
    EXPECT_EQ(in_lines(words + " bb cc dd\n" + words + " ee ff"), words + " bb\ncc dd\n" + words + " ee\nff");
    EXPECT_EQ(in_lines("short\n\nlines"), "short\n\nlines");
}

} // namespace
} // namespace platform
