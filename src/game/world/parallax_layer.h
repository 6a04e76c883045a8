#pragma once

#include "game/actor.h"
#include "game/world/parallax_patterns.h"

namespace nilo {

/// A picture behind the play field, which follows the dreamer more slowly than the play field does.
class parallax_layer : public actor {
public:
    static constexpr const rt::kind& class_kind = parallax_family;

protected:
    using actor::actor;

    /// Takes its place for a view that is centred on `focus`.
    virtual void pan_to(rt::vec2 focus) = 0;

private:
    static constexpr double top_slack = 20;

    void on_end_step() override;
};

} // namespace nilo
