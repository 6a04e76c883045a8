#pragma once

#include "support/playing.h"

namespace nilo {

/// The real game, with two empty rooms that a test furnishes as a map would.
class level : public playing {
public:
    static constexpr rt::room_id other_room = rm::bof_a_00_00;
    static constexpr double standing_y = floor_y - 46;

    /// What stands in the room from its next entry on.
    std::vector<rt::placement>& placements(rt::room_id in_room = empty_room) {
        // The driver owns this copy of the assets.
        return const_cast<rt::room_asset*>(assets().find(in_room))->placements;
    }
    void place(rt::placement thing, rt::room_id in_room = empty_room) {
        placements(in_room).push_back(std::move(thing));
    }
    static rt::property leads_to(rt::room_id target) { return {"target_rm", std::to_string(target.number)}; }

    int count(std::string_view class_name) { return world().count(kind_named(class_name)); }
    bool solid_at(rt::vec2 point) { return world().room().tiles.at(point) == rt::tile_layer::solid; }

    void pause_and_resume() {
        const rt::room_id played_in = world().room().id();
        press(button::start);
        frames_until([&] { return in(rm::gui_m_00_00); });
        frames(45);
        press(button::start);
        frames_until([&] { return in(played_in); });
    }
};

} // namespace nilo
