#pragma once

#include "game/actor.h"
#include "game/bodies/tile_body.h"
#include "game/core/speakers.h"

namespace nilo {

/// Whatever the player talks to or uses by holding up beside it.
class ao_interaction_parent : public actor {
public:
    static constexpr rt::kind class_kind{"ao_interaction_parent", &actor::class_kind};

    /// Without `dialog_trigger`, a completed hold fires this timer of the member.
    static constexpr int action_timer = 8;

    bool dialog_trigger = true;        ///< A completed hold opens a conversation.
    bool interaction_disabled = false; ///< It neither registers nor shows its prompt.
    rt::sprite_id portrait_file;       ///< The conscience's, unless the member sets another.
    speaker dialog_file = speaker::all_conscience;
    double key_alpha = 0; ///< Of the key hint.

    // The reach box, as offsets from the position.
    double left_bb = -13;
    double right_bb = 12;
    double top_bb = -44;
    double bottom_bb = 31;

    ao_interaction_parent();

    /// Opens the conversation in the next frame, without a hold.
    void open_conversation();
    /// Likewise, but during a transition it only holds the player and returns false: try again next frame.
    [[nodiscard]] bool forced_conversation();

protected:
    explicit ao_interaction_parent(const rt::kind& own_kind);

    void set_reach(const tile_box& box);

    /// True in every frame in which this member's conversation fades out.
    bool talk_is_ending() const;
    /// One frame of the blink of a two-picture figure; for the begin-step.
    void blink();
    /// Hides the hint and gives up the registration.
    void end_interaction();

    // Both draw nothing during a conversation or a transition, or while the member is disabled.
    // `top` is the middle of the reach box's top edge, unless the member wants its prompt elsewhere.
    void draw_hold_bar(rt::canvas& target, rt::vec2 top) const;
    void draw_key_hint(rt::canvas& target, rt::vec2 top) const;
    /// Both, in their usual place.
    void draw_prompt(rt::canvas& target) const;

    /// What a completed hold does without `dialog_trigger`.
    virtual void on_action() { end_interaction(); }

    /// Sets the depth.
    void on_create() override;
    void on_timer(int slot) override;
    void on_end_step() override;
    void on_draw(rt::canvas& target) override;

private:
    bool available() const;
    bool is_chosen() const;
    void enrol() const;
    void withdraw() const;

    double anim_index_ = -1;
};

} // namespace nilo
