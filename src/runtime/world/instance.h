#pragma once

#include "runtime/collisions/hit_shape.h"
#include "runtime/drawing/colour.h"
#include "runtime/files/ids.h"
#include "runtime/world/instance_id.h"
#include "runtime/world/kind.h"
#include "runtime/world/path.h"
#include "runtime/world/timers.h"

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class canvas;
class instance;
class particle_system;
class properties;
class world;
struct sprite_asset;

/// Views an instance as the class that its kind stands for.
template <class T>
T* instance_cast(instance* any) {
    assert(!any || dynamic_cast<T*>(any));
    return static_cast<T*>(any);
}

/// The handlers of a frame that do nothing unless a class gives them something to do. Each phase of them
/// calls only the instances that have not shown that theirs does nothing.
enum class quiet_handler : std::uint8_t {
    input,
    begin_step,
    step,
    end_step,
    draw_begin,
    draw_end,
    post_draw,
    overlay_begin,
    overlay,
    overlay_end,
};
inline constexpr std::size_t quiet_handlers = 10;

/// Anything that lives in a room. The world calls its handlers, which are listed in the order of a frame.
///
/// Constructors only take what the creator hands over; position, id and world are there from `on_create` on.
class instance {
    // Every phase looks at every instance, most of them only to call a handler that does nothing, so what
    // each look needs shares the first bytes of the object with the table of handlers.
    enum class life : std::uint8_t { living, dying, gone };
    life life_ = life::living;
    std::uint16_t resting_ = 0; ///< A bit for each quiet handler that turned out to be the default.
    mutable sprite_id looked_up_;
    rt::world* world_ = nullptr;
    mutable const sprite_asset* found_ = nullptr;

public:
    static constexpr rt::kind class_kind{"instance"};

    virtual ~instance();
    instance(const instance&) = delete;
    instance& operator=(const instance&) = delete;

    bool visible = true;     ///< No drawing handler runs while it is false.
    bool persistent = false; ///< Set when the room ends, the instance goes on to the next one.
    double x = 0;
    double y = 0;
    int depth = 0; ///< Greater is further back.
    sprite_id sprite;
    sprite_id mask;         ///< Gives the hit shape; none leaves that to `sprite`.
    double image_index = 0; ///< The frame. It advances and wraps by itself.
    double image_speed = 1; ///< Times the sprite's own speed.
    vec2 scale{1, 1};
    double angle = 0;
    colour tint = white;
    double alpha = 1;
    timer_bank timers;

    instance_id id() const { return id_; }
    rt::world& world() const { return *world_; }
    const rt::kind& kind() const { return *kind_; }
    bool is(const rt::kind& family) const { return kind_->is(family); }
    /// Null unless it is a `T`.
    template <class T>
    T* as() {
        return is(T::class_kind) ? instance_cast<T>(this) : nullptr;
    }

    bool alive() const { return life_ != life::gone; }
    /// Runs the destroy and clean-up handlers. The object stays readable until the phase ends.
    void destroy();
    /// Like `destroy`, without the destroy handler.
    void remove();

    vec2 position() const { return {x, y}; }
    void move_to(vec2 place) {
        x = place.x;
        y = place.y;
    }

    /// Shows a sprite from its first frame.
    void play(sprite_id animation) {
        sprite = animation;
        image_index = 0;
    }
    /// The frames of the sprite; 0 without one.
    int frame_count() const;
    /// The sprite's width and height as drawn; never negative.
    vec2 drawn_size() const;
    /// Draws the sprite with the instance's frame, place, scale, angle, tint and alpha.
    void draw_self(canvas& target) const;

    /// From now on the instance is moved along `route` after each step, at `speed`, from the share `from` of
    /// its length, until it stops at an end. Following from the middle of a path taken
    /// `path_origin::follower` leaves the instance where it stands.
    void follow(path route, double speed, path_origin origin, double from = 0);
    void stop_path() { journey_.reset(); }
    bool on_path() const { return journey_ != nullptr; }
    /// The share of the followed path's length behind the instance; 0 off a path.
    double path_position() const { return journey_ ? journey_->position : 0; }
    /// Puts the instance at that share of the followed path's length, held to 0..1.
    void set_path_position(double share);

    /// Where it stands, read from its own fields rather than passed in a pair of registers.
    hit_shape shape() const;
    hit_shape shape_at(vec2 place) const;
    bool touches(const instance& other) const { return shape().overlaps(other.shape()); }
    /// Between the upright bounds of the two hit shapes.
    double gap_to(const instance& other) const { return gap(shape().bounds(), other.shape().bounds()); }

protected:
    /// Takes its kind from the `class_kind` of the class that is created.
    instance();
    /// For a class that serves several kinds.
    explicit instance(const rt::kind& own_kind);

    /// Has `handler(T&)` called in the collision phase of every frame for each member of `family` that this
    /// instance overlaps. A second handler for the same family replaces the first.
    template <class T, class Handler>
    void collide_with(const rt::kind& family, Handler handler) {
        set_collision_handler(family, [handler](instance& other) { handler(*instance_cast<T>(&other)); });
    }
    template <class T, class Handler>
    void collide_with(Handler handler) {
        collide_with<T>(T::class_kind, handler);
    }

    /// The system is updated and drawn by the world, and lives and travels with this instance.
    particle_system& add_particle_system(int at_depth);

    virtual void on_create() {}
    /// Follows `on_create` for an instance that a map places.
    virtual void on_placed(const properties& /*given*/) {}
    virtual void on_room_start() {}

    /// A pad was plugged in or pulled out.
    virtual void on_pads_changed() {}
    virtual void on_animation_end() {}

    // The quiet handlers are private: those that a class leaves alone note that they do nothing, and the
    // world calls them no more, which an override that called them would defeat.
private:
    /// The opening of the begin-step, for whatever turns the devices into something that others read.
    virtual void on_input() { rest(quiet_handler::input); }
    virtual void on_begin_step() { rest(quiet_handler::begin_step); }

protected:
    virtual void on_timer(int /*slot*/) {}

private:
    virtual void on_step() { rest(quiet_handler::step); }

protected:
    virtual void on_path_end() {}
    /// Every frame in which the hit shape lies wholly outside the room.
    virtual void on_outside_room() {}

private:
    virtual void on_end_step() { rest(quiet_handler::end_step); }

    // Into the game image, in room coordinates.
    virtual void on_draw_begin(canvas& /*target*/) { rest(quiet_handler::draw_begin); }

protected:
    virtual void on_draw(canvas& target) { draw_self(target); }

private:
    virtual void on_draw_end(canvas& /*target*/) { rest(quiet_handler::draw_end); }
    // Into the window, in its pixels.
    virtual void on_post_draw(canvas& /*target*/) { rest(quiet_handler::post_draw); }
    virtual void on_overlay_begin(canvas& /*target*/) { rest(quiet_handler::overlay_begin); }
    virtual void on_overlay(canvas& /*target*/) { rest(quiet_handler::overlay); }
    virtual void on_overlay_end(canvas& /*target*/) { rest(quiet_handler::overlay_end); }

protected:
    virtual void on_room_end() {}
    /// Only on `destroy`; not when the instance ends with its room.
    virtual void on_destroy() {}
    /// On every removal.
    virtual void on_clean_up() {}

private:
    static constexpr std::uint16_t bit_of(quiet_handler handler) {
        return static_cast<std::uint16_t>(1U << static_cast<unsigned>(handler));
    }
    void rest(quiet_handler handler) { resting_ |= bit_of(handler); }
    bool rests_in(quiet_handler handler) const { return (resting_ & bit_of(handler)) != 0; }

    friend class collision_phase;
    friend class drawing_phases;
    friend class population;
    friend class world;

    struct collision_handler {
        const rt::kind* family;
        std::function<void(instance&)> run;
    };

    void set_collision_handler(const rt::kind& family, std::function<void(instance&)> run);
    /// Of the mask, or of the sprite without one; empty without either.
    rect mask_area() const;
    /// The last sprite asked for is kept, as every phase asks for the same one again.
    const sprite_asset* look_up(sprite_id wanted) const {
        if (wanted != looked_up_) {
            looked_up_ = wanted;
            found_ = find_asset(wanted);
        }
        return found_;
    }
    const sprite_asset* find_asset(sprite_id wanted) const;
    void animate();
    void travel();
    void check_outside();

    const rt::kind* kind_ = nullptr;
    instance_id id_ = instance_id::none;
    std::uint64_t birth_ = 0; ///< Its place in the order of creation.
    std::vector<collision_handler> collision_handlers_;
    std::vector<std::unique_ptr<particle_system>> particle_systems_;
    std::unique_ptr<path_journey> journey_;
};

} // namespace rt
