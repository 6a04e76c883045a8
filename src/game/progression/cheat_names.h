#pragma once

namespace nilo {

class game;

/// Two names skip the prologue and bring gifts. If the dreamer bears one, this grants, saves and announces
/// them.
void honour_cheat_name(game& host);

} // namespace nilo
