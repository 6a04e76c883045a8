#include "game/core/settings_records.h"

namespace nilo {
namespace {

struct binding {
    action bound;
    int key;
    int pad;
};

constexpr binding default_bindings[] = {
    {action::interacttalk, 'W', 32781}, {action::crouchdown, 'S', 32782}, {action::moveleft, 'A', 32783},
    {action::moveright, 'D', 32784},    {action::quitmenu, 27, 32777},    {action::pausemenu, ' ', 32778},
    {action::thoughtcast, 'V', 32772},  {action::selectjump, 'N', 32769}, {action::conceptpower, 'B', 32771},
    {action::canceldash, 'M', 32770},
};

constexpr by_enum<device_class, control_method> default_methods{
    {control_method::keyboard, control_method::touch, control_method::gamepad}};

} // namespace

controls_record::controls_record(device_class device)
    : con_method(default_methods[device]), con_type(device) {
    for (const binding& row : default_bindings) {
        con_kb[row.bound] = row.key;
        con_gp[row.bound] = row.pad;
    }
}

} // namespace nilo
