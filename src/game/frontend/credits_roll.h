#pragma once

namespace rt {
class canvas;
class world;
} // namespace rt

namespace nilo {

/// The credits, rising over a black veil to their own music.
class credits_roll {
public:
    explicit credits_roll(rt::world& world) : world_(world) {}

    bool idle() const { return credits_play_ == phase::idle; }
    bool rolling() const { return credits_play_ == phase::rolling; }
    double alpha() const { return credits_alpha_; }

    void start();
    /// Begins the fade back to the title.
    void stop();
    /// Winds on, or with negative pixels back, while the roll runs.
    void scroll(double pixels);

    void step();
    void draw(rt::canvas& target) const;

private:
    enum class phase { idle, rolling, fading_out };

    rt::world& world_;
    phase credits_play_ = phase::idle;
    double credits_alpha_ = 0;
    double credits_offset_ = 0;
};

} // namespace nilo
