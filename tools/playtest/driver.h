#pragma once

#include "game/game.h"
#include "playtest/scripted_host.h"
#include "playtest/temporary_folder.h"
#include "runtime/files/assets.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class folder_lock;
}

namespace playtest {

class photographer;

/// Runs the real game without a window, as fast as it goes. Scripts, C++ tests and tools all play through it.
/// A request that makes no sense throws `bad_request`.
class driver {
public:
    driver();
    /// With other assets than the baked ones.
    explicit driver(rt::catalogue assets);
    ~driver();

    // Read at each start.
    std::uint64_t seed = 1;
    /// Empty for a fresh temporary one, which lasts as long as the driver; made at the start if it isn't
    /// there. A start in a folder that the game or another tool is playing in throws
    /// `platform::device_error`.
    std::string user_folder;

    scripted_host host;
    rt::input_snapshot devices;
    /// Called around every frame that runs, such as those the pilot runs: for timing, or for hands of one's
    /// own.
    std::function<void()> before_frame;
    std::function<void()> after_frame;

    /// Starts the program, anew if it was running, and runs no frame.
    void boot();
    /// Boots, makes slot 0 a new "Nilo" who has finished the prologue, and runs until the hub's iris is open.
    void play();
    /// Goes to a room and runs its first frame. Without `at` the player, if there is one, stands at the
    /// room's entry or on its first floor.
    void room(rt::room_id wanted, std::optional<rt::vec2> at = {});
    rt::instance& spawn(std::string_view class_name, rt::vec2 at);

    void frames(std::int64_t count = 1);
    /// Runs until `holds`, asking before each frame and after the last; false if `most_frames` weren't
    /// enough.
    [[nodiscard]] bool until(const std::function<bool()>& holds, std::int64_t most_frames);

    /// Puts down a button's key: the bound one in play, the fixed one on the start-up screens.
    /// Neither this nor `release` runs a frame.
    void hold(nilo::button which);
    void release(nilo::button which);
    /// Holds for one frame.
    void press(nilo::button which);
    /// Types on a US keyboard, three frames a character.
    void type(std::string_view text);
    /// Holds the mouse button for one frame.
    void click(rt::vec2 at);

    /// Writes the last frame, as the window would show it, to a PNG file. The first call starts the renderer.
    void shot(const std::string& file);
    /// Draws the last frame with the real renderer, and keeps nothing of it.
    void draw();
    /// Likewise, only the game image, pixel for pixel.
    void shot_of_view(const std::string& file);

    bool started() const { return game_ != nullptr; }
    nilo::game& game();
    nilo::records& data() { return game().data; }
    rt::world& world() { return game().world(); }
    const rt::catalogue& assets() const { return assets_; }
    rt::room_id room_named(std::string_view name) const;
    const rt::kind& kind_named(std::string_view class_name);
    /// The oldest instance of a class or its descendants, or null.
    rt::instance* first(std::string_view class_name) { return world().first(kind_named(class_name)); }
    /// Every text drawn in the last frame, joined by tabs.
    std::string_view texts();
    /// The sounds that have started since the last call, oldest first.
    std::vector<rt::sound_id> take_sounds();

private:
    void begin_slot();
    void note_sound(rt::sound_id started);
    photographer& ready_photographer();

    std::string data_folder_;
    rt::catalogue assets_;
    temporary_folder temporary_folder_;
    std::vector<rt::sound_id> sounds_;
    nilo::by_enum<nilo::button, int> held_keys_;
    std::unique_ptr<platform::folder_lock> lock_; ///< On the folder that `files_` writes in, held as long.
    std::unique_ptr<rt::file_store> files_;
    std::unique_ptr<nilo::game> game_;
    std::unique_ptr<photographer> photographer_;
};

} // namespace playtest
