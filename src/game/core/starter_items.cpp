#include "game/core/starter_items.h"

#include "game/core/item_dice.h"
#include "game/core/records.h"

namespace nilo {
namespace {

/// The save file keeps its own account of what is owned, which lost items would leave wrong, and so would
/// items that reached the disk without the save that was to follow them.
void recount_owned(records& all) {
    all.progress.record_concepts = 0;
    for (const item_kind kind : every<item_kind>) {
        const item_record* worn = all.items.equipment[kind].equipped();
        all.equipment.tier[kind] = worn ? worn->item_qualitytier : 0;
        if (worn && concept_of(kind)) ++all.progress.record_concepts;
    }
}

} // namespace

item_record starter_apparel(rt::random_source& random) {
    return {.item_viewed = true, .item_stattype = roll_any<attribute>(random)};
}

item_record starter_concept(attribute stat, projectile_mod mod, rt::random_source& random) {
    item_record item{.item_viewed = true, .item_stattype = stat, .item_projmod = mod};
    roll_shots(item, trajectory_count, random);
    item.item_stealmod = roll_any<steal_kind>(random);
    return item;
}

bool give_starter_items(records& all, rt::random_source& random) {
    by_enum<item_kind, item_list>& lists = all.items.equipment;

    bool lacking = lists[item_kind_of(all.concepts.active_index)].empty();
    if (lacking) all.concepts.activate(concept_kind::emptiness);

    for (const item_kind kind : {item_kind::body, item_kind::feet, item_kind::head, item_kind::emptiness}) {
        if (!lists[kind].empty()) continue;
        lists[kind].add(apparel_of(kind)
                            ? starter_apparel(random)
                            : starter_concept(attribute::strength, projectile_mod::flinch, random));
        lacking = true;
    }

    recount_owned(all);
    return lacking;
}

} // namespace nilo
