#include "game/core/room_grid.h"
#include "game/mounts/rider_state.h"
#include "game/placing/neighbours.h"
#include "level.h"
#include "runtime/drawing/canvas.h"

#include <functional>
#include <span>

namespace nilo {
namespace {

/// A piece of a picture, placed from the view's corner.
struct piece {
    int page = 0;
    rt::vec2 texel;
    rt::vec2 at;

    /// Each layer rounds its own position.
    bool matches(const piece& other) const {
        return page == other.page && texel == other.texel && std::abs(at.x - other.at.x) <= 1 &&
               std::abs(at.y - other.at.y) <= 1;
    }
};

class seams : public level {
public:
    std::size_t pieces_compared = 0;

    /// Gates that he crosses then take him nowhere else, and nothing hurts or moves him.
    void keep_the_dreamer_still() {
        // Else the first room of a dream would take the dreamer to its entry.
        common().room_checkpoint = empty_room;
        common().player_paused = common().enemy_paused = true;
        player().timers.arm(pc_all_nilo::invulnerable_timer, 100'000);
    }

    /// The terrain, scenery and parallax layers that show with the dreamer at `at`.
    std::vector<piece> scenery_seen_from(rt::vec2 at) {
        for (rt::instance& each : world().all<rt::instance>(actor::class_kind)) each.visible = false;
        for (rt::instance& each : world().all<rt::instance>(kind_named("parallax_layer")))
            each.visible = true;
        player().move_to(at);
        frames();

        const rt::draw_list& drawn = world().canvas().list();
        const rt::vec2 size = world().camera().size;
        const rt::rect inside{2, 2, size.x - 2, size.y - 2};
        std::vector<piece> seen;
        for (const rt::pass& pass : drawn.passes) {
            if (pass.target != rt::layer::game_image) continue;
            for (const rt::batch& batch :
                 std::span(drawn.batches).subspan(pass.first_batch, pass.batch_count))
                for (int quad = batch.first_quad; quad < batch.first_quad + batch.quad_count; ++quad) {
                    const rt::vertex& first = drawn.vertices[4 * quad];
                    const rt::vertex& opposite = drawn.vertices[4 * quad + 2];
                    const rt::rect area{first.x, first.y, opposite.x, opposite.y};
                    const bool backdrop = area.width() >= room_cell_size.x;
                    if (area.overlaps(inside) && !backdrop)
                        seen.push_back({batch.texture.index, {first.u, first.v}, {first.x, first.y}});
                }
        }
        return seen;
    }

    /// `meanwhile` runs after the dreamer has looked round, before he crosses.
    void expect_unseen_crossing(const rt::room_asset& from, rt::vec2 edge, rt::vec2 heading,
                                const std::function<void()>& meanwhile = {}) {
        room(room_named(from.name), edge);
        const std::vector<piece> before = scenery_seen_from(edge);
        if (meanwhile) meanwhile();
        player().move_to(edge + heading);
        frames();
        ASSERT_NE(player().position(), edge + heading) << from.name;
        const std::vector<piece> after = scenery_seen_from(player().position() - heading);

        const auto lost = std::ranges::count_if(before, [&](const piece& each) {
            return std::ranges::none_of(after, [&](const piece& other) { return each.matches(other); });
        });
        pieces_compared += before.size();
        EXPECT_EQ(lost, 0) << from.name << " at " << edge.x << ", " << edge.y;
    }
};

// The cat's dream's layers keep their height in the view, with one fixed offset in the room entered by the
// long drop, so at its gates up and down the far trees do shift. Sideways they line up as everywhere else.
bool layers_line_up(std::string_view room, rt::vec2 heading) {
    return heading.y == 0 || !room.starts_with("rm_psy_");
}

struct crossing {
    std::string_view gate;
    rt::vec2 edge, heading;
};
constexpr crossing eastern_crossing{"ao_all_rightgate_perfect", {room_core.right, 700}, eastward};

TEST_F(seams, no_gate_of_any_map_makes_the_scenery_jump) {
    constexpr std::array crossings{eastern_crossing,
                                   crossing{"ao_all_leftgate_perfect", {room_core.left, 700}, westward},
                                   crossing{"ao_all_upgate_perfect", {1200, room_core.top}, northward},
                                   crossing{"ao_all_downgate_perfect", {1200, room_core.bottom}, southward}};
    keep_the_dreamer_still();

    for (const rt::room_asset& each : assets().all().rooms)
        for (const crossing& way : crossings)
            if (std::ranges::count(each.placements, way.gate, &rt::placement::kind) > 0 &&
                layers_line_up(each.name, way.heading))
                expect_unseen_crossing(each, way.edge, way.heading);
    EXPECT_GT(pieces_compared, 0U);
}

// The highway's sky lines up by the gates crossed so far, in whichever form he crossed them.
TEST_F(seams, the_highways_sky_stays_put_at_its_gates_after_the_dreamer_mounts_or_gets_off) {
    keep_the_dreamer_still();
    const auto& rooms = assets().all().rooms;
    const auto highway = std::ranges::find_if(rooms, [this](const rt::room_asset& each) {
        return on_highway(room_named(each.name)) &&
               std::ranges::count(each.placements, eastern_crossing.gate, &rt::placement::kind) > 0;
    });
    ASSERT_NE(highway, rooms.end());
    const auto crossing_east = [&](const std::function<void()>& meanwhile = {}) {
        expect_unseen_crossing(*highway, eastern_crossing.edge, eastern_crossing.heading, meanwhile);
    };
    crossing_east();
    for (const std::string_view next_form : {"pc_all_transformation_cloud", "pc_all_player_instance"}) {
        SCOPED_TRACE(next_form);
        crossing_east([&] {
            pc_all_nilo& old = player();
            take_over(old, kind_named(next_form), old.position());
            old.remove();
            frames();
        });
    }
}

} // namespace
} // namespace nilo
