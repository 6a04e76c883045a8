#include "game/core/file_formats.h"

#include "game/core/json_writer.h"
#include "game/core/record_fields.h"
#include "runtime/base64.h"

#include <nlohmann/json.hpp>

namespace nilo {
namespace {

using json = nlohmann::json;

constexpr int stored_list_length = item_list::capacity + 1;
/// Stands in for an absent item, and for the lines after a conversation's last.
constexpr double nothing = -1;

// Envelopes.

std::string plain(const json_writer& out) {
    return out.text() + '\0';
}

std::string armoured(const json_writer& out) {
    return rt::to_base64(out.text()) + '\0';
}

std::string_view up_to_zero(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

json parse_plain(std::string_view bytes) {
    constexpr bool throwing = false;
    return json::parse(up_to_zero(bytes), nullptr, throwing);
}

json parse_armoured(std::string_view bytes) {
    return parse_plain(rt::from_base64(up_to_zero(bytes)).value_or(""));
}

// Fields.

/// Empty unless the member is there and is a list.
std::span<const json> list_in(const json& object, const std::string& name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_array()) return {};
    return found->get_ref<const json::array_t&>();
}

std::optional<field_value> value_of(const json& node) {
    if (node.is_number()) return node.get<double>();
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_string()) return node.get<std::string>();
    return std::nullopt;
}

template <class Number>
bool read_number(const json& node, between bounds, Number& number) {
    return node.is_number() && bounds.decode(node.get<double>(), number);
}

template <class Record>
void write_fields(json_writer& out, const Record& record, const field_table<Record>& table) {
    for (const field<Record>& row : table) out.key(row.name).value(row.get(record));
}

template <class Record>
void read_fields(const json& object, Record& record, const field_table<Record>& table) {
    for (const field<Record>& row : table) {
        const auto found = object.find(row.name);
        if (found == object.end()) continue;
        if (const std::optional<field_value> value = value_of(*found)) row.set(record, *value);
    }
}

// The settings and save files: an array with one object for each record.

template <class... Record>
std::string encode_records(const Record&... each) {
    json_writer out;
    out.array([&] { (out.object([&] { write_fields(out, each, fields_of(each)); }), ...); });
    return armoured(out);
}

/// Calls `reset` once the file has proved readable, then lays its fields over the records.
template <class Reset, class... Record>
bool decode_records(std::string_view bytes, Reset reset, Record&... each) {
    const json file = parse_armoured(bytes);
    const auto is_object = [](const json& node) { return node.is_object(); };
    if (!file.is_array() || file.size() != sizeof...(each) ||
        !std::all_of(file.begin(), file.end(), is_object))
        return false;

    reset();
    auto object = file.begin();
    (read_fields(*object++, each, fields_of(each)), ...);
    return true;
}

// Items.

std::string list_name(item_kind kind) {
    return std::string(name_of(kind)) + "_equipment";
}

void write_item(json_writer& out, const item_record& item, item_kind kind) {
    out.object([&] {
        write_fields(out, item, item_fields(kind));
        out.key("item_modtype").numbers(item.item_modtype);
        out.key("item_modpotency").numbers(item.item_modpotency);
    });
}

item_record read_item(const json& object, item_kind kind) {
    item_record item;
    read_fields(object, item, item_fields(kind));

    // The modifiers end at the first place that is empty or makes no sense.
    const std::span<const json> types = list_in(object, "item_modtype");
    const std::span<const json> potencies = list_in(object, "item_modpotency");
    const std::size_t places = std::min({types.size(), potencies.size(), item.item_modtype.size() - 1});
    for (std::size_t place = 0; place < places; ++place) {
        int type = 0;
        if (!read_number(types[place], {0, modifier_type_count - 1}, type)) break;
        if (!read_number(potencies[place], {0, 1}, item.item_modpotency[place])) break;
        item.item_modtype[place] = type;
    }
    return item;
}

// Dialogs.

/// The statements and the repeatable conversations are stored alike, under names that start differently.
struct conversation_lists {
    std::string prefix;
    std::vector<line_ids> npc_record::*settings;
    std::vector<dialog_line> npc_record::*details;
};

std::array<conversation_lists, 2> both_lists() {
    return {{{"statement", &npc_record::statement_settings, &npc_record::statement_details},
             {"repeatable", &npc_record::repeatable_settings, &npc_record::repeatable_details}}};
}

void write_ids(json_writer& out, const line_ids& ids) {
    if (ids.empty())
        out.value(nothing);
    else
        out.numbers(ids);
}

line_ids read_ids(std::span<const json> nodes, std::size_t line_count) {
    line_ids ids;
    for (const json& node : nodes) {
        int id = 0;
        if (ids.size() < most_choices && read_number(node, {0, static_cast<double>(line_count) - 1}, id))
            ids.push_back(id);
    }
    return ids;
}

void write_line(json_writer& out, const dialog_line& line) {
    out.object([&] {
        write_fields(out, line, fields_of(line));
        write_ids(out.key("next_ids"), line.next_ids);
    });
}

void write_conversations(json_writer& out, const npc_record& npc, const conversation_lists& lists) {
    out.key(lists.prefix + "_settings").array([&] {
        for (const line_ids& opening : npc.*lists.settings)
            out.object([&] { write_ids(out.key(lists.prefix + "_ids"), opening); });
    });
    out.key(lists.prefix + "_details").array([&] {
        for (const dialog_line& line : npc.*lists.details) write_line(out, line);
    });
}

void read_conversations(const json& file, npc_record& npc, const conversation_lists& lists) {
    const std::span<const json> lines = list_in(file, lists.prefix + "_details");
    for (const json& object : lines) {
        dialog_line& line = (npc.*lists.details).emplace_back();
        read_fields(object, line, fields_of(line));
        line.next_ids = read_ids(list_in(object, "next_ids"), lines.size());
    }
    for (const json& object : list_in(file, lists.prefix + "_settings"))
        (npc.*lists.settings).push_back(read_ids(list_in(object, lists.prefix + "_ids"), lines.size()));
}

} // namespace

std::string encode_settings(const records& all) {
    return encode_records(all.controls, all.gameplay, all.volume, all.window);
}

bool decode_settings(std::string_view bytes, records& all) {
    const device_class device = all.controls.con_type;
    const auto reset = [&] {
        all.init_settings(device);
        all.gameplay.game_installclean = false;
    };
    const bool readable = decode_records(bytes, reset, all.controls, all.gameplay, all.volume, all.window);
    all.controls.con_type = device;
    return readable;
}

std::string encode_player(const records& all) {
    return encode_records(all.concepts, all.equipment, all.progress, all.stats, all.thoughts);
}

bool decode_player(std::string_view bytes, records& all) {
    const auto reset = [&] { all.init_player(); };
    return decode_records(bytes, reset, all.concepts, all.equipment, all.progress, all.stats, all.thoughts);
}

std::string encode_items(const items_record& items) {
    json_writer out;
    out.object([&] {
        for (const item_kind kind : every<item_kind>) {
            const item_list& list = items.equipment[kind];
            out.key(list_name(kind)).array([&] {
                for (const item_record& item : list) write_item(out, item, kind);
                for (int entry = list.size(); entry < stored_list_length; ++entry) out.value(nothing);
            });
        }
        write_fields(out, items, fields_of(items));
    });
    return armoured(out);
}

bool decode_items(std::string_view bytes, items_record& items) {
    const json file = parse_armoured(bytes);
    if (!file.is_object()) return false;

    items = {};
    read_fields(file, items, fields_of(items));
    for (const item_kind kind : every<item_kind>)
        for (const json& entry : list_in(file, list_name(kind)))
            if (entry.is_object()) items.equipment[kind].add(read_item(entry, kind));
    return true;
}

std::string encode_dialog(const npc_record& npc) {
    json_writer out;
    out.object([&] {
        write_fields(out, npc, fields_of(npc));
        for (const conversation_lists& lists : both_lists()) write_conversations(out, npc, lists);
    });
    return plain(out);
}

bool decode_dialog(std::string_view bytes, npc_record& npc) {
    const json file = parse_plain(bytes);
    if (!file.is_object()) return false;

    npc = {};
    read_fields(file, npc, fields_of(npc));
    for (const conversation_lists& lists : both_lists()) read_conversations(file, npc, lists);
    return true;
}

} // namespace nilo
