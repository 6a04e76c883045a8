#pragma once

#include "runtime/world/instance.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rt {

/// The members of a family, oldest first, for a range-for. It is safe to create and destroy meanwhile: the
/// destroyed are skipped, and those created after the range was taken are not part of it.
template <class T>
class instance_range {
public:
    struct sentinel {};

    class iterator {
    public:
        iterator(const std::vector<instance*>* list, std::size_t size) : list_(list), size_(size) {
            skip_gone();
        }

        T& operator*() const { return *instance_cast<T>((*list_)[place_]); }
        iterator& operator++() {
            ++place_;
            skip_gone();
            return *this;
        }
        bool operator==(sentinel /*end*/) const { return place_ == size_; }

    private:
        void skip_gone() {
            while (place_ < size_ && !(*list_)[place_]->alive()) ++place_;
        }

        const std::vector<instance*>* list_;
        std::size_t size_;
        std::size_t place_ = 0;
    };

    explicit instance_range(const std::vector<instance*>& list) : list_(&list), size_(list.size()) {}

    iterator begin() const { return {list_, size_}; }
    sentinel end() const { return {}; }

private:
    const std::vector<instance*>* list_;
    std::size_t size_;
};

/// Owns the instances of the current room and finds them by id and by family.
class population {
public:
    using owned_list = std::vector<std::unique_ptr<instance>>;

    struct family {
        std::vector<instance*> members; ///< Oldest first; holds the destroyed until the next `sweep`.
        int living = 0;
    };

    instance& add(std::unique_ptr<instance> newcomer);
    /// Takes a destroyed instance out of counts and look-ups at once; `sweep` frees it.
    void strike_off(instance& gone);
    /// No range may be in use during these three.
    void sweep();
    owned_list take_all_but_persistent();
    void put_back(owned_list returning);

    const family& everyone() const { return everyone_; }
    const family& members_of(const kind& wanted) const;
    instance* find(instance_id id) const;
    /// Those whose handler may do something, oldest first; holds the destroyed, and those found resting in
    /// it, until the next `sweep`.
    const std::vector<instance*>& acting_in(quiet_handler handler) const {
        return acting_[static_cast<std::size_t>(handler)];
    }
    /// Some instance has rested in a handler since the last `sweep`.
    void note_resting() { any_resting_ = true; }
    /// Those that carry particle systems, oldest first; holds the destroyed until the next `sweep`. Few
    /// instances carry any, so the passes over the systems need not look at every instance.
    const std::vector<instance*>& carriers() const { return carriers_; }
    /// The member is about to carry its first particle system.
    void add_carrier(instance& member);
    /// Per family, how many living members have a collision handler for it. Kept as they come, go and take
    /// up handlers, as counting them every frame would read every instance.
    const std::unordered_map<const kind*, int>& askers() const { return askers_; }
    /// A living member took up a handler for a family it had none for.
    void add_asker(const kind& family) { ++askers_[&family]; }

private:
    void enrol(instance& member);
    void enrol_all_anew();
    template <class Action>
    void for_families_of(const instance& member, Action action);

    owned_list owned_; ///< Oldest first.
    family everyone_;
    std::unordered_map<const kind*, family> families_;
    std::unordered_map<instance_id, instance*> by_id_;
    std::array<std::vector<instance*>, quiet_handlers> acting_;
    std::vector<instance*> carriers_;
    std::unordered_map<const kind*, int> askers_;
    bool any_gone_ = false;
    bool any_resting_ = false;
};

} // namespace rt
