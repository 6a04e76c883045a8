/*
 * Holds the fixed wording for concepts and apparel in two tables, and hands out entries by
 * reference. The tables last as long as the program, so callers may keep those references.
 */
#include "game/menu/vault/slot_words.h"

namespace nilo {
namespace {

// Rows go by position, in the order of concept_kind. A quotation of one or two lines leaves the
// rest of its array empty, and the first empty line is where the slot panel stops writing.
constexpr by_enum<concept_kind, quotation> quotations{{{
    {{"``An empty hand is", "always ready.''"}, "- Sensei"},                        // emptiness
    {{"``I meant to fall.", "I also meant to", "land on you.''"}, "- Catastrophe"}, // cats
    {{"``My pages were in", "order, once.''"}, "- Compendium"},                     // chaos
    {{"``Only the day, with", "its eyes shut.''"}, "- Conscience"},                 // darkness
    {{"``Mind the corners.", "There are more.''"}, "- Compendium"},                 // dimensions
    {{"``When in doubt,", "dig deeper!''"}, "- Rin"},                               // earth
    {{"``One log for warmth,", "two for toast,", "three for regret.''"}, "- Brom"}, // fire
    {{"``Fine nap weather.''"}, "- Brom"},                                          // ice
    {{"``Lamp on, chin up!''"}, "- Rin"},                                           // light
    {{"``Hold the blunt end.", "The rest is mostly", "footwork.''"}, "- Sensei"},   // swords
    {{"``Absolutely not.", "Put me down.''"}, "- Catastrophe"},                     // water
    {{"``Lean on the air.", "It leans back.''"}, "- Sensei"},                       // wind
    {{"``All of this was", "you, all along.''"}, "- Conscience"},                   // everything
}}};

// In the order of apparel_slot. The advice is an opening that the slot panel completes with "by
// exploring new places.", so it must read on into that. Only the second row names a held key; the
// others leave it empty, and their key is drawn alone.
constexpr by_enum<apparel_slot, apparel_words> apparel{{{
    {{"+Grants the aerial", "dash, which enables", "midair evasion."},
     "+Find better clothes",
     action::canceldash},
    {{"+Grants two aerial", "kicks, which restore", "aerials off objects."},
     "+Find better footwear",
     action::selectjump,
     action::crouchdown},
    {{"+Grants the aerial", "hover, which allows", "thought casting midair."},
     "+Find a better hat",
     action::thoughtcast},
    {{"+Grants the aerial", "jump, which aids in", "reaching new heights."},
     "+Find this equipment",
     action::selectjump},
}}};

} // namespace

const quotation& quotation_of(concept_kind family) {
    return quotations[family];
}

const apparel_words& words_of(apparel_slot slot) {
    return apparel[slot];
}

} // namespace nilo
