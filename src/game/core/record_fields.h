#pragma once

#include "game/core/field_table.h"
#include "game/core/records.h"

// The field table of each record. Lists are not fields: their files' code reads and writes them.
namespace nilo {

const field_table<controls_record>& fields_of(const controls_record&);
const field_table<gameplay_record>& fields_of(const gameplay_record&);
const field_table<volume_record>& fields_of(const volume_record&);
const field_table<window_record>& fields_of(const window_record&);
const field_table<concepts_record>& fields_of(const concepts_record&);
const field_table<equipment_record>& fields_of(const equipment_record&);
const field_table<progress_record>& fields_of(const progress_record&);
const field_table<stats_record>& fields_of(const stats_record&);
const field_table<thoughts_record>& fields_of(const thoughts_record&);
const field_table<items_record>& fields_of(const items_record&);
const field_table<npc_record>& fields_of(const npc_record&);
const field_table<common_record>& fields_of(const common_record&);
const field_table<dialog_line>& fields_of(const dialog_line&);

/// A concept's items have six fields more than apparel.
const field_table<item_record>& item_fields(item_kind kind);

} // namespace nilo
