/*
 * Owns the instances and keeps several lists of plain pointers to them: by id, by family, by the
 * quiet handlers that still act, and by particle systems. Enrolling fills these lists. A removal
 * only corrects the counts and the id table, so a phase can go on walking its lists, and sweep()
 * later drops the pointers and frees the objects. When persistent instances are parted from the
 * rest or others are put back, the lists are rebuilt from the owned ones.
 */
#include "runtime/world/population.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace rt {
namespace {

/// A kind and its ancestors, each once even where both parents share it.
class ancestry {
public:
    explicit ancestry(const kind& own) { add(&own); }

    const kind* const* begin() const { return kinds_.data(); }
    const kind* const* end() const { return kinds_.data() + size_; }

private:
    void add(const kind* each) {
        // The root kind is left out because everyone_ already stands for it. The search keeps a
        // shared ancestor from counting a member twice.
        if (!each || each == &instance::class_kind || std::find(begin(), end(), each) != end()) return;
        // The checked access throws if a kind has more than 16 distinct ancestors, itself
        // included.
        kinds_.at(size_++) = each;
        add(each->parent);
        add(each->second_parent);
    }

    static constexpr std::size_t most_ancestors = 16;
    std::array<const kind*, most_ancestors> kinds_{};
    std::size_t size_ = 0;
};

} // namespace

template <class Action>
void population::for_families_of(const instance& member, Action action) {
    action(everyone_);
    for (const kind* each : ancestry(member.kind())) action(families_[each]);
}

instance& population::add(std::unique_ptr<instance> newcomer) {
    instance& added = *owned_.emplace_back(std::move(newcomer));
    enrol(added);
    return added;
}

void population::enrol(instance& member) {
    by_id_[member.id()] = &member;
    for_families_of(member, [&](family& each) {
        each.members.push_back(&member);
        ++each.living;
    });
    for (std::size_t handler = 0; handler < quiet_handlers; ++handler)
        if (!member.rests_in(static_cast<quiet_handler>(handler))) acting_[handler].push_back(&member);
    if (!member.particle_systems_.empty()) carriers_.push_back(&member);
    for (const auto& handler : member.collision_handlers_) add_asker(*handler.family);
}

void population::add_carrier(instance& member) {
    // An older instance may take up its first system after younger ones.
    const auto younger = std::upper_bound(
        carriers_.begin(), carriers_.end(), member.birth_,
        [](std::uint64_t birth, const instance* carrier) { return birth < carrier->birth_; });
    // Carriers stay in order of birth: with births 3 and 8 in the list, an instance born fifth
    // goes between them.
    carriers_.insert(younger, &member);
}

void population::enrol_all_anew() {
    by_id_.clear();
    everyone_ = {};
    families_.clear();
    for (auto& acting : acting_) acting.clear();
    carriers_.clear();
    askers_.clear();
    // Each owned instance is counted as living, which is why the callers sweep first. The new
    // lists take on the order of owned_.
    for (const auto& each : owned_) enrol(*each);
}

void population::strike_off(instance& gone) {
    by_id_.erase(gone.id());
    // The pointer stays in members for now, so until the next sweep that list may be longer than
    // the living count.
    for_families_of(gone, [](family& each) { --each.living; });
    for (const auto& handler : gone.collision_handlers_) --askers_[handler.family];
    any_gone_ = true;
}

void population::sweep() {
    if (!any_gone_ && !any_resting_) return;
    for (std::size_t handler = 0; handler < quiet_handlers; ++handler) {
        std::erase_if(acting_[handler], [handler](const instance* each) {
            return !each->alive() || each->rests_in(static_cast<quiet_handler>(handler));
        });
    }
    any_resting_ = false;
    // Handlers that came to rest affect only the lists above; the rest of the work is needed only
    // after a removal.
    if (!std::exchange(any_gone_, false)) return;
    const auto is_gone = [](const auto& each) { return !each->alive(); };
    const auto tidy = [&](family& each) {
        // A family whose size equals its living count has lost nobody and need not be searched.
        if (std::ssize(each.members) != each.living) std::erase_if(each.members, is_gone);
    };
    tidy(everyone_);
    for (auto& [its_kind, each] : families_) tidy(each);
    std::erase_if(carriers_, [](const instance* each) { return !each->alive(); });
    // Freed last, because the steps above still read alive() through pointers to these objects.
    std::erase_if(owned_, is_gone);
}

population::owned_list population::take_all_but_persistent() {
    sweep();
    // Stable, so both those that stay and those that leave keep their order.
    const auto leaving = std::stable_partition(owned_.begin(), owned_.end(),
                                               [](const auto& each) { return each->persistent; });
    owned_list taken(std::make_move_iterator(leaving), std::make_move_iterator(owned_.end()));
    owned_.erase(leaving, owned_.end());
    enrol_all_anew();
    return taken;
}

void population::put_back(owned_list returning) {
    sweep();
    std::move(returning.begin(), returning.end(), std::back_inserter(owned_));
    // Those coming back may be older than those that stayed, so the order of creation is restored
    // before the lists are rebuilt.
    std::sort(owned_.begin(), owned_.end(),
              [](const auto& a, const auto& b) { return a->birth_ < b->birth_; });
    enrol_all_anew();
}

const population::family& population::members_of(const kind& wanted) const {
    // Shared by all kinds without an entry, so callers get an empty family and the table does not
    // grow.
    static const family nobody;
    if (&wanted == &instance::class_kind) return everyone_;
    const auto found = families_.find(&wanted);
    return found == families_.end() ? nobody : found->second;
}

instance* population::find(instance_id id) const {
    const auto found = by_id_.find(id);
    return found == by_id_.end() ? nullptr : found->second;
}

} // namespace rt
