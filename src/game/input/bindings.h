#pragma once

#include "game/core/buttons.h"

namespace nilo {

class game;
struct controls_record;

enum class binding_result {
    bound,
    in_use,     ///< Another action has it.
    unbindable, ///< A key without a label.
};

binding_result bind_key(controls_record& controls, action which, int code);
/// The stick follows the d-pad: each direction feeds whatever its d-pad button is bound to.
binding_result bind_pad_button(controls_record& controls, action which, int code);

/// If the pad in use is gone, takes the first that is connected and saves the choice.
void choose_connected_pad(game& played);

} // namespace nilo
