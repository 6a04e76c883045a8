#include "game/world/parallax.h"

#include "game/core/room_grid.h"
#include "game/placing/neighbours.h"
#include "game/player/player.h"
#include "game/world/dreams.h"
#include "game/world/parallax_layer.h"
#include "game/world/parallax_patterns.h"
#include "ids/art_backdrops.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

/// Tested in this order also in a room too small for the view, where `high` is below `low`.
double held_between(double value, double low, double high) {
    if (value <= low) return low;
    return value < high ? value : high;
}

/// The first of the places a whole number of periods from `place` that is not before `from`.
double repeat_after(double from, double place, double period) {
    return place + period * std::ceil((from - place) / period);
}

struct slot_row {
    int depth;
    rt::vec2 pan_rate;
    double descent_offset; ///< In a scenery's room that is entered by a long drop.
};
constexpr by_enum<parallax_slot, slot_row> slots{
    {{{1900, {0.2, 0.08}, 767}, {2000, {0.4, 0.16}, 700}, {2100, {0.6, 0.24}, 632}}}};

struct layer_row {
    const parallax_scenery& scenery;
    parallax_slot slot;
};

/// Calls `each` with every layer of the places and dreams that have any, and the zone's code.
template <class Each>
void for_each_layer(Each&& each) {
    const auto all_three = [&](std::string_view zone, const parallax_scenery& scenery) {
        for (const parallax_slot slot : {parallax_slot::near, parallax_slot::middle, parallax_slot::far})
            each(zone, layer_row{scenery, slot});
    };
    all_three("bed", bed_scenery);
    for (const dream_row& dream : dreams)
        if (dream.scenery) all_three(name_of(dream.zone), *dream.scenery);
    all_three("con", con_scenery);
}

class patterned_layer final : public parallax_layer {
public:
    explicit patterned_layer(const layer_row& row)
        : parallax_layer(row.scenery.layers[row.slot]), row_(row) {}

    /// Makes up for the cells to the west, so that the pattern stays put when a gate is crossed.
    void line_up(const room_cell& cell) {
        if (on_highway(world().room().id())) return line_up_on_loop();
        if (!row_.scenery.follows_cells) return;
        room_offset_.x = rt::mod(rt::round(cell.origin().x * slot().pan_rate.x), parallax_period);
        if (row_.scenery.descent_room == world().room().id()) room_offset_.y = slot().descent_offset;
    }

private:
    static constexpr double vertical_period = 480;

    const slot_row& slot() const { return slots[row_.slot]; }

    /// No fixed offsets line up rooms that lead round in a circle, so these go by the gates crossed so far.
    void line_up_on_loop() {
        const pc_all_nilo* player = player_of(world());
        const rt::vec2 carried = player ? player->carried_by : rt::vec2{};
        const rt::vec2 rate = slot().pan_rate;
        loop_drift_ = {rt::round(carried.x * (1 - rate.x)), rt::round(carried.y * (1 - rate.y))};
    }

    void on_create() override { depth = slot().depth; }

    void pan_to(rt::vec2 focus) override {
        const rt::vec2 rate = slot().pan_rate;
        x = std::floor(rt::mod(rate.x * focus.x, parallax_period)) +
            rt::div(focus.x, parallax_period) * parallax_period + room_offset_.x;
        y = std::floor(rt::mod(rate.y * focus.y, vertical_period)) + room_offset_.y;
    }

    void on_draw(rt::canvas& target) override {
        const bool boss_sky = world().room().background.sprite == spr::bg_boss_sky;
        const auto draw_at = [&](rt::vec2 origin) {
            draw_parallax_pattern(target, row_.scenery, row_.slot, origin, boss_sky);
        };

        // A pattern is only a few periods wide. Drawn from the nearest one, its ends stay out of sight.
        const rt::camera& view = world().camera();
        const rt::vec2 middle = view.position + view.size * 0.5;
        rt::vec2 origin = position() + loop_drift_.value_or(rt::vec2{});
        origin.x = repeat_after(middle.x, origin.x, parallax_period);
        if (loop_drift_) {
            // The highway's rows are stacked, so there the sky repeats downward too.
            origin.y = repeat_after(middle.y - cloud_layout_height / 2, origin.y, cloud_layout_height);
            draw_at(origin - rt::vec2{0, cloud_layout_height});
        }
        draw_at(origin);
    }

    layer_row row_;
    rt::vec2 room_offset_;
    std::optional<rt::vec2> loop_drift_; ///< Of the picture alone.
};

} // namespace

void parallax_layer::on_end_step() {
    const pc_all_nilo* player = player_of(world());
    if (!player) return;
    const rt::vec2 half_view{common().limit_width / 2, common().limit_height / 2};
    const rt::room& room = world().room();
    pan_to({held_between(player->x, half_view.x, room.width() - half_view.x),
            held_between(player->y, half_view.y + top_slack, room.height() - half_view.y)});
}

void add_parallax_layers(rt::world& world) {
    const room_cell cell = cell_of_room(world.room().name());
    for_each_layer([&](std::string_view zone, const layer_row& row) {
        if (zone == cell.zone) world.create<patterned_layer>({}, 0, row).line_up(cell);
    });
}

void register_parallax(rt::registry& kinds) {
    for_each_layer([&](std::string_view, const layer_row& row) {
        kinds.add(row.scenery.layers[row.slot], [row] { return std::make_unique<patterned_layer>(row); });
    });
    for (const dream_row& dream : dreams)
        if (dream.scenery && dream.scenery->register_props) dream.scenery->register_props(kinds);
}

} // namespace nilo
