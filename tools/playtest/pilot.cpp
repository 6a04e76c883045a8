/*
 * Steers the live game by planning a route in the rehearsal and then pressing the same buttons,
 * frame by frame, in the real one. A trip waits for control, copies the live state, searches, and
 * follows legs until one ends off its mark; then it plans again from wherever the dreamer is.
 * Chasing mixes short stretches of route with moves decided by sight. Trips end with an empty
 * press, so that no steering button stays down.
 */
#include "playtest/pilot.h"

#include "game/input/play_input.h"
#include "game/placing/neighbours.h"
#include "game/player/player.h"
#include "game/shell/ui_all_nilo.h"
#include "playtest/errors.h"

#include <cmath>

namespace playtest {
namespace {

using nilo::button;
using nilo::room_core;

constexpr double far = 1e4;
constexpr rt::rect everywhere{-far, -far, far, far};
constexpr rt::rect touching_distance{-16, -32, 16, 32};
constexpr rt::rect sparring_distance{-96, -64, 96, 64};
constexpr double arms_length = 48;

constexpr int most_hits = 3;
constexpr double tolerated_drift = 4;
constexpr int longest_wait = 20000;

/// The part of the room in which no seamless gate fires.
rt::rect ungated_area(driver& game) {
    // Starts practically unbounded and is cut back on the sides that have such a gate. The + 1
    // matches beyond_core, so this area ends where that one begins.
    rt::rect area = everywhere;
    if (game.first("ao_all_leftgate_perfect")) area.left = room_core.left;
    if (game.first("ao_all_upgate_perfect")) area.top = room_core.top;
    if (game.first("ao_all_rightgate_perfect")) area.right = room_core.right + 1;
    if (game.first("ao_all_downgate_perfect")) area.bottom = room_core.bottom + 1;
    return area;
}

} // namespace

rt::rect beyond_core(rt::vec2 heading) {
    rt::rect area = everywhere;
    if (heading.x < 0) area.right = room_core.left;
    if (heading.y < 0) area.bottom = room_core.top;
    if (heading.x > 0) area.left = room_core.right + 1;
    if (heading.y > 0) area.top = room_core.bottom + 1;
    return area;
}

bool pilot::go_to(const rt::rect& area) {
    // Noted before any waiting or walking, so that a change of room on the way counts as arrival.
    const rt::room_id room = game_.world().room().id();
    const auto arrived = [&] {
        return game_.world().room().id() != room || area.contains(dreamer().position());
    };
    for (int plans = 0; plans < most_plans && !arrived(); ++plans) {
        await_control();
        const std::optional<route> found = plan(area);
        if (!found) break;
        for (const route_leg& leg : *found)
            if (!follow(leg)) break;
    }
    press({});
    return arrived();
}

bool pilot::go_to(rt::vec2 point) {
    return go_to(touching_distance.moved(point));
}

bool pilot::leave(rt::vec2 heading) {
    const rt::room_id room = game_.world().room().id();
    // go_to is also content with a spot past the core in the same room, hence the second look at
    // the room.
    return go_to(beyond_core(heading)) && game_.world().room().id() != room;
}

bool pilot::chase(const rt::kind& family, const std::function<bool()>& done, std::int64_t most_frames) {
    rt::world& world = game_.world();
    const std::int64_t deadline = world.frame() + most_frames;
    while (!done() && world.frame() < deadline) {
        await_control();
        const rt::instance* target = world.nearest(dreamer().position(), family);
        // With no target he closes in on himself: no button is held, but the frames still pass and
        // the deadline comes nearer.
        close_in(target ? target->position() : dreamer().position());
    }
    press({});
    return done();
}

void pilot::await_control() {
    // A talk that someone opens by himself starts a frame after he asks, and the dreamer is free in between.
    const auto talk_due = [this] {
        const nilo::ui_all_nilo& shell = nilo::shell_of(game_.world());
        return shell.timers.running(nilo::play_timer::interact) && !shell.interaction.act_interacttalk;
    };
    int waited = 0;
    for (; waited < longest_wait && (dreamer().held_still() || talk_due()); ++waited) {
        held_buttons held{};
        // Down on even frames and up on odd ones, so that a long talk gets a new press every
        // second frame.
        held[button::a] = game_.data().common.dialog_active && waited % 2 == 0;
        press(held);
        game_.frames();
    }
    // A tap still held when the talk has gone would be a jump, and the script's next press of `a` no press.
    if (waited > 0) press({});
}

std::optional<route> pilot::plan(const rt::rect& area) {
    const rehearsal::moment start = stage_.copy(game_);
    // All the searches start from the same moment, and fewer hits are preferred: 0 is tried first,
    // 3 last.
    for (int hits = 0; hits <= most_hits; ++hits)
        if (auto found = find_route(stage_, start, {area, ungated_area(game_), hits, most_tries}))
            return found;
    return std::nullopt;
}

bool pilot::follow(const route_leg& leg) {
    const rt::room_id room = game_.world().room().id();
    for (int frame = 0; frame < leg.frames; ++frame) {
        press(leg.way.buttons_at(frame, leg.side));
        game_.frames();
        if (game_.world().room().id() != room || dreamer().held_still()) return false;
    }
    // Only the end of a leg is compared: a drift of {3, 2} is about 3.6 and passes, {3, 3} is
    // about 4.2 and calls for a new plan.
    const rt::vec2 drift = dreamer().position() - leg.end;
    return std::hypot(drift.x, drift.y) <= tolerated_drift;
}

/// From afar it takes the first legs of a route; from close by it turns, steps and hops by eye.
void pilot::close_in(rt::vec2 target) {
    constexpr std::size_t legs_per_look = 6;
    const rt::rect near = sparring_distance.moved(target);
    if (!near.contains(dreamer().position())) {
        const rehearsal::moment start = stage_.copy(game_);
        if (const auto found = find_route(stage_, start, {near, ungated_area(game_), 0, most_tries})) {
            // The target may move meanwhile, so at most six legs are used before the next look.
            for (std::size_t leg = 0; leg < std::min(found->size(), legs_per_look); ++leg)
                if (!follow((*found)[leg])) break;
            return;
        }
    }
    constexpr int frames_per_look = 4;
    const rt::vec2 away = target - dreamer().position();
    held_buttons held{};
    // A target 60 to the right is walked to; one 30 to the right is within arm's length, so the
    // button goes down only if he faces left.
    held[away.x > 0 ? button::right : button::left] =
        std::abs(away.x) > arms_length || away.x * dreamer().anim_dir < 0;
    held[button::a] = away.y < -arms_length && (dreamer().flight || !dreamer().act_selectjump);
    press(held);
    game_.frames(frames_per_look);
}

void pilot::press(const held_buttons& held) {
    for (const button each : steering_buttons) held[each] ? game_.hold(each) : game_.release(each);
}

nilo::pc_all_nilo& pilot::dreamer() {
    nilo::pc_all_nilo* found = nilo::player_of(game_.world());
    if (found == nullptr) throw unmet_expectation("there is no dreamer to steer");
    return *found;
}

} // namespace playtest
