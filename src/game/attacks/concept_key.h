#pragma once

// What a press of the concept key sets off.
namespace nilo {

class pc_all_nilo;
enum class arm_pose;

/// The pose of the left arm for the attack that a press would make just now.
arm_pose arm_animation(const pc_all_nilo& player);

/// Makes the active concept's attack for the charge that has built up, and leaves the charge as it is.
/// A concept without attacks makes nothing.
void use_concept(pc_all_nilo& player);

} // namespace nilo
