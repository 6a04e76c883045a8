#pragma once

#include "game/core/vocabulary.h"

#include <array>
#include <memory>
#include <span>

namespace rt {
class registry;
}

// Each family of attacks keeps its classes to itself, and is reached by their names.
namespace nilo {

class actor;
class pc_all_nilo;
enum class arm_pose;
class projectile;
enum class shot_role;
struct concept_shot;

void add_cat_attacks(rt::registry& kinds);
void add_emptiness_attacks(rt::registry& kinds);
void add_everything_attacks(rt::registry& kinds);
void add_kicks(rt::registry& kinds);
void add_light_attacks(rt::registry& kinds);
void add_multi_sword_style(rt::registry& kinds);
void add_sword_attacks(rt::registry& kinds);
void add_wind_attacks(rt::registry& kinds);

/// One of the three meows, each as likely as the others: what a cat says when it is sure to say something.
void meow_surely(const actor& cat);

// The shots that do more than fly.
std::unique_ptr<projectile> make_cool_cat(const concept_shot& row, shot_role part);
std::unique_ptr<projectile> make_scratcher(const concept_shot& row, shot_role part);
std::unique_ptr<projectile> make_duality(const concept_shot& row, shot_role part);
std::unique_ptr<projectile> make_light_wave(const concept_shot& row, shot_role part);
std::unique_ptr<projectile> make_laser(const concept_shot& row, shot_role part);
std::unique_ptr<projectile> make_sun_ray(const concept_shot& row, shot_role part);

/// What the banners say a concept has gained, at each of the levels 1 to 4.
using growth_lines = std::array<const char*, top_concept_level>;

/// All that the rest of the game knows of a concept's attacks. A concept joins with one row.
struct concept_family {
    concept_kind family;
    const char* word; ///< In the banners and the level texts.
    growth_lines gained;
    void (*add)(rt::registry& kinds);
    std::span<const concept_shot* const> shots;
    /// The left arm's pose for the next press; without one it punches.
    arm_pose (*arm)(const pc_all_nilo& player, bool charged) = nullptr;
};

std::span<const concept_family> concept_families();
/// Null for a concept that has no attacks.
const concept_family* family_of(concept_kind family);

} // namespace nilo
