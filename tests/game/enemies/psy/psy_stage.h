#pragma once

#include "game/enemies/placing.h"
#include "game/enemies/psy/psy_enemies.h"
#include "runtime/drawing/canvas.h"

#include <span>

namespace nilo::psy::testing {

class blow final : public attack {
public:
    static constexpr rt::kind class_kind{"psy_test_blow", &attack::class_kind};

    int credits = 0;

private:
    void on_kill_credit() override { ++credits; }
};

/// The cat's nightmare's creatures, placed around the dreamer.
class psy_stage : public nilo::testing::placing_stage {
protected:
    /// A blow that lies on the victim until it is destroyed, and counts its kills.
    blow& aim(const enemy& victim, double damage, bool knocks_back = false) {
        blow& made = world().create<blow>(victim.position(), attack_depth);
        made.sprite = spr::ao_all_crate;
        made.base_damage = damage;
        made.knockback = knocks_back;
        return made;
    }
    /// The pieces of pictures that `shown` adds to a frame of the room in which no other actor is drawn.
    int pieces_drawn_by(enemy& shown) {
        for (rt::instance& each : world().all<rt::instance>(actor::class_kind)) each.visible = false;
        const int bare = pieces_in_next_frame();
        shown.visible = true;
        return pieces_in_next_frame() - bare;
    }
    int pieces_in_next_frame() {
        frames(1);
        const rt::draw_list& drawn = world().canvas().list();
        int pieces = 0;
        for (const rt::pass& pass : drawn.passes)
            if (pass.target == rt::layer::game_image)
                for (const rt::batch& batch :
                     std::span(drawn.batches).subspan(pass.first_batch, pass.batch_count))
                    pieces += batch.quad_count;
        return pieces;
    }
};

} // namespace nilo::psy::testing
