#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace nilo {

/// As much of a spoken line as the box holds, typed out letter by letter.
class dialog_page {
public:
    static constexpr int row_count = 4;
    static constexpr double row_width = 580;

    using measure = std::function<double(std::string_view)>;

    /// An empty page.
    dialog_page() = default;
    /// Breaks after spaces only. The rows and the remainder together are exactly `text`.
    dialog_page(std::string_view text, const measure& width_of);

    /// One frame of typing.
    void type();
    void reveal();
    bool revealed() const;

    /// What has been typed of a row.
    std::string_view typed(int row) const;
    /// What is left for the next page.
    const std::string& remainder() const { return remainder_; }

private:
    struct text_row {
        std::string text;
        double letters_typed = 0;

        bool done() const { return letters_typed >= static_cast<double>(text.size()); }
    };

    std::array<text_row, row_count> rows_;
    std::string remainder_;
};

} // namespace nilo
