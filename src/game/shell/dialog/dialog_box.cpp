/*
 * Draws the dialog box in two layers: first the frames, stamped on the window slightly
 * see-through, then the words, stamped at the full strength of the fade. Both layers are composed
 * on the one shared surface, so the first has to be stamped before the second is painted. The
 * scene's list of answers decides in both passes between a spoken line and a column of answers,
 * and its story flag decides whether the way out is drawn. The scene and the game are only read.
 */
#include "game/shell/dialog/dialog_box.h"

#include "game/shell/prompt_glyph.h"
#include "ids/art_interface.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"

#include <cmath>

// The box is composed on the shared surface, and every position here is one on that surface.
namespace nilo {
namespace {

constexpr rt::vec2 box_centre{420, 250}; ///< Goes to the middle of the window.
constexpr double frame_opacity = 0.9;
constexpr double caption_left = 150, caption_right = 692;

// A spoken line.
constexpr rt::vec2 bubble_at{420, 324}, speaker_tail_at{205, 201}, player_tail_at{635, 201};
constexpr rt::vec2 first_row_at{130, 297};
constexpr double row_pitch = 26, caption_top = 280, prompt_top = 404;

// Answers, as they lie when there are five. The selected one is two rows high.
constexpr rt::vec2 thought_tail_at{531, 124}, first_answer_frame_at{420, 217};
// The selected answer's text lies 15 lower than a plain one's, to fit between the caption and the
// prompt inside the taller frame.
constexpr rt::vec2 answer_text_at{688, 237}, selected_text_at{688, 252};
constexpr double answer_pitch = 42, answer_caption_top = 228, answer_prompt_top = 288;
constexpr double up_glyph_y = 228, down_glyph_y = 293;

// The way out of chatter.
constexpr rt::vec2 leave_corner{743, 503}, leave_rim{5, 5};
constexpr double leave_top = 466, leave_glyph_y = 482;
constexpr rt::vec2 leave_text_inset{11, 11};
constexpr rt::colour leave_inside = rt::rgb(0x8A8A8A);

constexpr rt::text_style caption_style(rt::align align) {
    return {.font = fnt::small_1x, .align = align, .colours = rt::rgb(0x404040)};
}

constexpr rt::text_style speech_style(rt::font_id font, rt::align align) {
    return {.font = font, .align = align, .colours = rt::black};
}

class box_painter {
public:
    box_painter(rt::canvas& target, const game& running, const conversation::scene& shown, double clock)
        : target_(target), game_(running), shown_(shown), clock_(clock) {}

    void paint_frames() const {
        // Named, so that it lives until the function ends; an unnamed result would be destroyed
        // before the first sprite is drawn.
        const auto painting = target_.paint(rt::surface::shared);
        shown_.answers.empty() ? draw_bubble() : draw_answer_frames();
        if (!shown_.story) draw_leave_frame();
    }

    void paint_words() const {
        const auto painting = target_.paint(rt::surface::shared);
        shown_.answers.empty() ? draw_line() : draw_answers();
        if (!shown_.story) draw_leave_prompt();
    }

private:
    struct leave_layout {
        double left, glyph_x;
    };

    prompt_glyph glyph(action which) const { return {game_, which, clock_}; }
    const std::string& player_name() const { return game_.data.stats.player_name; }
    int answer_count() const { return static_cast<int>(shown_.answers.size()); }

    /// How far an answer lies below the first of five. Fewer answers keep the column's middle where it is.
    rt::vec2 drop_of(int answer) const {
        // Answers after the selected one move down by a row, since that one fills two. With three
        // answers and the second selected, the rows are 0, 1 and 3, and half of the two that are
        // lacking adds 1, which gives drops of 42, 84 and 168.
        const int row = answer > shown_.selected ? answer + 1 : answer;
        return {0, answer_pitch * (row + (most_choices - answer_count()) / 2.0)};
    }

    void draw_bubble() const {
        const bool player = shown_.player_speaking;
        const rt::sprite_style facing{.scale = {player ? -1.0 : 1.0, 1}};
        // Only the tail follows the portrait's slide. The box stays put, and the height of a hop
        // is left out.
        const rt::vec2 sway{(player ? shown_.player : shown_.speaker).offset().x, 0};
        target_.sprite(spr::fg_gui_dialog_main, 0, bubble_at, facing);
        target_.sprite(spr::fg_gui_dialog_speech, 0, (player ? player_tail_at : speaker_tail_at) + sway,
                       facing);
    }

    void draw_line() const {
        if (shown_.player_speaking)
            target_.text({caption_right, caption_top}, player_name() + " says",
                         caption_style(rt::align::right));
        else
            target_.text({caption_left, caption_top}, shown_.speaker_name + " says",
                         caption_style(rt::align::left));
        // Every row is drawn in every frame; one that the typing hasn't reached gives an empty
        // view.
        for (int row = 0; row < dialog_page::row_count; ++row)
            target_.text(first_row_at + rt::vec2{0, row_pitch * row}, shown_.page.typed(row),
                         speech_style(fnt::large_1x, rt::align::left));
        draw_confirm_prompt("Press", prompt_top);
    }

    void draw_answer_frames() const {
        for (int answer = 0; answer < answer_count(); ++answer)
            target_.sprite(answer == shown_.selected ? spr::fg_gui_dialog_choice_sel
                                                     : spr::fg_gui_dialog_choice_reg,
                           0, first_answer_frame_at + drop_of(answer));
        // The selection never pushes the first answer down, so apart from the portrait's slide the
        // tail depends on the number of answers alone: it lies at 124 for five and at 208 for one.
        target_.sprite(spr::fg_gui_dialog_thought, 0,
                       thought_tail_at + drop_of(0) + rt::vec2{shown_.player.offset().x, 0});
    }

    void draw_answers() const {
        for (int answer = 0; answer < answer_count(); ++answer) {
            const bool selected = answer == shown_.selected;
            target_.text((selected ? selected_text_at : answer_text_at) + drop_of(answer),
                         shown_.answers[answer],
                         speech_style(selected ? fnt::large_1x : fnt::small_1x, rt::align::right));
        }
        // Caption, glyphs and prompt belong to the selected answer and move with its frame.
        const double drop = drop_of(shown_.selected).y;
        target_.text({caption_right, answer_caption_top + drop}, player_name() + " could say",
                     caption_style(rt::align::right));
        draw_move_glyph(action::interacttalk, up_glyph_y + drop);
        draw_move_glyph(action::crouchdown, down_glyph_y + drop);
        draw_confirm_prompt("Response " + std::to_string(shown_.selected + 1) + " selected, press",
                            answer_prompt_top + drop);
    }

    void draw_move_glyph(action which, double y) const {
        const prompt_glyph key = glyph(which);
        // The place of a gamepad glyph follows from its width, so that its left edge keeps to the
        // caption's: one 33 wide goes to 150 + 16 = 166.
        const double x = key.pick<double>({.small_cap = 168,
                                           .large_cap = 186,
                                           .gamepad = caption_left + std::floor(key.width() / 2),
                                           .touch = 168});
        key.draw(target_, {x, y}, {.label_right = true});
    }

    // Laid out from the right: the tail ends at caption_right, and its measured width pushes the
    // lead and the glyph to the left. With a touch glyph and a tail 60 wide, the lead ends at 603
    // and the glyph goes to 620.
    void draw_confirm_prompt(std::string_view lead, double top) const {
        constexpr std::string_view tail = " to continue";
        constexpr double glyph_drop = 5;
        struct places { // Before the tail pushes them to the left.
            double lead_right, glyph_x;
        };

        const prompt_glyph key = glyph(action::selectjump);
        const places at = key.pick<places>({.small_cap = {648, 672},
                                            .large_cap = {613, 655},
                                            .gamepad = {685 - key.width(), 691 - std::ceil(key.width() / 2)},
                                            .touch = {663, 680}});
        const double tail_width = target_.text_width(tail, fnt::small_1x);
        target_.text({at.lead_right - tail_width, top}, lead, caption_style(rt::align::right));
        key.draw(target_, {at.glyph_x - tail_width, top + glyph_drop}, {.label_right = true});
        target_.text({caption_right, top}, tail, caption_style(rt::align::right));
    }

    // The frame and the prompt are painted in separate passes. Both take their left edge from
    // here, so that the label stays in its frame for every kind of key.
    static leave_layout leave_layout_for(const prompt_glyph& key) {
        return key.pick<leave_layout>({.small_cap = {623, 717},
                                       .large_cap = {588, 700},
                                       .gamepad = {660 - key.width(), 736 - std::floor(key.width() / 2)},
                                       .touch = {638, 725}});
    }

    void draw_leave_frame() const {
        const rt::vec2 corner{leave_layout_for(glyph(action::canceldash)).left, leave_top};
        // The grey goes over the black, 5 in from each side, which leaves the black as a rim.
        target_.rectangle(corner, leave_corner, {.colours = rt::black});
        target_.rectangle(corner + leave_rim, leave_corner - leave_rim, {.colours = leave_inside});
    }

    void draw_leave_prompt() const {
        const prompt_glyph key = glyph(action::canceldash);
        const leave_layout at = leave_layout_for(key);
        target_.text(rt::vec2{at.left, leave_top} + leave_text_inset,
                     "Leave:", speech_style(fnt::large_1x, rt::align::left));
        key.draw(target_, {at.glyph_x, leave_glyph_y});
    }

    rt::canvas& target_;
    const game& game_;
    const conversation::scene& shown_;
    double clock_;
};

} // namespace

void draw_dialog_box(rt::canvas& target, const game& running, const conversation::scene& shown,
                     double prompt_clock) {
    if (shown.bubble <= 0 || shown.box_hidden) return;
    const common_record& common = running.data.common;
    const double s = common.game_scale;
    // Puts box_centre in the middle of the window at any scale. For 1920 by 1080 at scale 2 the
    // corner is 120, 40, and the centre lands on 120 + 840 = 960 and 40 + 500 = 540.
    const rt::vec2 corner = rt::vec2{common.win_width, common.win_height} * 0.5 - box_centre * s;

    const box_painter painter(target, running, shown, prompt_clock);
    painter.paint_frames();
    // At a bubble of 0.5 the frames get an alpha of 0.45 and the words one of 0.5.
    target.stamp(rt::surface::shared, corner, {.scale = {s, s}, .alpha = frame_opacity * shown.bubble});
    painter.paint_words();
    target.stamp(rt::surface::shared, corner, {.scale = {s, s}, .alpha = shown.bubble});
}

} // namespace nilo
