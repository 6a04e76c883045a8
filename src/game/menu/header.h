#pragma once

#include "game/menu/marquee.h"
#include "runtime/host.h"

namespace rt {
class canvas;
}

namespace nilo {

class menu_context;

/// The top of every pause page: who is dreaming, where, and for how long.
class menu_header {
public:
    explicit menu_header(const menu_context& menu) : menu_(menu) {}

    /// Every frame of a pause.
    void scroll_names();

    /// The dream's name, and the cover that hides what of it has scrolled out.
    void draw_under_page(rt::canvas& target) const;
    void draw_over_page(rt::canvas& target) const;

private:
    void draw_name(rt::canvas& target) const;

    const menu_context& menu_;
    marquee player_name_;
    marquee dream_name_;
};

/// Ten minutes of play make a day in the dream: "6 DAYS", "1 WK", "2 MOS".
std::string dream_time_text(double minutes_played);
/// "9:07 AM"
std::string clock_text(rt::time_of_day now);

} // namespace nilo
