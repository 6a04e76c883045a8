/*
 * Holds the text of the credits as compile-time tables of string views: plain lists of lines, the
 * roles in pairs, and the music as rows of two tracks with a count into a shared list of notes.
 * The text lies in string literals, so nothing is allocated or owned, and `inline` lets many
 * source files include the tables and share one copy. Each array takes its length from its
 * initialiser, so an added or removed line changes the array's type and any loop over it.
 */
#pragma once

#include <string_view>

// What the credits say. The roll has a fixed length, so each list keeps its number of lines.
namespace nilo::credits_text {

// A line of its own in `header`. The second of the `track_notes` spells the same name inside a
// longer text, so a change here has to be made there too.
inline constexpr std::string_view makers = "the Nilo contributors";

inline constexpr std::string_view header[] = {"NILO: THE BETWEEN DREAM", "was dreamed up by", makers};

/// In two columns, row by row.
inline constexpr std::string_view roles[][2] = {
    {"Game Design", "Level Design"},
    {"Character Design", "GUI Design"},
    {"Menu Design", "Animation"},
    {"Programming", "Audio Direction"},
    {"Lead Sound-Effects Artist", "Story Design"},
    {"Lead Writer", "Producer"},
    {"Marketing", "Lead QA Tester"},
    {"Intellectual-Property Advisor", "Technical Advisor"},
};

// An array of one line, so code that takes a span of lines can treat it like the longer lists.
inline constexpr std::string_view music_heading[] = {
    "The music, played on the FluidR3 Mono sound bank (MIT)"};

// Both views start empty, so a track written as {} has neither place nor title. The last row of
// `tracks` fills its second column this way, as there are 25 tracks in 13 rows of two.
struct track {
    std::string_view place{};
    std::string_view title{};
};

/// Each track is followed by the first so many of these.
inline constexpr std::string_view track_notes[] = {"from the Nilo soundtrack", "by the Nilo contributors",
                                                   "instruments: FluidR3 Mono", "  under the MIT licence"};

struct track_row {
    // One number for the whole row, so both of its tracks carry the same notes. It counts from the
    // top of `track_notes`: 2 gives the soundtrack and the contributors, 3 adds the instruments
    // and 4 the licence. With four notes in the list, it must not exceed 4.
    int notes;
    track columns[2];
};

// clang-format off
inline constexpr track_row tracks[] = {
    {2, {{"Title Screen", "The Between Dream"},            {"Tutorial", "The Street I Almost Remember"}}},
    {2, {{"Bedroom", "Lamplight"},                         {"Invincibility", "Nothing Can Touch Me"}}},
    {4, {{"Scoring Screen", "Morning Marks"},              {"Boss Arrival", "Something Large Is Coming"}}},
    {3, {{"Air Dream", "Carousel Above the Weather"},      {"Air Dream: Event", "Gong!"}}},
    {2, {{"Air Dream: Boss", "The Ringmaster of Storms"},  {"Cat Dream", "Nine Lives, None of Them Mine"}}},
    {4, {{"Cat Dream: Event", "For Whom the Cat Bell Tolls"}, {"Cat Dream: Boss", "The Thing Under the Sofa"}}},
    {4, {{"Darkness Dream", "Silk in the Cellar"},         {"Earth Dream", "Roots and Boulders"}}},
    {4, {{"Fire Dream", "Ember Dance"},                    {"Ice Dream", "Frost on the Inside"}}},
    {2, {{"Light Dream", "The Smiling Sun"},               {"Normal Dream", "An Ordinary Tuesday"}}},
    {3, {{"Space Dream", "Slow Orbit"},                    {"Water Dream", "Where the Fish Fly"}}},
    {3, {{"The Void", "Nobody Is Dreaming This"},          {"Colosseum", "Sand and Banners"}}},
    {3, {{"Bonus Games", "Step Right Up"},                 {"Race", "Last One There Wakes Up"}}},
    {4, {{"Credits", "Leave the Light On"},                {}}},
};
// clang-format on

inline constexpr std::string_view thanks[] = {"No dream gets far by itself.",
                                              "Thank you to the family that this one lives with,",
                                              "and to the friends who helped it up the stairs:"};

inline constexpr std::string_view family[] = {
    "SDL (zlib licence)",
    "OpenAL Soft (LGPL)",
    "libepoxy (MIT)",
    "Mesa (MIT)",
    "libsndfile (LGPL)",
    "libpng (libpng licence)",
    "Zstandard (BSD)",
    "{fmt} (MIT)",
    "JSON for Modern C++ (MIT)",
    "librsvg (LGPL)",
    "cairo (LGPL or MPL)",
    "pugixml (MIT)",
    "FreeType (FreeType licence)",
    "Fontconfig (MIT-style licence)",
    "FluidSynth (LGPL)",
    "abcMIDI (GPL)",
    "the Fantasque Sans Mono font by Jany Belluz (SIL OFL 1.1)",
    "the FluidR3 Mono sound bank by Frank Wen and Michael Cowgill (MIT)",
};

// One flat list of fourteen names; the rows of five are only the layout of the source, and the
// array knows nothing of them.
inline constexpr std::string_view friends[] = {
    "GCC",     "CMake",        "Ninja",      "ccache",           "mold",
    "pkgconf", "clang-format", "GoogleTest", "Google Benchmark", "Xvfb",
    "xdotool", "Ogg Vorbis",   "Git",        "Debian",
};

inline constexpr std::string_view tools[] = {"Every one of them is free software.",
                                             "Thank you to all who stayed up late",
                                             "to make them, and then gave them away."};

inline constexpr std::string_view player[] = {"And thank you, for playing.", "You even read the credits."};

inline constexpr std::string_view closing[] = {"Sleep well."};

} // namespace nilo::credits_text
