#pragma once

#include "game/families/pa_parent.h"
#include "game/presentation/palette.h"

#include <string>

namespace nilo {

/// A short text that drifts, fades and goes. Its shade is the instance's tint.
class drifting_text : public pa_parent {
public:
    std::string floating_text;

protected:
    void on_create() override;
    void on_timer(int fired) override;

    virtual void drift() { y -= 1; }
    double opacity() const;
    void draw_centred(rt::canvas& target, rt::font_id font) const;

private:
    enum slot { life = 0, drift_step = 1 };

    double text_alpha_ = 2; ///< Starts above 1, so that the first half of the fade doesn't show.
};

/// Small, among the things of the world: the damage that the player takes.
class ui_gui_floatingtext final : public drifting_text {
public:
    static constexpr rt::kind class_kind{"ui_gui_floatingtext", &pa_parent::class_kind};
    static constexpr int usual_depth = 100;

private:
    void on_draw(rt::canvas& target) override;
};

/// Large, over the world: damage dealt, level-ups.
class ui_gui_largefloatingtext final : public drifting_text {
public:
    static constexpr rt::kind class_kind{"ui_gui_largefloatingtext", &pa_parent::class_kind};
    static constexpr int usual_depth = 100;

private:
    void on_draw_end(rt::canvas& target) override;
};

/// Small, over the pause menu.
class ui_gui_pausefloatingtext final : public drifting_text {
public:
    static constexpr rt::kind class_kind{"ui_gui_pausefloatingtext", &pa_parent::class_kind};
    static constexpr int usual_depth = 600;

private:
    void on_draw_end(rt::canvas& target) override;
};

/// Large, at a point of the screen, drifting right. No gate carries it; it follows the player by itself.
class ui_gui_largelifebartext final : public drifting_text {
public:
    static constexpr rt::kind class_kind{"ui_gui_largelifebartext"};
    static constexpr int usual_depth = 0;

private:
    void drift() override { x += 1; }
    void on_overlay_end(rt::canvas& target) override;
    void on_room_end() override;
};

/// `show_floating<ui_gui_largefloatingtext>(world(), position(), "MISS");`
template <class Text>
Text& show_floating(rt::world& world, rt::vec2 at, std::string text, rt::colour shade = palette::dream_blue) {
    Text& shown = world.create<Text>(at, Text::usual_depth);
    shown.floating_text = std::move(text);
    shown.tint = shade;
    return shown;
}

/// Large, over someone's head: a level gained, an item found.
inline void announce_over(const rt::instance& who, std::string text) {
    constexpr rt::vec2 overhead{0, -60};
    show_floating<ui_gui_largefloatingtext>(who.world(), who.position() + overhead, std::move(text));
}

} // namespace nilo
