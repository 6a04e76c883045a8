#pragma once

#include "runtime/geometry.h"

namespace rt {
struct kind;
}

namespace nilo {

class pc_all_nilo;

/// What goes along from one form of the dreamer to the next as he mounts or gets off. Everything else, from
/// his speeds to a thought being channelled, starts afresh.
void carry_rider_state(const pc_all_nilo& from, pc_all_nilo& to);
/// Makes the dreamer's next form, of `kind`, at `at`, with the state carried over. Ending the old one is the
/// caller's part.
pc_all_nilo& take_over(const pc_all_nilo& old, const rt::kind& kind, rt::vec2 at);

} // namespace nilo
