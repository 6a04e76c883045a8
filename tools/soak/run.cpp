#include "soak/run.h"

#include "soak/dice.h"
#include "soak/hands.h"
#include "soak/last_words.h"
#include "soak/measures.h"

#include "game/input/interaction_hold.h"
#include "game/mounts/mount_form.h"
#include "game/mounts/parked_mount.h"
#include "game/placing/neighbours.h"
#include "game/player/hurt.h"
#include "game/player/player.h"
#include "game/run/teleport_target.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/rooms.h"
#include "playtest/driver.h"
#include "playtest/errors.h"
#include "playtest/pilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace soak {
namespace {

using nilo::button;
using nilo::control_method;

constexpr int frames_per_sample = 30;
/// A stay on the start-up screens that a player would have ended by choosing a slot.
constexpr int longest_stay_on_title = 3000;
/// The game switches its control method once a trigger is held this long.
constexpr int switch_hold_frames = 61;
/// On a run with a steed, one activity in this many gets on or off it.
constexpr int ride_odds = 6;

struct fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class soak_run {
public:
    soak_run(const plan& wanted, rt::catalogue assets)
        : plan_(wanted), game_(std::move(assets)), hands_(game_), dice_(wanted.seed) {
        game_.seed = wanted.seed;
    }

    outcome play();

private:
    bool over() const { return done_.frames >= plan_.frames; }
    void frame();
    void frames(int count);
    /// Holds for `count` frames from now; the frames themselves are run by whoever comes next.
    void hold_for(button which, int count);
    void tap(button which, int held = 1);

    void start();
    void back_to_play();
    void roam();
    void travel();
    void work_pause_menu();
    void work_title();
    void lose_focus();
    void switch_method();
    void replug_pad();
    void die();
    void reboot();
    void stand_idle();
    void ride();
    void check_control();

    using activity = void (soak_run::*)();
    /// The activity for a pick in [0, 100): each has its share of the hundred, and what is left checks
    /// control.
    static activity activity_for(int pick) {
        constexpr struct {
            int share;
            activity act;
        } shares[] = {
            {35, &soak_run::roam},      {15, &soak_run::travel},    {10, &soak_run::work_pause_menu},
            {6, &soak_run::stand_idle}, {6, &soak_run::lose_focus}, {5, &soak_run::switch_method},
            {3, &soak_run::replug_pad}, {4, &soak_run::die},        {1, &soak_run::reboot},
        };
        for (const auto& [share, act] : shares) {
            if (pick < share) return act;
            pick -= share;
        }
        return &soak_run::check_control;
    }

    bool in_control();
    /// The steed the dreamer rides now, if he does.
    const nilo::steed_row* ridden();
    bool menu_open();
    bool probe_menu(button which);
    std::string state();

    plan plan_;
    playtest::driver game_;
    hands hands_;
    dice dice_;
    growth_watch growth_;
    outcome done_;
    nilo::by_enum<button, std::int64_t> release_at_{};
    int frames_on_title_ = 0;
    bool tried_riding_ = false;
};

outcome soak_run::play() {
    try {
        start();
        while (!over()) {
            const int pick = dice_.below(100);
            if (!nilo::find_shell(game_.world()) && frames_on_title_ > longest_stay_on_title)
                back_to_play();
            else if (plan_.steed && (!tried_riding_ || dice_.one_in(ride_odds)))
                ride();
            else
                (this->*activity_for(pick))();
        }
        check_control();
        if (std::optional<std::string> grown = growth_.finish()) throw fault(*grown);
    } catch (const std::exception& failure) {
        done_.fault = failure.what();
        if (!plan_.picture.empty() && game_.started()) game_.shot(plan_.picture);
    }
    return done_;
}

void soak_run::frame() {
    for (const button each : nilo::every<button>)
        if (hands_.holding(each) && release_at_[each] <= done_.frames) hands_.release(each);
    game_.frames();
    ++done_.frames;
    if (const nilo::steed_row* steed = ridden()) ++done_.mounted[steed->which];
    if (plan_.draw_every > 0 && done_.frames % plan_.draw_every == 0) game_.draw();
    heartbeat();
    frames_on_title_ = nilo::find_shell(game_.world()) ? 0 : frames_on_title_ + 1;
    if (done_.frames % frames_per_sample != 0) return;
    const rt::room& room = game_.world().room();
    done_.rooms.insert(room.id().number);
    if (std::optional<std::string> grown = growth_.note(room.id(), room.name(), measure(game_)))
        throw fault(*grown);
}

void soak_run::frames(int count) {
    for (int frame_number = 0; frame_number < count && !over(); ++frame_number) frame();
}

void soak_run::hold_for(button which, int count) {
    hands_.hold(which);
    release_at_[which] = std::max(release_at_[which], done_.frames + count);
}

void soak_run::tap(button which, int held) {
    hold_for(which, held);
    frames(held + 1);
}

void soak_run::start() {
    if (plan_.start == rm::gui_s_00_00) {
        game_.boot();
        return;
    }
    game_.play();
    if (plan_.start == rm::gui_m_00_00) return tap(button::start);
    if (plan_.start != rm::gui_g_00_00) return game_.room(plan_.start);
    // The results are shown at the end of a dream, which leaves its own marks in the records.
    nilo::find_shell(game_.world())->request_teleport(nilo::teleport_target::game_victory);
    constexpr int iris_closing_frames = 600;
    if (!game_.until([&] { return game_.world().room().id() == rm::gui_g_00_00; }, iris_closing_frames))
        throw fault("the results never came after a victory");
}

/// As a player who has left the title: a slot is chosen, and the run goes on where it began.
void soak_run::back_to_play() {
    hands_.release_all();
    frames_on_title_ = 0;
    plan_.start == rm::gui_s_00_00 ? game_.play() : start();
}

void soak_run::roam() {
    // A player mostly keeps to a way, so as to get somewhere, and now and then turns or stops.
    const button onward = dice_.one_in(3) ? button::left : button::right;
    const button back = onward == button::left ? button::right : button::left;
    const int steps = dice_.between(4, 40);
    for (int step = 0; step < steps && !over(); ++step) {
        const int length = dice_.between(4, 40);
        switch (dice_.below(8)) {
        case 0: hold_for(back, length); break;
        case 1: break;
        case 2: hold_for(dice_.one_in(2) ? onward : back, dice_.between(1, 3)); break;
        default: hold_for(onward, length); break;
        }
        if (dice_.one_in(2)) hold_for(button::a, dice_.between(1, 24)); // A hop or a full jump.
        if (dice_.one_in(3))
            hold_for(button::x, dice_.one_in(4) ? dice_.between(20, 90) : 1); // Charged or not.
        if (dice_.one_in(6)) hold_for(button::y, 1);
        if (dice_.one_in(8)) hold_for(button::b, 1);
        if (dice_.one_in(8)) hold_for(button::down, dice_.between(1, 30));
        if (dice_.one_in(10)) hold_for(button::up, 1);
        if (game_.data().common.dialog_active && dice_.one_in(2)) hold_for(button::a, 1);
        if (dice_.one_in(60)) hold_for(button::select, 1);
        // A pause comes at any moment: in the air, in a hit, in a transition, and twice in a row.
        if (dice_.one_in(40)) hold_for(button::start, 1);
        frames(length);
    }
}

/// Crosses a gate as a player who knows the way, so that runs go on from room to room.
void soak_run::travel() {
    if (!in_control()) return roam();
    constexpr std::array headings{nilo::eastward, nilo::westward, nilo::northward, nilo::southward};
    hands_.release_all();
    const std::int64_t before = game_.world().frame();
    const nilo::steed_row* steed = ridden();
    const long_errand piloted;
    try {
        playtest::pilot guide(game_);
        // A player who is thrown off a few times tries elsewhere; the search for a route is long.
        guide.most_plans = 3;
        guide.most_tries = 500;
        for (int tries = 0, first = dice_.below(headings.size()); tries < 2; ++tries) // Either way along.
            if (guide.leave(headings[first ^ tries])) break;
    } catch (const playtest::unmet_expectation&) {
        // The dreamer was taken away on the way, by a defeat or a talk: play goes on from there.
    }
    done_.frames += game_.world().frame() - before;
    // The pilot's frames count as ridden only if he set off and arrived on the same steed.
    if (steed && ridden() == steed) done_.mounted[steed->which] += game_.world().frame() - before;
    game_.release(button::x);
    frame();
}

void soak_run::work_pause_menu() {
    if (nilo::find_shell(game_.world()) == nullptr) return work_title();
    tap(button::start);
    constexpr std::array moves{button::up, button::down, button::left, button::right, button::a,
                               button::b,  button::x,    button::y,    button::select};
    const int presses = dice_.between(2, 40);
    for (int press = 0; press < presses && !over(); ++press) {
        tap(moves[dice_.below(moves.size())], dice_.between(1, 3));
        frames(dice_.between(1, 20));
    }
    nilo::ui_all_nilo* shell = nilo::find_shell(game_.world());
    const bool in_pause_room = game_.world().room().id() == rm::gui_m_00_00;
    if (shell && in_pause_room && dice_.one_in(8)) {
        shell->wake_up(); // As from the quit menu.
        return frames(dice_.between(60, 300));
    }
    if (shell && in_pause_room && dice_.one_in(30)) {
        shell->start_reboot();
        return frames(dice_.between(60, 300));
    }
    tap(dice_.one_in(3) ? button::b : button::start);
}

void soak_run::work_title() {
    constexpr std::array moves{button::up, button::down, button::left, button::right,
                               button::a,  button::b,    button::start};
    const int presses = dice_.between(4, 60);
    for (int press = 0; press < presses && !over(); ++press) {
        tap(moves[dice_.below(moves.size())]);
        frames(dice_.between(2, 30));
    }
}

void soak_run::lose_focus() {
    if (dice_.one_in(2)) hold_for(dice_.one_in(2) ? button::left : button::right, dice_.between(10, 200));
    frames(dice_.between(0, 20));
    game_.devices.focused = false;
    frames(dice_.between(10, 300));
    game_.devices.focused = true;
    frames(dice_.between(1, 60));
}

void soak_run::switch_method() {
    const auto wanted = static_cast<control_method>(dice_.below(3));
    hands_.release_all();
    hands_.hold_switch_trigger(wanted);
    // Now and then the trigger is let go too soon, and the method stays.
    const bool held_long_enough = !dice_.one_in(4);
    frames(held_long_enough ? switch_hold_frames + dice_.between(0, 20)
                            : dice_.between(1, switch_hold_frames - 2));
    hands_.release_all();
    frames(dice_.between(1, 30));
}

void soak_run::replug_pad() {
    hands_.plug_pad(false);
    frames(dice_.between(1, 200));
    hands_.plug_pad(true);
    frames(dice_.between(1, 60));
}

void soak_run::die() {
    nilo::pc_all_nilo* dreamer = nilo::player_of(game_.world());
    if (dreamer == nullptr || !in_control()) return roam();
    nilo::hurt_player(*dreamer, dreamer->stats().player_maxhp * 10);
    frames(dice_.between(1, 100));
    // Impatient hands during the fall and the iris.
    if (dice_.one_in(3)) tap(dice_.one_in(2) ? button::start : button::select);
    if (dice_.one_in(4)) lose_focus();
    frames(dice_.between(30, 300));
}

/// The program ends and starts again on the same saves, and the player chooses from the title.
void soak_run::reboot() {
    hands_.release_all();
    game_.boot();
    work_title();
}

void soak_run::stand_idle() {
    hands_.release_all();
    frames(dice_.between(30, 600));
}

/// Holds up as long as it takes to get on or off, or now and then not quite. On foot in a room where no steed
/// stands, he is given one first, as by a won round, so that a run that left its steed behind rides again.
void soak_run::ride() {
    // A rider mostly stays on: he gets off one time in three.
    if (!in_control() || (ridden() && !dice_.one_in(3))) return roam();
    tried_riding_ = true;
    hands_.release_all();
    nilo::pc_all_nilo& dreamer = *nilo::player_of(game_.world());
    if (!ridden() && game_.world().count(nilo::parked_mount::class_kind) == 0)
        nilo::park_beside(dreamer, *std::ranges::find(nilo::steeds(), *plan_.steed, &nilo::steed_row::which));
    constexpr int enough = std::max(nilo::interaction_hold::hold_frames, nilo::mount_form::dismount_frames);
    tap(button::up, dice_.one_in(5) ? dice_.between(1, enough - 1) : dice_.between(enough + 2, enough + 30));
}

void soak_run::check_control() {
    hands_.release_all();
    game_.devices.focused = true;
    const std::int64_t began = done_.frames;
    const auto waited = [&] { return static_cast<int>(done_.frames - began); };
    const auto answered = [&] {
        done_.longest_wait = std::max(done_.longest_wait, waited());
        ++done_.checks;
    };
    std::string shown(game_.texts());
    int unchanged = 0;
    const int lock_after = plan_.lock_after;
    int last_probe = -lock_after;
    int probes = 0;
    constexpr std::array probe_buttons{button::down, button::right, button::a, button::start};
    // A menu is tried once it has stood still for a moment, and then every so often.
    constexpr int settled_frames = 8;
    constexpr int frames_between_probes = 30;
    while (waited() <= lock_after) {
        if (in_control()) return answered();
        if (menu_open() && unchanged >= settled_frames && waited() - last_probe >= frames_between_probes) {
            last_probe = waited();
            if (probe_menu(probe_buttons[probes++ % probe_buttons.size()])) return answered();
        }
        frame();
        const std::string_view now = game_.texts();
        unchanged = now == shown ? unchanged + 1 : 0;
        shown = now;
    }
    throw fault(fmt::format("a lock: {} frames with the input released, and neither the dreamer nor a menu "
                            "answered ({})",
                            lock_after, state()));
}

bool soak_run::in_control() {
    const nilo::common_record& common = game_.data().common;
    const nilo::pc_all_nilo* dreamer = nilo::player_of(game_.world());
    return nilo::find_shell(game_.world()) && dreamer && !dreamer->held_still() && !common.game_paused;
}

const nilo::steed_row* soak_run::ridden() {
    nilo::pc_all_nilo* dreamer = nilo::player_of(game_.world());
    const nilo::mount_form* form = dreamer ? dreamer->as<nilo::mount_form>() : nullptr;
    return form ? &form->steed() : nullptr;
}

// A machine's panel in the hub holds the dreamer in a cutscene while it takes the buttons. Trying a press
// where nothing answers costs nothing: a real lock still answers none of them.
bool soak_run::menu_open() {
    const nilo::common_record& common = game_.data().common;
    return !nilo::find_shell(game_.world()) || common.game_paused || common.dialog_active ||
           common.scoring_active || common.cutscene_active;
}

/// Whether a press makes the menu show or sound something new.
bool soak_run::probe_menu(button which) {
    constexpr int frames_to_answer = 8;
    game_.take_sounds();
    const std::string before(game_.texts());
    hold_for(which, 1);
    // Also after the run's last frame: the final check may outlast the run.
    for (int waited = 0; waited < frames_to_answer; ++waited) frame();
    return !game_.take_sounds().empty() || game_.texts() != before || in_control();
}

std::string soak_run::state() {
    const nilo::common_record& common = game_.data().common;
    return fmt::format("in {}, title {}, paused {}, dialog {}, transition {}, cutscene {}, player paused {}",
                       game_.world().room().name(), nilo::find_shell(game_.world()) == nullptr,
                       common.game_paused, common.dialog_active, common.transition_active,
                       common.cutscene_active, common.player_paused);
}

} // namespace

std::optional<nilo::steed> steed_for(std::uint64_t seed, rt::room_id start, std::size_t room_count) {
    const std::uint64_t round = seed / room_count;
    if ((static_cast<std::uint64_t>(start.number) + round) % 2 == 0) return std::nullopt;
    return static_cast<nilo::steed>(seed / 2 % nilo::count_of<nilo::steed>);
}

outcome play(const plan& wanted, rt::catalogue assets) {
    soak_run run(wanted, std::move(assets));
    return run.play();
}

} // namespace soak
