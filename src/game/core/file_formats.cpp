#include "game/core/file_formats.h"

#include "game/core/json_writer.h"
#include "game/core/record_fields.h"
#include "runtime/files/base64.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>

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

/// Nothing unless the member is there and is a list.
std::optional<std::span<const json>> stored_list(const json& object, const std::string& name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_array()) return std::nullopt;
    return found->get_ref<const json::array_t&>();
}

std::span<const json> list_in(const json& object, const std::string& name) {
    return stored_list(object, name).value_or(std::span<const json>());
}

bool holds(const json& object, const std::string& name, const json& expected) {
    const auto found = object.find(name);
    return found != object.end() && *found == expected;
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

/// False if a field was refused, and so kept its default. A field that is missing keeps it too, but is no
/// damage: a file written before the field was added simply lacks it.
template <class Record>
bool read_fields(const json& object, Record& record, const field_table<Record>& table) {
    bool whole = true;
    for (const field<Record>& row : table) {
        const auto found = object.find(row.name);
        if (found == object.end()) continue;
        const std::optional<field_value> value = value_of(*found);
        if (!value || !row.set(record, *value)) whole = false;
    }
    return whole;
}

decoded judged(bool whole) {
    return whole ? decoded::whole : decoded::damaged;
}

// The settings and save files: an array with one object for each record.

template <class... Record>
std::string encode_records(const Record&... each) {
    json_writer out;
    out.array([&] { (out.object([&] { write_fields(out, each, fields_of(each)); }), ...); });
    return armoured(out);
}

/// Calls `reset` once the file has proved readable, then lays its fields over the records. A file written
/// before a record was added ends before it, and that record keeps its defaults.
template <class Reset, class... Record>
decoded decode_records(std::string_view bytes, Reset reset, Record&... each) {
    const json file = parse_armoured(bytes);
    const auto is_object = [](const json& node) { return node.is_object(); };
    if (!file.is_array() || file.empty() || file.size() > sizeof...(each) ||
        !std::all_of(file.begin(), file.end(), is_object))
        return decoded::unusable;

    reset();
    const json absent = json::object();
    std::size_t at = 0;
    const auto next = [&]() -> const json& { return at < file.size() ? file[at++] : absent; };
    const std::array whole{read_fields(next(), each, fields_of(each))...};
    return judged(std::ranges::all_of(whole, std::identity()));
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

void write_item_list(json_writer& out, const items_record& items, item_kind kind) {
    const item_list& list = items.equipment[kind];
    out.array([&] {
        for (const item_record& item : list) write_item(out, item, kind);
        for (int entry = list.size(); entry < stored_list_length; ++entry) out.value(nothing);
    });
}

/// False if some of it took its default.
bool read_item(const json& object, item_kind kind, item_record& item) {
    const bool fields_whole = read_fields(object, item, item_fields(kind));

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
    // Whatever came after an empty place, or in the last one, was not kept. A list that is missing is empty.
    const auto kept = [&object](const std::string& name, const auto& list) {
        return !object.contains(name) || holds(object, name, list);
    };
    return fields_whole && kept("item_modtype", item.item_modtype) &&
           kept("item_modpotency", item.item_modpotency);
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

/// False if the member was missing or not all of its positions could be kept. The game marks a last line with
/// -1 and the shipped files with null: either ends the conversation.
bool read_ids(const json& object, const std::string& name, std::size_t line_count, line_ids& ids) {
    if (holds(object, name, nothing) || holds(object, name, nullptr)) return true;
    const std::optional<std::span<const json>> nodes = stored_list(object, name);
    if (!nodes) return false;
    for (const json& node : *nodes) {
        int id = 0;
        if (ids.size() < most_choices && read_number(node, {0, static_cast<double>(line_count) - 1}, id))
            ids.push_back(id);
    }
    return ids.size() == nodes->size();
}

void write_line(json_writer& out, const dialog_line& line) {
    out.object([&] {
        write_fields(out, line, fields_of(line));
        write_ids(out.key("next_ids"), line.next_ids);
    });
}

void write_openings(json_writer& out, const npc_record& npc, const conversation_lists& lists) {
    out.array([&] {
        for (const line_ids& opening : npc.*lists.settings)
            out.object([&] { write_ids(out.key(lists.prefix + "_ids"), opening); });
    });
}

void write_lines(json_writer& out, const npc_record& npc, const conversation_lists& lists) {
    out.array([&] {
        for (const dialog_line& line : npc.*lists.details) write_line(out, line);
    });
}

void write_conversations(json_writer& out, const npc_record& npc, const conversation_lists& lists) {
    write_openings(out.key(lists.prefix + "_settings"), npc, lists);
    write_lines(out.key(lists.prefix + "_details"), npc, lists);
}

/// False if some of them took their defaults. A list that is missing is empty.
bool read_conversations(const json& file, npc_record& npc, const conversation_lists& lists) {
    const std::string lines_name = lists.prefix + "_details";
    const std::string openings_name = lists.prefix + "_settings";
    const std::optional<std::span<const json>> lines = stored_list(file, lines_name);
    const std::optional<std::span<const json>> openings = stored_list(file, openings_name);
    bool whole = (lines || !file.contains(lines_name)) && (openings || !file.contains(openings_name));
    const std::size_t line_count = lines ? lines->size() : 0;
    for (const json& object : lines.value_or(std::span<const json>())) {
        dialog_line& line = (npc.*lists.details).emplace_back();
        if (!read_fields(object, line, fields_of(line))) whole = false;
        if (!read_ids(object, "next_ids", line_count, line.next_ids)) whole = false;
    }
    for (const json& object : openings.value_or(std::span<const json>()))
        if (!read_ids(object, lists.prefix + "_ids", line_count, (npc.*lists.settings).emplace_back()))
            whole = false;
    return whole;
}

/// Each line must lead, by one choice or another, to a line that ends the conversation, or it never ends.
/// The walk goes back from the last lines along the choices that lead to them, each choice once, so that even
/// the longest file that can be loaded is judged at once.
bool every_line_can_end(const std::vector<dialog_line>& lines) {
    std::vector<std::vector<std::size_t>> led_from(lines.size());
    std::vector<std::size_t> to_walk;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].next_ids.empty()) to_walk.push_back(at);
        for (const int id : lines[at].next_ids) led_from[static_cast<std::size_t>(id)].push_back(at);
    }
    std::vector<bool> ends(lines.size(), false);
    for (const std::size_t at : to_walk) ends[at] = true;
    std::size_t ending = to_walk.size();
    while (!to_walk.empty()) {
        const std::size_t reached = to_walk.back();
        to_walk.pop_back();
        for (const std::size_t from : led_from[reached])
            if (!ends[from]) {
                ends[from] = true;
                ++ending;
                to_walk.push_back(from);
            }
    }
    return ending == lines.size();
}

} // namespace

std::string encode_settings(const records& all) {
    return encode_records(all.controls, all.gameplay, all.volume, all.window);
}

decoded decode_settings(std::string_view bytes, records& all) {
    const device_class device = all.controls.con_type;
    const auto reset = [&] {
        all.init_settings(device);
        all.gameplay.game_installclean = false;
    };
    const decoded read = decode_records(bytes, reset, all.controls, all.gameplay, all.volume, all.window);
    all.controls.con_type = device;
    return read;
}

std::string encode_player(const records& all) {
    return encode_records(all.concepts, all.equipment, all.progress, all.stats, all.thoughts);
}

decoded decode_player(std::string_view bytes, records& all) {
    const auto reset = [&] {
        all.init_player();
        // A file whose play time is lost still holds a game that was played, never an empty slot.
        all.stats.player_playtime = 0;
    };
    return decode_records(bytes, reset, all.concepts, all.equipment, all.progress, all.stats, all.thoughts);
}

std::string encode_items(const items_record& items) {
    json_writer out;
    out.object([&] {
        for (const item_kind kind : every<item_kind>) write_item_list(out.key(list_name(kind)), items, kind);
        write_fields(out, items, fields_of(items));
    });
    return armoured(out);
}

decoded decode_items(std::string_view bytes, items_record& items) {
    const json file = parse_armoured(bytes);
    if (!file.is_object()) return decoded::unusable;

    items = {};
    bool whole = read_fields(file, items, fields_of(items));
    // A file written before a kind of item was added lacks its list, which is empty. One that lacks them all
    // is no items file of any version, and the items it held are lost.
    bool any_list = false;
    for (const item_kind kind : every<item_kind>) {
        const std::optional<std::span<const json>> list = stored_list(file, list_name(kind));
        if (!list && file.contains(list_name(kind))) whole = false;
        any_list = any_list || list.has_value();
        for (const json& entry : list.value_or(std::span<const json>())) {
            if (!entry.is_object()) {
                if (entry != nothing) whole = false;
                continue;
            }
            item_record item;
            if (!read_item(entry, kind, item)) whole = false;
            if (!items.equipment[kind].add(item)) whole = false;
        }
    }
    return judged(whole && any_list);
}

std::string encode_dialog(const npc_record& npc) {
    json_writer out;
    out.object([&] {
        write_fields(out, npc, fields_of(npc));
        for (const conversation_lists& lists : both_lists()) write_conversations(out, npc, lists);
    });
    return plain(out);
}

decoded decode_dialog(std::string_view bytes, npc_record& npc) {
    const json file = parse_plain(bytes);
    if (!file.is_object()) return decoded::unusable;

    npc_record read;
    bool whole = read_fields(file, read, fields_of(read));
    // A speaker's file that holds no lines at all is no dialog of any version.
    bool any_lines = false;
    for (const conversation_lists& lists : both_lists()) {
        any_lines = any_lines || file.contains(lists.prefix + "_details");
        if (!read_conversations(file, read, lists)) whole = false;
        if (!every_line_can_end(read.*lists.details)) return decoded::unusable;
    }
    npc = std::move(read);
    return judged(whole && any_lines);
}

std::optional<std::string> stored_list_text(const items_record& items, std::string_view name) {
    for (const item_kind kind : every<item_kind>) {
        if (list_name(kind) != name) continue;
        json_writer out;
        write_item_list(out, items, kind);
        return out.text();
    }
    return std::nullopt;
}

std::optional<std::string> stored_list_text(const npc_record& npc, std::string_view name) {
    for (const conversation_lists& lists : both_lists()) {
        json_writer out;
        if (name == lists.prefix + "_settings")
            write_openings(out, npc, lists);
        else if (name == lists.prefix + "_details")
            write_lines(out, npc, lists);
        else
            continue;
        return out.text();
    }
    return std::nullopt;
}

} // namespace nilo
