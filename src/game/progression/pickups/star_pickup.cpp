/*
 * Gives the star pickup its worth, its look and its sound. The texts of its card are made once on
 * creation, while the amounts are worked out again from the common record and the equipment when
 * the star takes effect. Falling, bouncing and the trail come from `thrown_pickup`.
 */
#include "game/progression/pickups/star_pickup.h"

#include "game/progression/pickups/refill.h"
#include "game/thoughts/spells.h"
#include "ids/art_interface.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr throw_style star_throw{{-8, 7, -8, 7}, rt::rgb(0x8080FF), rt::rgb(0x000099)};
constexpr double base_mana = 5;
/// A shower of stars would be deafening if each had its own chime.
constexpr int frames_between_chimes = 2;

// Rounds down but shows at least 1: 7.9 becomes "7" and 0.4 becomes "1". The amount that is
// granted keeps its fraction.
std::string card_number(double amount) {
    return rt::to_text(std::max(1.0, std::floor(amount)));
}

} // namespace

star_pickup::star_pickup(const pickup_row& row) : thrown_pickup(row, star_throw) {}

double star_pickup::stars() const {
    return common().base_starvalue + equipment().bonus_starvalue;
}

double star_pickup::mana() const {
    return base_mana + equipment().bonus_starmp;
}

void star_pickup::on_create() {
    thrown_pickup::on_create();
    stars_text_ = card_number(stars());
    mana_text_ = card_number(mana());
}

void star_pickup::on_draw(rt::canvas& target) {
    // The trail is drawn first so that the star covers its near end.
    draw_trail(target);
    thrown_pickup::on_draw(target);
}

void star_pickup::take_effect(pc_all_nilo& /*player*/) {
    common().star_collected += 1;
    stats().player_stars += stars();
    mana_bar.restore(stats(), mana());
    orbit_collected_star(game());
    chime();
}

void star_pickup::chime() const {
    // One chime that has played for 0 or 1 frames is enough to keep this star silent; older ones
    // may overlap with the new chime.
    for (const rt::voice& each : world().sound().voices()) {
        const bool chiming = each.id != rt::voice_id::none && each.sound == snd::se_all_experience;
        if (chiming && each.frames_played < frames_between_chimes) return;
    }
    play_sound(snd::se_all_experience);
}

void star_pickup::draw_card(rt::canvas& target) const {
    draw_card_row(target, {x, y - card_row_height}, spr::ui_gui_player_stars, stars_text_, card.opacity());
    draw_card_row(target, position(), spr::ui_gui_player_mana, mana_text_, card.opacity());
}

} // namespace nilo
