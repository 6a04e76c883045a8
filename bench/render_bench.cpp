// Whole frames presented in the real window: a crowded frame of the air dream drawn again and again, and the
// busiest scenes of real play, with their rules, sound and drawing.
// Without a display: xvfb-run -s "-screen 0 1920x1080x24 -noreset" build/release/render_bench

#include "busy_scenes.h"
#include "ids/art_air_scenery.h"
#include "ids/art_backdrops.h"
#include "ids/art_interface.h"
#include "ids/art_pickups.h"
#include "ids/art_player.h"
#include "ids/art_terrain.h"
#include "ids/art_thoughts.h"
#include "ids/fonts.h"
#include "platform/drawing/heap.h"
#include "platform/drawing/renderer.h"
#include "platform/files/folders.h"
#include "platform/sound/sound_device.h"
#include "platform/sound/speakers.h"
#include "platform/window/window.h"
#include "runtime/drawing/canvas.h"
#include "runtime/files/data_files.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr rt::rect view{0, 0, 960, 540};

/// The window that every benchmark presents to, without waiting for the display.
struct bench_screen {
    const std::string data_folder = platform::data_folder();
    const platform::window window{"Nilo benchmark", platform::window_icon(data_folder)};
    bench_screen() {
        platform::give_back_big_buffers(); // As the game does, before any page is loaded.
        SDL_GL_SetSwapInterval(0);
    }
};

/// A screen with assets of its own, for frames drawn without the game.
struct drawing_stage : bench_screen {
    const rt::catalogue assets = rt::load_catalogue(data_folder);
    platform::renderer renderer{window, assets, data_folder};
};

void draw_scenery(rt::canvas& canvas) {
    canvas.sprite_stretched(spr::bg_air_sky, 0, {-900, -400, 1980, 1008});
    for (double x = 0; x < view.right; x += 300) {
        canvas.sprite(spr::ao_air_parallaxbg_mountain_a_large, 0, {x, 440});
        canvas.sprite(spr::ao_air_parallaxbg_mountain_b_small, 0, {x + 150, 480});
        canvas.sprite(spr::ao_air_parallaxbg_cloud_a, 0, {x, 120});
        canvas.sprite(spr::ao_air_parallaxbg_cloud_b, 0, {x + 100, 380});
    }
    for (double x = 0; x < view.right; x += 32) {
        for (double y = 416; y < view.bottom; y += 32) canvas.sprite(spr::tiles_air_fill, 0, {x, y});
        canvas.sprite(spr::tiles_air_top, 0, {x, 416});
    }
}

void draw_action(rt::canvas& canvas) {
    for (double star = 0; star < 200; ++star)
        canvas.sprite(spr::ao_all_star, 0, {std::fmod(star * 37, 960), star * 2},
                      {.angle = star, .alpha = 0.8});
    for (double x = 200; x < 900; x += 200) {
        {
            const auto painting = canvas.paint(rt::surface::shared);
            const auto shading = canvas.shade(rt::rainbow_shader{});
            for (const rt::sprite_id part :
                 {spr::pc_all_cloth_legs_stand_rl, spr::pc_all_cloth_legs_stand_fl,
                  spr::pc_all_cloth_torso_stand_na, spr::pc_all_cloth_head_stand_na})
                canvas.sprite(part, 0, {512, 512});
        }
        {
            const auto shading = canvas.shade(rt::tint_shader{0.4, 0.4, 1, 0.9});
            canvas.stamp(rt::surface::shared, {x - 542, 371 - 512}, {.alpha = 0.5});
        }
        canvas.stamp(rt::surface::shared, {x - 512, 371 - 512});
        canvas.text({x, 280}, "Critical! 1234",
                    {.font = fnt::small_1x, .colours = rt::sheen(rt::rgb(0x8080FF)), .outlined = true});
    }
    const auto shading = canvas.shade(rt::texture_shader{.texture = spr::pa_tho_scrolling_texture});
    canvas.sprite(spr::pa_tho_cosmicbeam_end, 0, {100, 250}, {.scale = {20, 1}, .angle = 10});
}

void draw_window(rt::canvas& canvas, rt::vec2 size) {
    const double scale = size.y / view.height();
    canvas.game_image({0, 0, size.x, size.y});
    canvas.sprite(spr::ui_gui_windowborder_frame_tx, 0, {}, {.scale = {size.x / 100, scale}});
    canvas.sprite(spr::ui_gui_windowborder_frame_bx, 0, {0, size.y}, {.scale = {size.x / 100, scale}});
    canvas.sprite(spr::ui_gui_windowborder_frame_ly, 0, {}, {.scale = {scale, size.y / 100}});
    canvas.sprite(spr::ui_gui_windowborder_frame_ry, 0, {size.x, 0}, {.scale = {scale, size.y / 100}});
    canvas.text({60, 100}, "The Between Dream",
                {.font = fnt::large_1x,
                 .colours = rt::sheen(rt::rgb(0x8080FF)),
                 .scale = {scale, scale},
                 .outlined = true});
}

void crowded_frame(benchmark::State& state) {
    drawing_stage stage;
    const rt::catalogue& assets = stage.assets;
    const platform::window& window = stage.window;
    platform::renderer& renderer = stage.renderer;

    rt::canvas canvas(assets);
    canvas.set_filtering(state.range(0) != 0);
    canvas.begin_frame(window.size());
    canvas.begin_view(view);
    draw_scenery(canvas);
    draw_action(canvas);
    canvas.begin_window();
    draw_window(canvas, window.size());
    canvas.end_frame();

    renderer.render(canvas.list(), window.drawable_size()); // Loads the pages.
    for ([[maybe_unused]] auto pass : state) {
        renderer.render(canvas.list(), window.drawable_size());
        window.present();
    }
}

BENCHMARK(crowded_frame)
    ->ArgName("smooth")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// The yardstick: three layers over the whole window and 60 sprites, presented, with nothing else going on.
void bare_loop(benchmark::State& state) {
    constexpr int sprites = 60;
    drawing_stage stage;
    const rt::catalogue& assets = stage.assets;
    const platform::window& window = stage.window;
    platform::renderer& renderer = stage.renderer;

    rt::canvas canvas(assets);
    const rt::vec2 size = window.size();
    canvas.begin_frame(size);
    canvas.begin_window();
    for (const rt::sprite_id layer : {spr::bg_air_sky, spr::ao_air_parallaxbg_cloud_a, spr::tiles_air_fill})
        canvas.sprite_stretched(layer, 0, {0, 0, size.x, size.y});
    for (double each = 0; each < sprites; ++each)
        canvas.sprite(spr::ao_all_star, 0, {std::fmod(each * 97, size.x), std::fmod(each * 61, size.y)});
    canvas.end_frame();

    renderer.render(canvas.list(), window.drawable_size()); // Loads the pages.
    for ([[maybe_unused]] auto pass : state) {
        renderer.render(canvas.list(), window.drawable_size());
        window.present();
    }
}
BENCHMARK(bare_loop)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// A frame as the game's own loop makes it: the rules, the speakers following the mixer, and the drawing.
/// The mix that a sound card would ask for runs on this thread too, so that its CPU time is counted.
void whole_frame(benchmark::State& state) {
    constexpr int frames_played = 1200;
    constexpr int sound_frames_per_frame = platform::sound_device::loopback_rate / 60;
    const auto which = static_cast<bench::scene>(state.range(0));
    state.SetLabel(bench::name_of(which));

    const bench_screen screen;
    const platform::window& window = screen.window;
    playtest::driver game;
    platform::renderer renderer(window, game.assets(), screen.data_folder);
    platform::sound_device sound = platform::sound_device::loopback();
    platform::speakers speakers(game.assets(), screen.data_folder);
    const auto show = [&] {
        speakers.follow(game.world().sound());
        sound.listen(sound_frames_per_frame);
        renderer.render(game.world().canvas().list(), window.drawable_size());
        window.present();
    };

    for ([[maybe_unused]] auto pass : state) {
        bench::set_up(game, which);
        bench::frame_times warm_up;
        bench::play(game, which, 60, warm_up, show); // Loads the pages and the sounds.
        bench::frame_times times;
        const bench::crowd seen = bench::play(game, which, frames_played, times, show);
        state.SetIterationTime(times.total() / seen.frames);
        times.report(state);
        state.counters["instances"] = seen.instances;
    }
    // The peak includes what the pilot's rehearsal and the set-up held, which the game doesn't.
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    state.counters["peak_MiB"] = static_cast<double>(used.ru_maxrss) / 1024;
    std::ifstream pages("/proc/self/statm");
    double size = 0;
    double resident = 0;
    pages >> size >> resident;
    state.counters["resident_MiB"] = resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The frame of a seamless room change, drawn: the new room's pages are loaded as it is first drawn.
void seamless_room_change_drawn(benchmark::State& state) {
    const bench_screen screen;
    const platform::window& window = screen.window;
    playtest::driver game;
    platform::renderer renderer(window, game.assets(), screen.data_folder);
    const auto show = [&] {
        renderer.render(game.world().canvas().list(), window.drawable_size());
        window.present();
    };
    for ([[maybe_unused]] auto pass : state) bench::report(state, bench::cross_the_air_dream(game, show));
}
BENCHMARK(seamless_room_change_drawn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(whole_frame)->Apply(bench::once_in_each_scene);

} // namespace
