/*
 * Paints the player layer by layer onto the shared surface and then stamps the result at the
 * player's position. draw_player() runs the whole path: star, steed and figure, ghosts, figure
 * stamp, halo. draw_figure() knows just a pose and a facing and takes its tint from the shader its
 * caller has set. The braces matter, since painting and shading last as long as their scope
 * objects and must end before the stamp.
 */
#include "game/player/figure.h"

#include "game/player/player.h"
#include "game/presentation/music_box.h"
#include "ids/art_player.h"
#include "runtime/drawing/canvas.h"

namespace nilo {
namespace {

constexpr rt::vec2 far_shoulder{5, -5};
constexpr rt::vec2 near_shoulder{-4, 4};
constexpr rt::vec2 snore_offset{26, -43};
constexpr rt::vec2 surface_anchor{512, 512};

// With facing -1, an offset of (5, -5) becomes (-5, -5); the same flip serves for sprite scales.
rt::vec2 mirrored(rt::vec2 offset, int facing) {
    return {offset.x * facing, offset.y};
}

/// A steed bobs with its rider's pose, but animates on the shared clock.
void draw_steed_piece(rt::canvas& target, const pc_all_nilo& player, rt::sprite_id piece, bool still) {
    if (!piece) return;
    const steed_pieces& pieces = player.form.pieces;
    // Without turns the picture keeps its direction, though its offset below is still mirrored.
    const int facing = pieces.turns ? player.anim_dir : 1;
    const double frame = still ? 0 : music_box_frame(player.world());
    target.sprite(piece, frame, surface_anchor + mirrored(player.pose.arm_offset, player.anim_dir),
                  {.scale = mirrored({1, 1}, facing)});
}

} // namespace

// Offsets are added facing right and flipped together: an arm offset of (2, 1) puts the near
// shoulder at (-2, 5), or at (2, 5) facing left.
rt::vec2 shoulder_offset(const player_pose& pose, int facing, bool far_arm) {
    return mirrored(pose.arm_offset + (far_arm ? far_shoulder : near_shoulder), facing);
}

rt::shader figure_shader(const pc_all_nilo& player) {
    // Star power is tested first, so the rainbow wins when both apply.
    if (player.invincible) return rt::rainbow_shader{.phase = music_box_frame(player.world())};
    if (player.invulnerable()) return hurt_tint;
    return rt::no_shader{};
}

void draw_figure(rt::canvas& target, const player_pose& pose, double body_frame, int facing, rt::vec2 at,
                 seat_picture seated) {
    const rt::sprite_style style{.scale = mirrored({1, 1}, facing)};
    // The left arm is the far one when facing right, and the far arm must be drawn first to end up
    // behind the body.
    const player_arm& far_arm = facing > 0 ? pose.left_arm : pose.right_arm;
    const player_arm& near_arm = facing > 0 ? pose.right_arm : pose.left_arm;
    const body_sprites& body = pose.sprites;
    // A seated rider bobs as a whole, and lifts his head and arms in a calm walk.
    const steed_seat* seat = seated.seat;
    const rt::vec2 trunk = seat ? at + mirrored(pose.arm_offset, facing) : at;
    const rt::vec2 lift{0, seat ? pose.walk_lift : 0};

    target.sprite(far_arm.sprite, far_arm.index, at + lift + shoulder_offset(pose, facing, true), style);
    // The rear leg goes under the steed and the front leg over it, which seats the rider astride.
    target.sprite(body.rearleg, body_frame, trunk, style);
    if (seat) {
        // Lifts the caller's tint for the steed alone; it returns at the end of this block.
        const auto untinted = target.shade(rt::no_shader{});
        const rt::sprite_id picture = pose.anim == move_word::stand    ? seat->standing
                                      : pose.anim == move_word::crouch ? seat->crouching
                                                                       : seat->moving;
        target.sprite(picture, seated.frame, trunk + mirrored(seat->offset, facing),
                      {.scale = mirrored({seat->scale, seat->scale}, facing)});
    }
    for (const rt::sprite_id layer : {body.frontleg, body.torso, body.back})
        target.sprite(layer, body_frame, trunk, style);
    target.sprite(body.head, body_frame, at + lift + mirrored(pose.arm_offset, facing), style);
    target.sprite(near_arm.sprite, near_arm.index, at + lift + shoulder_offset(pose, facing, false), style);
    if (pose.idle_anim == idle_stage::idle)
        target.sprite(spr::pc_all_snore, body_frame, at + mirrored(snore_offset, facing));
}

// The facing is fixed at left here and not tested, so the caller must check it.
void draw_near_arm(rt::canvas& target, const pc_all_nilo& player) {
    // By way of the surface, so that the rainbow's bands meet the body's.
    {
        const auto painting = target.paint(rt::surface::shared);
        const auto effect = target.shade(figure_shader(player));
        const player_arm& arm = player.pose.left_arm;
        target.sprite(arm.sprite, arm.index, surface_anchor + shoulder_offset(player.pose, -1, false),
                      {.scale = {-1, 1}});
    }
    // The anchor (512, 512) on the surface lands on the player's position.
    target.stamp(rt::surface::shared, player.position() - surface_anchor);
}

void draw_player(rt::canvas& target, const pc_all_nilo& player) {
    const hover_meter& hover = player.hover;
    if (hover.alpha > 0)
        target.sprite(spr::ao_all_star_hover, music_box_frame(player.world()),
                      hover.position + rt::vec2{0, player.form.hover_star_drop}, {.alpha = hover.alpha});

    // The layers are joined first, so that a ghost is one flat shape and costs one stamp.
    {
        const auto painting = target.paint(rt::surface::shared);
        const steed_pieces& pieces = player.form.pieces;
        draw_steed_piece(target, player, pieces.back, pieces.back_still);
        {
            const auto effect = target.shade(figure_shader(player));
            draw_figure(target, player.pose, player.image_index, player.anim_dir, surface_anchor,
                        {.seat = player.form.seat, .frame = music_box_frame(player.world())});
        }
        draw_steed_piece(target, player, pieces.front, false);
    }
    // The ghosts reuse the surface just painted and go first, so the figure covers them.
    player.ghosts.draw(target, surface_anchor);
    target.stamp(rt::surface::shared, player.position() - surface_anchor);

    if (player.common().charge_counter > 0) player.charge.draw(target, player.position());
}

} // namespace nilo
