#pragma once

#include "runtime/files/assets.h"
#include "runtime/world/tile_layer.h"

#include <string_view>
#include <vector>

namespace rt {

class canvas;

/// A room as it stands during one visit.
class room {
public:
    /// No room at all, before the first one is entered.
    room() = default;
    room(room_id id, const catalogue& assets);

    tile_layer tiles;
    backdrop background;
    /// Set when the room ends, it is frozen with all that is in it until it is entered again.
    bool persistent = false;

    room_id id() const { return id_; }
    std::string_view name() const { return name_; }
    double width() const { return bounds_.right; }
    double height() const { return bounds_.bottom; }
    const rect& bounds() const { return bounds_; }

    void draw_background(canvas& target) const;

    /// A sequence as it plays in this visit: from frame 0 on entry, one frame a step, looping.
    class sequence {
    public:
        explicit sequence(const sequence_asset& design) : design_(&design) {}
        double play_position() const { return position_; }
        /// Wraps into the sequence's length.
        void set_play_position(double frame);
        void advance() { set_play_position(position_ + 1); }
        void draw(canvas& target) const;

    private:
        const sequence_asset* design_;
        double position_ = 0;
    };

    /// A layer of still pictures that draws only those in view, and of sequences.
    class scenery {
    public:
        scenery(const scenery_layer& layer, const catalogue& assets);
        int depth() const { return layer_->depth; }
        std::string_view name() const { return layer_->name; }
        std::vector<sequence>& sequences() { return sequences_; }
        void draw(canvas& target, const rect& view) const;

    private:
        const scenery_layer* layer_;
        std::vector<rect> areas_;
        std::vector<sequence> sequences_;
    };
    const std::vector<scenery>& scenery_layers() const { return scenery_; }
    /// The first layer of that name; null without one.
    scenery* layer(std::string_view name);
    /// Moves every sequence on by a frame.
    void play_sequences();

private:
    room_id id_{-1};
    std::string_view name_;
    rect bounds_;
    std::vector<scenery> scenery_;
};

} // namespace rt
