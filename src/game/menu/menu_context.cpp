/*
 * Defined apart from the header, where `prompt_glyph` is only declared.
 */
#include "game/menu/menu_context.h"

#include "game/shell/prompt_glyph.h"

namespace nilo {

prompt_glyph menu_context::glyph(action which) const {
    return {game_, which, prompt_clock_};
}

} // namespace nilo
