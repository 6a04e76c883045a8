#pragma once

#include "runtime/drawing/draw_list.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

/// What last drew each layer, kept whole: a pass whose list is the very one that drew its layer last (and so
/// nothing else has drawn on it since), from sources that haven't changed since, would draw the same pixels
/// again, and can leave the layer as it is. The list is kept as a copy and compared exactly, so
/// that no two lists are ever taken for one. Atlas pages never change; a layer changes whenever a pass draws
/// on it.
class layer_memory {
public:
    /// Says whether `pass` would draw its target just as it stands. Never for the window, whose pictures
    /// take turns.
    bool holds(const rt::pass& pass, const rt::draw_list& list) const;
    /// Notes that `pass` has drawn on its target.
    void drew(const rt::pass& pass, const rt::draw_list& list);
    /// Notes that a layer's pixels were lost, as when it is made anew at another size.
    void lost(rt::layer which);

private:
    static constexpr std::size_t layers = static_cast<std::size_t>(rt::layer::window) + 1;

    struct drawing {
        bool known = false;
        rt::pass pass;                  ///< Its batches counted from 0.
        std::vector<rt::batch> batches; ///< Their quads counted from 0, one after another.
        std::vector<rt::vertex> vertices;
        std::array<std::uint64_t, layers> sources{}; ///< Each layer's changes, as they stood.
    };

    std::uint64_t& changes_of(rt::layer which) { return changes_.at(static_cast<std::size_t>(which)); }
    std::uint64_t changes_of(rt::layer which) const { return changes_.at(static_cast<std::size_t>(which)); }

    std::array<drawing, layers> last_;
    std::array<std::uint64_t, layers> changes_{}; ///< How often each layer has been drawn on or lost.
};

} // namespace platform
