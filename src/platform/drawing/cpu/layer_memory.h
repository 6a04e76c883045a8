#pragma once

#include "platform/drawing/cpu/cpu_fill.h"
#include "runtime/drawing/draw_list.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

/// What last drew each layer, kept whole: a pass whose list is the very one that drew its layer last (and so
/// nothing else has drawn on it since), from sources that haven't changed since, over no rows that were left
/// undrawn then, would draw the same pixels again, and can leave the layer as it is. The list is kept as a
/// copy and compared exactly, so that no two lists are ever taken for one. Atlas pages never change; a layer
/// changes whenever a pass draws on it.
///
/// A list that differs from the one before it in frame after frame, as the game image's does in play, is
/// no longer copied: only its outline (the pass, its batches and its first and last corners) is kept, and
/// once an outline comes round again the list is copied whole, to be compared with the next.
class layer_memory {
public:
    /// Says whether `pass`, drawn over `rows` of its target, would draw it just as it stands. Never for the
    /// window, whose pictures take turns.
    bool holds(const rt::pass& pass, const rt::draw_list& list, band rows) const;
    /// Notes that `pass` has drawn `rows` of its target.
    void drew(const rt::pass& pass, const rt::draw_list& list, band rows);
    /// Notes that a layer's pixels were lost, as when it is made anew at another size.
    void lost(rt::layer which);
    /// How often a layer has been drawn on or lost.
    std::uint64_t changes(rt::layer which) const { return changes_of(which); }

private:
    static constexpr std::size_t layers = static_cast<std::size_t>(rt::layer::window) + 1;

    /// Lists that differ from the one before, in a row, after which a layer's lists are no longer copied.
    static constexpr int unrepeated_lists_kept = 4;

    struct drawing {
        bool known = false;             ///< The vertices hold the whole list.
        rt::pass pass;                  ///< Its batches counted from 0.
        band rows;                      ///< Those it drew; the rest hold what was there before.
        std::vector<rt::batch> batches; ///< Their quads counted from 0, one after another.
        std::vector<rt::vertex> vertices;
        std::array<std::uint64_t, layers> sources{}; ///< Each layer's changes, as they stood.
        std::array<rt::vertex, 2> ends{};            ///< The list's first and last corners.
        int unrepeated = 0; ///< Lists in a row whose outline differed from the one before.
    };

    std::uint64_t& changes_of(rt::layer which) { return changes_.at(static_cast<std::size_t>(which)); }
    std::uint64_t changes_of(rt::layer which) const { return changes_.at(static_cast<std::size_t>(which)); }

    std::array<drawing, layers> last_;
    std::array<std::uint64_t, layers> changes_{}; ///< How often each layer has been drawn on or lost.
};

/// Some rows and columns of a target.
struct pixel_area {
    band rows;
    band columns;
};

/// Everything that draws on the window outside a rectangle of it, in the order drawn: the window's passes,
/// and of their quads those that reach outside the rectangle, each with its batch.
struct window_outside {
    pixel_area inside;
    int width = 0; ///< The window's pixels.
    int height = 0;
    int stride = 0;
    rt::vec2 units;                     ///< The window's size in the list's units.
    std::vector<rt::pass> passes;       ///< Their batches counted from 0, one after another.
    std::vector<rt::batch> batches;     ///< Each with its quads here, counted from 0.
    std::vector<std::uint64_t> sources; ///< For each batch, the changes of the layer it reads, as they stood.
    std::vector<rt::vertex> vertices;
    /// Cleared where drawing outside can't be limited to the rectangle's columns to the bit.
    bool clippable = true;

    void clear(pixel_area inside_now, int width_now, int height_now, int stride_now, rt::vec2 units_now);
    bool operator==(const window_outside& other) const;
};

/// What last drew the window outside its rectangle, in each of the pictures that take turns showing it: each
/// picture still holds what it showed two frames ago, and where the next frame draws the very same outside
/// the rectangle into the same picture, only the rectangle needs drawing.
class window_memory {
public:
    /// Says whether `frame` would leave `picture` just as it stands outside the rectangle.
    bool holds(const void* picture, const window_outside& frame) const;
    void drew(const void* picture, const window_outside& frame);
    /// Forgets every picture, as when they are made anew at another size.
    void forget();

private:
    struct kept {
        const void* picture = nullptr;
        window_outside frame;
    };

    std::array<kept, 2> pictures_;
    std::size_t older_ = 0;
};

} // namespace platform
