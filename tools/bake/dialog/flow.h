#pragma once

#include "bake/dialog/script.h"

namespace bake {

/// One row of a dialog source.
struct dialog_step {
    enum class role { opening, line, answer, label, jump };

    role what = role::line;
    int source_line = 0;
    std::size_t indent = 0;
    std::string label; ///< Of a label, or where a jump goes.
    dialog_line line;  ///< Of a line or an answer.
};

/// Numbers the lines and works out what follows each.
talk_list link_talks(const std::vector<dialog_step>& steps);

} // namespace bake
