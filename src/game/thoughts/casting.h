#pragma once

namespace nilo {

class pc_all_nilo;

/// The cast timer has fired. Its first firing casts the current thought, and its second ends the channel.
void complete_channel(pc_all_nilo& player);

} // namespace nilo
