#pragma once

#include "game/bonus/round_end.h"
#include "game/npcs/talker.h"
#include "game/presentation/bobbing.h"
#include "ids/art_portraits.h"
#include "ids/art_race.h"
#include "runtime/world/path.h"

namespace nilo {

inline constexpr talker_row ticktock_row{.kind = talker_kind("ao_rac_ticktock"),
                                         .sprite = spr::ao_rac_ticktock_face,
                                         .portrait = spr::dp_rac_ticktock,
                                         .voice = speaker::rac_ticktock,
                                         .reach = {-38, 37, -48, 47},
                                         .depth = 1300};

/// Ticktock, the clock who races the dreamer through the six race rooms. He greets the dreamer, waits at his
/// place until the start line is crossed, then runs his course at one speed, whatever the dreamer does. He is
/// carried from race room to race room, and his course with him; the race box and the round's end are his.
class ao_rac_ticktock final : public talker {
public:
    static constexpr const rt::kind& class_kind = ticktock_row.kind;
    static constexpr double usual_speed = 6.48;
    /// What the clock shows when he wins: the course takes him 54 seconds.
    static constexpr int time_of_his_win = 540;

    double move_speed = usual_speed; ///< Pixels a frame along the course.
    bool racing = false;             ///< On the course.
    double path_progress = 0;  ///< The share of the course behind him when he last left a room; 0 before.
    int victory_time = 0;      ///< Tenths of a second; 0 before the start.
    bool text_winning = false; ///< The dreamer is level with him or ahead.
    double text_alpha = 0;     ///< Of the race box.
    double y_offset = 0;       ///< The bob, added to every drawing.
    round_end ending;
    /// The course as he runs it, in the current room's positions; the racing gates move it.
    rt::path pth_all_temp;

    ao_rac_ticktock() : talker(ticktock_row) {}

    /// His greeting is still to come, or a talk is open or opens in the next frame. The start line and the
    /// box wait for it, so that no time runs while the dreamer is held in a talk.
    bool talk_under_way() const;
    /// The dreamer has crossed the start line.
    void start_race();
    /// The dreamer has crossed the finish line. Settles nothing if he got there first.
    void see_dreamer_finish();
    /// A racing gate has carried the dreamer one room on, where the same spot lies `shift` away.
    void follow_through_gate(rt::vec2 shift);

private:
    enum slot { bob = 0, set_off = 1, greet = 2, banner = 3, leave = 4, place = 5 };
    static_assert(banner == round_end::banner_timer && leave == round_end::leave_timer);

    void on_create() override;
    void on_timer(int fired) override;
    void on_step() override;
    void on_path_end() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_draw(rt::canvas& target) override;
    void on_draw_end(rt::canvas& target) override;
    void on_overlay_end(rt::canvas& target) override;

    void run_course(double from);
    /// Slows to a stop from wherever he stands.
    void run_out(double from);
    bool endless() const;

    bobbing bob_;
};

} // namespace nilo
