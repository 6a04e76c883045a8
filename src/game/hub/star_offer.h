#pragma once

// The arithmetic of the star exchange. An offer is edited digit by digit; place 0 is the units.
namespace nilo {

inline constexpr int offer_digits = 9;

/// The most that can be offered: the whole stars held, as far as the digits reach.
int offer_limit(double stars);

int place_value(int place);
int digit_at(int offer, int place);

// A digit turns over without a carry. The result stops at the limit, and wraps between the limit and 0.
int raise_digit(int offer, int place, int limit);
int lower_digit(int offer, int place, int limit);

/// How the exchange would stand after a payment.
struct trade_forecast {
    int total_trade = 0; ///< Attribute points bought.
    double temp_cost = 0;
    double temp_deposit = 0;

    bool operator==(const trade_forecast&) const = default;
};

trade_forecast forecast_trade(int offer, double cost, double deposit);

} // namespace nilo
