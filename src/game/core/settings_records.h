#pragma once

#include "game/core/buttons.h"

#include <optional>

// The four records of the settings file, which all save slots share.
namespace nilo {

inline constexpr int slot_count = 3;

/// Each class of device has a settings file of its own.
enum class device_class { desktop, mobile, console };
template <>
inline constexpr auto names_of<device_class> = words("desktop", "mobile", "console");

struct controls_record {
    /// The default bindings, and the control method that suits the device.
    explicit controls_record(device_class device = device_class::desktop);

    by_enum<action, int> con_kb; ///< Virtual-key codes.
    by_enum<action, int> con_gp; ///< Standard pad codes, or raw button numbers.
    /// The button that each direction of the left stick feeds, if any.
    by_enum<stick_direction, std::optional<button>> con_gp_leftaxis;
    int con_gamepaddevice = 0; ///< The pad slot in use.
    control_method con_method;
    device_class con_type;

    /// The keys, the pad buttons and the stick.
    void reset_bindings();

    bool operator==(const controls_record&) const = default;
};

struct gameplay_record {
    bool game_showplayerdamage = true; ///< The numbers of the damage that the player deals.
    bool game_showenemydamage = true;  ///< The numbers of the damage that the player takes.
    bool game_showenemyhpbars = true;
    bool game_showdebufftext = true;
    bool game_showpickupdetails = true;
    bool game_autoraiseonestat = true;
    bool game_autoraisetwostats = false;
    bool game_autoraiseallstats = false;
    bool game_victoryachieved = false; ///< A new slot may choose the nightmare difficulty.
    int game_filecurrent = 0;          ///< The slot that every load and save works on.
    int game_filecursor = 0;           ///< Where the file-select cursor stands.
    bool game_installclean = true;     ///< The first boot's wipe is still to be done.

    bool operator==(const gameplay_record&) const = default;
};

/// Gains from 0 to 1.
struct volume_record {
    double vol_bm = 0.5; ///< Music.
    double vol_se = 0.3; ///< Effects.
    double vol_ms = 0.3; ///< Menu sounds.
    double vol_ts = 0.1; ///< Touch-key clicks.
    double vol_ma = 0.3; ///< Master.

    bool operator==(const volume_record&) const = default;
};

struct window_record {
    bool win_interpolation = false; ///< Texture filtering.
    bool win_widescreen = false;
    bool win_controls = false; ///< Draw the touch pad under every control method.
    double win_scale = 0;      ///< Of the touch pad; 0 until it has been fitted to the display.
    double win_alpha = 0.4;    ///< Of the touch pad.

    // The touch pad's margins, in window pixels.
    double win_top = 0;
    double win_left = 0;
    double win_right = 0;
    double win_bottom = 0;

    bool operator==(const window_record&) const = default;
};

} // namespace nilo
