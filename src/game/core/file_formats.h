#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bytes of the four kinds of file: JSON, in Base64 for all but dialogs, then one zero byte.
//
// A decoder changes nothing for bytes that are not such a file at all. Otherwise it replaces its records, and
// whatever is absent, mistyped or out of bounds takes its default. Only what is there and wrong is damage: a
// file written before a field was added lacks it, and is whole.
namespace nilo {

/// What a decoder could make of a file.
enum class decoded {
    unusable, ///< Not such a file at all; the records are as they were.
    damaged,  ///< Some of what it holds was refused and took its default, and the rest was kept.
    whole,
};

struct items_record;
struct npc_record;
struct records;

std::string encode_settings(const records& all);
/// Keeps the device class. Only a file that says so asks for the first boot's wipe.
decoded decode_settings(std::string_view bytes, records& all);

std::string encode_player(const records& all);
decoded decode_player(std::string_view bytes, records& all);

std::string encode_items(const items_record& items);
decoded decode_items(std::string_view bytes, items_record& items);

std::string encode_dialog(const npc_record& npc);
/// A conversation that could never end, where some line leads to no last line, is unusable.
decoded decode_dialog(std::string_view bytes, npc_record& npc);

/// A list as its file holds it, by its member's name, such as "body_equipment" or "statement_details";
/// nothing for another name.
std::optional<std::string> stored_list_text(const items_record& items, std::string_view name);
std::optional<std::string> stored_list_text(const npc_record& npc, std::string_view name);

} // namespace nilo
