/*
 * Turns the asset lists into one string of bytes and back. The fields overloads give each record's
 * members in order, and writer and reader walk them recursively: a scalar is copied raw, a list
 * goes behind its count, and other types are handed to fields again. Nothing in the bytes marks a
 * name or a type, so a change of order or type changes the format. Decoding throws data_error on a
 * wrong signature, on input that ends early and on bytes left over.
 */
#include "runtime/files/data_files.h"

#include <bit>
#include <cstring>
#include <type_traits>

// The catalogue's bytes: each record's fields in order, lists and texts behind their lengths.
namespace rt {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

/// Raise the number when a record below changes.
constexpr std::string_view signature = "nilo assets 4\n";

// One list of fields per record serves both directions.
void fields(auto& io, vec2& it) {
    io(it.x, it.y);
}
void fields(auto& io, rect& it) {
    io(it.left, it.top, it.right, it.bottom);
}
void fields(auto& io, colour& it) {
    io(it.red, it.green, it.blue);
}
void fields(auto& io, sprite_id& it) {
    io(it.hash);
}
void fields(auto& io, atlas_page& it) {
    io(it.file, it.group, it.width, it.height);
}
void fields(auto& io, picture& it) {
    io(it.page, it.texels, it.area, it.opaque);
}
void fields(auto& io, sprite_asset& it) {
    io(it.name, it.box, it.mask, it.speed, it.frames);
}
void fields(auto& io, glyph& it) {
    io(it.image, it.advance, it.present);
}
void fields(auto& io, sound_asset& it) {
    io(it.name, it.file, it.number, it.category, it.seconds);
}
void fields(auto& io, property& it) {
    io(it.name, it.value);
}
void fields(auto& io, placement& it) {
    io(it.kind, it.position, it.scale, it.depth, it.properties);
}
void fields(auto& io, decal& it) {
    io(it.sprite, it.frame, it.position, it.scale);
}
void fields(auto& io, sequence_track& it) {
    io(it.sprite, it.start, it.motion, it.scale, it.first_frame, it.frames_per_step);
}
void fields(auto& io, sequence_asset& it) {
    io(it.length, it.tracks);
}
void fields(auto& io, scenery_layer& it) {
    io(it.depth, it.decals, it.name, it.sequences);
}
void fields(auto& io, backdrop& it) {
    io(it.fill, it.sprite);
}
void fields(auto& io, path_asset& it) {
    io(it.name, it.points);
}
void fields(auto& io, asset_lists& it) {
    io(it.pages, it.sprites, it.fonts, it.sounds, it.rooms, it.paths, it.files);
}

// The glyph array has a fixed size, so no count is stored; changing that size changes the format.
void fields(auto& io, font_asset& it) {
    io(it.name, it.row_height);
    for (glyph& letter : it.glyphs) io(letter);
}

void fields(auto& io, room_asset& it) {
    io(it.name, it.width, it.height, it.background, it.columns, it.tiles, it.scenery, it.placements);
}

// Matches std::string and std::vector but not std::array, so texts and vectors share one path.
template <class Value>
concept list = requires(Value value) {
    value.resize(0);
};

class writer {
public:
    void operator()(const auto&... values) { (put(values), ...); }
    std::string take() { return std::move(bytes_); }

private:
    template <class Value>
    void put(const Value& value) {
        // Enums and bools count as scalars. Records never come this way, so their padding bytes
        // are not written.
        if constexpr (std::is_scalar_v<Value>) {
            bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (list<Value>) {
            // The text "ab" becomes the bytes 2, 0, 0, 0, 'a', 'b'.
            put(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value) put(element);
        } else {
            fields(*this, const_cast<Value&>(value)); // Only read: it comes back here as const.
        }
    }

    std::string bytes_{signature};
};

class reader {
public:
    explicit reader(std::string_view bytes) : rest_(bytes) {}
    void operator()(auto&... values) { (get(values), ...); }
    bool finished() const { return rest_.empty(); }

private:
    void expect(std::size_t count) const {
        if (count > rest_.size()) throw data_error("it is cut short");
    }

    template <class Value>
    void get(Value& value) {
        if constexpr (std::is_same_v<Value, bool>) {
            // Goes through a byte because a bool may hold only 0 or 1; copying any other byte into
            // it would be undefined.
            std::uint8_t flag = 0;
            get(flag);
            value = flag != 0;
        } else if constexpr (std::is_scalar_v<Value>) {
            expect(sizeof value);
            std::memcpy(&value, rest_.data(), sizeof value);
            rest_.remove_prefix(sizeof value);
        } else if constexpr (list<Value>) {
            std::uint32_t count = 0;
            get(count);
            // An element takes at least one byte, so a count above the bytes left cannot be true.
            // It is checked before the resize, which would otherwise ask for memory that the input
            // could never fill.
            expect(count);
            value.resize(count);
            for (auto& element : value) get(element);
        } else {
            fields(*this, value);
        }
    }

    std::string_view rest_;
};

} // namespace

std::string encode_assets(const asset_lists& lists) {
    writer write;
    write(lists);
    return write.take();
}

asset_lists decode_assets(std::string_view bytes) {
    // Compared before anything is read, since bytes laid out for other records could still decode
    // without an error.
    if (!bytes.starts_with(signature)) throw data_error("it belongs to another version");
    reader read(bytes.substr(signature.size()));
    asset_lists lists;
    read(lists);
    if (!read.finished()) throw data_error("it is damaged");
    return lists;
}

} // namespace rt
