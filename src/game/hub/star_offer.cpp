/*
 * Edits an offer one digit at a time within 0 and a limit, and works out what it would buy.
 */
#include "game/hub/star_offer.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int base = 10;
constexpr double price_rise = 100;

int turn_digit(int offer, int place, int by) {
    // Adding the base keeps the remainder from going negative. Turning the units of 199 up gives
    // 199 + (0 - 9) = 190, with no carry.
    const int digit = digit_at(offer, place);
    return offer + ((digit + by + base) % base - digit) * place_value(place);
}

} // namespace

int offer_limit(double stars) {
    return std::clamp(rt::floor_to_int(stars), 0, place_value(offer_digits) - 1);
}

int place_value(int place) {
    int value = 1;
    while (place-- > 0) value *= base;
    return value;
}

int digit_at(int offer, int place) {
    return offer / place_value(place) % base;
}

int raise_digit(int offer, int place, int limit) {
    return offer == limit ? 0 : std::min(turn_digit(offer, place, 1), limit);
}

int lower_digit(int offer, int place, int limit) {
    if (offer == 0) return limit;
    const int turned = turn_digit(offer, place, -1);
    // At a limit of 500, lowering the units turns 500 into 509. Clamping would leave the offer
    // stuck at 500, so it wraps to 0.
    return turned > offer && offer == limit ? 0 : std::min(turned, limit);
}

trade_forecast forecast_trade(int offer, double cost, double deposit) {
    trade_forecast trade{.temp_cost = cost, .temp_deposit = deposit + offer};
    // Each point raises the next price: 700 offered with 50 deposited at a cost of 300 buys two,
    // leaving 50 towards 500.
    while (trade.temp_deposit >= trade.temp_cost) {
        trade.temp_deposit -= trade.temp_cost;
        trade.temp_cost += price_rise;
        ++trade.total_trade;
    }
    return trade;
}

} // namespace nilo
