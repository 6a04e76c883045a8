#pragma once

#include <algorithm>
#include <optional>

namespace nilo {

/// A cursor on a list that is seen three rows at a time. Both ends of the list lead to its header.
class row_window {
public:
    static constexpr int rows_shown = 3;

    /// Nothing while the cursor is on the header.
    std::optional<int> row() const { return row_; }
    int first_shown() const { return first_shown_; }

    /// One row down for a `step` of 1, one up for -1. The window moves no further than it must.
    void move(int step, int row_count) {
        const int next = row_ ? *row_ + step : step > 0 ? 0 : row_count - 1;
        if (next < 0 || next >= row_count) return to_header();
        row_ = next;
        first_shown_ = std::clamp(first_shown_, next - rows_shown + 1, next);
    }

    void to_header() {
        row_.reset();
        first_shown_ = 0;
    }

private:
    std::optional<int> row_;
    int first_shown_ = 0;
};

} // namespace nilo
