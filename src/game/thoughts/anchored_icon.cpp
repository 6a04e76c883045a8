/*
 * Shows a picture that grows at the player's position, holds, fades and removes itself. One timer
 * drives its whole life, while the end step handles growth and following. Nothing is created
 * without a player.
 */
#include "game/thoughts/anchored_icon.h"

#include "game/player/player.h"
#include "ids/art_pickups.h"

#include <algorithm>

namespace nilo {
namespace {

constexpr int icon_depth = 700;
constexpr int fade_timer = 0;
constexpr int opaque_frames = 30;
constexpr int hidden_frames = 60;
constexpr double growth_rate = 0.1;
constexpr double fade_rate = 0.056;

} // namespace

void ui_gui_splatteranchored::on_create() {
    image_speed = 0;
    timers.arm(fade_timer, opaque_frames);
}

void ui_gui_splatteranchored::on_timer(int /*fired*/) {
    // The first firing comes after 30 frames. From full alpha about 18 firings, a frame apart,
    // bring it to zero; it then stays hidden for 60 frames, and the next firing destroys it.
    if (!visible) return destroy();
    alpha = std::max(alpha - fade_rate, 0.0);
    visible = alpha > 0;
    timers.arm(fade_timer, visible ? 1 : hidden_frames);
}

void ui_gui_splatteranchored::on_end_step() {
    scale.y += growth_rate;
    // Derived from the height, so mirroring never disturbs the growth.
    scale.x = scale.y * anim_dir;
    if (const pc_all_nilo* player = player_of(world())) move_to(player->position());
}

void show_anchored_icon(game& host, rt::sprite_id sprite, int frame, int facing) {
    const pc_all_nilo* player = player_of(host.world());
    if (!player) return;
    auto& icon = host.world().create<ui_gui_splatteranchored>(player->position(), icon_depth);
    icon.sprite = sprite;
    icon.image_index = frame;
    icon.anim_dir = facing;
}

void show_thought_icon(game& host, thought which) {
    show_anchored_icon(host, spr::ao_all_thoughttablet, index_of(which));
}

} // namespace nilo
