/*
 * Builds the devices and the game on top of them, then loops until the input or the game asks to
 * quit. Each turn waits for the pacer, reads the input, runs the steps that are due, draws the
 * outcome once and reports any trouble with files.
 */
#include "game/game.h"
#include "platform/desktop_host.h"
#include "platform/drawing/heap.h"
#include "platform/drawing/renderer.h"
#include "platform/files/folder_lock.h"
#include "platform/files/folders.h"
#include "platform/input/input_reader.h"
#include "platform/sound/sound_output.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "runtime/drawing/canvas.h"
#include "runtime/files/data_files.h"
#include "runtime/files/file_store.h"

#include <cstdlib>
#include <random>
#include <thread>

namespace {

constexpr const char* title = "Nilo: The Between Dream";

/// The game, joined to the real devices.
class program {
public:
    void run() {
        using clock = platform::frame_pacer::clock;
        platform::frame_pacer pacer(clock::now());
        while (!ending()) {
            std::this_thread::sleep_until(pacer.due());
            input_.poll();
            // Steps and pictures are counted apart: when three steps are due, the game moves on
            // three times and is drawn once. A quit during a step drops those left.
            for (int steps = pacer.take_steps(clock::now()); steps > 0 && !ending(); --steps) step();
            show();
            pass_on_notices();
        }
        // This flush can itself bring up new notices, so they are passed on once more after it.
        files_.flush();
        pass_on_notices();
    }

private:
    bool ending() const { return input_.quit_requested() || host_.quit_requested(); }

    void step() {
        game_.step(input_.devices());
        // Once for each step, not each poll, so a second step after the same poll sees the devices
        // as this call leaves them.
        input_.devices().next_frame();
        sound_.follow(game_.world().sound());
    }

    void show() {
        const rt::draw_list& list = game_.world().canvas().list();
        if (list.passes.empty() || window_.minimised()) return;
        renderer_.render(list, window_.drawable_size());
        window_.present();
    }

    void pass_on_notices() {
        if (!files_.has_notices()) return;
        // The writes still on their way join the same box, so that a disk that fails them all is told once.
        files_.flush();
        for (const std::string& notice : files_.take_notices())
            platform::report_warning(title, notice, window_);
    }

    // First, so that a second copy of the game stops before it has touched anything.
    const std::string user_folder_ = platform::user_folder();
    // Members are built from the top down and destroyed from the bottom up, so the game goes
    // before the devices it was given, and the folder stays locked until everything below is gone.
    const platform::folder_lock user_folder_lock_{user_folder_};
    const std::string data_folder_ = platform::data_folder();
    const rt::catalogue assets_ = rt::load_catalogue(data_folder_);
    platform::window window_{title, platform::window_icon(data_folder_)};
    platform::renderer renderer_{window_, assets_, data_folder_};
    platform::desktop_host host_{window_};
    platform::input_reader input_{host_.display_size()};
    platform::sound_output sound_{assets_, data_folder_};
    rt::file_store files_{user_folder_, data_folder_};
    nilo::game game_{assets_, host_, files_, std::random_device{}()};
};

} // namespace

int main() {
    platform::give_back_big_buffers();
    try {
        // Built inside the try, so that a device that fails to open is reported just as a failure
        // in the loop is.
        program().run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        platform::report_failure(title, failure.what());
        return EXIT_FAILURE;
    }
}
