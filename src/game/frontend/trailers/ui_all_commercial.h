#pragma once

#include "game/actor.h"
#include "game/core/vocabulary.h"
#include "game/frontend/legend.h"
#include "game/frontend/logo_reveal.h"

#include <optional>
#include <span>

namespace nilo {

/// What a trailer makes of the dreamer and his room while a card hides them.
struct scene_setup {
    bool becomes_kitty = false; ///< Before all else.
    std::optional<by_enum<apparel_slot, apparel_look>> looks{};
    std::optional<by_enum<apparel_slot, bool>> upgrades{};
    concept_kind held_concept = concept_kind::emptiness;
    int concept_level = 0;
    bool full_health = false;
    rt::vec2 player_at;
    rt::room_id room;
};

/// One trailer: its track, its cards and what it does between them.
struct trailer_row {
    rt::kind kind;
    rt::sound_id track;
    std::span<const caption> captions; ///< One for each card.
    double stretch_end;                ///< The fade counts down to it while the player plays.
    /// One for each card, set up as that card has come in fully; none for a trailer that leaves the scene
    /// alone.
    std::span<const scene_setup> setups;
    bool dresses_in_plate = false; ///< All four looks plate and all four upgrades found, from the start.

    int cards() const { return static_cast<int>(captions.size()); }
};

std::span<const trailer_row> trailers();

/// A timed advert that runs over live play: the logo, caption cards between stretches of play, and an end
/// card that stays. It takes no input and pauses nothing; nothing in the game makes one, a room or a script
/// places it.
class ui_all_commercial final : public actor {
public:
    static constexpr rt::kind class_kind{"ui_all_commercial"};
    static constexpr int music_priority = 99;
    static constexpr double music_fade_in_ms = 1666;

    explicit ui_all_commercial(const trailer_row& row);

    const trailer_row& row() const { return row_; }
    const logo_reveal& logo() const { return logo_; }

    int anim_frame = 0;    ///< The phase.
    double fade_alpha = 1; ///< The ramp of the phase; above 0 also the opacity of the cover.
    caption scene_text;    ///< On the current card.

private:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& target) override;
    void on_room_end() override;

    void start_track();
    void leave_phase();
    void set_up(const scene_setup& scene);
    void become_kitty();
    void draw_cover(rt::canvas& target) const;
    void draw_end_card(rt::canvas& target) const;

    const trailer_row& row_;
    logo_reveal logo_;
};

} // namespace nilo
