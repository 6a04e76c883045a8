#pragma once

#include "runtime/drawing/colour.h"
#include "runtime/files/ids.h"
#include "runtime/geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the baker makes of the asset sources. Pixels and samples stay on disk; only devices read those.
namespace rt {

struct atlas_page {
    std::string file;  ///< Relative to the data folder.
    std::string group; ///< The art folder it was packed from.
    int width = 0;
    int height = 0;
};

/// One trimmed picture on an atlas page.
struct picture {
    int page = 0;
    rect texels;         ///< Where it lies on the page.
    rect area;           ///< What it covers when drawn, relative to the origin; empty for a blank picture.
    bool opaque = false; ///< Every one of its texels is fully covered.
};

struct sprite_asset {
    std::string name;
    rect box;         ///< The untrimmed bounds, relative to the origin.
    rect mask;        ///< The hit shape, relative to the origin.
    double speed = 1; ///< Frames per step at an animation speed of 1.
    std::vector<picture> frames;
};

struct glyph {
    picture image; ///< Relative to the pen at the top of the row; padded for the outline shader.
    double advance = 0;
    bool present = false;
};

struct font_asset {
    std::string name;
    double row_height = 0;
    std::array<glyph, 128> glyphs; ///< By ASCII code.
};

enum class sound_category { music, effect, menu, touch };

struct sound_asset {
    std::string name;
    std::string file; ///< Relative to the data folder.
    int number = -1;  ///< Its fixed number, where it has one.
    sound_category category = sound_category::effect;
    double seconds = 0;
};

struct property {
    std::string name;
    std::string value;
};

/// An instance as a room's map places it.
struct placement {
    std::string kind;
    vec2 position;
    vec2 scale{1, 1};
    int depth = 0;
    std::vector<property> properties;
};

/// A still picture in a room: a terrain tile or a prop.
struct decal {
    sprite_id sprite;
    int frame = 0;
    vec2 position;
    vec2 scale{1, 1};
};

/// A sprite that moves and animates as a sequence plays: at play frame f it stands at `start` + f `motion`
/// and shows its frame `first_frame` + f `frames_per_step`.
struct sequence_track {
    sprite_id sprite;
    vec2 start;
    vec2 motion; ///< Pixels per play frame.
    vec2 scale{1, 1};
    int first_frame = 0;
    double frames_per_step = 1;
};

/// Sprite placements over a run of frames, which loops.
struct sequence_asset {
    int length = 1; ///< In frames.
    std::vector<sequence_track> tracks;
};

struct scenery_layer {
    int depth = 0;
    std::vector<decal> decals;             ///< In drawing order.
    std::string name;                      ///< The map's, for the game to find; terrain art has none.
    std::vector<sequence_asset> sequences; ///< Drawn over the decals.
};

/// The "Background_Colour" layer: a colour under an optional sprite, stretched over the whole room.
struct backdrop {
    colour fill = black;
    sprite_id sprite;
};

struct room_asset {
    std::string name;
    int width = 0;
    int height = 0;
    backdrop background;
    int columns = 0;                 ///< Of `tiles`.
    std::vector<std::uint8_t> tiles; ///< The "Platform_Tiles" layer, row by row; empty in a room without one.
    std::vector<scenery_layer> scenery;
    std::vector<placement> placements;
};

/// A line drawn in a map for something to follow, in the map's own coordinates.
struct path_asset {
    std::string name;
    std::vector<vec2> points;
};

/// Everything baked, unchanging once loaded; any number of games can share one.
struct asset_lists {
    std::vector<atlas_page> pages;
    std::vector<sprite_asset> sprites;
    std::vector<font_asset> fonts;
    std::vector<sound_asset> sounds;
    std::vector<room_asset> rooms; ///< In the game's room order.
    std::vector<path_asset> paths;
    /// Shipped as they are, such as dialogs and shaders: their places in the data folder.
    std::vector<std::string> files;
};

/// The baked assets with quick look-up by id and by name.
class catalogue {
public:
    explicit catalogue(asset_lists lists);

    const asset_lists& all() const { return lists_; }

    /// Null for none and for an unknown id.
    const sprite_asset* find(sprite_id id) const;
    const sound_asset* find(sound_id id) const;
    const font_asset* find(font_id id) const;
    const room_asset* find(room_id id) const;
    const path_asset* find(path_id id) const;

    /// None for an unknown name.
    sprite_id sprite_named(std::string_view name) const;
    sound_id sound_named(std::string_view name) const;
    /// 0 for none.
    int frame_count(sprite_id id) const;

private:
    /// An open-addressed table from a name's hash to a place in one of the lists.
    class index {
    public:
        template <class Asset>
        explicit index(const std::vector<Asset>& assets);
        /// -1 when absent.
        int find(std::uint32_t hash) const;

    private:
        struct slot {
            std::uint32_t hash = 0;
            int place = -1;
        };
        std::vector<slot> slots_;
    };

    asset_lists lists_;
    index sprites_;
    index sounds_;
    index fonts_;
    index paths_;
};

} // namespace rt
