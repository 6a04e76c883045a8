#pragma once

#include "game/menu/furniture.h"
#include "game/menu/options/option_rows.h"

namespace nilo {

/// The options page as it stands in one frame.
struct options_view {
    records& all;
    options_tab tab;
    const option_row* row; ///< Under the cursor; null on the header.
    int first_shown;
    bool changing; ///< The row's value is being stepped, or it waits for a key.
    double clock;

    /// How to show a row: as `idle`, unless the cursor is on it.
    plate look_of(const option_row& shown, plate idle) const {
        if (&shown != row) return idle;
        return changing ? plate::active : plate::chosen;
    }
};

/// The tabs and the list, and beside the list the present settings.
void draw_options(rt::canvas& target, const options_view& view);

} // namespace nilo
