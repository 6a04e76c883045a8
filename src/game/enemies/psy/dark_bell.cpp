#include "game/enemies/psy/bell_swing.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/world/blockade.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/registry.h"

namespace nilo::psy {
namespace {

// The wave stands mirrored about the middle of the belfry, the middle rift on that line.
constexpr auto wave = std::to_array<wave_member>({
    {&striped_balls, {576, 896}, 1100},
    {&striped_balls, {1824, 896}, 1100},
    {&eye_flies, {928, 528}, 800},
    {&eye_flies, {1472, 528}, 800},
    {&teletentacles, {240, 864}, 1000},
    {&teletentacles, {2160, 864}, 1000},
    {&tentacle_rifts, {624, 464}, 1200},
    {&tentacle_rifts, {1200, 576}, 1200},
    {&tentacle_rifts, {1776, 464}, 1200},
    {&autopitchers, {448, 768}, 900},
    {&autopitchers, {1952, 768}, 900},
});

constexpr arena_row belfry{.looks = bell_row(spr::ao_psy_darkbell),
                           .way_on = {&ao_all_blockade::left_kind, {2400, 448}, southward, 8},
                           .way_back = {&ao_all_blockade::up_kind, {2272, 1024}, eastward, 4},
                           .wave = wave,
                           .ring = {},
                           .ring_frames = 0,
                           .battle_music = snd::bm_psy_arena,
                           .level_music = snd::bm_psy_level,
                           .checkpoint = {64, 25},
                           .smoke_source = {2, 10},
                           .slowest_smoke = 1,
                           .fastest_smoke = 3};

constexpr rt::vec2 collar{0, -5};

/// The psy dream's arena. It asks to be rung, and it gives nothing for the ringing but the way on.
class ao_psy_darkbell final : public swinging<arena> {
public:
    static constexpr rt::kind class_kind{"ao_psy_darkbell", &kickable_enemies};

    ao_psy_darkbell() : swinging(belfry) {}

private:
    // The collar darkens and brightens with the bell.
    void draw_body(rt::canvas& target) override {
        draw_self(target);
        draw_collar(target, position() + collar, tint, alpha);
    }
};

} // namespace

void register_dark_bell(rt::registry& kinds) {
    kinds.add<ao_psy_darkbell>();
}

} // namespace nilo::psy
