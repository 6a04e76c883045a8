#pragma once

#include "game/core/vocabulary.h"

#include <vector>

namespace nilo {

enum class sorting_mark { none, favourite, fusion, salvage };
template <>
inline constexpr auto names_of<sorting_mark> = words("none", "favourite", "fusion", "salvage");

/// What a concept item's projectile modifier acts on.
enum class projectile_mod { basic, charged, eclipse, flinch };
template <>
inline constexpr auto names_of<projectile_mod> = words("basic", "charged", "eclipse", "flinch");

inline constexpr int modifier_type_count = 24;
inline constexpr int trajectory_count = 8;

/// One owned item.
struct item_record {
    static constexpr int modifier_places = 9;
    static constexpr int no_modifier = -1; ///< The type and the potency of an empty place.

    bool item_viewed = false;
    sorting_mark item_sortingmark = sorting_mark::none;
    int item_qualitytier = 1;
    int item_qualitylevel = 0;
    attribute item_stattype = attribute::awareness;
    double item_statpotency = 0;
    std::array<int, modifier_places> item_modtype{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<double, modifier_places> item_modpotency{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    double item_salvagevalue = 10; ///< Stars.

    // Concepts only.
    int item_basictraj = 0;
    double item_basicspread = 10; ///< Degrees.
    int item_chargedtraj = 0;
    double item_chargedspread = 10; ///< Degrees.
    projectile_mod item_projmod = projectile_mod::basic;
    steal_kind item_stealmod = steal_kind::life;

    /// The modifiers are the places before the first empty one; the last place is always empty.
    int modifier_count() const;

    bool operator==(const item_record&) const = default;
};

/// The owned items of one kind, without gaps. Entry 0 is equipped; the rest are the vault's 6 x 6 grid.
class item_list {
public:
    static constexpr int capacity = 37;

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool full() const { return size() == capacity; }

    /// Null where there is no item.
    item_record* find(int entry) { return holds(entry) ? &(*this)[entry] : nullptr; }
    const item_record* find(int entry) const { return holds(entry) ? &(*this)[entry] : nullptr; }
    const item_record* equipped() const { return find(0); }

    /// The entry must hold an item.
    item_record& operator[](int entry) { return items_[static_cast<std::size_t>(entry)]; }
    const item_record& operator[](int entry) const { return items_[static_cast<std::size_t>(entry)]; }

    /// Stores the item in the first empty entry. False when there is none.
    bool add(const item_record& item);
    /// Later items move down by one. An empty entry is left alone.
    void remove(int entry);
    /// Writes entry 0; the item that was there is lost.
    void replace_equipped(const item_record& item);

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const item_list&) const = default;

private:
    bool holds(int entry) const { return entry >= 0 && entry < size(); }

    std::vector<item_record> items_;
};

/// Every item of the slot in play.
struct items_record {
    by_enum<item_kind, item_list> equipment;
    by_enum<item_kind, int> unviewed; ///< Picked up and not yet looked at.

    bool operator==(const items_record&) const = default;
};

} // namespace nilo
