#pragma once

#include "game/attacks/attack.h"
#include "game/player/stage.h"
#include "game/rules/thought_rules.h"

#include <utility>

namespace nilo::testing {

/// A stage on which the dreamer wields a concept.
class arena : public stage {
protected:
    arena() { worn().reset_bonuses(); }

    equipment_record& worn() { return data().equipment; }
    concepts_record& concepts() { return data().concepts; }
    common_record& common() { return data().common; }
    attack* first(std::string_view kind) { return rt::instance_cast<attack>(driver::first(kind)); }

    void wield(concept_kind family, int level) {
        concepts().level[family] = level;
        concepts().activate(family);
    }
    void press_with_charge(double charge) {
        common().charge_counter = charge;
        press(button::x);
    }
    /// Counts the frames in which the target loses health.
    int hits_on(post& target, int duration) {
        int hits = 0;
        for (; duration > 0; --duration, frames())
            hits += std::exchange(target.hp_current, 1000) < 1000 ? 1 : 0;
        return hits;
    }
    /// Lets every projectile cast its echo.
    void eclipse_always() {
        data().equipment.concept_eclipsechance = 100;
        data().thoughts.buff[thought::eclipse] = 110;
        player().buff_duration[thought::eclipse] = 100000;
    }
};

} // namespace nilo::testing
