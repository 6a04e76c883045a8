#pragma once

namespace rt {
class canvas;
}

namespace nilo {

/// The logo that rushes closer, ever faster, with the sky behind it as through a window.
class logo_reveal {
public:
    /// False once the logo has passed.
    bool step();
    /// Blacks out all that lies outside the window, and draws the logo.
    void draw(rt::canvas& target, double alpha) const;

private:
    int scaling_rate_ = 360; ///< Frames left.
    double portal_scaling_ = 0;
    int portal_value_ = 1; ///< The logo's brightness.
};

} // namespace nilo
