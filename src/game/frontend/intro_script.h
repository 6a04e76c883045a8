#pragma once

namespace rt {
class particle_system;
}

namespace nilo {

struct intro_scene;

/// Does to the scene whatever the intro does in one frame of the timeline.
void play_intro_frame(int frame, intro_scene& scene, rt::particle_system& particles);

} // namespace nilo
