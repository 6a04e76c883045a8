/*
 * Owns a running game and steps it frame by frame with scripted input. Each start replaces the
 * previous game along with its file store and folder lock, while the settings, the devices and the
 * temporary folder carry over. Whatever needs the running game gets it through `game()`, which
 * throws before the first start. Time passes only in `frames`, so input that is merely set waits
 * there until the next step.
 */
#include "playtest/driver.h"

#include "game/input/title_input.h"
#include "game/player/player.h"
#include "game/shell/ui_all_nilo.h"
#include "platform/files/folder_lock.h"
#include "platform/files/folders.h"
#include "playtest/errors.h"
#include "playtest/photographer.h"
#include "playtest/standing_place.h"
#include "playtest/us_keyboard.h"
#include "runtime/drawing/canvas.h"
#include "runtime/files/data_files.h"
#include "runtime/files/file_store.h"

#include <filesystem>
#include <utility>

namespace playtest {
namespace {

/// By then the title has applied the settings and laid out the touch pad.
constexpr int title_settling_frames = 12;
/// The iris goes on opening for this long after control has come back.
constexpr int iris_opening_frames = 40;
constexpr int longest_transition = 600;
/// A long run that never asks for its sounds must not grow.
constexpr std::size_t most_sounds_kept = 1 << 16;

} // namespace

driver::driver() : driver(rt::load_catalogue(platform::data_folder())) {}

driver::driver(rt::catalogue assets) : data_folder_(platform::data_folder()), assets_(std::move(assets)) {}

// Defined here because the header only declares `folder_lock` and `photographer`, and their owners
// need the full types to delete them.
driver::~driver() = default;

void driver::boot() {
    // Taken down from the user to the used: the game goes before the files it was given, and the
    // lock is let go last, once nothing writes in the folder.
    photographer_.reset();
    game_.reset();
    files_ = nullptr; // Its writes land before the next one reads.
    lock_ = nullptr;
    // The temporary folder is the same at each start, so what one run saved is there for the next.
    const std::string& folder = user_folder.empty() ? temporary_folder_.path() : user_folder;
    // Made as the game makes its own; the lock tells of one that can't be.
    std::error_code told_by_the_lock;
    std::filesystem::create_directories(folder, told_by_the_lock);
    lock_ = std::make_unique<platform::folder_lock>(folder);
    files_ = std::make_unique<rt::file_store>(folder, data_folder_);
    game_ = std::make_unique<nilo::game>(assets_, host, *files_, seed);
    // A quit asked for in an earlier run must not carry over.
    host.quit_requested = false;
    // The listener is in place before the first room is entered, so sounds started there are noted
    // too.
    world().sound().on_started = [this](rt::sound_id started) { note_sound(started); };
    world().change_room_now();
}

void driver::play() {
    boot();
    frames(title_settling_frames);
    rt::instance* title = first("ui_gui_startup");
    begin_slot();

    // The hub's interface is created and the title removed directly, instead of going through the
    // menus.
    world().create(kind_named("ui_all_nilo"), {}, 1);
    title->destroy();
    if (!until([this] { return !data().common.transition_active; }, longest_transition))
        throw unmet_expectation("the hub's iris did not open");
    frames(iris_opening_frames);
}

// The old slot is deleted first, as the folder may hold one from an earlier run. Saving comes
// last, so that the file has the name and progress set here.
void driver::begin_slot() {
    constexpr int after_prologue = 2;
    data().gameplay.game_filecurrent = 0;
    game().saves.delete_slot(0);
    data().init_player();
    data().stats.player_name = "Nilo";
    data().stats.player_playtime = 0;
    data().progress.story_unlocked = after_prologue;
    data().progress.story_current = after_prologue + 1; // Or the conscience would hold the dreamer up.
    game().saves.save_player();
}

void driver::room(rt::room_id wanted, std::optional<rt::vec2> at) {
    // Looked up before anything changes, so an unknown room leaves the game as it was.
    const rt::room_asset* asset = assets_.find(wanted);
    if (asset == nullptr) throw bad_request("there is no room number " + std::to_string(wanted.number));
    if (data().common.game_paused) { // The player is in the frozen room.
        nilo::shell_of(world()).resume();
        world().change_room_now();
    }
    if (nilo::pc_all_nilo* player = nilo::player_of(world())) {
        player->settle();
        // The distance from the origin down to the bottom of the box. With the origin at 100 and
        // the bottom at 116 it is 16, so a floor at 200 puts the origin at 184.
        const rt::vec2 feet{0, player->shape().bounds().bottom - player->y};
        player->move_to(at.value_or(first_floor(*asset) - feet));
    }
    // Some rooms use their entry only for an arrival by teleport.
    const bool was_in_transition = data().common.transition_active;
    // Raised only when no place was given, and put back after the change, so that a transition
    // already under way keeps its flag.
    data().common.transition_active = was_in_transition || !at;
    world().go_to(wanted);
    world().change_room_now();
    data().common.transition_active = was_in_transition;
    // The room's own code may have taken the player to its entry.
    if (rt::instance* player = nilo::player_of(world()); player && at) player->move_to(*at);
    frames();
}

rt::instance& driver::spawn(std::string_view class_name, rt::vec2 at) {
    // Among the enemies and pickups, just behind the player.
    constexpr int depth = 450;
    rt::instance* made = world().create(kind_named(class_name), at, depth);
    if (made == nullptr) throw bad_request(std::string(class_name) + " is a family, which can't be created");
    return *made;
}

void driver::frames(std::int64_t count) {
    // Fetched even for a count of 0, which therefore still throws before a start. The reference
    // serves the whole loop, so the hooks must not restart the game.
    nilo::game& running = game();
    for (; count > 0; --count) {
        if (before_frame) before_frame();
        running.step(devices);
        // Advanced after the step, so input set before a frame is there for that frame.
        devices.next_frame();
        if (after_frame) after_frame();
    }
}

bool driver::until(const std::function<bool()>& holds, std::int64_t most_frames) {
    // With `most_frames` at 2 this asks up to three times and runs up to two frames; at 0 it asks
    // once.
    for (; !holds(); --most_frames) {
        if (most_frames <= 0) return false;
        frames();
    }
    return true;
}

void driver::hold(nilo::button which) {
    const nilo::controls_record& bound = data().controls;
    const bool on_title = first("ui_gui_startup") != nullptr;
    const int key = (on_title ? nilo::title_bindings(bound) : bound).con_kb[nilo::action_of(which)];
    // If the binding has changed since the button was put down, the old key would otherwise stay
    // down with nothing left to release it.
    if (held_keys_[which] != key) release(which);
    devices.keyboard.set(held_keys_[which] = key, true);
}

void driver::release(nilo::button which) {
    // Lets go of the remembered key, not the one bound now, so a change of bindings in between
    // does no harm.
    devices.keyboard.set(std::exchange(held_keys_[which], 0), false);
}

void driver::press(nilo::button which) {
    hold(which);
    frames();
    // No frame follows, so the game sees the key up only in the next one that runs.
    release(which);
}

void driver::type(std::string_view text) {
    for (const char character : text) {
        const keystroke stroke = keystroke_for(character);
        // For "A" the first frame has shift and the key down, the second shift alone and the third
        // neither. A doubled letter thus arrives as two strokes.
        devices.keyboard.set(rt::key::shift, stroke.shifted);
        devices.keyboard.set(stroke.key, true);
        devices.keyboard.type(static_cast<char32_t>(character));
        frames();
        devices.keyboard.set(stroke.key, false);
        frames();
        devices.keyboard.set(rt::key::shift, false);
        frames();
    }
}

void driver::click(rt::vec2 at) {
    rt::pointer_state& mouse = devices.pointers[0];
    mouse.position = at;
    mouse.button.set(true);
    frames();
    mouse.button.set(false);
}

void driver::shot(const std::string& file) {
    ready_photographer().take(world().canvas().list(), rt::layer::window).save_png(file);
}

void driver::draw() {
    // Before the first frame there is nothing to draw and this does nothing, whereas the shots
    // throw.
    if (!world().canvas().list().passes.empty()) ready_photographer().draw(world().canvas().list());
}

void driver::shot_of_view(const std::string& file) {
    ready_photographer().take(world().canvas().list(), rt::layer::game_image).save_png(file);
}

photographer& driver::ready_photographer() {
    if (world().canvas().list().passes.empty()) throw bad_request("no frame has been drawn yet");
    // Made with the display size of the moment and kept until the next start; a later change of
    // `host.display` doesn't reach it before then.
    if (!photographer_) photographer_ = std::make_unique<photographer>(assets_, data_folder_, host.display);
    return *photographer_;
}

nilo::game& driver::game() {
    if (!game_) throw bad_request("the game hasn't been started: use boot or play first");
    return *game_;
}

rt::room_id driver::room_named(std::string_view name) const {
    // Walks the ids from the first until one has no asset; if two rooms shared a name, the lower
    // id would win.
    for (rt::room_id id; const rt::room_asset* asset = assets_.find(id); id = id.next())
        if (asset->name == name) return id;
    throw bad_request("there is no room " + std::string(name));
}

const rt::kind& driver::kind_named(std::string_view class_name) {
    const rt::kind* found = world().kinds().find(class_name);
    if (found == nullptr) throw bad_request("there is no class " + std::string(class_name));
    return *found;
}

std::string_view driver::texts() {
    return world().canvas().drawn_texts();
}

std::vector<rt::sound_id> driver::take_sounds() {
    return std::exchange(sounds_, {});
}

void driver::note_sound(rt::sound_id started) {
    // At 65536 sounds the oldest 32768 are dropped together, so the costly shift to the front is
    // rare.
    if (sounds_.size() == most_sounds_kept)
        sounds_.erase(sounds_.begin(), sounds_.begin() + most_sounds_kept / 2);
    sounds_.push_back(started);
}

} // namespace playtest
