/*
 * Runs the panel where stars are offered for attribute points, both drawing it and answering its
 * buttons. Opening resets the offer and the forecast, and each digit edit goes through the
 * star_offer arithmetic and works the forecast out again. Accepting on the digits leads to a short
 * menu of offer, confirm and cancel; accepting there returns to the digits, pays or closes. The
 * saved cost, deposit and stars change in pay alone, which copies the last forecast, so offer_ and
 * forecast_ must stay in step.
 */
#include "game/hub/star_exchange.h"

#include "game/hub/panel_text.h"
#include "game/progression/rewards.h"
#include "ids/art_bed_machines.h"
#include "ids/art_bed_panels.h"
#include "ids/fonts.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

constexpr auto handlers = std::to_array<machine_handler>(
    {{button::down, 0}, {button::up, 1}, {button::left, 3}, {button::right, 4}});

constexpr machine_row exchange{.sprite = spr::ao_bed_starexchange,
                               .reach = {-36, 39, -35, 34},
                               .close_timer = 2,
                               .handlers = handlers,
                               .panel = spr::fg_gui_starexchange_menu,
                               .panel_offset = 241,
                               .legend = {124, 497}};

constexpr int brightest_cursor = 120;
constexpr int cursor_pulse = 3;

constexpr rt::vec2 title_at{320, 178};
constexpr double left_edge = 236;
constexpr double right_edge = 500;
constexpr double price_y = 230;
constexpr double offer_y = 264;
constexpr double confirm_y = 298;
constexpr double cancel_y = 328;
constexpr rt::vec2 small_print_at{left_edge, 380};
constexpr double small_row = 19;

constexpr int group_size = 3;
constexpr double digit_pitch = 10;
constexpr double comma_width = 6;

/// The middle of a digit of the offer.
constexpr double digit_x(int place) {
    // Counts the commas to the right of this place: none for places 0 to 2, one for 3 to 5, two
    // for 6 to 8. Place 0 is centred at 495, and place 3 at 500 - 5 - 30 - 6 = 459.
    const int commas = place / group_size;
    return right_edge - digit_pitch / 2 - place * digit_pitch - commas * comma_width;
}

} // namespace

ao_bed_starexchange::ao_bed_starexchange() : machine(exchange) {}

void ao_bed_starexchange::on_open() {
    cursor_ = cursor::digits;
    place_ = offer_ = 0;
    forecast_ = {.temp_cost = stats().exchange_cost, .temp_deposit = stats().exchange_deposit};
}

// Left and right choose a digit, so they are refused once the cursor has moved off the digits.
bool ao_bed_starexchange::may_step(button direction) const {
    return cursor_ == cursor::digits || direction == button::up || direction == button::down;
}

void ao_bed_starexchange::step(button direction) {
    const bool upward = direction == button::up;
    if (direction == button::left || direction == button::right) {
        // Left goes to the next higher place. Right adds 8 modulo 9, which is one place lower
        // without going negative, so right from the units wraps to place 8.
        place_ = (place_ + (direction == button::left ? 1 : offer_digits - 1)) % offer_digits;
    } else if (cursor_ == cursor::digits) {
        return edit_digit(upward);
    } else {
        constexpr int lines = 3;
        // Counted from the offer line, so that up and down cycle through three lines and never
        // land on the digits. Up from the offer gives (0 + 2) % 3 = 2, which is cancel.
        const int line = index_of(cursor_) - index_of(cursor::offer);
        cursor_ = static_cast<cursor>(index_of(cursor::offer) + (line + (upward ? lines - 1 : 1)) % lines);
    }
    click(true);
}

void ao_bed_starexchange::edit_digit(bool upward) {
    const int limit = offer_limit(stats().player_stars);
    offer_ = upward ? raise_digit(offer_, place_, limit) : lower_digit(offer_, place_, limit);
    // Starts from the saved cost and deposit, not from the previous forecast, so that repeated
    // edits do not add up.
    forecast_ = forecast_trade(offer_, stats().exchange_cost, stats().exchange_deposit);
    // With less than one whole star the limit is 0, and the offer cannot leave 0.
    click(limit > 0);
}

void ao_bed_starexchange::on_accept() {
    switch (cursor_) {
    case cursor::digits:
        play_sound(snd::ms_gui_clickoff);
        cursor_ = cursor::offer;
        break;
    case cursor::offer:
        play_sound(snd::ms_gui_clickon);
        cursor_ = cursor::digits;
        break;
    case cursor::confirm:
        close();
        pay();
        break;
    case cursor::cancel:
        play_sound(snd::ms_gui_clickon);
        close();
        break;
    }
}

void ao_bed_starexchange::pay() {
    game().play_sound(snd::se_all_experience, rt::sound_category::menu);
    stats().exchange_cost = forecast_.temp_cost;
    stats().exchange_deposit = forecast_.temp_deposit;
    // The offer was held to the whole stars when it was edited and is not checked again here. A
    // fraction stays behind: 50 offered out of 50.7 leaves 0.7.
    stats().player_stars -= offer_;
    // A payment that falls short of the price buys no point and just raises the deposit.
    if (forecast_.total_trade > 0) grant_exchange(game(), forecast_.total_trade);
    saves().save_player();
}

void ao_bed_starexchange::on_step() {
    machine::on_step();
    if (!menu_open()) return;
    // The test is for equality, so the span from darkest to brightest must be a multiple of the
    // pulse: (120 - 60) / 3 is 20 steps. Otherwise the blend would run past its end and not turn.
    // The frame that turns the direction leaves the brightness as it is.
    if (cursor_blend_ == (cursor_dir_ > 0 ? brightest_cursor : darkest_cursor))
        cursor_dir_ = -cursor_dir_;
    else
        cursor_blend_ += cursor_pulse * cursor_dir_;
}

void ao_bed_starexchange::draw_content(rt::canvas& target) const {
    draw_cursor(target);

    const panel_writer large{target, fnt::large_1x};
    large.centre(title_at, "Stars for Attribute Points");
    large.left({left_edge, price_y}, "Next Point:");
    // What is still missing for the next point, by the saved figures: a cost of 500 with 120
    // deposited shows 380. It does not move while the offer is edited.
    large.right({right_edge, price_y}, rt::to_text(stats().exchange_cost - stats().exchange_deposit));
    large.left({left_edge, offer_y}, "Your Offer:");
    draw_offer(target);
    large.right({right_edge, confirm_y}, "Confirm");
    large.right({right_edge, cancel_y}, "Cancel");

    const panel_writer small{target, fnt::small_1x};
    rt::vec2 at = small_print_at;
    for (const char* line : {"- Costs 100 more for each trade.", "- Pay in full or partial deposits.",
                             "- Thank you, have a wonderful day!"}) {
        small.left(at, line);
        at.y += small_row;
    }
    small.left(at, "- Total Points for Offer:");
    small.right({right_edge, at.y}, std::to_string(forecast_.total_trade));
}

void ao_bed_starexchange::draw_cursor(rt::canvas& target) const {
    // In the order of the cursor enum, because the same index picks both the place and the
    // picture's frame.
    const std::array<rt::vec2, 4> places{
        {{digit_x(place_), offer_y}, {right_edge, offer_y}, {right_edge, confirm_y}, {right_edge, cancel_y}}};
    const auto level = static_cast<std::uint8_t>(cursor_blend_);
    target.sprite(spr::fg_gui_starexchange_cursor, index_of(cursor_), places[index_of(cursor_)],
                  {.scale = doubled, .tint = {level, level, 0}});
}

void ao_bed_starexchange::draw_offer(rt::canvas& target) const {
    for (int place = offer_digits - 1; place >= 0; --place) {
        // Zeros above the highest digit are dimmed: an offer of 1205 dims places 8 to 4 but not
        // its own zero in the tens. An offer of 0 dims all nine.
        const bool leading_zero = offer_ < place_value(place);
        const panel_writer digits{target, fnt::large_1x, leading_zero ? dim_panel_ink : panel_ink};
        digits.centre({digit_x(place), offer_y}, std::to_string(digit_at(offer_, place)));
        if (place > 0 && place % group_size == 0)
            digits.centre({(digit_x(place) + digit_x(place - 1)) / 2, offer_y}, ",");
    }
}

} // namespace nilo
