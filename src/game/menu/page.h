#pragma once

#include "game/core/vocabulary.h"
#include "game/menu/hint_line.h"

#include <variant>

namespace nilo {

// Where a button leads.
struct stay_on_page {};
struct to_status {};
struct to_options {};
struct to_vault {
    item_kind kind;
};
using page_change = std::variant<stay_on_page, to_status, to_options, to_vault>;

/// One page of the pause menu: its state, its moves and its drawing. It plays its own sounds.
class menu_page {
public:
    virtual ~menu_page() = default;

    /// A direction, a, b or y, once for each time that its handler acts.
    virtual page_change press(button which) = 0;
    /// The game resumes, or the quit menu opens over the page: whatever was half done is forgotten.
    virtual void interrupt() {}

    /// Over the status layer, and under the header.
    virtual void draw(rt::canvas& target) const = 0;
    /// Asked for in every frame, so it never shows an old value.
    virtual hint_line hint() const = 0;
};

} // namespace nilo
