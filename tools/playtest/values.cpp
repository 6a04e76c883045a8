/*
 * Resolves the names in a script to values of the running game, for reading and writing.
 * read_value splits a name at its first dot and takes one of four routes: a value of the game as a
 * whole, a count of instances, a record's field, or a property of the first instance found for the
 * owner. write_value takes only the last two, and asks read_value what a field holds now before it
 * changes it.
 */
#include "playtest/values.h"

#include "game/core/named_fields.h"
#include "game/enemies/enemy.h"
#include "game/frontend/trailers/ui_all_commercial.h"
#include "game/presentation/music_box.h"
#include "playtest/comparison.h"
#include "playtest/driver.h"
#include "playtest/words.h"
#include "runtime/files/file_store.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <fmt/format.h>

namespace playtest {
namespace {

constexpr std::string_view timer_prefix = "timer";

/// A text that the game lays out on several lines, such as a message box, as one line of a script's value.
std::string on_one_line(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::string sound_names(driver& game) {
    std::vector<std::string_view> names;
    for (const rt::sound_id sound : game.take_sounds()) names.push_back(game.assets().find(sound)->name);
    return fmt::format("{}", fmt::join(names, "\t"));
}

std::string notices(driver& game) {
    // The flush comes first, so that any notice it raises is part of this answer and not of the
    // next.
    game.game().files().flush();
    return on_one_line(fmt::format("{}", fmt::join(game.game().files().take_notices(), "\t")));
}

// The answer is "none" both when the world has no music box and when its current_bm matches no
// asset.
value wanted_track(driver& game) {
    const auto* box = game.world().first<nilo::ui_gui_musicbox>();
    const rt::sound_asset* track = box ? game.assets().find(box->current_bm) : nullptr;
    if (!track) return std::string("none");
    return static_cast<double>(track->number);
}

value game_value(driver& game, std::string_view name) {
    if (name == "room") return std::string(game.world().room().name());
    if (name == "frame") return static_cast<double>(game.world().frame());
    if (name == "texts") return on_one_line(std::string(game.texts()));
    if (name == "sounds") return sound_names(game);
    if (name == "music") return wanted_track(game);
    if (name == "notices") return notices(game);
    if (name == "cursor") return std::string(game.host.cursor == rt::cursor_shape::hand ? "hand" : "arrow");
    if (name == "link") return game.host.last_link;
    if (name == "quit") return game.host.quit_requested;
    throw bad_request(fmt::format("there is no value {}", name));
}

int timer_slot(std::string_view property) {
    // "timer0" gives slot 0, and the highest slot allowed is one below the bank's size. A bare
    // "timer" leaves an empty text, which to_count refuses with `bad_request`, as it does
    // "timerx".
    return static_cast<int>(to_count(property.substr(timer_prefix.size()), rt::timer_bank::size - 1));
}

using property_reader = std::function<nilo::field_value(rt::instance&)>;

property_reader reader_of(std::string_view property) {
    if (property == "x") return [](rt::instance& subject) { return subject.x; };
    if (property == "y") return [](rt::instance& subject) { return subject.y; };
    if (property == "sprite")
        return [](rt::instance& subject) {
            const rt::sprite_asset* sprite = subject.world().assets().find(subject.sprite);
            return sprite != nullptr ? sprite->name : "none";
        };
    // The slot is worked out as the reader is made, so a bad number throws even if there is no
    // instance to read.
    if (property.starts_with(timer_prefix))
        return [slot = timer_slot(property)](rt::instance& subject) {
            return static_cast<double>(subject.timers[slot]);
        };
    if (property == "hp_current" || property == "hp_max")
        return [field = property == "hp_max" ? &nilo::enemy::hp_max
                                             : &nilo::enemy::hp_current](rt::instance& subject) {
            const nilo::enemy* foe = subject.as<nilo::enemy>();
            if (foe == nullptr) throw bad_request(fmt::format("{} is no enemy", subject.kind().name));
            return foe->*field;
        };
    if (property == "anim_frame" || property == "fade_alpha")
        return [phase = property == "anim_frame"](rt::instance& subject) -> nilo::field_value {
            const auto* trailer = subject.as<nilo::ui_all_commercial>();
            if (trailer == nullptr) throw bad_request(fmt::format("{} is no trailer", subject.kind().name));
            return phase ? static_cast<double>(trailer->anim_frame) : trailer->fade_alpha;
        };
    throw bad_request(fmt::format("there is no property {}", property));
}

/// A name such as "stats_struct.player_lives" or "pc_all_nilo.x".
struct dotted_name {
    // Must stay declared before `member`, whose initializer uses the length of this one.
    std::string_view owner;
    std::string_view member;

    // "pc_all_nilo.x" splits into "pc_all_nilo" and "x". Without a dot the owner is the whole
    // name, and std::min keeps the start of the member at the end of the text, so it is empty
    // where substr would otherwise throw. Both parts are views into the caller's text, which must
    // outlive them.
    explicit dotted_name(std::string_view name)
        : owner(name.substr(0, name.find('.'))),
          member(name.substr(std::min(name.size(), owner.size() + 1))) {}
    bool in_record() const { return owner.ends_with("_struct"); }
};

void write_property(rt::instance* subject, std::string_view property, const std::string& literal) {
    // Read before the instance is checked, so a literal that is no number throws `bad_request`
    // even when the instance is missing.
    const double number = words(literal).number();
    if (subject == nullptr) throw unmet_expectation("there is no such instance");
    if (property == "x" || property == "y")
        (property == "x" ? subject->x : subject->y) = number;
    else if (property.starts_with(timer_prefix))
        subject->timers[timer_slot(property)] = rt::to_int(number);
    else
        throw bad_request(fmt::format("{} can't be set", property));
}

} // namespace

value read_value(driver& game, std::string_view name) {
    const dotted_name parts(name);
    if (parts.owner == name) return game_value(game, name);
    if (parts.owner == "count") return static_cast<double>(game.world().count(game.kind_named(parts.member)));
    if (parts.in_record()) {
        // This tests whether a field was found, not what it holds, so a field that is 0 or false
        // still gets returned.
        if (value field = nilo::get_field(game.data(), parts.owner, parts.member)) return field;
        throw bad_request(fmt::format("there is no field {}", name));
    }
    // Made before the instance is looked up, so a misspelt property throws instead of passing for
    // a missing instance, which gives an empty value.
    const property_reader read = reader_of(parts.member);
    rt::instance* subject = game.first(parts.owner);
    return subject != nullptr ? value(read(*subject)) : std::nullopt;
}

void write_value(driver& game, std::string_view name, const std::string& literal) {
    const dotted_name parts(name);
    if (!parts.in_record()) return write_property(game.first(parts.owner), parts.member, literal);
    // The dereference relies on read_value never returning an empty value for a record: it either
    // finds the field or throws.
    const value wanted = read_as(*read_value(game, name), literal);
    if (!wanted || !nilo::set_field(game.data(), parts.owner, parts.member, *wanted))
        throw bad_request(fmt::format("{} can't hold {}", name, literal));
}

std::string shown(const value& found) {
    // A missing instance therefore looks the same as the text "none" that a sprite or the music
    // can give.
    if (!found) return "none";
    if (found == value(0.0)) return "0"; // Also the negative zero that a product can leave.
    return std::visit([](const auto& content) { return fmt::format("{}", content); }, *found);
}

} // namespace playtest
