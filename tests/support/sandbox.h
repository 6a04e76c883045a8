#pragma once

#include "runtime/host.h"
#include "runtime/world/registry.h"
#include "runtime/world/world.h"

#include <functional>

namespace rt::testing {

inline constexpr sprite_id square{name_hash("spr_square")}; ///< 32 x 32 about its origin, four frames.
inline constexpr sprite_id beam{name_hash("spr_beam")};     ///< 400 x 10, from its origin to the right.
inline constexpr sound_id beep{name_hash("snd_beep")};      ///< Half a second.
inline constexpr room_id hall{0};                           ///< Has tiles, and places two of "placed".
inline constexpr room_id attic{1};                          ///< Empty.
inline constexpr room_id stage{2}; ///< A "Background_Assets" layer with a square that crosses it in 4 frames.

inline asset_lists sandbox_assets() {
    constexpr rect box{-16, -16, 16, 16};
    const picture image{.texels = {0, 0, 32, 32}, .area = box};
    return {
        .pages = {{.width = 32, .height = 32}},
        .sprites = {{.name = "spr_square", .box = box, .mask = box, .frames = {4, image}},
                    {.name = "spr_beam", .mask = {0, -5, 400, 5}, .frames = {image}}},
        .sounds = {{.name = "snd_beep", .seconds = 0.5}},
        .rooms = {
            {.name = "rm_hall",
             .width = 2880,
             .height = 1408,
             .columns = 2,
             .tiles = {0, 0, 0, 0},
             .placements = {{.kind = "placed", .properties = {{"label", "a"}}},
                            {.kind = "placed", .properties = {{"label", "b"}}}}},
            {.name = "rm_attic", .width = 680, .height = 540},
            {.name = "rm_stage",
             .width = 680,
             .height = 540,
             .scenery = {{.name = "Background_Assets",
                          .sequences = {
                              {.length = 4,
                               .tracks = {{.sprite = square, .start = {100, 100}, .motion = {10, 0}}}}}}}}}};
}

/// A world with a handful of assets, and neither a game nor a machine around it.
class sandbox : public host, public world_owner {
public:
    catalogue assets{sandbox_assets()};
    registry kinds;
    input_snapshot input;
    std::function<void()> room_code = [] {};
    rt::world world{assets, kinds, *this, *this, 1};

    void run(int frames = 1) {
        for (; frames > 0; --frames) world.step(input);
    }
    void enter(room_id room) {
        world.go_to(room);
        run();
    }

private:
    void set_up_room(room_id /*entered*/) override { room_code(); }
    system_kind system() const override { return system_kind::linux_desktop; }
    vec2 display_size() const override { return {1920, 1080}; }
    time_of_day local_time() const override { return {}; }
    void take_over_screen() override {}
    void set_cursor(cursor_shape /*shape*/) override {}
    void open_link(std::string_view /*address*/) override {}
    void quit() override {}
};

} // namespace rt::testing
