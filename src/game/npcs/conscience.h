#pragma once

namespace rt {
class registry;
}

// The dreamer's guide: at home in the bedroom, and called up elsewhere to say one thing.
namespace nilo {

class pc_all_nilo;

/// Has the conscience appear before the dreamer and tell its next chapter.
void summon_conscience(const pc_all_nilo& player);

/// Its three forms, and the trigger that calls up a warning.
void register_conscience(rt::registry& kinds);

} // namespace nilo
