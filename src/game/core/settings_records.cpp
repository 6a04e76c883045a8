/*
 * Gives a controls record its starting state from the device class and the action table.
 */
#include "game/core/settings_records.h"

#include "game/core/action_table.h"

namespace nilo {
namespace {

// Listed in device_class order: mobile, the second, starts with touch.
constexpr by_enum<device_class, control_method> default_methods{
    {control_method::keyboard, control_method::touch, control_method::gamepad}};

} // namespace

controls_record::controls_record(device_class device)
    : con_method(default_methods[device]), con_type(device) {
    reset_bindings();
}

// Leaves the control method, device class and pad slot alone.
void controls_record::reset_bindings() {
    for (const action_row& row : action_table) {
        con_kb[row.bound] = row.default_key;
        con_gp[row.bound] = row.default_pad;
    }
    con_gp_leftaxis = {{button::up, button::down, button::left, button::right}};
}

} // namespace nilo
