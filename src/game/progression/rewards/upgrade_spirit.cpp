/*
 * Brings the spirit that grants an apparel upgrade. `summon_upgrade_spirit` places it before the
 * dreamer and opens its conversation; from there `on_step` leads it through talking, closing and
 * granted. The grant happens once, when the dialog has closed: it marks the pickup as gone, starts
 * the healing, sets the upgrade, saves, and opens the blockades. The spirit then fades but lives
 * on unseen, because it still drives the healing and draws the cards. It destroys itself when both
 * are finished, and the poster waits for that moment.
 */
#include "game/progression/rewards/upgrade_spirit.h"

#include "game/core/starter_items.h"
#include "game/npcs/ao_interaction_parent.h"
#include "game/player/player.h"
#include "game/presentation/bobbing.h"
#include "game/presentation/rankup_banner.h"
#include "game/progression/item_card.h"
#include "game/progression/pickups/refill.h"
#include "game/progression/pickups/rising_card.h"
#include "game/progression/rewards.h"
#include "game/world/blockade.h"
#include "game/world/dreams.h"
#include "ids/art_effects.h"
#include "ids/art_interface.h"
#include "ids/art_npcs.h"
#include "ids/art_portraits.h"
#include "ids/sounds.h"
#include "runtime/numbers.h"

namespace nilo {
namespace {

struct spirit_row {
    rt::kind kind;
    apparel_slot slot;
    rt::sprite_id sprite;
    std::string_view banner;
};

constexpr const rt::kind* family = &ao_interaction_parent::class_kind;
// Rows are looked up by slot and must follow the order of `apparel_slot`. Each slot has a kind of
// its own, which lets `upgrade_spirit_exists` count the spirits of one slot.
constexpr by_enum<apparel_slot, spirit_row> spirits{{{
    {{"ao_nor_mysteriouspajamas", family},
     apparel_slot::body,
     spr::ao_nor_mysteriouspajamas,
     "Dream Pajamas Acquired! You can now perform the Aerial Dash!"},
    {{"ao_psy_mysteriousboots", family},
     apparel_slot::feet,
     spr::ao_psy_mysteriousboots,
     "Dream Boots Acquired! You can now perform Aerial Kicks!"},
    {{"ao_spa_mysteriousnightcap", family},
     apparel_slot::head,
     spr::ao_spa_mysteriousnightcap,
     "Dream Nightcap Acquired! You can now perform the Aerial Hover!"},
    {{"ao_air_mysteriousamulet", family},
     apparel_slot::neck,
     spr::ao_air_mysteriousamulet,
     "Dream Amulet Acquired! You can now perform the Aerial Jump!"},
}}};

constexpr int spirit_depth = 1300;
constexpr double distance_from_player = 48;
constexpr double spirit_top = -38;
constexpr double spirit_fade = 0.04;
constexpr double panel_fade = 0.01;

// The sparkles fill an ellipse around the spirit's portrait.
constexpr rt::vec2 portrait_in_view{180, 280};
constexpr int portrait_half_width = 140;
constexpr int portrait_half_height = 220;
constexpr int sparkle_depth = 0;
constexpr rt::particle_type sparkle{.sprite = spr::particle_spark,
                                    .size = {.low = 0.2, .high = 0.6, .change = -0.01, .wiggle = 0.05},
                                    .colours = {rt::white, rt::rgb(0xFFFF80), rt::rgb(0x808000)},
                                    .alphas = {1, 0.5, 0},
                                    .shortest_life = 20,
                                    .longest_life = 60};

class upgrade_spirit final : public ao_interaction_parent {
public:
    explicit upgrade_spirit(const spirit_row& row) : ao_interaction_parent(row.kind), row_(row) {}

    rt::instance_id spawn_id = rt::instance_id::none; ///< The pickup that called it.

private:
    enum timer { bob, heal };
    enum class stage { talking, closing, granted };

    /// The amulet is also the first neck item, whose details stay up for a while.
    struct gift {
        item_card panel;
        rt::vec2 at;
        // Starts at 3 and loses 0.01 a frame, so the panel stays opaque for about 200 frames and
        // fades over another 100.
        double alpha = upgrade_card.y_alpha;
    };

    void on_create() override {
        sprite = row_.sprite;
        image_index = row_.slot == apparel_slot::neck ? 0 : 1;
        alpha = 0;
        top_bb = spirit_top;
        portrait_file = spr::dp_all_upgrade;
        dialog_file = upgrade_in_dreams(row_.slot)->spirit;
        y_origin_ = y;
        // The first stays fixed and places the amulet's panel; the second is moved along with the
        // dreamer in `take_leave`.
        met_at_ = card_at_ = player_position();
        sparkles_ = &add_particle_system(sparkle_depth);
        timers.arm(bob, bobbing::frames_per_step);
    }

    void on_timer(int slot) override {
        if (slot == bob) {
            bobbing_.step(y, y_origin_);
            timers.arm(bob, bobbing::frames_per_step);
        } else if (slot == heal) {
            heal_or_leave();
        }
    }

    void on_step() override {
        switch (stage_) {
        case stage::talking: talk(); break;
        case stage::closing:
            // The end of the talk is noticed while the dialog is still active, so the grant waits
            // here until it has closed.
            if (!common().dialog_active) grant();
            break;
        case stage::granted: take_leave(); break;
        }
    }

    void talk() {
        if (talk_is_ending()) {
            stage_ = stage::closing;
            interaction_disabled = true;
        }
        // Fades in over 25 frames, whether or not the dialog is active.
        alpha = std::min(alpha + spirit_fade, 1.0);
        if (!common().dialog_active) return;
        const double turn = random().real(0, rt::full_turn);
        // Both axes share the angle but roll their own radius, so a sparkle lies at most 140 to
        // the side of the portrait's middle and 220 above or below it. The view is added because
        // particles are placed in the room, while the portrait is fixed on the screen.
        const rt::vec2 offset{random().integer(0, portrait_half_width) * rt::cos_degrees(turn),
                              random().integer(0, portrait_half_height) * rt::sin_degrees(turn)};
        sparkles_->emit(common().view() + portrait_in_view + offset, sparkle);
    }

    void grant() {
        // Changing the stage first means that no later step can grant again.
        stage_ = stage::granted;
        // Needs `spawn_id`, which the summoner sets after creation.
        common().map_enemies.set_mark(spawn_id, spawn_map::gone);
        healing_ = refill::to_the_brim(health_bar, stats());
        card_text_ = rt::to_text(std::ceil(stats().player_maxhp));
        heal_or_leave();

        stats().upgrade[row_.slot] = true;
        stats().equipped[row_.slot] = apparel_look::plate;
        // The amulet is an item as well, so its path saves the items and then the player through
        // `mods_equipment`. The other slots have just the player to save. Either way the save
        // follows the two lines above and includes the upgrade.
        if (row_.slot == apparel_slot::neck)
            give_amulet();
        else
            saves().save_player();
        show_rankup(world(), {std::string(row_.banner)}, snd::se_all_rankup);
        open_blockades(world());
    }

    void give_amulet() {
        const item_record amulet = starter_apparel(random());
        data().items.equipment[item_kind::neck].replace_equipped(amulet);
        // The tier has to be current before `mods_equipment` rebuilds the bonuses, and the items
        // have to be saved before it saves the player, so that the player's save never refers to
        // an amulet that wasn't stored.
        equipment().tier[item_kind::neck] = amulet.item_qualitytier;
        saves().save_items();
        mods_equipment(game());
        gift_ = {item_card::of(item_kind::neck, amulet, stats()), met_at_};
        gift_->panel.name = "Dream Amulet ------- [Lv." + std::to_string(amulet.item_qualitylevel) + "]";
    }

    void heal_or_leave() {
        // Healing goes first and sets the pace of the timer. After it, the spirit checks now and
        // then whether something is still to be seen. With a gift the panel alone decides, as it
        // fades at 0.01 a frame against the card's 0.04 from the same start and so outlasts it.
        if (healing_.step(game()))
            timers.arm(heal, refill::frames_per_step);
        else if (gift_ ? gift_->alpha > 0 : card_.shown())
            timers.arm(heal, refill::frames_between_looks);
        else
            destroy();
    }

    void take_leave() {
        alpha = std::max(alpha - spirit_fade, 0.0);
        // With pickup details switched off, even midway, both cards are dropped, which leaves the
        // healing as the one thing that keeps the spirit alive.
        if (!data().gameplay.game_showpickupdetails) {
            card_.dismiss();
            gift_.reset();
            return;
        }
        // Read before `advance`, which may end the rise in this very frame; the panel then still
        // makes its last move and begins to fade in the next.
        const bool rising = card_.rising();
        card_.advance(*this);
        card_at_ = player_position() - rt::vec2{0, std::floor(card_.y_offset)};
        if (gift_ && rising) gift_->at.y -= card_.run_speed;
        if (gift_ && !rising) gift_->alpha -= panel_fade;
    }

    rt::vec2 player_position() const {
        const pc_all_nilo* player = player_of(world());
        // Without a player the spirit's own position stands in, so the cards always have a place.
        return player ? player->position() : position();
    }

    void on_draw(rt::canvas& target) override { draw_self(target); }

    void on_draw_end(rt::canvas& target) override {
        if (stage_ != stage::granted || !data().gameplay.game_showpickupdetails) return;
        // The alpha starts above 1 to hold the panel opaque, so it is capped for drawing.
        if (gift_ && gift_->alpha > 0)
            gift_->panel.draw_found(target, gift_->at, std::min(gift_->alpha, 1.0));
        if (card_.shown())
            draw_card_row(target, card_at_, spr::ui_gui_player_health, card_text_, card_.opacity());
    }

    const spirit_row& row_;
    stage stage_ = stage::talking;
    bobbing bobbing_;
    double y_origin_ = 0;
    rt::vec2 met_at_; ///< Where the dreamer stood when it came.
    rt::particle_system* sparkles_ = nullptr;

    refill healing_;
    rising_card card_ = upgrade_card;
    std::string card_text_;
    rt::vec2 card_at_;
    std::optional<gift> gift_;
};

} // namespace

// Does nothing without a player. With the dreamer at x 200 and `move_dir` -1, the spirit appears
// at 152 with an x scale of 1, the reverse of the dreamer's direction. Its id and scale are set
// before the conversation opens.
void summon_upgrade_spirit(const rt::instance& pickup, apparel_slot slot) {
    const pc_all_nilo* player = player_of(pickup.world());
    if (!player) return;
    const rt::vec2 ahead{distance_from_player * player->move_dir, 0};
    auto& spirit =
        pickup.world().create<upgrade_spirit>(player->position() + ahead, spirit_depth, spirits[slot]);
    spirit.scale.x = -player->move_dir;
    spirit.spawn_id = pickup.id();
    spirit.open_conversation();
}

// Stays true after the grant too, until healing and cards are over, which is what holds back the
// poster.
bool upgrade_spirit_exists(const rt::world& world, apparel_slot slot) {
    return world.count(spirits[slot].kind) > 0;
}

void register_upgrade_spirits(rt::registry& kinds) {
    kinds.add_rows<upgrade_spirit>(spirits);
}

} // namespace nilo
