#pragma once

#include "game/player/player.h"

namespace nilo {

struct steed_row;

/// The dreamer riding a steed: the whole dreamer, with a hold on up that gets him off, and a volley of the
/// steed's own beside every attack.
class mount_form final : public pc_all_nilo {
public:
    static constexpr rt::kind class_kind{"pc_all_transformation", &pc_all_nilo::class_kind};
    static constexpr int dismount_timer = 0;
    static constexpr int dismount_frames = 40;

    explicit mount_form(const steed_row& row);

    const steed_row& steed() const { return row_; }

    int summon_count = 0; ///< Frames left of the running volley; 0 when none runs.
    double key_alpha = 0; ///< Of the dismount prompt.

private:
    void on_room_start() override;
    void on_begin_step() override;
    void on_timer(int fired) override;
    void on_draw(rt::canvas& target) override;

    void after_steering() override;
    void on_attack_held() override;
    void on_charged_attack() override;

    bool may_dismount() const;
    void dismount();
    void keep_volley_going();

    const steed_row& row_;
};

} // namespace nilo
