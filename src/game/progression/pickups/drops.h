#pragma once

#include "game/core/vocabulary.h"
#include "runtime/geometry.h"

namespace rt {
class world;
}

// How enemies, crates and prizes put pickups into the world.
namespace nilo {

class game;

inline constexpr int drop_depth = 600;

enum class supply { minor_health, major_health, life, rainbow_orb };

/// Whether something dropped here would lie in a wall or down in a pit.
bool is_out_of_reach(const rt::world& world, rt::vec2 at);

void drop_pickup(rt::world& world, supply what, rt::vec2 at);
/// Like `drop_pickup`, but it flies straight to the dreamer.
void send_pickup(rt::world& world, supply what, rt::vec2 at);
/// One star of a fountain.
void throw_star(rt::world& world, rt::vec2 at, bool homing);

/// A random item that floats until it is touched. The zone decides which concept it may be.
void item_drop(game& played, rt::vec2 at, std::string_view zone_code);
/// Like `item_drop`, but it flies straight to the dreamer.
void item_homing(game& played, rt::vec2 at, std::string_view zone_code);
/// An item of this very kind, which flies straight to the dreamer.
void send_item(rt::world& world, item_kind kind, rt::vec2 at);
/// The first sword. False, and nothing is made, if the dreamer has a sword or one is on its way.
bool send_tutorial_sword(game& played, rt::vec2 at);

} // namespace nilo
