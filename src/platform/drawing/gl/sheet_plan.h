#pragma once

#include "platform/drawing/gl/picture_map.h"
#include "platform/drawing/gl/sheet_packer.h"
#include "platform/drawing/gl/texture_pattern.h"
#include "platform/drawing/page_cache.h"

#include <span>

namespace platform {

/// Which pictures the GL renderer holds on its sheets, textures of its own, in place of the whole atlas pages
/// that they lie on, and where a draw list's quads read from once their pictures are there. A picture is
/// placed with the rest of its set when one of them is first drawn, and the set is let go by the pages' rule.
/// The plan knows nothing of OpenGL: the renderer makes the sheets it lists and copies in what `place` asks
/// for.
class sheet_plan {
public:
    static constexpr int sheet_side = 1024;
    /// Texels of the page copied around each picture: the baker's one of extrusion, and one more that the
    /// outline shader reads beyond a glyph when it is smoothed. Sampling then reads what it read from the
    /// page.
    static constexpr int rim = 2;
    /// A run's texture when it isn't a sheet: the batch's own, a whole page for quads that no picture holds.
    static constexpr int own_texture = -1;

    /// Consecutive quads of a batch that read one texture, with the batch's texel limits there.
    struct run {
        int sheet = own_texture;
        int first_quad = 0;
        int quad_count = 0;
        rt::rect limits;
    };
    /// Where the texture shader's pattern is read: its square on a sheet, or else on its page.
    struct pattern_place {
        int sheet = own_texture;
        texture_pattern pattern;
    };
    /// Texels of a page to copy onto a sheet: `from` may reach beyond the page's edges, which stand for what
    /// lies there.
    struct copy {
        int page = 0;
        rt::rect from;
        int sheet = 0;
        rt::vec2 to;
    };

    explicit sheet_plan(const rt::catalogue& assets, int side = sheet_side);

    /// Takes a new list's hints, and lets go of the sets that stayed flushed and unused too long.
    void begin_frame(const rt::draw_list& list);
    /// Finds what each of the list's quads reads and places the sets that aren't held: the copies that must
    /// be made before it is drawn, by page, top first.
    const std::vector<copy>& place(const rt::draw_list& list);

    /// The list's vertices, each quad's texels moved onto its sheet.
    const std::vector<rt::vertex>& vertices() const { return vertices_; }
    std::span<const run> runs(std::size_t batch) const;
    /// For a batch with the texture shader.
    const pattern_place& pattern(std::size_t batch) const { return patterns_[batch]; }

    const std::vector<sheet_packer::sheet>& sheets() const { return packer_.sheets(); }
    /// Quads drawn from a whole page, as no picture holds their texels, since the plan was made.
    long long quads_off_sheets() const { return quads_off_sheets_; }

private:
    struct set_state {
        holding held;
        bool placed = false;
    };
    struct spot {
        int sheet = own_texture;
        rt::vec2 shift; ///< From the page's texels to the sheet's.
    };

    /// Which picture a quad or a limit reads, marking its set as drawn.
    int find(int page, const rt::rect& texels);
    int use(int picture);
    /// Each quad's picture, and the one that holds the batch's limits.
    void find_pictures(const rt::draw_list& list, std::size_t number);
    void place_sets();
    void let_go(int set);
    void add_runs(const rt::batch& batch, std::size_t number);

    const rt::catalogue& assets_;
    picture_map map_;
    sheet_packer packer_;
    std::vector<set_state> sets_;
    std::vector<spot> spots_; ///< By picture.
    std::vector<int> wanted_; ///< Sets drawn this frame that aren't placed.
    std::vector<copy> copies_;

    std::vector<rt::vertex> vertices_;
    std::vector<run> runs_;
    std::vector<std::pair<std::size_t, std::size_t>> batch_runs_; ///< Each batch's first run and count.
    std::vector<pattern_place> patterns_;
    std::vector<int> quad_pictures_;  ///< By quad of the list.
    std::vector<int> limit_pictures_; ///< By batch.
    std::vector<int> pattern_pictures_;
    long long quads_off_sheets_ = 0;
};

} // namespace platform
