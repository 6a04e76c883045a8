/*
 * Registers the quiz show's host and its stage with the given registry.
 */
#include "game/bonus/quiz/host.h"
#include "game/bonus/quiz/stage.h"
#include "game/core/bonus_rounds.h"

namespace nilo {

void register_quiz_kinds(rt::registry& kinds) {
    register_quiz_host(kinds);
    register_quiz_stage(kinds);
}

} // namespace nilo
