#pragma once

#include "game/core/common_record.h"
#include "game/core/items_record.h"
#include "game/core/npc_record.h"
#include "game/core/player_records.h"
#include "game/core/settings_records.h"

namespace nilo {

/// All the state that outlives an instance.
///
/// A family of stored fields is one array here: `level_cats` is `concepts.level[concept_kind::cats]`, and
/// `beat_airstage` is `progress.beat_stage[story_zone::air]`. record_fields.cpp has the stored names.
struct records {
    // The settings file.
    controls_record controls;
    gameplay_record gameplay;
    volume_record volume;
    window_record window;

    // The slot's save file.
    concepts_record concepts;
    equipment_record equipment;
    progress_record progress;
    stats_record stats;
    thoughts_record thoughts;

    items_record items;   ///< The slot's items file.
    npc_record npc;       ///< The dialog file that was loaded last.
    common_record common; ///< Never saved.

    // Each of these returns one group to its initial values.
    void init_settings(device_class device);
    void init_player();
    void init_items() { items = {}; }
    void init_dialog() { npc = {}; }
    void init_common(rt::vec2 display) { common = common_record(display); }

    /// The points bought plus those that the equipment adds.
    int total(attribute which) const {
        return stats.player_attribute[which] + equipment.bonus_attribute[which];
    }
};

} // namespace nilo
