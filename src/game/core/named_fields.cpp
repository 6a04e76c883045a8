/*
 * Turns a record name and a field name into typed access to one member. with_field() finds the
 * record by its stored name, looks the field up in that record's table and hands both to a
 * callback, so get_field() and set_field() share one list of records.
 */
#include "game/core/named_fields.h"

#include "game/core/file_formats.h"
#include "game/core/record_fields.h"

namespace nilo {
namespace {

/// Calls `use(record, field)` if there is such a field.
template <class Records, class Use>
void with_field(Records& all, std::string_view record_name, std::string_view name, Use use) {
    // The lambda is instantiated for each record type. Records may be const, so the same list
    // serves reading and writing.
    const auto offer = [&](std::string_view offered, auto& record) {
        if (offered != record_name) return;
        if (const auto* found = fields_of(record).find(name)) use(record, *found);
    };
    offer("controls_struct", all.controls);
    offer("gameplay_struct", all.gameplay);
    offer("volume_struct", all.volume);
    offer("window_struct", all.window);
    offer("concepts_struct", all.concepts);
    offer("equipment_struct", all.equipment);
    offer("progress_struct", all.progress);
    offer("stats_struct", all.stats);
    offer("thoughts_struct", all.thoughts);
    offer("items_struct", all.items);
    offer("npc_struct", all.npc);
    offer("common_struct", all.common);
}

} // namespace

std::optional<field_value> get_field(const records& all, std::string_view record, std::string_view name) {
    std::optional<field_value> value;
    with_field(all, record, name, [&](const auto& owner, const auto& found) { value = found.get(owner); });
    // Only a name that gave no value goes on to the lists.
    if (value) return value;
    if (record == "items_struct") return stored_list_text(all.items, name);
    if (record == "npc_struct") return stored_list_text(all.npc, name);
    return std::nullopt;
}

bool set_field(records& all, std::string_view record, std::string_view name, const field_value& value) {
    // Stays false if the callback never runs, as for an unknown name.
    bool taken = false;
    with_field(all, record, name, [&](auto& owner, const auto& found) { taken = found.set(owner, value); });
    return taken;
}

} // namespace nilo
