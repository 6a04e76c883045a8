#pragma once

#include "game/core/buttons.h"
#include "game/core/vocabulary.h"

// What the status page says about each concept and each piece of apparel.
namespace nilo {

/// Up to three lines, broken by hand to fit the middle panel.
using paragraph = std::array<std::string_view, 3>;

struct quotation {
    paragraph lines;
    std::string_view source;
};

const quotation& quotation_of(concept_kind family);

inline constexpr quotation empty_slot_quotation{
    {"``Learn and upgrade", "dream concepts by", "defeating enemies.''"}, "- Brom"};

struct apparel_words {
    paragraph bonus;         ///< Once the slot's upgrade is found.
    std::string_view advice; ///< Until then.
    action midair_key;
    std::optional<action> held_key{}; ///< Held while the other is pressed.
};

const apparel_words& words_of(apparel_slot slot);

} // namespace nilo
