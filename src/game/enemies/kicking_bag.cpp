/*
 * Builds training bags that take hits without dying, tilt and rise when struck, and refill their
 * health. enemy::take_hit reaches them through on_hit, which tilts and lifts the bag; two timers
 * then set it upright, lower it and restore it. One of the kinds also gets a spawner, which keeps
 * the bag's colour from visit to visit.
 */
#include "game/enemies/kicking_bag.h"

#include "game/enemies/enemy.h"
#include "game/placing/spawning.h"
#include "ids/art_world.h"
#include "runtime/drawing/canvas.h"
#include "runtime/world/properties.h"

namespace nilo {
namespace {

constexpr int bag_depth = 1290;

struct named_colour {
    std::string_view name;
    rt::colour colour;
};
// The position of a colour is what bag_spawner stores as a mark, so reordering the list would
// change the colour of remembered bags.
constexpr auto bag_colours = std::to_array<named_colour>(
    {{"red", rt::rgb(0xFF1A1A)}, {"blue", rt::rgb(0x1A1AFF)}, {"green", rt::rgb(0x1AFF1A)}});

constexpr enemy_row stand_row(rt::sprite_id stand, element weakness) {
    return {.sprite = stand,
            .cr_value = 0,
            .box = {-48, 15, -16, 15},
            .ele_weakness = weakness,
            .arms = {.harmful = false},
            .wakes = waking::never_sleeps,
            .hits = hits::kicking_bag,
            .experience = false,
            .item_drops = false,
            .bar = {.shown = bar_style::showing::always}};
}

struct bag_row {
    rt::kind kind;
    enemy_row stand;
    rt::sprite_id bag;
    bool follows_difficulty = false; ///< The bedroom's shows at once what the adjuster beside it does.
};
// dojo_spawner takes the first row as the kind it makes, so that row has to stay in front.
constexpr auto bags = std::to_array<bag_row>({
    {{"ao_air_kickingbag_tracked", &kickable_enemies},
     stand_row(spr::ao_air_kickingbag, element::spa),
     spr::ao_air_kickingbag_bag},
    {{"ao_bed_kickingbag_untracked", &kickable_enemies},
     stand_row(spr::ao_bed_kickingbag, element::all),
     spr::ao_bed_kickingbag_bag,
     true},
});

class kicking_bag final : public enemy {
public:
    explicit kicking_bag(const bag_row& row) : enemy(row.stand, row.kind), look_(row) {}

    int bag_color = 0; ///< An index into `bag_colours`.

private:
    enum timer { tilting, settling };
    static constexpr int tilt_frames = 6;
    static constexpr int settle_frames = 12;
    static constexpr double tilt = 10;
    static constexpr int hop = 2;
    static constexpr int hops_below = 20;

    void set_up() override {
        depth = bag_depth;
        bag_color = random().integer(0, bag_colours.size() - 1);
        timers.arm(settling, settle_frames);
    }

    void on_placed(const rt::properties& given) override {
        // A name that matches no colour leaves bag_color as it was.
        for (int index = 0; index < std::ssize(bag_colours); ++index)
            if (bag_colours[index].name == given.text("bag_color")) bag_color = index;
    }

    // This does not call enemy::on_hit, so neither knockback nor shove moves the stand. Below 20 a
    // hit lifts the bag by 2, so one at 19 still goes to 21.
    void on_hit(const attack& /*blow*/) override {
        bag_angle_ = side_of_player() * tilt;
        timers.arm(tilting, tilt_frames);
        if (bag_height_ < hops_below) bag_height_ += hop;
    }

    void on_own_timer(int slot) override {
        if (slot == tilting) {
            bag_angle_ = 0;
            return;
        }
        // The bag sinks by 1 every 12 frames and only while upright, so quick hits keep it up.
        if (bag_angle_ == 0 && bag_height_ > 0) --bag_height_;
        // Since hits do not kill it, a bag at 0 waits for this tick to be refilled. In the row
        // that follows difficulty, a scaled_health that no longer equals hp_max refills it too,
        // even if it was only partly worn down.
        const double full = look_.follows_difficulty ? scaled_health() : hp_max;
        if (hp_current == 0 || hp_max != full) {
            hp_current = hp_max = full;
            hp_drawn = 1;
        }
        timers.arm(settling, settle_frames);
    }

    void draw_body(rt::canvas& target) override {
        draw_self(target);
        target.sprite(look_.bag, 0, {x, y - bag_height_},
                      {.angle = bag_angle_, .tint = bag_colours[bag_color].colour});
    }

    // Held by reference, so the row must outlive the bag.
    const bag_row& look_;
    int bag_height_ = 0;
    double bag_angle_ = 0;
};

constexpr spawner_row dojo_spawner{.kind = {"ao_air_kickingbag_spawner", &actor::class_kind},
                                   .tracked = &bags.front().kind,
                                   .book = &common_record::map_pickups,
                                   .gone_mark = std::nullopt};

/// Brings its bag back at every visit, in the colour that it first had.
class bag_spawner final : public spawner {
public:
    bag_spawner() : spawner(dojo_spawner) {}

private:
    void on_spawned(rt::instance& made, std::optional<int> remembered) override {
        int& colour = rt::instance_cast<kicking_bag>(&made)->bag_color;
        // With nothing remembered, the bag keeps the colour it was made with, and that is stored;
        // a remembered 2 makes it green again.
        colour = remembered.value_or(colour);
        map().set_mark(made.id(), colour);
    }
};

} // namespace

void register_kicking_bags(rt::registry& kinds) {
    kinds.add_rows<kicking_bag>(bags);
    kinds.add(dojo_spawner.kind, [] { return std::make_unique<bag_spawner>(); });
}

} // namespace nilo
