/*
 * Runs the spells that stay with the dreamer for a set time: one heals, the other two release
 * stars or meteors at intervals. A cast either creates the spell or adds time to the one already
 * running. Two timers then drive it, one that ends it and one that calls release() and is armed
 * again, while on_end_step keeps it in place through follow_caster().
 */
#include "game/thoughts/lasting_spells.h"

#include "game/player/player.h"
#include "game/thoughts/flying_spells.h"
#include "game/thoughts/spell_figures.h"
#include "game/thoughts/thought_tick.h"
#include "ids/art_thoughts.h"
#include "ids/sounds.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr rt::colour healing_glitter{0, 255, 0};
constexpr double storm_height = 480;
constexpr int storm_half_width = 100;

/// Follows the dreamer until its time is up. It hurts nobody by itself.
class lasting_spell : public pa_parent {
public:
    // Public because start_or_prolong adds time to life_timer from outside the class.
    enum slot { life_timer, release_timer };

protected:
    /// A spell that releases projectiles does so every third `beat`; equipment can make that every beat.
    explicit lasting_spell(thought source, int beat = 0) : source_(source), beat_(beat) {}

    virtual void follow_caster(pc_all_nilo& caster) { move_to(caster.position()); }
    virtual void release() {}

    void on_create() override {
        attached = true;
        timers.arm(life_timer, thought_frames(data(), source_));
        // A beat of 0 marks a spell that releases nothing, so its release timer is never armed.
        if (beat_ > 0) await_release();
    }

private:
    void on_timer(int fired) override {
        if (fired == life_timer) return destroy();
        release();
        await_release();
    }

    // Without a player the spell stays where it is and runs on until its life timer ends it.
    void on_end_step() override {
        if (pc_all_nilo* caster = player_of(world())) follow_caster(*caster);
    }

    // With a beat of 6, a bonus of 0 waits 18 frames, 1 waits 12, and 2 or more waits 6; the lower
    // bound of 1 keeps larger bonuses from making the wait zero or negative. The bonus is looked
    // up again for each wait.
    void await_release() {
        constexpr int slowest = 3;
        timers.arm(release_timer, beat_ * std::max(1, slowest - equipment().bonus_thoughtproj));
    }

    thought source_;
    int beat_;
};

class pa_tho_iamthedreamer final : public lasting_spell {
public:
    static constexpr rt::kind class_kind{"pa_tho_iamthedreamer", &pa_parent::class_kind};

    pa_tho_iamthedreamer() : lasting_spell(thought::dreamer) { sprite = spr::pa_tho_iamthedreamer; }

private:
    // Healing hangs on the following step, so it takes place only in frames that have a player.
    void follow_caster(pc_all_nilo& caster) override {
        lasting_spell::follow_caster(caster);
        regenerate_health(stats(), dreamer_healing(data()));
        caster.particles.glitter(healing_glitter);
    }
};

class pa_tho_supernovastar_spawner final : public lasting_spell {
public:
    static constexpr rt::kind class_kind{"pa_tho_supernovastar_spawner", &pa_parent::class_kind};

    pa_tho_supernovastar_spawner() : lasting_spell(thought::supernova, beat) {}

private:
    static constexpr int beat = 6;

    void release() override {
        play_sound(snd::se_lig_laser);
        world().create<pa_tho_supernovastar_projectile>(position(), spell_depth);
    }
};

class pa_tho_meteorstorm_spawner final : public lasting_spell {
public:
    static constexpr rt::kind class_kind{"pa_tho_meteorstorm_spawner", &pa_parent::class_kind};

    pa_tho_meteorstorm_spawner() : lasting_spell(thought::meteor, beat) {}

private:
    static constexpr int beat = 10;

    // Hovers 480 above the dreamer. The facing is remembered here because release() is not given
    // the caster, and it decides which way the next meteor slants.
    void follow_caster(pc_all_nilo& caster) override {
        move_dir_ = caster.anim_dir;
        move_to({caster.x, caster.y - storm_height});
    }

    void release() override {
        // Each meteor starts at a random spot up to 100 to either side, so the storm covers a band
        // and not a single line.
        const rt::vec2 at{x + random().integer(-storm_half_width, storm_half_width), y};
        world().create<pa_tho_meteorstorm_projectile>(at, spell_depth, move_dir_);
    }

    int move_dir_ = 1;
};

// Relies on there being at most one spell of each type, which holds as long as all casts come
// through here. Time is added to what remains: 100 frames left and a cast worth 180 make 280. The
// release timer is untouched, so the rhythm goes on unbroken.
template <class Spell>
void start_or_prolong(pc_all_nilo& player, thought which) {
    if (Spell* running = player.world().first<Spell>())
        running->timers[lasting_spell::life_timer] += thought_frames(player.data(), which);
    else
        player.world().create<Spell>(player.position(), spell_depth);
}

} // namespace

void cast_lasting_spell(pc_all_nilo& player, thought which) {
    switch (which) {
    case thought::dreamer: return start_or_prolong<pa_tho_iamthedreamer>(player, which);
    case thought::supernova: return start_or_prolong<pa_tho_supernovastar_spawner>(player, which);
    case thought::meteor: return start_or_prolong<pa_tho_meteorstorm_spawner>(player, which);
    // Other thoughts have no lasting spell here, and a cast of them does nothing.
    default: break;
    }
}

void register_lasting_spells(rt::registry& kinds) {
    kinds.add<pa_tho_iamthedreamer, pa_tho_supernovastar_spawner, pa_tho_meteorstorm_spawner>();
}

} // namespace nilo
