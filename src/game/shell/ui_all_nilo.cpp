#include "game/shell/ui_all_nilo.h"

namespace nilo {

// TODO(shell): hand the events to the parts.
struct ui_all_nilo::parts {
    teleport_target target = teleport_target::dream_world_portal;
};

ui_all_nilo::ui_all_nilo() : parts_(std::make_unique<parts>()) {}

ui_all_nilo::~ui_all_nilo() = default;

void ui_all_nilo::on_create() {
    persistent = true;
}

void ui_all_nilo::request_teleport(teleport_target target) {
    parts_->target = target;
    common().transition_active = true;
}

teleport_target ui_all_nilo::last_teleport() const {
    return parts_->target;
}

bool ui_all_nilo::iris_closing_or_open() const {
    return true;
}

} // namespace nilo
