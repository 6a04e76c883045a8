/*
 * Sets the credits from top to bottom with a small typesetter that holds the current height. Each
 * block writes its rows relative to that height and then moves it down past itself, so the order
 * of the calls is the order on the page. The whole page is laid out anew on each call, and
 * scrolling is just a different `top`.
 */
#include "game/frontend/credits_page.h"

#include "game/frontend/credits_text.h"
#include "game/frontend/title_view.h"
#include "ids/art_title.h"
#include "ids/fonts.h"
#include "runtime/drawing/canvas.h"

#include <fmt/format.h>
#include <span>

namespace nilo {
namespace {

namespace text = credits_text;

constexpr double pitch = 32;
// Left edges of the two columns, which share the same rows.
constexpr std::array<double, 2> role_columns{80, 380}, track_columns{30, 350};
constexpr rt::vec2 underline_from{0, 18}, underline_to{299, 19};
/// From the line before the picture to its origin, and from there to the next line.
constexpr double picture_room = 160;

/// Sets blocks one below the other, with an empty line after each.
class typesetter {
public:
    typesetter(rt::canvas& target, double top, double alpha) : target_(target), y_(top), alpha_(alpha) {}

    // Expects one entry per line; an empty entry still takes up its row.
    void centred(std::span<const std::string_view> lines) {
        for (int row = 0; const std::string_view line : lines)
            write(scene_centre.x, row++, line, rt::align::centre);
        end_block(static_cast<int>(lines.size()));
    }

    void roles() {
        for (const auto& row : text::roles) {
            for (std::size_t column = 0; column < role_columns.size(); ++column) {
                write(role_columns[column], 0, row[column]);
                write(role_columns[column], 1, indented(text::makers));
            }
            // Closed once for both columns, since each writes two rows from the same height.
            end_block(2);
        }
    }

    void tracks() {
        for (const text::track_row& row : text::tracks) {
            for (std::size_t column = 0; column < track_columns.size(); ++column)
                track(track_columns[column], row.columns[column], row.notes);
            // The place and the title take two rows and the notes follow; a row with one note
            // moves the page down by four pitches, 128 pixels, with its empty line.
            end_block(2 + row.notes);
        }
    }

    void picture() {
        // The block before has already moved the height two pitches below its last line, 64 of the
        // 160 pixels, so 96 remain.
        y_ += picture_room - 2 * pitch;
        target_.sprite(spr::ui_gui_credits, 0, {scene_centre.x, y_}, {.alpha = alpha_});
        y_ += picture_room;
    }

private:
    static std::string indented(std::string_view line) { return fmt::format("  {}", line); }

    void track(double x, const text::track& entry, int notes) {
        // An empty title leaves its column blank, while the row keeps its full height for the
        // other column.
        if (entry.title.empty()) return;
        const rt::vec2 corner{x, y_};
        write(x, 0, entry.place);
        // Drawn between the place and the title, 18 pixels below the top of the first row.
        target_.rectangle(corner + underline_from, corner + underline_to, {.alpha = alpha_});
        write(x, 1, fmt::format("``{}''", entry.title));
        // The notes come from one shared list, so every track in the row shows the same ones.
        for (int note = 0; note < notes; ++note) write(x, 2 + note, indented(text::track_notes[note]));
    }

    void write(double x, int row, std::string_view line, rt::align align = rt::align::left) {
        target_.text({x, y_ + row * pitch}, line, {.font = fnt::large_1x, .align = align, .alpha = alpha_});
    }

    // The extra row is the empty line: a block of two rows takes 96 pixels.
    void end_block(int rows) { y_ += (rows + 1) * pitch; }

    rt::canvas& target_;
    double y_;
    double alpha_;
};

} // namespace

void draw_credits_page(rt::canvas& target, double top, double alpha) {
    typesetter page(target, top, alpha);
    page.centred(text::header);
    page.roles();
    page.centred(text::music_heading);
    page.tracks();
    page.centred(text::thanks);
    page.centred(text::family);
    page.centred(text::friends);
    page.centred(text::tools);
    page.picture();
    page.centred(text::player);
    page.centred(text::closing);
}

} // namespace nilo
