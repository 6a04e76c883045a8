#include "game/input/play_input.h"
#include "game/npcs/ao_interaction_parent.h"
#include "game/shell/dialog/conversation.h"
#include "ids/art_npcs.h"
#include "runtime/files/file_store.h"
#include "support/playing.h"

namespace nilo {
namespace {

constexpr speaker tested = speaker::air_sensei;

class bystander final : public ao_interaction_parent {
public:
    static constexpr rt::kind class_kind{"bystander", &ao_interaction_parent::class_kind};

    int actions = 0;
    int frames_of_ending = 0;

    bystander() {
        sprite = spr::ao_air_sensei;
        dialog_file = tested;
    }

private:
    void on_action() override { ++actions; }
    void on_step() override { frames_of_ending += talk_is_ending() ? 1 : 0; }
};

dialog_line said(std::string text, line_ids next = {}) {
    return {.message_text = std::move(text), .next_ids = std::move(next)};
}

dialog_line answer(std::string text, std::string emotion, line_ids next = {}) {
    return {.player_speaking = true,
            .message_text = std::move(text),
            .player_emote = std::move(emotion),
            .next_ids = std::move(next)};
}

class talking : public playing {
public:
    talking() {
        enter_empty_room();
        owl = &stand_beside(30);
        give({.target_name = "Owl",
              .current_statement = 1,
              .current_repeatable = 1,
              .unlocked_statement = 1,
              .unlocked_repeatable = 2,
              .statement_settings = {{0}},
              .statement_details = {said("Hello @, I am *.", {1, 2, 3}), answer("Tea?", "eager", {4}),
                                    answer("Bye.", "bored"), answer("Help!", "afraid", {5}), said("Gladly."),
                                    said("Calm down.")},
              .repeatable_settings = {{0}, {1}},
              .repeatable_details = {said("Hoo."), said("Hoo again.")}});
    }

    bystander& stand_beside(double gap) {
        return world().create<bystander>(player().position() + rt::vec2{gap, 0}, 0);
    }
    void give(npc_record file) {
        data().npc = std::move(file);
        game().saves.save_dialog(tested);
    }
    npc_record stored() {
        game().saves.load_dialog(tested);
        return data().npc;
    }
    const conversation::scene& scene() { return shell().talk().shown(); }

    /// Until the first page has been typed.
    void open() {
        owl->open_conversation();
        frames_until([&] { return common().dialog_active && scene().fade == 1 && scene().page.revealed(); });
    }
    int wait_for_close() {
        return frames_until([&] { return !common().dialog_active; });
    }

    bystander* owl;
};

TEST_F(talking, a_hold_opens_a_story_whose_answers_lead_their_own_ways) {
    hold(button::up);
    EXPECT_EQ(frames_until([&] { return common().dialog_active; }), 41);
    release(button::up);
    EXPECT_EQ(frames_until([&] { return shell().talk().takes_input(); }), 19);

    tap(button::a); // Completes the typing.
    EXPECT_TRUE(shows("Owl says") && shows("Hello Nilo, I am Owl."));
    tap(button::select); // A story cannot be left.
    tap(button::a);
    EXPECT_TRUE(shows("Nilo could say") && shows("Tea?") && shows("Help!") && !shows("Leave:"));
    tap(button::up);
    EXPECT_TRUE(shows("Response 3 selected"));
    EXPECT_EQ(scene().player.frame(), 0);
    tap(button::a);
    frames(10);
    EXPECT_TRUE(shows("Calm down."));

    press(button::a);
    EXPECT_EQ(wait_for_close(), 20);
    EXPECT_EQ(owl->frames_of_ending, 20);
    EXPECT_FALSE(common().enemy_paused);
    EXPECT_EQ(stored().current_statement, 2);
}

TEST_F(talking, chatter_comes_in_order_and_counts_as_heard_when_left) {
    data().npc.unlocked_statement = 0;
    give(data().npc);
    for (const std::string_view line : {"Hoo.", "Hoo again.", "Hoo"}) {
        open();
        EXPECT_TRUE(shows(line) && shows("Leave:")) << line;
        tap(button::start);
        tap(button::b); // Not while the box is hidden.
        EXPECT_FALSE(shows(line) || shell().talk().ending());
        tap(button::start);
        tap(button::b);
        wait_for_close();
    }
    EXPECT_EQ(stored().current_repeatable, 3);
}

TEST_F(talking, a_long_line_runs_over_pages) {
    std::string speech;
    for (int word = 0; word < 70; ++word) speech += "word ";
    give({.current_repeatable = 1,
          .unlocked_repeatable = 1,
          .repeatable_settings = {{0}},
          .repeatable_details = {said(speech + "end")}});
    open();
    EXPECT_FALSE(shows("end"));
    tap(button::a);
    tap(button::a);
    EXPECT_TRUE(shows("word end"));
    EXPECT_FALSE(shell().talk().ending());
}

TEST_F(talking, a_file_with_nothing_to_say_opens_nothing_and_is_left_alone) {
    const std::string path = dialog_path(tested, 0);
    for (
        const std::string file :
        {R"({})",
         R"({"current_statement":0,"unlocked_statement":3,"statement_settings":[{"statement_ids":[0]}]})",
         R"({"current_repeatable":1,"unlocked_repeatable":9,"repeatable_settings":[{"repeatable_ids":[7]}],"repeatable_details":[{}]})"}) {
        game().files().write(path, file);
        owl->open_conversation();
        frames(5);
        EXPECT_FALSE(common().dialog_active || common().enemy_paused) << file;
        EXPECT_EQ(game().files().read(path), file);
    }
}

TEST_F(talking, a_transition_or_a_pause_calls_a_hold_off) {
    hold(button::up);
    frames(30);
    press(button::start);
    frames(30);
    EXPECT_FALSE(common().dialog_active);

    press(button::start);
    frames_until([&] { return shell().timers[play_timer::interact] == 1; });
    shell().request_teleport(teleport_target::game_over);
    frames(30);
    EXPECT_FALSE(common().dialog_active);

    release(button::up);
    finish_transition();
    EXPECT_EQ(shell().interaction.interaction_id, rt::instance_id::none); // It ended with its room.
}

TEST_F(talking, a_teleport_waits_for_a_talk_that_can_still_be_finished) {
    shell().request_teleport(teleport_target::wake_up);
    frames(10);
    open();
    frames(200);
    EXPECT_TRUE(in(empty_room));
    for (const button each : {button::a, button::down, button::a}) tap(each);
    wait_for_close();
    EXPECT_EQ(frames_until([&] { return in(rm::bed_a_00_00); }), 88 - 10);
}

TEST_F(talking, only_the_nearest_acts_and_only_once_for_a_hold) {
    bystander& machine = stand_beside(-20);
    machine.dialog_trigger = false;
    frames(25);
    EXPECT_EQ(machine.key_alpha, 1);
    EXPECT_EQ(owl->key_alpha, 0);
    EXPECT_EQ(shell().interaction.interaction_id, rt::instance_id::none);

    hold(button::up);
    frames(150);
    EXPECT_EQ(machine.actions, 1);

    release(button::up);
    frames();
    machine.interaction_disabled = true;
    shell().interaction.release();
    hold(button::up);
    frames(60);
    EXPECT_EQ(machine.actions, 1);
    EXPECT_FALSE(common().dialog_active);
}

} // namespace
} // namespace nilo
