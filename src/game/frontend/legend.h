/*
 * Pairs ranges of frames with the captions told during them, in rising order and without overlap,
 * leaving 60 frames between one verse and the next. Many ranges match cues of the intro's script,
 * such as 1801 to 2400 for the first god's deed, so a change of timing here usually needs one
 * there as well.
 */
#pragma once

#include <string_view>

namespace nilo {

/// One or two lines of at most 53 characters; none for a pause.
struct caption {
    std::string_view first_line{};
    // Stays empty when a verse gives only one line, as "Somna went first." does.
    std::string_view second_line{};
};

struct legend_verse {
    int first_frame;
    int last_frame;
    caption words;
};

/// What the intro tells, by the frames of the title's timeline.
// clang-format off
inline constexpr legend_verse legend[] = {
    {  61,  260, {"Before the first bedtime, there were three gods."}},
    { 321,  640, {"They looked down at all the empty nights", "and agreed that something should go in them."}},
    { 701,  920, {"There was Somna, the blue god of wonder,"}},
    { 981, 1240, {"and Orrin, the golden god of wishes,"}},
    {1301, 1540, {"and Murk, the grey god of things under the bed."}},
    {1601, 1740, {"Somna went first."}},
    {1801, 2400, {"She shook out her blanket over the world,", "and every crumb that fell became a dream."}},
    {2461, 2600, {"Orrin went next, humming."}},
    {2661, 3200, {"He hid a small warm spark in each of them,", "so there would be a reason to get up."}},
    {3261, 3400, {"Murk went last, as usual."}},
    {3461, 4020, {"He only meant to add a little shade.", "His hand slipped. We call those nightmares."}},
    {4081, 4600, {"The three argued for a thousand years,", "in whispers, so as not to wake anyone."}},
    {4661, 5180, {"At last Orrin and Murk went off to lie down,", "and Somna was left to mind the night alone."}},
    {5241, 5600, {"But the gods had children: the lucid dreamers,", "who can be fast asleep and wide awake at once."}},
    {5661, 6160, {"Now and then one still tumbles down to us,", "to mend the dreams that have gone wrong."}},
    {6221, 6500, {"This one is called Nilo. It is past Nilo's bedtime."}},
};
// clang-format on

} // namespace nilo
