#pragma once

#include "game/core/vocabulary.h"
#include "game/rules/element.h"

namespace rt {
class random_source;
}

// What the dreamer's attributes and thoughts add to a hit.
namespace nilo {

struct records;
struct stats_record;

/// The critical roll. Each full hundred of 20 + agility is a sure tier, and the rest is the percent chance of
/// one more.
double roll_critical_factor(const records& all, element affinity, rt::random_source& random);

/// Gives the dreamer what a charged hit has stolen.
void pay_steal(stats_record& stats, steal_kind kind, double amount);

} // namespace nilo
