/*
 * Shows one figure in three forms: a resident one that starts a talk while the story has news, and
 * two that appear ahead of the dreamer, speak and fade away. call_up() makes either passing form
 * and opens its conversation at once. An unseen area calls up the warning when the dreamer touches
 * it. The forms share one interaction record with whatever else can be talked to, so a warning
 * waits its turn.
 */
#include "game/npcs/conscience.h"

#include "game/input/play_input.h"
#include "game/npcs/talker.h"
#include "game/player/player.h"
#include "game/run/run_shell.h"
#include "ids/art_npcs.h"
#include "ids/art_portraits.h"
#include "ids/art_world.h"

namespace nilo {
namespace {

constexpr tile_box figure{-45, 45, -13, 12};
constexpr int apparition_depth = 1300;

constexpr talker_row form(std::string_view name, speaker voice, bool speaks_once) {
    return {.kind = talker_kind(name),
            .sprite = spr::ao_all_conscience,
            .portrait = spr::dp_all_conscience,
            .voice = voice,
            .reach = figure,
            .speaks_once = speaks_once};
}

constexpr talker_row hub_form = form("ao_all_conscience_hub", speaker::all_conscience, false);
constexpr talker_row summoned_form = form("ao_all_conscience_summoned", speaker::all_conscience, true);
constexpr talker_row warning_form = form("ao_all_conscience_warning", speaker::all_warning, true);

// A dreamer at (100, 200) gives (148, 205) with a move_dir of 1, and (52, 205) with -1.
rt::vec2 ahead_of(const pc_all_nilo& player) {
    constexpr rt::vec2 lead{48, 5};
    return player.position() + rt::vec2{lead.x * player.move_dir, lead.y};
}

/// Speaks by itself on the first visit after each step of the story.
class hub_conscience final : public talker {
public:
    hub_conscience() : talker(hub_form) {}

private:
    enum timer { greeting };

    // Equal numbers still count as news: at current 2 and unlocked 3 it speaks on two visits,
    // until current is 4.
    bool has_news() const { return data().progress.story_current <= data().progress.story_unlocked; }

    void on_create() override {
        talker::on_create();
        timers.arm(greeting, 1);
        if (!has_news()) return;
        // Needs the dialog_file that talker::on_create() has set. Loading comes before the change,
        // so that the save writes back the loaded record with its one field altered.
        saves().load_dialog(dialog_file);
        data().npc.unlocked_statement = data().progress.story_unlocked;
        saves().save_dialog(dialog_file);
    }

    void on_timer(int slot) override {
        if (slot != greeting) return talker::on_timer(slot);
        if (!has_news()) return;
        // A transition refuses the talk, so it asks again next frame; the story moves on only once
        // the talk has been opened.
        if (!forced_conversation()) return timers.arm(greeting, 1);
        ++data().progress.story_current;
        saves().save_player();
    }
};

/// Fades in, speaks and fades away. As a warning it keeps pace with the dreamer.
class apparition final : public talker {
public:
    explicit apparition(const talker_row& row) : talker(row) {}

private:
    void on_create() override {
        talker::on_create();
        // talker::on_step() adds 0.05 a step, so the figure is full after about 20 steps.
        alpha = 0;
        if (!tile_body(*this, figure).on_ground()) sprite = spr::ao_all_conscience_jump;
    }

    void on_step() override {
        talker::on_step();
        const pc_all_nilo* player = player_of(world());
        if (player && is(warning_form.kind)) move_to(ahead_of(*player));
    }

    // Leaves out the prompt, as this talk needs no hold.
    void on_draw(rt::canvas& target) override { draw_self(target); }
};

void call_up(const talker_row& row, const pc_all_nilo& player) {
    auto& called = player.world().create<apparition>(ahead_of(player), apparition_depth, row);
    called.scale.x = -player.move_dir;
    // Comes after create(), because it copies the portrait and the speaker that on_create() sets.
    called.open_conversation();
}

/// An unseen area in which the conscience gives a warning, once in a run.
class ao_all_warning final : public actor {
public:
    static constexpr rt::kind class_kind{"ao_all_warning"};

private:
    void on_create() override {
        if (common().map_pickups.mark(id()) == spawn_map::gone) return destroy();
        mask = spr::ao_all_blank;
        collide_with<pc_all_nilo>([this](const pc_all_nilo& player) { warn(player); });
    }

    void warn(const pc_all_nilo& player) {
        // There is only one dialog record, so it waits for a talk that is open or about to be.
        if (common().dialog_active || run_shell_of(world()).timers.running(play_timer::interact)) return;
        call_up(warning_form, player);
        // Marked only once the warning has been called up, so an area that was left while another
        // talk ran can still warn later.
        common().map_pickups.set_mark(id(), spawn_map::gone);
        destroy();
    }
};

} // namespace

void summon_conscience(const pc_all_nilo& player) {
    call_up(summoned_form, player);
}

void register_conscience(rt::registry& kinds) {
    kinds.add<ao_all_warning>();
    kinds.add(hub_form.kind, [] { return std::make_unique<hub_conscience>(); });
    for (const talker_row* row : {&summoned_form, &warning_form})
        kinds.add(row->kind, [row] { return std::make_unique<apparition>(*row); });
}

} // namespace nilo
