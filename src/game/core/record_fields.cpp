/*
 * Ties stored field names to record members, each with a rule for the values it accepts: a range,
 * a text limit, a flag, an index or a word. The constants at the top are those rules, shared so
 * that related fields keep the same bounds. The record's type picks an overload of fields_of(),
 * while item_fields() goes by the item's kind; either returns a table that is built on first use
 * and then kept. Callers find a name in the table and get or set the member through it. The names
 * belong to the file format, so a renamed field is no longer found in existing files.
 */
#include "game/core/record_fields.h"

#include "runtime/input.h"
#include "runtime/numbers.h"

#include <cstdint>
#include <limits>

namespace nilo {
namespace {

// Honest play stays far inside these bounds. They keep a damaged or edited file from overflowing a sum,
// dividing by zero or driving a loop that never ends.
constexpr between amount{0, 1e12};
// For quantities that may pass below zero, such as player_stars, player_score and the cost of a
// mastered buff. That cost is stored as -1, which amount would refuse.
constexpr between signed_amount{-1e12, 1e12};
/// Also bounds whatever is shown as a whole number, so that its text stays true and fits its box.
constexpr between tally{0, 1e8};
/// A race time in tenths of a second: "999.9s" is the widest that the race box has room for beside "Best:".
/// Only a win faster than the record replaces it, so honest play never goes above the first one, 54.0 s.
constexpr between race_tenths{0, 9999};
// The signed counterpart of tally, for player_lives and dwad_last. Both ends fit a 32-bit int
// about twenty times over, so adding to a loaded value has room.
constexpr between signed_tally{-1e8, 1e8};
// Starts at 1, as a new game does, so a formula that divides by the level or takes one from it
// never meets a stored 0.
constexpr between dreamer_level{1, 1e6};
// Reaches ten times the highest dreamer level. Here 0 is a proper value, since it is where
// item_qualitylevel starts.
constexpr between item_level{0, 1e7};
// A bar has at least one segment. A new game has 12, 8 and 10, so 1000 leaves ample room and still
// keeps a loop over the segments short.
constexpr between bar_segments{1, 1000};
// Leaves out 0, so that a current value divided by its maximum has a usable divisor whatever the
// file holds. The current values themselves use signed_amount and may be 0 or less.
constexpr between bar_maximum{1, 1e12};
// Small counts such as extra projectiles, which may each cost work in every frame. It also serves
// win_scale and bonus_projspeed, which need a low ceiling for a multiplier or a speed.
constexpr between handful{0, 100};
// Durations counted in frames. The ceiling lies far above the longest default, the 600 of
// concept_supertime, and a sum of several such durations still fits an int.
constexpr between frames{0, 1e6};
// For bonuses that are never negative and have no natural ceiling. The two difficulty numbers use
// it as well, and they are ints, so the upper end also has to convert without overflow.
constexpr between magnitude{0, 1e6};
// Progress of 0 per frame would never finish. At the default of 1/6 a run from 0 to 1 takes 6
// frames; at the lowest rate allowed it takes 1000, which is slow but does end.
constexpr between progress_rate{0.001, 100};
// For shares of a whole. A bonus_mpreduction of 1 takes off the entire cost of a thought, and more
// than that would turn the cost negative.
constexpr between fraction{0, 1};
/// Beyond 0 to 100 it only means never or always.
constexpr between chance{-1e6, 1e6};
// Both ends are allowed, so a spread may be closed completely or cover the whole circle. The
// rolled spreads of 5 to 60 lie well inside.
constexpr between degrees{0, rt::full_turn};
// Signed, because a position may lie left of or above the origin. The bound is generous for a
// screen and small enough that sums and differences of several positions stay exact.
constexpr between pixels{-1e5, 1e5};
// An index from 0 to 7 while trajectory_count is 8. It follows the constant, so a new trajectory
// is accepted here as soon as the count is raised.
constexpr between trajectory{0, trajectory_count - 1};
// Shared by the levels of concepts and thoughts, and by active_level, which must accept whatever
// the level that it copies can hold.
constexpr between skill_level{0, 1e6};
// The 0 stands for a kind with nothing equipped. An item's own item_qualitytier starts at 1
// instead, because an item that exists has a quality.
constexpr between tier_or_none{0, top_quality_tier};
/// The 16-bit range holds every code that a key or a pad button has, with room for more. A code in it that
/// names nothing is kept, and is never down.
constexpr between input_code{0, std::numeric_limits<std::uint16_t>::max()};
// Stops the build if the key or axis codes outgrow the range. Without it, a binding to such a code
// would be saved and then refused on the next load.
static_assert(rt::key::count - 1 <= input_code.high && rt::pad::vertical_axis <= input_code.high);
// Slots count from 0, so the last valid one is one less than their number.
constexpr between pad_slot{0, rt::pad::slots - 1};
/// Steps of 0.05 can end a rounding error beyond either end.
constexpr between stepped_fraction{-1e-9, 1 + 1e-9};
// For names, emotes and dream_current. The limit keeps an edited file from bringing in text of
// arbitrary length where a word or two is expected.
constexpr as_text short_text{256};
// Only a dialog line's message_text needs this much; it is sixteen times the limit for names.
constexpr as_text long_text{4096};
constexpr as_flag flag;
// Stores an enumerator as its number. The order of such enums is therefore part of the file
// format: putting a new steal_kind before an existing one would change the meaning of files
// already written, while adding it at the end would not.
constexpr as_index by_index;

// The current slot is stored as text, unlike the cursor, which is stored as a number. Slot 2 is
// thus the word "2" in game_filecurrent but the number 2 in game_filecursor.
constexpr auto slot_words = words("0", "1", "2");
// A further slot must get its word as well, or the build stops here.
static_assert(slot_words.size() == slot_count);

// These two filters split the item kinds for the equipment table. The tiers of all kinds share one
// array but are stored under two different prefixes, so each family takes only the kinds that its
// filter lets through.
constexpr bool is_apparel(item_kind kind) {
    return apparel_of(kind).has_value();
}

constexpr bool is_concept(item_kind kind) {
    return concept_of(kind).has_value();
}

} // namespace

// The argument only selects the overload and is never read, so any record of the type will do,
// even a default one.
const field_table<controls_record>& fields_of(const controls_record&) {
    using record = controls_record;
    // A local static is built once, on the first call, even when threads race for it. The auto
    // holds the finished table by value, so nothing refers to the temporary that starts the chain,
    // and the returned reference stays valid until the program ends. The other tables are built
    // the same way.
    static const auto table = field_table<record>()
                                  .family("con_kb_*", &record::con_kb, input_code)
                                  .family("con_gp_*", &record::con_gp, input_code)
                                  .family("con_gp_leftaxis*", &record::con_gp_leftaxis, by_index)
                                  .add("con_gamepaddevice", &record::con_gamepaddevice, pad_slot)
                                  .add("con_method", &record::con_method, by_index)
                                  .add("con_type", &record::con_type, as_word{names_of<device_class>});
    return table;
}

const field_table<gameplay_record>& fields_of(const gameplay_record&) {
    using record = gameplay_record;
    // The two file fields share the slot count but not the form: one is a word and the other a
    // number. The rest are plain flags, so their order here carries no meaning for a lookup by
    // name.
    static const auto table =
        field_table<record>()
            .add("game_showplayerdamage", &record::game_showplayerdamage, flag)
            .add("game_showenemydamage", &record::game_showenemydamage, flag)
            .add("game_showenemyhpbars", &record::game_showenemyhpbars, flag)
            .add("game_showdebufftext", &record::game_showdebufftext, flag)
            .add("game_showpickupdetails", &record::game_showpickupdetails, flag)
            .add("game_autoraiseonestat", &record::game_autoraiseonestat, flag)
            .add("game_autoraisetwostats", &record::game_autoraisetwostats, flag)
            .add("game_autoraiseallstats", &record::game_autoraiseallstats, flag)
            .add("game_victoryachieved", &record::game_victoryachieved, flag)
            .add("game_filecurrent", &record::game_filecurrent, as_word{slot_words})
            .add("game_filecursor", &record::game_filecursor, between{0, slot_count - 1})
            .add("game_installclean", &record::game_installclean, flag);
    return table;
}

const field_table<volume_record>& fields_of(const volume_record&) {
    using record = volume_record;
    // Volumes are changed in steps, and a sum of such steps may miss 0 or 1 by a tiny error. With
    // the strict fraction a volume turned all the way up could be refused on loading and fall back
    // to its default.
    static const auto table = field_table<record>()
                                  .add("vol_bm", &record::vol_bm, stepped_fraction)
                                  .add("vol_se", &record::vol_se, stepped_fraction)
                                  .add("vol_ms", &record::vol_ms, stepped_fraction)
                                  .add("vol_ts", &record::vol_ts, stepped_fraction)
                                  .add("vol_ma", &record::vol_ma, stepped_fraction);
    return table;
}

const field_table<window_record>& fields_of(const window_record&) {
    using record = window_record;
    // The window edges share one range, but each is checked by itself. A table entry knows nothing
    // of its neighbours, so it cannot tell whether left lies before right.
    static const auto table = field_table<record>()
                                  .add("win_interpolation", &record::win_interpolation, flag)
                                  .add("win_widescreen", &record::win_widescreen, flag)
                                  .add("win_controls", &record::win_controls, flag)
                                  .add("win_scale", &record::win_scale, handful)
                                  .add("win_top", &record::win_top, pixels)
                                  .add("win_left", &record::win_left, pixels)
                                  .add("win_right", &record::win_right, pixels)
                                  .add("win_bottom", &record::win_bottom, pixels)
                                  .add("win_alpha", &record::win_alpha, stepped_fraction);
    return table;
}

const field_table<concepts_record>& fields_of(const concepts_record&) {
    using record = concepts_record;
    // The active concept is stored twice, as a word and as a number, with a copy of its level.
    // Setting one of them through this table leaves the other two as they were; in the game,
    // activate() changes the three together.
    static const auto table = field_table<record>()
                                  .family("level_*", &record::level, skill_level)
                                  .family("exp_*", &record::exp, amount)
                                  .add("active_slot", &record::active_slot, as_word{concept_slots.values})
                                  .add("active_index", &record::active_index, by_index)
                                  .add("active_level", &record::active_level, skill_level);
    return table;
}

const field_table<equipment_record>& fields_of(const equipment_record&) {
    using record = equipment_record;
    // The star in a family's name is filled in for each enumerator, so one line covers a whole
    // array. Several families and single fields share a prefix here, and a lookup goes by the
    // complete name, so no two may end up with the same one. An apparel slot called body, for
    // example, gives bonus_bodytier, which must differ from the attribute names under bonus_*. The
    // chances accept values beyond 0 to 100, whereas the three speeds must stay above 0.
    static const auto table = field_table<record>()
                                  .family("bonus_*", &record::bonus_attribute, tally)
                                  .add("bonus_attackspeed", &record::bonus_attackspeed, progress_rate)
                                  .add("bonus_chargespeed", &record::bonus_chargespeed, progress_rate)
                                  .add("bonus_castspeed", &record::bonus_castspeed, progress_rate)
                                  .add("bonus_projspeed", &record::bonus_projspeed, handful)
                                  .add("bonus_projduration", &record::bonus_projduration, frames)
                                  .add("bonus_hpregen", &record::bonus_hpregen, magnitude)
                                  .add("bonus_mpregen", &record::bonus_mpregen, magnitude)
                                  .add("bonus_xpgain", &record::bonus_xpgain, magnitude)
                                  .add("bonus_cubehp", &record::bonus_cubehp, magnitude)
                                  .add("bonus_starmp", &record::bonus_starmp, magnitude)
                                  .add("bonus_pickupradius", &record::bonus_pickupradius, magnitude)
                                  .add("bonus_droprates", &record::bonus_droprates, chance)
                                  .add("bonus_starvalue", &record::bonus_starvalue, magnitude)
                                  .add("bonus_invulntime", &record::bonus_invulntime, frames)
                                  .add("bonus_dashtime", &record::bonus_dashtime, frames)
                                  .add("bonus_hovertime", &record::bonus_hovertime, magnitude)
                                  .add("bonus_kickcombodmg", &record::bonus_kickcombodmg, magnitude)
                                  .add("bonus_shootingproj", &record::bonus_shootingproj, handful)
                                  .add("bonus_thoughtproj", &record::bonus_thoughtproj, handful)
                                  .add("bonus_aerialmaneuvers", &record::bonus_aerialmaneuvers, handful)
                                  .add("bonus_mpreduction", &record::bonus_mpreduction, fraction)
                                  .add("bonus_splitterchance", &record::bonus_splitterchance, chance)
                                  .add("bonus_notrealmp", &record::bonus_notrealmp, magnitude)
                                  .add("bonus_satelliteorb", &record::bonus_satelliteorb, handful)
                                  .family("bonus_*tier", &record::tier, tier_or_none, is_apparel)
                                  .add("concept_basicmotion", &record::concept_basicmotion, trajectory)
                                  .add("concept_chargedmotion", &record::concept_chargedmotion, trajectory)
                                  .add("concept_basicspread", &record::concept_basicspread, degrees)
                                  .add("concept_chargedspread", &record::concept_chargedspread, degrees)
                                  .add("concept_basicproj", &record::concept_basicproj, handful)
                                  .add("concept_chargedproj", &record::concept_chargedproj, handful)
                                  .add("concept_eclipsechance", &record::concept_eclipsechance, chance)
                                  .add("concept_meleeflinch", &record::concept_meleeflinch, frames)
                                  .add("concept_stealtype", &record::concept_stealtype, by_index)
                                  .add("concept_stealpercent", &record::concept_stealpercent, magnitude)
                                  .add("concept_supertime", &record::concept_supertime, frames)
                                  .family("concept_*tier", &record::tier, tier_or_none, is_concept);
    return table;
}

const field_table<progress_record>& fields_of(const progress_record&) {
    using record = progress_record;
    // The families put the enumerator in the middle, so the ending tells them apart: beat_*stage
    // counts wins by story zone and beat_*game by bonus game. The record times are whole seconds,
    // while record_ractime is in tenths and has its own, tighter bound. The score family skips the
    // games without a score, so a name for one of those is unknown rather than 0.
    static const auto table = field_table<record>()
                                  .add("story_current", &record::story_current, tally)
                                  .add("story_unlocked", &record::story_unlocked, tally)
                                  .family("beat_*stage", &record::beat_stage, tally)
                                  .family("beat_*game", &record::beat_game, tally)
                                  .add("record_concepts", &record::record_concepts, tally)
                                  .family("record_*time", &record::record_time, tally)
                                  .add("record_ractime", &record::record_ractime, race_tenths)
                                  .add("record_conboss", &record::record_conboss, tally)
                                  .add("record_conenemy", &record::record_conenemy, tally)
                                  .family("record_*score", &record::record_score, tally, is_scored);
    return table;
}

const field_table<stats_record>& fields_of(const stats_record&) {
    using record = stats_record;
    // Some bounds here have a special end. The playtime reaches down to -1 because slot_is_empty()
    // compares with that value; from 0 up, a slot never played would count as damaged. The grade
    // is an index and stops one short of the number of titles, while player_maxspell is a count
    // and may equal the number of thoughts. The exchange cost starts at 1, so that no file can
    // make an attribute point free. Health, MP, stars and lives are signed.
    static const auto table =
        field_table<record>()
            .add("player_level", &record::player_level, dreamer_level)
            .add("player_name", &record::player_name, short_text)
            .add("player_playtime", &record::player_playtime, between{record::never_played, tally.high})
            .add("player_totalxp", &record::player_totalxp, amount)
            .add("player_unspent", &record::player_unspent, tally)
            .add("player_title", &record::player_title, as_word{names_of<dream_title>})
            .add("player_grade", &record::player_grade, between{0, count_of<dream_title> - 1})
            .add("player_score", &record::player_score, signed_amount)
            .add("player_stars", &record::player_stars, signed_amount)
            .add("player_lives", &record::player_lives, signed_tally)
            .add("player_basehp", &record::player_basehp, bar_segments)
            .add("player_basemp", &record::player_basemp, bar_segments)
            .add("player_basexp", &record::player_basexp, bar_segments)
            .add("player_maxhp", &record::player_maxhp, bar_maximum)
            .add("player_maxmp", &record::player_maxmp, bar_maximum)
            .add("player_maxspell", &record::player_maxspell, between{0, count_of<thought>})
            .add("player_currenthp", &record::player_currenthp, signed_amount)
            .add("player_currentmp", &record::player_currentmp, signed_amount)
            .add("player_currentspell", &record::player_currentspell, by_index)
            .family("player_*", &record::player_attribute, tally)
            .add("player_pickupradius", &record::player_pickupradius, magnitude)
            .add("exchange_cost", &record::exchange_cost, between{1, amount.high})
            .add("exchange_deposit", &record::exchange_deposit, amount)
            .add("difficulty_tracked", &record::difficulty_tracked, magnitude)
            .add("difficulty_unlocked", &record::difficulty_unlocked, magnitude)
            .add("difficulty_nightmare", &record::difficulty_nightmare, flag)
            .family("equipped_*", &record::equipped, as_word{names_of<apparel_look>})
            .family("upgrade_*", &record::upgrade, flag)
            .family("health_*", &record::health, flag)
            .family("mana_*", &record::mana, flag);
    return table;
}

const field_table<thoughts_record>& fields_of(const thoughts_record&) {
    using record = thoughts_record;
    // Thoughts are either levelled or buffs for these families, and the filters keep each array's
    // unused places out of the file. The cost has no filter, because it applies to both sorts, and
    // it is signed to admit the -1 of a mastered buff. The selected thought's active_cost needs
    // the same range, being a copy of one of them.
    static const auto table = field_table<record>()
                                  .family("level_*", &record::level, skill_level, is_levelled)
                                  .family("exp_*", &record::exp, amount, is_levelled)
                                  .family("buff_*", &record::buff, signed_amount, is_buff)
                                  .add("active_cost", &record::active_cost, signed_amount)
                                  .family("cost_*", &record::cost, signed_amount);
    return table;
}

const field_table<items_record>& fields_of(const items_record&) {
    using record = items_record;
    // Only the counters of unviewed items are single values. The item lists have no entry, so
    // set_field() refuses them, and get_field() turns to stored_list_text() for their names.
    static const auto table = field_table<record>().family("*_unviewed", &record::unviewed, tally);
    return table;
}

const field_table<npc_record>& fields_of(const npc_record&) {
    using record = npc_record;
    // The four positions count from 1 and are bounded without regard to the lists, so a value such
    // as 50 is accepted for a speaker with three statements. Code that uses one as an index must
    // compare it with the list's size first.
    static const auto table = field_table<record>()
                                  .add("target_name", &record::target_name, short_text)
                                  .add("target_x_offset", &record::target_x_offset, pixels)
                                  .add("current_statement", &record::current_statement, tally)
                                  .add("current_repeatable", &record::current_repeatable, tally)
                                  .add("unlocked_statement", &record::unlocked_statement, tally)
                                  .add("unlocked_repeatable", &record::unlocked_repeatable, tally);
    return table;
}

const field_table<dialog_line>& fields_of(const dialog_line&) {
    using record = dialog_line;
    // The next_ids of a line are a list and have no entry here, so a line copied through this
    // table alone would lose its links to the lines that follow.
    static const auto table = field_table<record>()
                                  .add("player_speaking", &record::player_speaking, flag)
                                  .add("message_text", &record::message_text, long_text)
                                  .add("target_emote", &record::target_emote, short_text)
                                  .add("player_emote", &record::player_emote, short_text);
    return table;
}

const field_table<common_record>& fields_of(const common_record&) {
    using record = common_record;
    // These fields are reached by name as "common_struct". Counters that only grow use tally or
    // amount, while those that may run below zero, such as dream_seconds, use the signed range.
    // The many coordinates share pixels, since a finer bound for each would depend on the size of
    // the view.
    static const auto table = field_table<record>()
                                  .add("charge_counter", &record::charge_counter, signed_amount)
                                  .add("kick_counter", &record::kick_counter, tally)
                                  .add("damage_bonus", &record::damage_bonus, signed_amount)
                                  .add("max_aerials", &record::max_aerials, amount)
                                  .add("star_collected", &record::star_collected, amount)
                                  .add("damage_taken", &record::damage_taken, tally)
                                  .add("death_taken", &record::death_taken, tally)
                                  .add("enemy_defeated", &record::enemy_defeated, tally)
                                  .add("mission_completion", &record::mission_completion, signed_amount)
                                  .add("dream_seconds", &record::dream_seconds, signed_amount)
                                  .add("dream_sync", &record::dream_sync, signed_amount)
                                  .add("event_completion", &record::event_completion, flag)
                                  .add("npc_completion", &record::npc_completion, flag)
                                  .add("scoring_active", &record::scoring_active, flag)
                                  .add("cutscene_active", &record::cutscene_active, flag)
                                  .add("dialog_active", &record::dialog_active, flag)
                                  .add("transition_active", &record::transition_active, flag)
                                  .add("game_paused", &record::game_paused, flag)
                                  .add("game_reboot", &record::game_reboot, flag)
                                  .add("player_paused", &record::player_paused, flag)
                                  .add("enemy_paused", &record::enemy_paused, flag)
                                  .add("dwad_active", &record::dwad_active, flag)
                                  .add("enemy_difficulty", &record::enemy_difficulty, tally)
                                  .add("enemy_level", &record::enemy_level, tally)
                                  .add("enemy_growth", &record::enemy_growth, amount)
                                  .add("base_starvalue", &record::base_starvalue, amount)
                                  .add("base_ratexp", &record::base_ratexp, amount)
                                  .add("dwad_last", &record::dwad_last, signed_tally)
                                  .add("dwad_level", &record::dwad_level, tally)
                                  .add("transition_alpha", &record::transition_alpha, signed_amount)
                                  .add("gameplay_frame", &record::gameplay_frame, tally)
                                  .add("paused_frame", &record::paused_frame, amount)
                                  .add("room_checkpoint", &record::room_checkpoint, tally)
                                  .add("dream_current", &record::dream_current, short_text)
                                  .add("win_width", &record::win_width, pixels)
                                  .add("win_height", &record::win_height, pixels)
                                  .add("game_width", &record::game_width, pixels)
                                  .add("game_height", &record::game_height, pixels)
                                  .add("game_scale", &record::game_scale, pixels)
                                  .add("limit_width", &record::limit_width, pixels)
                                  .add("limit_height", &record::limit_height, pixels)
                                  .add("view_x", &record::view_x, pixels)
                                  .add("view_y", &record::view_y, pixels)
                                  .add("start_x1", &record::start_x1, pixels)
                                  .add("start_x2", &record::start_x2, pixels)
                                  .add("start_y1", &record::start_y1, pixels)
                                  .add("start_y2", &record::start_y2, pixels)
                                  .add("select_x1", &record::select_x1, pixels)
                                  .add("select_x2", &record::select_x2, pixels)
                                  .add("up_x1", &record::up_x1, pixels)
                                  .add("up_x2", &record::up_x2, pixels)
                                  .add("up_y1", &record::up_y1, pixels)
                                  .add("up_y2", &record::up_y2, pixels)
                                  .add("down_y1", &record::down_y1, pixels)
                                  .add("down_y2", &record::down_y2, pixels)
                                  .add("left_x2", &record::left_x2, pixels)
                                  .add("a_x1", &record::a_x1, pixels)
                                  .add("a_x2", &record::a_x2, pixels)
                                  .add("a_y1", &record::a_y1, pixels)
                                  .add("b_x1", &record::b_x1, pixels)
                                  .add("y_y2", &record::y_y2, pixels)
                                  .family("anim_phone*", &record::anim_phone, by_index);
    return table;
}

// Takes the kind because an item_record does not hold its own. Code that walks an item_list must
// pass the kind that the list belongs to, or the concept fields are left out or wrongly added.
const field_table<item_record>& item_fields(item_kind kind) {
    using record = item_record;
    // The fields that both sorts of item share. The modifier types and potencies are arrays and
    // have no entry, so they are not reached through this table.
    static const auto apparel =
        field_table<record>()
            .add("item_viewed", &record::item_viewed, flag)
            .add("item_sortingmark", &record::item_sortingmark, by_index)
            .add("item_qualitytier", &record::item_qualitytier, between{1, top_quality_tier})
            .add("item_qualitylevel", &record::item_qualitylevel, item_level)
            .add("item_stattype", &record::item_stattype, by_index)
            .add("item_statpotency", &record::item_statpotency, fraction)
            .add("item_salvagevalue", &record::item_salvagevalue, amount);
    // Starts from a copy of the apparel table, which must therefore be built first. A field added
    // above reaches concept items as well, while one added here stays with concepts.
    static const auto concepts = field_table<record>(apparel)
                                     .add("item_basictraj", &record::item_basictraj, trajectory)
                                     .add("item_basicspread", &record::item_basicspread, degrees)
                                     .add("item_chargedtraj", &record::item_chargedtraj, trajectory)
                                     .add("item_chargedspread", &record::item_chargedspread, degrees)
                                     .add("item_projmod", &record::item_projmod, by_index)
                                     .add("item_stealmod", &record::item_stealmod, by_index);
    // Both operands are lasting tables of the same type, so the result refers to one of them and
    // no copy is made that could die on return.
    return is_concept(kind) ? concepts : apparel;
}

} // namespace nilo
