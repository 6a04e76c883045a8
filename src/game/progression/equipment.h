#pragma once

#include "game/core/items_record.h"
#include "runtime/files/ids.h"

// From attributes and equipped items to the numbers that play runs on. Nothing here saves.
namespace nilo {

struct records;

/// Adds up every bonus anew from the apparel and the active concept's item, then everything derived from
/// them. An active concept that is not owned gives way to emptiness.
void rebuild_equipment(records& all, rt::room_id current_room);

/// Maximum HP. In the hub bedroom the dreamer is also healed in full.
void mods_awareness(records& all, rt::room_id current_room);
/// Aerial moves and the cost of every thought.
void mods_mastery(records& all);
/// The extra moves in the air that mastery makes of `base` of them.
double aerial_moves(const records& all, int base);
/// Maximum MP.
void mods_stamina(records& all);

/// The points that a concept's equipped item adds to an attribute while that concept is active; 0 without
/// one.
int concept_contribution(const records& all, concept_kind family, attribute which);

enum class stored_as { refused, equipped, inventory };

/// Takes a found item into its list. The first of a kind is equipped, and a first concept becomes the active
/// one; the bonuses are then to be rebuilt.
stored_as store_item(records& all, item_kind kind, item_record item);

} // namespace nilo
