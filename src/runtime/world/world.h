#pragma once

#include "runtime/input.h"
#include "runtime/random.h"
#include "runtime/sound.h"
#include "runtime/world/camera.h"
#include "runtime/world/instance.h"
#include "runtime/world/population.h"
#include "runtime/world/room.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace rt {

class canvas;
class collision_phase;
class drawing_phases;
class host;
class registry;

/// The game that a world runs for.
class world_owner {
public:
    virtual ~world_owner() = default;
    /// The room's own code: runs after its instances are placed and before the room-start handlers.
    virtual void set_up_room(room_id entered) = 0;
};

/// One running game's rooms and instances, and the frame that drives them.
class world {
public:
    /// All four must outlive the world.
    world(const catalogue& assets, const registry& kinds, rt::host& machine, world_owner& owner,
          std::uint64_t seed);
    /// Runs no handlers.
    ~world();
    world(const world&) = delete;
    world& operator=(const world&) = delete;

    /// Runs one frame. One in which the room changes draws nothing, and the canvas keeps the last picture.
    void step(const input_snapshot& devices);
    /// The number of frames begun.
    std::int64_t frame() const { return frame_; }

    const catalogue& assets() const { return assets_; }
    const registry& kinds() const { return kinds_; }
    rt::host& host() const { return host_; }
    world_owner& owner() const { return owner_; }
    const input_snapshot& input() const { return input_; }
    random_source& random() { return random_; }
    mixer& sound() { return sound_; }
    rt::camera& camera() { return camera_; }
    /// Outside the drawing handlers it serves only to measure.
    rt::canvas& canvas() const { return *canvas_; }

    rt::room& room() { return room_; }
    const rt::room& room() const { return room_; }
    /// Takes effect when the current phase ends (between frames: when the next begins), and ends the frame.
    /// The last request holds. A number that names no room is ignored.
    void go_to(room_id wanted);
    /// Between frames: carries out the change that is pending, without running a frame.
    void change_room_now() { finish_phase(); }
    bool room_change_pending() const { return next_room_.has_value(); }

    /// Constructs a `T` from `arguments` and runs its create handler, which may already have destroyed it.
    template <class T, class... Arguments>
    T& create(vec2 at, int depth, Arguments&&... arguments) {
        auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& created = *made;
        admit(std::move(made), T::class_kind, fresh_id(), at, depth);
        return created;
    }
    /// Creates through the registry; null for a kind or name that it cannot make.
    instance* create(const kind& wanted, vec2 at, int depth);
    instance* create(std::string_view name, vec2 at, int depth);

    // Queries cover a family: a kind and its descendants. All its members must be of class `T`.

    /// Null when the instance is gone, or waits in a frozen room.
    template <class T = instance>
    T* find(instance_id id) const {
        return dynamic_cast<T*>(population_.find(id));
    }
    template <class T = instance>
    instance_range<T> all(const kind& family = T::class_kind) const {
        return instance_range<T>(population_.members_of(family).members);
    }
    template <class T = instance>
    int count(const kind& family = T::class_kind) const {
        return population_.members_of(family).living;
    }
    /// The oldest member, or null.
    template <class T = instance>
    T* first(const kind& family = T::class_kind) const {
        for (T& each : all<T>(family)) return &each;
        return nullptr;
    }
    /// By origin, the oldest among equals; or null.
    template <class T = instance>
    T* nearest(vec2 to, const kind& family = T::class_kind) const {
        return instance_cast<T>(nearest_of(family, to));
    }
    /// The oldest member whose hit shape holds the point, or null.
    template <class T = instance>
    T* at_point(vec2 point, const kind& family = T::class_kind) const {
        for (T& each : all<T>(family))
            if (each.shape().contains(point)) return &each;
        return nullptr;
    }
    /// The oldest member but `except` that overlaps the shape, or null.
    template <class T = instance>
    T* overlapping(const hit_shape& area, const kind& family = T::class_kind,
                   const instance* except = nullptr) const {
        for (T& each : all<T>(family))
            if (&each != except && each.shape().overlaps(area)) return &each;
        return nullptr;
    }

private:
    friend class instance;

    struct frozen_room {
        rt::room place;
        population::owned_list instances;
    };

    instance_id fresh_id() { return instance_id{++last_id_}; }
    instance& admit(std::unique_ptr<instance> made, const kind& default_kind, instance_id id, vec2 at,
                    int depth, vec2 scale = {1, 1});
    instance* nearest_of(const kind& family, vec2 to) const;

    void for_everyone(void (instance::*handler)());
    /// Calls the handler of each that may do something in it.
    void for_acting(quiet_handler handler, void (instance::*call)());
    void notice_pads();
    void animate();
    void begin_step();
    void fire_timers();
    void main_step();
    void follow_paths();
    void notice_outside();
    void collide();
    void end_step();
    void draw();
    /// True if the room changed.
    bool finish_phase();

    void leave_room();
    void enter_room(room_id entered);
    bool thaw(room_id entered);
    void place_instances();
    void aim_camera();

    const catalogue& assets_;
    const registry& kinds_;
    rt::host& host_;
    world_owner& owner_;
    input_snapshot input_;
    std::array<bool, pad::slots> pads_connected_{};
    random_source random_;
    mixer sound_;
    rt::camera camera_;
    std::unique_ptr<rt::canvas> canvas_;
    std::unique_ptr<collision_phase> collisions_;
    std::unique_ptr<drawing_phases> drawing_;
    rt::room room_;
    std::optional<room_id> next_room_;
    std::int64_t frame_ = 0;
    std::uint64_t last_id_ = 0;
    std::uint64_t births_ = 0;
    // Last, so that instances go before the services that their members hold on to.
    std::vector<frozen_room> frozen_;
    population population_;
};

} // namespace rt
