#include "game/world/parallax.h"

#include "game/core/room_grid.h"
#include "game/placing/neighbours.h"
#include "game/player/player.h"
#include "game/world/dreams.h"
#include "game/world/parallax_patterns.h"
#include "ids/art_air_scenery.h"
#include "ids/art_backdrops.h"
#include "ids/rooms.h"
#include "runtime/canvas.h"
#include "runtime/numbers.h"
#include "runtime/properties.h"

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

class parallax_layer : public actor {
public:
    static constexpr const rt::kind& class_kind = parallax_family;

protected:
    using actor::actor;

    /// Takes its place for a view that is centred on `focus`.
    virtual void pan_to(rt::vec2 focus) = 0;

private:
    static constexpr double top_slack = 20;

    void on_end_step() override {
        const pc_all_nilo* player = player_of(world());
        if (!player) return;
        const rt::vec2 half_view{common().limit_width / 2, common().limit_height / 2};
        const rt::room& room = world().room();
        pan_to({held_between(player->x, half_view.x, room.width() - half_view.x),
                held_between(player->y, half_view.y + top_slack, room.height() - half_view.y)});
    }
};

struct slot_row {
    int depth;
    rt::vec2 pan_rate;
    double descent_offset; ///< In the one room that is entered by a long drop.
};
constexpr by_enum<parallax_slot, slot_row> slots{
    {{{1900, {0.2, 0.08}, 767}, {2000, {0.4, 0.16}, 700}, {2100, {0.6, 0.24}, 632}}}};
constexpr rt::room_id descent_room = rm::psy_n_08_01;

struct layer_row {
    const parallax_scenery& scenery;
    parallax_slot slot;
};
constexpr const rt::kind* family = &parallax_layer::class_kind;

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
        if (world().room().id() == descent_room) room_offset_.y = slot().descent_offset;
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

/// A column of sections that stands where it was placed when the dreamer is level with it.
class ao_air_parallaxtower_small final : public parallax_layer {
public:
    static constexpr rt::kind class_kind{"ao_air_parallaxtower_small", family};

private:
    static constexpr int tower_depth = 1950;
    static constexpr rt::vec2 pan_rate{0.3, 0.12};
    static constexpr double section_height = 23;
    static constexpr int sunken_sections = 2;

    void on_create() override {
        depth = tower_depth;
        sprite = spr::ao_air_parallaxtower_small;
        origin_ = position();
    }

    void on_placed(const rt::properties& given) override {
        tile_height_ = given.integer("tile_height", tile_height_);
    }

    void pan_to(rt::vec2 focus) override {
        const rt::vec2 away = focus - origin_;
        move_to(origin_ + rt::vec2{std::floor(pan_rate.x * away.x), std::floor(pan_rate.y * away.y)});
    }

    void on_draw(rt::canvas& target) override {
        for (int section = -sunken_sections; section < tile_height_; ++section)
            target.sprite(spr::ao_air_parallaxtower_smalltile, 0, {x, y - section_height * section});
        target.sprite(sprite, 0, {x, y - section_height * tile_height_});
    }

    rt::vec2 origin_;
    int tile_height_ = 60;
};

} // namespace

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
    kinds.add<ao_air_parallaxtower_small>();
}

} // namespace nilo
