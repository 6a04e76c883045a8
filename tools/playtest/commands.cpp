/*
 * Reads one line of a script and turns it into calls on the driver or the pilot. The first word
 * selects a table entry, and that entry's function takes its own arguments from the same line,
 * from left to right. Commands that wait or travel throw `unmet_expectation` when the game doesn't
 * get there, while most of the others only change the driver's settings or devices. Input that is
 * set without running a frame reaches the game with the next one that runs.
 */
#include "playtest/commands.h"

#include "game/placing/neighbours.h"
#include "playtest/answers.h"
#include "playtest/comparison.h"
#include "playtest/driver.h"
#include "playtest/pilot.h"
#include "playtest/words.h"

#include <ostream>

namespace playtest {
namespace {

/// What a command works with.
struct call {
    // All members are references, so a copied `call` still shares the line: a word taken through
    // one copy is gone for the others.
    driver& game;
    words& line;
    std::ostream& out;

    // The braces matter: they guarantee that x is read before y, which parentheses would not.
    rt::vec2 point() const { return {line.number(), line.number()}; }
    nilo::button button() const {
        // The position of the word among the names becomes the enumerator, so both must keep the
        // same order.
        return static_cast<nilo::button>(line.one_of(nilo::names_of<nilo::button>));
    }
    int count(int highest) const { return static_cast<int>(line.count(highest)); }
};

void set_display(call c) {
    constexpr int longest_side = 16384;
    const rt::vec2 size{static_cast<double>(c.count(longest_side)),
                        static_cast<double>(c.count(longest_side))};
    // Zero passes as a count, so it has to be refused here.
    if (size.x == 0 || size.y == 0) throw bad_request("a display can't be empty");
    c.game.host.display = size;
}

void set_platform(call c) {
    // The words stand in the order of the `rt::system_kind` values they are cast to; a new one
    // must keep that order.
    c.game.host.platform = static_cast<rt::system_kind>(
        c.line.one_of({"windows", "macos", "linux", "android", "ios", "tvos", "console", "unknown"}));
}

void set_clock(call c) {
    const std::string time = c.line.next();
    const std::size_t colon = time.find(':');
    if (colon == std::string::npos) throw bad_request("a time is written HH:MM");
    // For "07:30" the colon is at 2, so "07" becomes the hour and "30", from position 3 on, the
    // minute.
    c.game.host.clock = {static_cast<int>(to_count(time.substr(0, colon), 23)),
                         static_cast<int>(to_count(time.substr(colon + 1), 59))};
}

void go_to_room(call c) {
    const rt::room_id wanted = c.game.room_named(c.line.next());
    // Without a point the driver chooses where the player stands.
    c.game.room(wanted, c.line.empty() ? std::nullopt : std::optional(c.point()));
}

template <void (driver::*Action)(nilo::button)>
void each_button(call c) {
    // At least one button is required. Several are worked with no frame between them, so `hold a
    // left` puts both down for the same frame.
    do {
        (c.game.*Action)(c.button());
    } while (!c.line.empty());
}

/// "down" or "up" moves a key and leaves it there; without either it is held for one frame.
void work_key(call c, const std::function<void(bool)>& set_held) {
    if (!c.line.empty()) return set_held(c.line.one_of({"up", "down"}) == 1);
    // The frame must run between the two calls, or the game would never step with the key down.
    set_held(true);
    c.game.frames();
    set_held(false);
}

void key(call c) {
    const int code = c.count(rt::key::count - 1);
    work_key(c, [&](bool held) { c.game.devices.keyboard.set(code, held); });
}

void mouse(call c) {
    rt::pointer_state& pointer = c.game.devices.pointers[0];
    pointer.position = c.point();
    // With only a point the pointer moves, the button stays as it was and no frame runs.
    if (!c.line.empty()) work_key(c, [&](bool held) { pointer.button.set(held); });
}

void touch(call c) {
    rt::pointer_state& finger = c.game.devices.pointers[c.count(1)];
    // Lifting a finger needs no point and leaves its last position in place.
    const bool touching = !c.line.skip("up");
    if (touching) finger.position = c.point();
    finger.button.set(touching);
}

/// As a window does, one that loses the focus lets go of the keys and the mouse.
void focus(call c) {
    if (c.line.one_of({"off", "on"}) == 1)
        c.game.devices.focused = true;
    else
        c.game.devices.lose_focus();
}

int pad_button(call c) {
    if (c.line.skip("raw")) return c.count(rt::pad::raw_buttons - 1);
    // The list follows the order of the standard buttons, counted from `first_standard`: "x" is at
    // position 2 and gives `first_standard + 2`.
    return rt::pad::first_standard + c.line.one_of({"a", "b", "x", "y", "lb", "rb", "lt", "rt", "select",
                                                    "start", "l3", "r3", "up", "down", "left", "right"});
}

void pad(call c) {
    rt::pad_state& device = c.game.devices.pads[c.line.skip("slot") ? c.count(rt::pad::slots - 1) : 0];
    if (c.line.skip("disconnect")) {
        // A fresh state also drops the stick's position and the buttons that were held.
        device = {};
        return;
    }
    // Every other pad command connects the pad as well, which is why `connect` has nothing more to
    // do below.
    device.connected = true;
    // The capture reads the button's name before `work_key` looks for "up" or "down". In `pad up
    // down` the first word is therefore the direction button and the second the way it moves.
    if (c.line.skip("stick"))
        device.stick = c.point();
    else if (!c.line.skip("connect"))
        work_key(c, [&device, code = pad_button(c)](bool held) { device.set(code, held); });
}

void set(call c) {
    const std::string name = c.line.next();
    write_value(c.game, name, c.line.rest());
}

void spawn(call c) {
    const std::string class_name = c.line.next();
    c.game.spawn(class_name, c.point());
}

/// Runs up to `most_frames` for the rest of the line to come true.
void await(call c, std::int64_t most_frames) {
    // The name must be taken first, since the comparison uses up the rest of the line. `found` is
    // refreshed at each check, so the message shows the value from the last one. With
    // `most_frames` at 0 the test is made once and no frame runs, which is how `expect` works.
    const std::string name = c.line.next();
    const comparison test(c.line);
    value found;
    if (!c.game.until([&] { return test.holds_for(found = read_value(c.game, name)); }, most_frames))
        throw unmet_expectation("found " + shown(found));
}

void require_arrival(call c, bool arrived) {
    if (arrived) return;
    throw unmet_expectation("no way on from " + shown(read_value(c.game, "pc_all_nilo.x")) + " " +
                            shown(read_value(c.game, "pc_all_nilo.y")));
}

void leave(call c) {
    constexpr std::array headings{nilo::eastward, nilo::westward, nilo::northward, nilo::southward};
    // The words are in the same order as `headings`, which they index.
    require_arrival(c, pilot(c.game).leave(headings[c.line.one_of({"east", "west", "north", "south"})]));
}

void touch_first(call c) {
    const rt::instance* wanted = c.game.first(c.line.next());
    if (wanted == nullptr) throw unmet_expectation("there is none");
    require_arrival(c, pilot(c.game).go_to(wanted->position()));
}

void chase(call c) {
    const rt::kind& family = c.game.kind_named(c.line.next());
    c.line.one_of({"until"});
    // The frame count is taken off the end before the comparison is built, or it would become part
    // of the literal. In `chase K until N == 1 600` that leaves `N == 1` for the test.
    const std::int64_t most_frames = to_count(c.line.last());
    const std::string name = c.line.next();
    const comparison test(c.line);
    if (!pilot(c.game).chase(
            family, [&] { return test.holds_for(read_value(c.game, name)); }, most_frames))
        throw unmet_expectation("found " + shown(read_value(c.game, name)));
}

void answer(call c) {
    // "ending" and "avoiding" are in the order of the enumerators of `wanted_answer`.
    const auto wanted = static_cast<wanted_answer>(c.line.one_of({"ending", "avoiding"}));
    pick_answer(c.game, wanted, c.line.rest());
}

struct command {
    std::string_view word;
    void (*run)(call);
    // Set for values that are to be settled before the first start; the default allows a command
    // at any time.
    bool only_before_start = false;
};

// Searched from the top. A function listed here has to take exactly its own words, since the line
// is finished right after it.
constexpr std::array commands = std::to_array<command>({
    {"seed", [](call c) { c.game.seed = to_whole(c.line.next()); }, true},
    {"display", set_display, true},
    {"platform", set_platform, true},
    {"data", [](call c) { c.game.user_folder = c.line.rest(); }, true},
    {"clock", set_clock},
    {"boot", [](call c) { c.game.boot(); }},
    {"play", [](call c) { c.game.play(); }},
    {"room", go_to_room},
    {"hold", each_button<&driver::hold>},
    {"release", each_button<&driver::release>},
    {"press", [](call c) { c.game.press(c.button()); }},
    {"key", key},
    {"type", [](call c) { c.game.type(c.line.rest()); }},
    {"click", [](call c) { c.game.click(c.point()); }},
    {"mouse", mouse},
    {"touch", touch},
    {"pad", pad},
    {"focus", focus},
    {"frames", [](call c) { c.game.frames(c.line.count()); }},
    {"until", [](call c) { await(c, to_count(c.line.last())); }},
    {"expect", [](call c) { await(c, 0); }},
    {"goto", [](call c) { require_arrival(c, pilot(c.game).go_to(c.point())); }},
    {"reach", touch_first},
    {"leave", leave},
    {"chase", chase},
    {"listen", [](call c) { pilot(c.game).await_control(); }},
    {"answer", answer},
    {"set", set},
    {"spawn", spawn},
    {"print", [](call c) { c.out << shown(read_value(c.game, c.line.next())) << std::endl; }},
    {"shot", [](call c) { c.game.shot(c.line.rest()); }},
    {"view", [](call c) { c.game.shot_of_view(c.line.rest()); }},
});

} // namespace

void run_command(driver& game, words& line, std::ostream& out) {
    if (line.empty()) return;
    for (const command& candidate : commands) {
        // A match consumes the word, so the command starts at its first argument. Without a match
        // the word stays, and is still there for the message at the end.
        if (!line.skip(candidate.word)) continue;
        if (candidate.only_before_start && game.started())
            throw bad_request("this must come before the start");
        candidate.run({game, line, out});
        return line.finish();
    }
    throw bad_request("there is no command " + line.next());
}

} // namespace playtest
