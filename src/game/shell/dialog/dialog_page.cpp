/*
 * Fills a page's rows with whole words by measured width, keeps what doesn't fit as the remainder,
 * and then uncovers the rows from top to bottom.
 */
#include "game/shell/dialog/dialog_page.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr double letters_per_frame = 0.5;

/// With the space that ends it.
std::string_view first_word(std::string_view text) {
    const std::size_t space = text.find(' ');
    return space == std::string_view::npos ? text : text.substr(0, space + 1);
}

} // namespace

dialog_page::dialog_page(std::string_view text, const measure& width_of) {
    auto row = rows_.begin();
    while (!text.empty()) {
        const std::string word(first_word(text));
        // The row moves on only if the word is too wide for it: 540 and a word of 50 make 590,
        // which is over 580. After the last row the word is still in text, and so falls to the
        // remainder.
        if (width_of(row->text + word) > row_width && ++row == rows_.end()) break;
        row->text += word;
        text.remove_prefix(word.size());
    }
    remainder_ = text;
}

void dialog_page::type() {
    // Rows without text count as done and are passed over. A row of three letters takes five
    // frames: 1, 1.5, 2, 2.5, 3.
    const auto row = std::find_if_not(rows_.begin(), rows_.end(), std::mem_fn(&text_row::done));
    if (row != rows_.end()) row->letters_typed += row->letters_typed == 0 ? 1 : letters_per_frame;
}

void dialog_page::reveal() {
    for (text_row& row : rows_) row.letters_typed = static_cast<double>(row.text.size());
}

bool dialog_page::revealed() const {
    return std::all_of(rows_.begin(), rows_.end(), std::mem_fn(&text_row::done));
}

std::string_view dialog_page::typed(int row) const {
    return std::string_view(rows_[row].text).substr(0, static_cast<std::size_t>(rows_[row].letters_typed));
}

} // namespace nilo
