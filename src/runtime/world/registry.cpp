/*
 * Keeps kinds and their factories under their names, entering the ancestors of each added kind
 * too.
 */
#include "runtime/world/registry.h"

#include <stdexcept>
#include <string>

namespace rt {

void registry::add(const kind& added, factory make) {
    entry& slot = entries_[added.name];
    // A shared ancestor comes by here once for each descendant added, so the same kind may return;
    // a second factory, or another kind of that name, throws.
    if ((slot.named && slot.named != &added) || (slot.make && make))
        throw std::logic_error("two kinds are named " + std::string(added.name));
    slot.named = &added;
    if (make) slot.make = std::move(make);
    if (added.parent) add(*added.parent);
    if (added.second_parent) add(*added.second_parent);
}

const kind* registry::find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.named;
}

std::unique_ptr<instance> registry::make(const kind& wanted) const {
    const auto found = entries_.find(wanted.name);
    return found != entries_.end() && found->second.make ? found->second.make() : nullptr;
}

} // namespace rt
