#pragma once

#include "game/core/vocabulary.h"
#include "runtime/drawing/colour.h"
#include "runtime/files/ids.h"
#include "runtime/geometry.h"

namespace rt {
class canvas;
}

// The dreamer at a glance, as both a save slot's card and the pause menu show it.
namespace nilo {

struct stats_record;

struct standing_pose {
    int facing = 1;
    bool dozing = false;
};

/// The figure in the upgrades that have been found. It breathes with `clock`, the shared animation frame.
void draw_standing_dreamer(rt::canvas& target, const stats_record& stats, rt::vec2 at, double clock,
                           standing_pose pose);

/// One of the small bars: its place from the holder's top left, and its colour.
struct small_bar {
    rt::vec2 offset;
    rt::colour colour;
};
inline constexpr small_bar small_health_bar{{19, 2}, rt::rgb(0xFF0000)};
inline constexpr small_bar small_mana_bar{{29, 18}, rt::rgb(0x9797FF)};

/// Health, experience and mana in their holder, without their labels.
void draw_small_bars(rt::canvas& target, const stats_record& stats, rt::vec2 holder_at);

/// It has one frame for each tier.
rt::sprite_id concept_icon(concept_kind family);

} // namespace nilo
