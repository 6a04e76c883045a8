/*
 * Draws ornaments whose looks follow from a stored hue or from the local time. Balloons and
 * streamers get their hue through dye when the room starts, and it is kept in the common record
 * under a key for the spot. The clock keeps no state and reads the time at each drawing.
 */
#include "game/placing/spawning.h"
#include "game/scenery/scenery.h"
#include "ids/art_air_scenery.h"
#include "runtime/drawing/canvas.h"
#include "runtime/host.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

/// Gives an ornament the bright colour of its spot, which the first visit picks. Returns the hue.
int dye(actor& ornament) {
    constexpr int full = 255;
    spawn_map& kept = ornament.common().map_pickups;
    const std::string spawn_key = spawn_key_at(ornament);
    // Drawn just once per key, so a spot keeps its colour on later visits. start_round_afresh
    // empties this map, after which a new hue is drawn.
    if (!kept.value(spawn_key)) kept.set_value(spawn_key, ornament.random().integer(0, full));

    const int hue = *kept.value(spawn_key);
    ornament.tint = rt::hsv(hue, full, full);
    return hue;
}

/// Its hue also decides how high it floats and how it sways, so that a bunch looks like one.
class ao_air_balloon final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_air_balloon"};

    ao_air_balloon() { sprite = spr::ao_air_balloon; }

private:
    static constexpr double string_length = 10;
    static constexpr double shortest_string = 4;
    static constexpr double string_per_hue = 0.02;
    static constexpr int sway_steps = 48;
    static constexpr double steps_per_frame = 6;

    void on_room_start() override {
        const int hue = dye(*this);
        // Balloons that start in the same frame differ in phase by their hue alone. At frame 100
        // with hue 100 this is (4 + 4) / 6, about 1.33.
        image_index = (common().gameplay_frame % sway_steps + hue % sway_steps) / steps_per_frame;
        // Hue 0 gives a scale of 4 and hue 255 one of 9.1, so strings are 40 to 91 long.
        string_yscale_ = shortest_string + string_per_hue * hue;
    }

    void on_draw(rt::canvas& target) override {
        // The upper end of the string, where the balloon sits; the actor's own position is the
        // lower end.
        const rt::vec2 knot{x, y - string_length * string_yscale_};
        target.sprite(spr::ao_air_string, image_index, knot, {.scale = {1, string_yscale_}});
        target.sprite(sprite, image_index, knot, {.tint = tint});
    }

    double string_yscale_ = 1;
};

class ao_air_streamer final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_air_streamer"};

    ao_air_streamer() { sprite = spr::ao_air_streamer; }

private:
    static constexpr int highest_depth = 1750;

    // The constant is the depth at y 0, and each tile row further down adds 1.
    void on_create() override { depth = highest_depth + rt::round_to_int(y / rt::tile_layer::cell_size); }
    void on_room_start() override { dye(*this); }
};

/// Tells the waking world's time.
class ao_air_dojoclock final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_air_dojoclock"};

    ao_air_dojoclock() { sprite = spr::ao_air_dojoclock; }

private:
    static constexpr int wall_depth = 1700;
    // A full turn of 360 degrees over 60 minutes, and below over 12 hours; negative angles turn
    // clockwise.
    static constexpr double minute_angle = -6;
    static constexpr double hour_angle = -30;
    static constexpr double minutes_per_hour = 60;

    void on_create() override { depth = wall_depth; }

    void on_draw(rt::canvas& target) override {
        const rt::time_of_day now = world().host().local_time();
        const rt::vec2 pivot{x, y + 1};
        draw_self(target);
        target.sprite(spr::ao_air_dojo_minutes, 0, pivot, {.angle = minute_angle * now.minute});
        // The minutes move the hour hand on between hours: 3:30 gives -30 * 3.5 = -105 degrees.
        // 15:30 gives -465, which is the same direction, so a 24-hour value needs no wrapping.
        target.sprite(spr::ao_air_dojo_hours, 0, pivot,
                      {.angle = hour_angle * (now.hour + now.minute / minutes_per_hour)});
    }
};

} // namespace

void register_fairground(rt::registry& kinds) {
    kinds.add<ao_air_balloon, ao_air_streamer, ao_air_dojoclock>();
}

} // namespace nilo
