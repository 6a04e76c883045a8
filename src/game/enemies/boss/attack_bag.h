#pragma once

#include "runtime/random.h"

#include <vector>

namespace nilo {

/// Deals a boss's attacks, numbered from 0, in a random order and each once a round. The attack that ends one
/// round sits out the next, so none ever comes twice in a row. A boss that keeps no rounds draws `afresh`.
class attack_bag {
public:
    explicit attack_bag(int attacks) : attacks_(attacks) {}

    int draw(rt::random_source& random) {
        if (attack_list_.empty()) {
            for (int attack = 0; attack < attacks_; ++attack)
                if (attack != last_attack_) attack_list_.push_back(attack);
        }
        const auto drawn =
            attack_list_.begin() + random.integer(0, static_cast<int>(attack_list_.size()) - 1);
        last_attack_ = *drawn;
        attack_list_.erase(drawn);
        return last_attack_;
    }

    /// Any of the first `among` attacks but the last one drawn, each as likely.
    int afresh(rt::random_source& random, int among) {
        attack_list_.clear();
        for (int attack = 0; attack < among; ++attack)
            if (attack != last_attack_) attack_list_.push_back(attack);
        last_attack_ = attack_list_[random.integer(0, static_cast<int>(attack_list_.size()) - 1)];
        attack_list_.clear();
        return last_attack_;
    }

private:
    int attacks_;
    int last_attack_ = -1;
    std::vector<int> attack_list_;
};

} // namespace nilo
