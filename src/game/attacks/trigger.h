#pragma once

#include "game/families/pa_parent.h"

namespace nilo {

class trigger;

struct trigger_row {
    rt::kind kind;
    concept_kind family;
    int delay; ///< Frames until a charged one goes off. A basic one, with 0, does at once.
    void (*fire)(const trigger& fired);
};

/// What a press of the concept key makes. It hurts nobody: it makes the attack that the concept has grown to,
/// and leaves.
class trigger final : public pa_parent {
public:
    /// The row must be a constant.
    explicit trigger(const trigger_row& row) : pa_parent(row.kind), row_(row) {}

    bool charged() const { return row_.delay > 0; }
    /// Whether the concept has reached the better of its two attacks for this press.
    bool refined() const;
    /// The size of its fan, as it was at the press.
    int total_proj() const { return total_proj_; }

private:
    void on_create() override;
    void on_timer(int slot) override;

    const trigger_row& row_;
    int total_proj_ = 1;
};

/// Whether a concept at this level has the better of its basic, or of its charged attacks.
constexpr bool is_refined(int level, bool charged) {
    return level >= (charged ? 3 : 1);
}

} // namespace nilo
