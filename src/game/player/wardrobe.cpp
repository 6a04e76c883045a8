/*
 * Turns a pose and the worn apparel into sprites for the body's five layers and the two arms. The
 * names are hashed into tables at compile time, so dress only does lookups: an outfit by movement
 * and seat, a head by attack and idleness, and arms by attack and facing. Each is then indexed by
 * the look worn in the matching slot. Movement, attack and idle stage must be settled before dress
 * runs.
 */
#include "game/player/wardrobe.h"

#include <utility>

namespace nilo {
namespace {

/// One picture in each look. Its name is put together and hashed while compiling.
using in_each_look = by_enum<apparel_look, rt::sprite_id>;

// Joins spr_pc_all_, the look's name, the part and the pose with underscores, then adds the suffix
// as it stands. For legs, walk and _rl the name ends in _legs_walk_rl. Names must match the art
// exactly, since only their hash is kept.
constexpr in_each_look layer(std::string_view part, std::string_view pose, std::string_view suffix = "") {
    in_each_look sprites;
    for (const apparel_look look : every<apparel_look>) {
        // Every use builds a constexpr table, so a name longer than 64 letters stops the build
        // instead of overrunning the array.
        std::array<char, 64> name{};
        std::size_t length = 0;
        for (const std::string_view piece : words("spr_pc_all_", name_of(look), "_", part, "_", pose, suffix))
            for (const char letter : piece) name[length++] = letter;
        sprites[look] = {rt::name_hash({name.data(), length})};
    }
    return sprites;
}

// The poses of the two arms. Pairs that set swaps_with_facing trade sides when the dreamer faces
// left.
struct arm_pair {
    arm_pose left;
    arm_pose right;
    bool swaps_with_facing = false;
};

constexpr arm_pair both(arm_pose pose) {
    return {pose, pose};
}

constexpr arm_pair relaxed = both(arm_pose::relax);
constexpr arm_pair ready = both(arm_pose::ready);
constexpr arm_pair gripping = both(arm_pose::grip);
constexpr arm_pair raised = both(arm_pose::flight);
constexpr arm_pair floating{arm_pose::float_left, arm_pose::float_right};
constexpr arm_pair swinging{arm_pose::swing_left, arm_pose::swing_right, true};
constexpr arm_pair swept{arm_pose::dash_left, arm_pose::dash_right, true};

/// The layers of one movement.
struct outfit {
    // One legs pose yields both legs through _rl and _fl, and one head pose yields three heads:
    // _na for calm, _oa for fighting and _tw for thinking.
    constexpr outfit(std::string_view legs, std::string_view trunk, std::string_view cape,
                     std::string_view head, arm_pair resting, arm_pair spare)
        : rearleg(layer("legs", legs, "_rl")), frontleg(layer("legs", legs, "_fl")),
          torso(layer("torso", trunk)), back(layer("back", cape)), calm_head(layer("head", head, "_na")),
          fighting_head(layer("head", head, "_oa")), thinking_head(layer("head", head, "_tw")),
          resting_arms(resting), free_arms(spare) {}

    in_each_look rearleg, frontleg, torso, back, calm_head, fighting_head, thinking_head;
    arm_pair resting_arms;
    arm_pair free_arms; ///< Of the arm that is left over in an attack.
};

// clang-format off
constexpr by_enum<move_word, outfit> outfits{{{
    //            legs      torso        back         head     resting   free
    /* stand  */ {"stand",  "stand_oa",  "stand_oa",  "stand", relaxed,  ready},
    /* crouch */ {"crouch", "crouch_oa", "crouch_oa", "stand", relaxed,  ready},
    /* walk   */ {"walk",   "walk_aa",   "walk_aa",   "walk",  swinging, ready},
    /* crawl  */ {"crawl",  "crawl_aa",  "crawl_aa",  "walk",  swinging, ready},
    /* jump   */ {"jump",   "jump_aa",   "jump_aa",   "jump",  floating, floating},
    /* fall   */ {"jump",   "leap_aa",   "fall_aa",   "walk",  swept,    ready},
    /* kick   */ {"kick",   "kick_aa",   "kick_aa",   "slide", gripping, gripping},
    /* slide  */ {"slide",  "slide_aa",  "slide_aa",  "slide", gripping, gripping},
    /* flight */ {"flight", "stand_oa",  "flight_aa", "stand", raised,   ready},
    /* leap   */ {"flight", "leap_aa",   "leap_aa",   "walk",  swept,    ready},
    /* dash   */ {"dash",   "dash_aa",   "dash_aa",   "walk",  swept,    ready},
    /* glide  */ {"dash",   "dash_aa",   "dash_aa",   "walk",  swept,    ready},
}}};
// clang-format on

// Astride a steed the legs and trunk keep one pose, the cape flies unless he clings, and the head of any
// swift move is the jumping one.
// clang-format off
constexpr by_enum<move_word, outfit> seated_outfits{{{
    //            legs     torso       back       head     resting   free
    /* stand  */ {"slide", "slide_aa", "ride_aa", "stand", relaxed,  ready},
    /* crouch */ {"slide", "slide_aa", "ride_aa", "stand", relaxed,  ready},
    /* walk   */ {"slide", "slide_aa", "ride_aa", "walk",  swinging, ready},
    /* crawl  */ {"slide", "slide_aa", "ride_aa", "jump",  swinging, ready},
    /* jump   */ {"slide", "slide_aa", "ride_aa", "jump",  floating, floating},
    /* fall   */ {"slide", "slide_aa", "ride_aa", "jump",  swept,    ready},
    /* kick   */ {"slide", "slide_aa", "slide_aa", "slide", gripping, gripping},
    /* slide  */ {"slide", "slide_aa", "slide_aa", "slide", gripping, gripping},
    /* flight */ {"slide", "slide_aa", "ride_aa", "stand", raised,   ready},
    /* leap   */ {"slide", "slide_aa", "ride_aa", "jump",  swept,    ready},
    /* dash   */ {"slide", "slide_aa", "ride_aa", "jump",  swept,    ready},
    /* glide  */ {"slide", "slide_aa", "ride_aa", "jump",  swept,    ready},
}}};
// clang-format on
constexpr double calm_walk_lift = -1;

// Left in peace, a still dreamer breathes and in time nods off.
constexpr outfit standing_at_ease{"stand", "stand_na", "stand_na", "stand", relaxed, ready};
// The two outfits at ease differ from the stand and crouch rows on foot only in torso and back,
// which use the _na pictures in place of _oa.
constexpr outfit crouching_at_ease{"crouch", "crouch_na", "crouch_na", "stand", relaxed, ready};
constexpr in_each_look idling_head = layer("head", "idling_na");
constexpr in_each_look idle_head = layer("head", "idle_na");

// The names of the arm poses already carry their suffix, as in punch_ea, so none is passed here.
constexpr auto arm_sprites = [] {
    by_enum<arm_pose, in_each_look> sprites;
    for (const arm_pose pose : every<arm_pose>) sprites[pose] = layer("arm", name_of(pose));
    return sprites;
}();

bool at_ease(const player_pose& pose) {
    return pose.atk == arm_state::none && (pose.anim == move_word::stand || pose.anim == move_word::crouch);
}

// The seat is tested first, so a rider has no outfit at ease. Both tables are indexed by
// move_word, so their rows must keep the order of that enum.
const outfit& outfit_of(const player_pose& pose, bool seated) {
    if (seated) return seated_outfits[pose.anim];
    if (!at_ease(pose)) return outfits[pose.anim];
    return pose.anim == move_word::stand ? standing_at_ease : crouching_at_ease;
}

// Attack outranks idleness: thinking has its own head, and any other attack shows the fighting
// one. The idle stage counts only when standing or crouching without an attack. The seat isn't
// looked at, so a rider can show the idle heads too.
const in_each_look& head_of(const player_pose& pose, const outfit& layers) {
    if (pose.atk == arm_state::thinking) return layers.thinking_head;
    if (pose.atk != arm_state::none) return layers.fighting_head;
    if (!at_ease(pose) || pose.idle_anim == idle_stage::awake) return layers.calm_head;
    return pose.idle_anim == idle_stage::idling ? idling_head : idle_head;
}

// An attacking arm shows its own pose, and the other one takes its side of the outfit's free pair.
// During a walk, a right attack gives the ready pose on the left and right_arm.pose on the right.
// Only the resting pair can swap with facing.
arm_pair arms_of(const player_pose& pose, const outfit& layers, int facing) {
    switch (pose.atk) {
    case arm_state::thinking: return both(arm_pose::think);
    case arm_state::left: return {pose.left_arm.pose, layers.free_arms.right};
    case arm_state::right: return {layers.free_arms.left, pose.right_arm.pose};
    case arm_state::both: return {pose.left_arm.pose, pose.right_arm.pose};
    case arm_state::none: break;
    }
    arm_pair arms = layers.resting_arms;
    // Walking to the left, the pair swing_la and swing_ra becomes swing_ra and swing_la.
    if (arms.swaps_with_facing && facing < 0) std::swap(arms.left, arms.right);
    return arms;
}

} // namespace

void dress(player_pose& pose, int facing, const by_enum<apparel_slot, apparel_look>& worn, bool seated) {
    using enum apparel_slot;
    const outfit& layers = outfit_of(pose, seated);
    // Movements other than stand and walk, and anyone on foot, leave walk_lift as it was.
    if (seated && pose.anim == move_word::stand) pose.walk_lift = 0;
    if (seated && pose.anim == move_word::walk)
        pose.walk_lift = pose.atk == arm_state::none ? calm_walk_lift : 0;
    // One slot can dress several layers: feet covers both legs, and body covers the back here and
    // both arms below.
    pose.sprites = {.rearleg = layers.rearleg[worn[feet]],
                    .frontleg = layers.frontleg[worn[feet]],
                    .torso = layers.torso[worn[neck]],
                    .back = layers.back[worn[body]],
                    .head = head_of(pose, layers)[worn[head]]};

    const arm_pair arms = arms_of(pose, layers, facing);
    pose.left_arm.sprite = arm_sprites[arms.left][worn[body]];
    pose.right_arm.sprite = arm_sprites[arms.right][worn[body]];
}

} // namespace nilo
