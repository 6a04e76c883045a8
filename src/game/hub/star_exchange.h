#pragma once

#include "game/hub/machine.h"
#include "game/hub/star_offer.h"

namespace nilo {

/// Sells attribute points for stars, and keeps the change as a deposit on the next one.
class ao_bed_starexchange final : public machine {
public:
    static constexpr rt::kind class_kind{"ao_bed_starexchange", &ao_interaction_parent::class_kind};

    ao_bed_starexchange();

private:
    /// Also the frame of the cursor's picture.
    enum class cursor { digits, offer, confirm, cancel };
    static constexpr int darkest_cursor = 60;

    void on_open() override;
    bool may_step(button direction) const override;
    void step(button direction) override;
    void on_accept() override;
    void on_cancel() override { cursor_ = cursor::cancel; }
    void on_step() override;
    void draw_content(rt::canvas& target) const override;

    void edit_digit(bool upward);
    void pay();
    void draw_cursor(rt::canvas& target) const;
    void draw_offer(rt::canvas& target) const;

    cursor cursor_ = cursor::digits;
    int place_ = 0; ///< Of the selected digit.
    int offer_ = 0;
    trade_forecast forecast_;
    int cursor_blend_ = darkest_cursor;
    int cursor_dir_ = 1;
};

} // namespace nilo
