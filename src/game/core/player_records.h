#pragma once

#include "game/core/vocabulary.h"

#include <string>

// The five records of a slot's save file. Their initial values are a new game.
namespace nilo {

struct concepts_record {
    by_enum<concept_kind, int> level{{3}}; ///< Only emptiness starts above 0.
    by_enum<concept_kind, double> exp;
    concept_kind active_index = concept_kind::emptiness;
    /// The same again, stored as its `concept_slots` word.
    concept_kind active_slot = concept_kind::emptiness;
    int active_level = 3; ///< A copy of the active concept's level.

    /// Sets the three `active_` fields together.
    void activate(concept_kind kind) {
        active_index = active_slot = kind;
        active_level = level[kind];
    }

    bool operator==(const concepts_record&) const = default;
};

/// What the equipped items add up to. The initial values are those without any bonus.
struct equipment_record {
    by_enum<attribute, int> bonus_attribute;

    // Progress per frame.
    double bonus_attackspeed = 1.0 / 6;
    double bonus_chargespeed = 1.0 / 6;
    double bonus_castspeed = 1.0 / 6;

    double bonus_projspeed = 0;
    int bonus_projduration = 0; ///< Frames.
    double bonus_hpregen = 0;   ///< Per second.
    double bonus_mpregen = 0;   ///< Per second.
    double bonus_xpgain = 0;
    double bonus_cubehp = 0;
    double bonus_starmp = 0;
    double bonus_pickupradius = 0;
    double bonus_droprates = 0;
    double bonus_starvalue = 0;
    int bonus_invulntime = 90; ///< Frames.
    int bonus_dashtime = 15;   ///< Frames.
    double bonus_hovertime = 5;
    double bonus_kickcombodmg = 0;
    int bonus_shootingproj = 0;
    int bonus_thoughtproj = 0;
    int bonus_aerialmaneuvers = 1;
    double bonus_mpreduction = 0;  ///< The fraction taken off every thought's cost.
    int bonus_splitterchance = 20; ///< Percent.
    double bonus_notrealmp = 0;    ///< Per second.
    int bonus_satelliteorb = 1;

    // From the active concept's item.
    int concept_basicmotion = 0;
    int concept_chargedmotion = 0;
    double concept_basicspread = 10;   ///< Degrees.
    double concept_chargedspread = 10; ///< Degrees.
    int concept_basicproj = 1;
    int concept_chargedproj = 1;
    int concept_eclipsechance = 20; ///< Percent.
    int concept_meleeflinch = 48;   ///< Frames.
    steal_kind concept_stealtype = steal_kind::life;
    double concept_stealpercent = 0;
    int concept_supertime = 600; ///< Frames.

    /// The quality of each kind's equipped item, 0 for none; stored as `bonus_<slot>tier` and
    /// `concept_<concept>tier`. A new dreamer has a body, feet, head and emptiness item.
    by_enum<item_kind, int> tier{{1, 1, 1, 0, 1}};

    /// Takes away every bonus, ready to add up the items again. The tiers stay.
    void reset_bonuses() { *this = {.tier = tier}; }

    bool operator==(const equipment_record&) const = default;
};

struct progress_record {
    int story_current = 2;  ///< The next chapter that the conscience tells.
    int story_unlocked = 1; ///< The chapters unlocked so far.

    by_enum<story_zone, int> beat_stage; ///< Wins.
    by_enum<bonus_game, int> beat_game;  ///< Wins.

    int record_concepts = 1;                  ///< How many concepts are owned.
    by_enum<story_zone, double> record_time;  ///< Whole seconds, 0 for none.
    double record_ractime = 540;              ///< Tenths of a second.
    int record_conboss = 0;                   ///< The highest wave.
    int record_conenemy = 0;                  ///< The highest wave.
    by_enum<bonus_game, double> record_score; ///< Of the games that are scored.

    bool in_prologue() const { return story_unlocked == 1; }

    bool operator==(const progress_record&) const = default;
};

struct stats_record {
    static constexpr double never_played = -1;

    int player_level = 1;
    std::string player_name;
    double player_playtime = never_played; ///< Minutes.
    double player_totalxp = 0;             ///< Within the current level.
    int player_unspent = 0;                ///< Attribute points.
    double player_stars = 0;
    int player_lives = 3;

    // The last run.
    dream_title player_title = dream_title::dreamless;
    int player_grade = 0;
    double player_score = 0;

    // Segments of the three bars.
    int player_basehp = 12;
    int player_basemp = 8;
    int player_basexp = 10;

    double player_maxhp = 120;
    double player_maxmp = 80;
    double player_currenthp = 5;
    double player_currentmp = 0;
    int player_maxspell = 0; ///< Thought tablets learned.
    thought player_currentspell = thought::dreamer;
    by_enum<attribute, int> player_attribute; ///< Bought with points.
    double player_pickupradius = 1;

    double exchange_cost = 500; ///< Stars for the next attribute point.
    double exchange_deposit = 0;

    int difficulty_tracked = 0;  ///< In force.
    int difficulty_unlocked = 0; ///< The highest reached.
    bool difficulty_nightmare = false;

    by_enum<apparel_slot, apparel_look> equipped;

    // The upgrades that have been found.
    by_enum<apparel_slot, bool> upgrade;
    by_enum<story_zone, bool> health;
    by_enum<bonus_game, bool> mana;

    bool slot_is_empty() const { return player_playtime == never_played; }

    bool operator==(const stats_record&) const = default;
};

struct thoughts_record {
    by_enum<thought, int> level;  ///< Of the levelled thoughts.
    by_enum<thought, double> exp; ///< Of the levelled thoughts.
    /// Of the buffs. Below 100 it counts toward mastery, above 100 the buff acts; mastered, 100 is off and
    /// 200 on.
    by_enum<thought, double> buff;
    /// In MP; -1 for a mastered buff.
    by_enum<thought, double> cost{{60, 20, 40, 80, 60, 80, 100, 100, 120, 120, 140}};
    double active_cost = 60; ///< A copy of the selected thought's cost.

    bool operator==(const thoughts_record&) const = default;
};

} // namespace nilo
