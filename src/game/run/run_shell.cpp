/*
 * Turns the null that find_run_shell may return into a std::logic_error.
 */
#include "game/run/run_shell.h"

#include <stdexcept>

namespace nilo {

run_shell& run_shell_of(const rt::world& world) {
    if (run_shell* shell = find_run_shell(world)) return *shell;
    throw std::logic_error("no save slot is loaded");
}

} // namespace nilo
