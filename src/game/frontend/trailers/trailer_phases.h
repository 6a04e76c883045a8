#pragma once

// The course of a trailer: the logo, a wait, then per caption card a fade in, a hold and a fade out, with a
// stretch of play after every card but the last, and a final phase that shows the end card for good.
namespace nilo::trailer_phases {

enum class phase_kind { logo, wait, card_in, card_hold, card_out, stretch, final };

constexpr int first_card_phase = 2;
constexpr int phases_per_card = 4;

constexpr int final_phase(int cards) {
    return first_card_phase + phases_per_card * cards - 1;
}
/// The end card lies under the last card as it fades out.
constexpr int end_card_phase(int cards) {
    return final_phase(cards) - 1;
}

constexpr phase_kind kind_of(int phase, int cards) {
    if (phase == 0) return phase_kind::logo;
    if (phase == 1) return phase_kind::wait;
    if (phase >= final_phase(cards)) return phase_kind::final;
    constexpr phase_kind in_card[] = {phase_kind::card_in, phase_kind::card_hold, phase_kind::card_out,
                                      phase_kind::stretch};
    return in_card[(phase - first_card_phase) % phases_per_card];
}

/// The card that a phase belongs to, or that the phase leads up to.
constexpr int card_of(int phase) {
    return (phase - first_card_phase) / phases_per_card;
}

constexpr bool shows_card(phase_kind kind) {
    return kind == phase_kind::card_in || kind == phase_kind::card_hold || kind == phase_kind::card_out;
}

/// How a phase moves the fade: by `step` a frame until `bound` is reached, and then the next phase starts
/// from `next`.
struct ramp {
    double step;
    double bound;
    double next;

    constexpr bool reached(double fade) const { return step > 0 ? !(fade < bound) : !(fade > bound); }
};

/// The logo leaves the fade well below 0, which the wait then counts up.
constexpr double after_logo = -2;

/// For every kind but the logo and the final phase; `stretch_end` bounds the stretches of play.
constexpr ramp ramp_of(phase_kind kind, double stretch_end) {
    switch (kind) {
    case phase_kind::wait: return {0.01, 0, 0};
    case phase_kind::card_in: return {0.04, 1, 1};
    case phase_kind::card_hold: return {0.01, 2, 1};
    case phase_kind::card_out: return {-0.04, 0, 0};
    case phase_kind::stretch: return {-0.01, stretch_end, 0};
    default: return {0, 0, 0};
    }
}

} // namespace nilo::trailer_phases
