#pragma once

#include "runtime/geometry.h"

#include <vector>

// Places for many copies of one thing.
namespace bake {

/// Bends every leg of a line into a jump's arc that is `rise` higher at its middle.
std::vector<rt::vec2> arched(const std::vector<rt::vec2>& line, double rise);

/// A closed line round an ellipse, clockwise from its top.
std::vector<rt::vec2> ring_in(const rt::rect& area);

/// `count` whole-pixel points from end to end of a line; a closed line's last isn't on its first.
std::vector<rt::vec2> spread_along(const std::vector<rt::vec2>& line, int count);

/// A whole-pixel point every `step` from a line's start.
std::vector<rt::vec2> step_along(const std::vector<rt::vec2>& line, double step);

/// The top left corners of the squares of side `step` that cover an area, which may be flat.
std::vector<rt::vec2> step_across(const rt::rect& area, double step);

} // namespace bake
