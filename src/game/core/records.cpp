/*
 * Resets settings or player records by whole assignment; init_player leaves the items and dialog
 * as they are.
 */
#include "game/core/records.h"

namespace nilo {

void records::init_settings(device_class device) {
    controls = controls_record(device);
    gameplay = {};
    volume = {};
    window = {};
}

void records::init_player() {
    concepts = {};
    equipment = {};
    progress = {};
    stats = {};
    thoughts = {};
}

} // namespace nilo
