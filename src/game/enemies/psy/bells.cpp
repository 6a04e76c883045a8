#include "game/enemies/psy/bell_swing.h"
#include "game/enemies/psy/psy_enemies.h"
#include "game/placing/spawning.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/registry.h"

namespace nilo::psy {
namespace {

/// Where the collar sits over the pin.
constexpr rt::vec2 collar{-1, -5};

/// The bells stay awake, so that they answer whoever strikes them from wherever.
constexpr enemy_row awake(enemy_row row) {
    row.wakes = waking::never_sleeps;
    return row;
}

/// The two bells differ only in their depth and the bracket that the wall bell stands on.
struct hanging_look {
    rt::kind kind;
    enemy_row row;
    rt::sprite_id bracket{};
};

constexpr hanging_look wall_bell{{"ao_psy_wallbell_tracked", &kickable_enemies},
                                 awake(bell_row(spr::ao_psy_wallbell)),
                                 spr::ao_psy_wallhook};
constexpr hanging_look kicker_bell{{"ao_psy_kickerbell_tracked", &kickable_enemies},
                                   awake(bell_row(spr::ao_psy_kickerbell))};

/// A bell keeps no bookkeeping of its own: each visit finds it again, at rest, on the frame that its spawner
/// remembers. Only a mark of `stays_away` would keep it out.
constexpr int stays_away = -1;

constexpr auto spawners = std::to_array<spawner_row>({
    {.kind = {"ao_psy_wallbell_spawner", &actor::class_kind},
     .tracked = &wall_bell.kind,
     .depth = 1790,
     .gone_mark = stays_away},
    {.kind = {"ao_psy_kickerbell_spawner", &actor::class_kind},
     .tracked = &kicker_bell.kind,
     .depth = 1290,
     .gone_mark = stays_away},
});

class bell_spawner final : public spawner {
public:
    explicit bell_spawner(const spawner_row& row) : spawner(row) {}

private:
    void on_spawned(rt::instance& made, std::optional<int> remembered) override {
        made.image_index = remembered.value_or(0);
    }
};

class hanging_bell final : public swinging<enemy> {
public:
    /// The look must be a constant.
    explicit hanging_bell(const hanging_look& look) : swinging(look.row, look.kind), look_(look) {}

private:
    void on_draw(rt::canvas& target) override {
        if (look_.bracket) target.sprite(look_.bracket, 0, position(), {.alpha = alpha});
        draw_self(target);
        draw_collar(target, position() + collar, rt::white, alpha);
    }

    const hanging_look& look_;
};

} // namespace

void register_bells(rt::registry& kinds) {
    kinds.add_rows<bell_spawner>(spawners);
    for (const hanging_look* look : {&wall_bell, &kicker_bell})
        kinds.add(look->kind, [look] { return std::make_unique<hanging_bell>(*look); });
}

} // namespace nilo::psy
