#pragma once

#include "runtime/world/instance.h"

// The families of enemies. A kind joins one by naming it as its parent.
namespace nilo {

/// Everything that attacks can damage or that hurts by touch. Every member is an `enemy`.
inline constexpr rt::kind damaging_enemies{"ao_damagingenemy_parent", &rt::instance::class_kind};
/// Kicks bounce off these, and homing attacks steer to them.
inline constexpr rt::kind kickable_enemies{"ao_kickableenemy_parent", &damaging_enemies};
/// The enemies proper and the boss heads: what arenas count and sweep away.
inline constexpr rt::kind large_enemies{"ao_largeenemy_parent", &kickable_enemies};
/// Kickable, but a bounce off these gives no aerial moves back: boss parts.
inline constexpr rt::kind keep_aerials_enemies{"ao_keepaerials_parent", &kickable_enemies};

} // namespace nilo
