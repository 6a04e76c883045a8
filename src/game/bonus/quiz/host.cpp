#include "game/bonus/quiz/host.h"

#include "game/bonus/corner_box.h"
#include "game/bonus/quiz/quiz_rules.h"
#include "game/bonus/quiz/stage.h"
#include "game/bonus/round_end.h"
#include "game/npcs/talker.h"
#include "game/presentation/music_box.h"
#include "game/progression/pickups/drops.h"
#include "game/progression/pickups/star_fountain.h"
#include "game/shell/dialog/conversation.h"
#include "game/shell/ui_all_nilo.h"
#include "ids/art_dwad.h"
#include "ids/art_portraits.h"
#include "ids/art_quiz.h"
#include "ids/sounds.h"
#include "runtime/drawing/canvas.h"
#include "runtime/numbers.h"
#include "runtime/world/registry.h"

#include <algorithm>
#include <utility>

namespace nilo {
namespace {

constexpr talker_row host_row{.kind = talker_kind("ao_qvt_aldrovremo"),
                              .sprite = spr::ao_qvt_aldrovremo,
                              .portrait = spr::dp_qvt_aldrovremo,
                              .voice = speaker::qvt_dwadmode,
                              .reach = {-44, 31, -128, 287}, // The whole front of the stage.
                              .depth = 680,
                              .blinks = true};

constexpr speaker quiz = speaker::qvt_aldrovremo;
constexpr int save_slots = 3;

// On the stage, in the room's own coordinates.
constexpr rt::vec2 prize_spot{752, 419};
constexpr rt::vec2 star_prize_spot{752, 445};
constexpr rt::vec2 star_spout{752, 400};
constexpr rt::vec2 life_spout{752, 600};

constexpr double box_fade = 0.02;
constexpr double prize_fade = 0.04;

/// The host of the quiz show. He greets the contestant by himself, and then asks the next question whenever
/// the contestant holds up beside him; his reply says whether the answer was right.
class ao_qvt_aldrovremo final : public talker {
public:
    ao_qvt_aldrovremo() : talker(host_row) {}

private:
    enum timer { greeting = 2 }; // The round's end has 3 and 4.

    bool endless() const { return shell_of(world()).dwad.endless_mode; }
    double& best_streak() const { return data().progress.record_score[bonus_game::qvt]; }

    void on_create() override {
        talker::on_create();
        common().dwad_last = index_of(bonus_game::qvt);
        // Every contestant hears the questions afresh, whichever slot last played.
        for (int slot = 0; slot < save_slots; ++slot) saves().delete_dialog(quiz, slot);
        saves().load_dialog(quiz);
        question_max_ = std::max(data().npc.unlocked_statement, 1);
        question_set_ = random().integer(1, question_max_);
        data().npc.current_statement = question_set_;
        saves().save_dialog(quiz);

        dialog_file = endless() ? speaker::qvt_endlessmode : speaker::qvt_dwadmode;
        write_record();
        timers.arm(greeting, 1);
    }

    void on_timer(int slot) override {
        switch (slot) {
        case greeting:
            if (!forced_conversation()) timers.arm(greeting, 1);
            break;
        case round_end::banner_timer:
            ending_.animate(*this);
            prize_alpha_ = std::max(prize_alpha_ - prize_fade, 0.0);
            break;
        case round_end::leave_timer: round_end::leave(*this); break;
        default: talker::on_timer(slot);
        }
    }

    void on_step() override {
        talker::on_step();
        const bool box_wanted = !common().transition_active && dialog_count_ > 0;
        text_alpha_ =
            box_wanted ? std::min(text_alpha_ + box_fade, 1.0) : std::max(text_alpha_ - box_fade, 0.0);
        if (!talk_is_ending()) {
            dialog_prep_ = false;
        } else if (!std::exchange(dialog_prep_, true)) {
            after_talk();
        }
    }

    // The record of the talk that is fading out is written back to its file when it has gone, so the next
    // talk starts where this sets it.
    void after_talk() {
        if (++dialog_count_ == 1) {
            dialog_file = quiz;
            data().npc.current_statement = 1; // The greeting starts afresh at the next visit.
            return;
        }
        question_set_ = next_question(question_set_, question_max_);
        data().npc.current_statement = question_set_;
        judge(is_right_reply(shell_of(world()).talk().shown().page.typed(0)));
    }

    void judge(bool right) {
        const quiz_verdict verdict = judge_answer(tally_, right, endless());
        if (right) shower_stars(world(), star_spout, verdict.stars).homing = true;
        const bool record_raised = verdict.record_check && beat_record(best_streak(), tally_.question_streak);
        if (record_raised) write_record();
        light_up(verdict);

        switch (verdict.outcome) {
        case quiz_outcome::go_on:
            play_sound(right ? snd::se_qvt_correct : snd::se_qvt_wrong);
            if (record_raised) saves().save_player();
            break;
        case quiz_outcome::win: win(verdict.extra_life); break;
        case quiz_outcome::loss: settle(round_result::lost); break;
        }
    }

    void light_up(const quiz_verdict& verdict) {
        auto* left = world().first<score_light>(score_light::left_kind);
        auto* right = world().first<score_light>(score_light::right_kind);
        score_frame left_frame = left ? left->shown() : score_frame::unlit;
        score_frame right_frame = right ? right->shown() : score_frame::unlit;
        show_verdict(verdict, left ? &left_frame : nullptr, right ? &right_frame : nullptr);
        if (left) left->show(left_frame);
        if (right) right->show(right_frame);
    }

    void win(bool clean_sweep) {
        if (clean_sweep) send_pickup(world(), supply::life, life_spout);
        settle(round_result::won);
        round_end::count_win(*this, bonus_game::qvt);
        saves().save_player();
    }

    void settle(round_result result) {
        ending_.settle(*this, result);
        interaction_disabled = true;
    }

    void write_record() { question_record_ = "High Score: " + rt::to_text(best_streak()); }

    void on_draw(rt::canvas& target) override {
        if (endless())
            target.sprite(spr::ao_all_star_prize, music_box_frame(world()), star_prize_spot);
        else
            draw_prize(target, world(), shell_of(world()).dwad.dwad_prize, prize_spot, prize_alpha_);
        talker::on_draw(target);
    }

    void on_draw_end(rt::canvas& target) override { ending_.draw_orbit(target, *this); }

    void on_overlay_end(rt::canvas& target) override {
        if (ending_.settled()) {
            ending_.draw_banner(target, *this);
            return;
        }
        if (text_alpha_ <= 0) return; // The shared surface is dear; an unseen box needn't be painted.
        const std::string current = "Current: " + rt::to_text(tally_.question_streak);
        draw_record_box(target, common(), question_record_, current, text_alpha_);
    }

    int dialog_count_ = 0;     ///< Talks ended in this visit; the first is the greeting.
    bool dialog_prep_ = false; ///< The end of the talk that is fading out has been dealt with.
    int question_max_ = 1;
    int question_set_ = 1; ///< The question asked next.
    quiz_tally tally_;
    std::string question_record_;
    double text_alpha_ = 0;  ///< Of the score box.
    double prize_alpha_ = 1; ///< Of the prize on the stage, which fades as its copy flies to the winner.
    round_end ending_;
};

} // namespace

void register_quiz_host(rt::registry& kinds) {
    kinds.add(host_row.kind, [] { return std::make_unique<ao_qvt_aldrovremo>(); });
}

} // namespace nilo
