#include "game/core/room_grid.h"
#include "game/placing/neighbours.h"
#include "level.h"
#include "runtime/drawing/canvas.h"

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

    void expect_unseen_crossing(const rt::room_asset& from, rt::vec2 edge, rt::vec2 heading) {
        room(room_named(from.name), edge);
        const std::vector<piece> before = scenery_seen_from(edge);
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

TEST_F(seams, no_gate_of_any_map_makes_the_scenery_jump) {
    struct crossing {
        std::string_view gate;
        rt::vec2 edge, heading;
    };
    constexpr std::array crossings{crossing{"ao_all_rightgate_perfect", {room_core.right, 700}, eastward},
                                   crossing{"ao_all_leftgate_perfect", {room_core.left, 700}, westward},
                                   crossing{"ao_all_upgate_perfect", {1200, room_core.top}, northward},
                                   crossing{"ao_all_downgate_perfect", {1200, room_core.bottom}, southward}};
    // Else the first room of a dream would take the dreamer to its entry.
    common().room_checkpoint = empty_room;
    common().player_paused = common().enemy_paused = true;
    player().timers.arm(pc_all_nilo::invulnerable_timer, 100'000);

    for (const rt::room_asset& each : assets().all().rooms)
        for (const crossing& way : crossings)
            if (std::ranges::count(each.placements, way.gate, &rt::placement::kind) > 0 &&
                layers_line_up(each.name, way.heading))
                expect_unseen_crossing(each, way.edge, way.heading);
    EXPECT_GT(pieces_compared, 0U);
}

} // namespace
} // namespace nilo
