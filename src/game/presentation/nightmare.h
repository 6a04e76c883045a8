#pragma once

namespace nilo {

class game;

/// A nightmare grows one level harder with every ten minutes of play. This catches up with the play time,
/// and announces a new level.
void deepen_nightmare(game& played);

} // namespace nilo
