/*
 * Registers the two kinds that mounts share, then a ridden and a parked kind for each steed.
 */
#include "game/kinds.h"

#include "game/mounts/mount_form.h"
#include "game/mounts/parked_mount.h"
#include "game/mounts/steeds.h"
#include "runtime/world/registry.h"

namespace nilo {

void register_mount_kinds(rt::registry& kinds) {
    kinds.add(mount_form::class_kind);
    kinds.add(parked_mount::class_kind);
    for (const steed_row& row : steeds()) {
        // The factories keep a reference to the row, which lasts because the table is static.
        kinds.add(row.form_kind, [&row] { return std::make_unique<mount_form>(row); });
        kinds.add(row.parked_kind, [&row] { return std::make_unique<parked_mount>(row); });
    }
}

} // namespace nilo
