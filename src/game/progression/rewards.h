#pragma once

// The changes to the dreamer that are announced and saved.
namespace nilo {

class game;

/// Follows every change of an equipped item or of the active concept: rebuilds the bonuses and saves the
/// player. A caller that changed the items saves those first, so the save never names an item that is lost.
void mods_equipment(game& played);

/// Adds experience, and with it any levels that it completes.
void grant_experience(game& played, double experience);
/// Takes the levels that the experience pays for, and hands out their points.
void grant_levelup(game& played);
/// Hands out attribute points that were bought with stars.
void grant_exchange(game& played, int points);

} // namespace nilo
