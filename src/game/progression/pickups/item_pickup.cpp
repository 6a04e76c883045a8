/*
 * Rolls a random item on creation, then bobs under a widening beam until the dreamer takes it or
 * it fades. The parent drives flight and collection through the step timer, while the bobbing and
 * the beam's growth run on timers of their own. On arrival the item is stored and saved, and its
 * panel rises on the spot; the beam closes after the rise.
 */
#include "game/progression/pickups/item_pickup.h"

#include "game/player/player.h"
#include "game/presentation/floating_text.h"
#include "game/progression/equipment.h"
#include "game/progression/item_kinds.h"
#include "game/progression/item_roll.h"
#include "game/progression/rewards.h"
#include "ids/sounds.h"

namespace nilo {
namespace {

constexpr int frames_per_beam_pixel = 2;
constexpr double panel_fade = 0.01;

/// The more lines a panel has, the longer it stays; a unit lasts 100 frames.
double reading_time(item_kind kind, int tier) {
    // A concept item of tier 1 gives 3 * (1 + 1) = 6 units, or 600 frames; one without a concept
    // at tier 4 gives 3 * 3 = 9.
    constexpr double per_two_lines = 3;
    const int pairs_of_modifiers = std::max(tier - 1, 1);
    const int pairs_of_styles = concept_of(kind) ? 1 : 0;
    return per_two_lines * (pairs_of_modifiers + pairs_of_styles);
}

} // namespace

void item_pickup::on_create() {
    ao_pickup_parent::on_create();
    timers.arm(bob_timer, bobbing::frames_per_step);
    timers.arm(beam_timer, 1);
    // The timers are armed first because homing stops them; armed afterwards, they would go on
    // through the flight.
    if (gift_ || out_of_reach()) start_homing();
    // Comes after the parent's setup, which assigns the row's empty sprite, so that the rolled
    // picture stays.
    roll();
}

void item_pickup::roll() {
    const int tier = gift_ ? 1 : roll_tier(stats().player_maxspell, random());
    item_ = roll_item(kind_, tier, data(), random());
    panel_ = item_card::of(kind_, item_, stats());
    card = {.y_alpha = reading_time(kind_, tier), .fade = panel_fade};
    sprite = look_of(kind_, stats()).pickup;
    image_index = tier;
    image_speed = 0;
}

void item_pickup::start_homing() {
    take_off();
    timers.stop(beam_timer);
}

void item_pickup::take_off() {
    ao_pickup_parent::take_off();
    timers.stop(bob_timer);
}

void item_pickup::on_timer(int fired) {
    switch (fired) {
    case bob_timer:
        bob_.step(y, y_origin);
        timers.arm(bob_timer, bobbing::frames_per_step);
        break;
    case beam_timer:
        // Once the item is collected the timer is not armed again, or it would widen the beam that
        // step_card is closing.
        if (collected || beam_.full()) break;
        beam_.widen(1);
        timers.arm(beam_timer, frames_per_beam_pixel);
        break;
    default: ao_pickup_parent::on_timer(fired);
    }
}

bool item_pickup::can_take_effect() const {
    return !data().items.equipment[kind_].full();
}

void item_pickup::take_effect(pc_all_nilo& player) {
    const bool first = store_item(data(), kind_, item_) == stored_as::equipped;
    const bool new_concept = first && concept_of(kind_);
    play_sound(new_concept ? snd::se_all_newitem : snd::se_all_rankup);
    if (new_concept) announce_concept(player);
    saves().save_items();
    if (first) mods_equipment(game());
}

void item_pickup::announce_concept(pc_all_nilo& player) const {
    player.charge.discharge(game());
    announce_over(player, "New Concept: Idea of " + std::string(row_of(kind_).plain.name) + "!");
}

/// The panel is there to be read, so it stays behind where other cards follow the dreamer.
void item_pickup::step_card(const pc_all_nilo& /*player*/) {
    const bool rising = card.rising();
    card.advance(*this);
    if (rising)
        y -= card.run_speed;
    else
        beam_.narrow();
}

void item_pickup::step_fade() {
    // A full beam of 75 closes in 100 frames at 0.75, just about when the picture's alpha runs out
    // at 0.01 a frame.
    beam_.narrow(light_beam::fading);
    ao_pickup_parent::step_fade();
}

void item_pickup::on_draw(rt::canvas& target) {
    beam_.draw(target, common(), x, tier_colour(item_.item_qualitytier));
    ao_pickup_parent::on_draw(target);
}

void item_pickup::draw_card(rt::canvas& target) const {
    panel_.draw_found(target, position(), card.opacity());
}

} // namespace nilo
