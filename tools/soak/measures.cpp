#include "soak/measures.h"

#include "ids/rooms.h"
#include "playtest/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps freed memory aside for a while, so only its own count says what is in use.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace soak {
namespace {

/// A room settles for this many samples after it is entered: arrivals spawn, fade and play their jingles.
constexpr int settling_samples = 4;
/// A stretch is as long as a stay in one room, or this many samples.
constexpr int samples_per_stretch = 100;

std::size_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// How far a measure may rise above its first stretch before it counts as growth.
struct allowance {
    std::string_view name;
    double (*read)(const measures&);
    double fixed;
    double share; ///< Of the first stretch's value, when that is more than `fixed`.
    std::string_view unit;
    double unit_size = 1;
};

constexpr double mebibyte = 1024.0 * 1024.0;

constexpr std::array allowances{
    allowance{"live instances", [](const measures& m) { return double(m.instances); }, 48, 0.25, ""},
    allowance{"sound voices", [](const measures& m) { return double(m.voices); }, 8, 0, ""},
    allowance{"heap memory", [](const measures& m) { return double(m.heap_bytes); }, 48 * mebibyte, 0.25,
              " MiB", mebibyte},
};

measures least_of(const measures& a, const measures& b) {
    return {std::min(a.instances, b.instances), std::min(a.voices, b.voices),
            std::min(a.heap_bytes, b.heap_bytes)};
}

} // namespace

measures measure(playtest::driver& game) {
    rt::world& world = game.world();
    return {world.count(), lasting_voices(world.sound().voices(), world.room().id() == rm::gui_m_00_00),
            heap_in_use()};
}

int lasting_voices(std::span<const rt::voice> voices, bool in_pause_menu) {
    const auto lasting = [&](const rt::voice& each) {
        if (each.id == rt::voice_id::none || (in_pause_menu && each.paused)) return false;
        return each.loop || each.paused;
    };
    return static_cast<int>(std::ranges::count_if(voices, lasting));
}

std::optional<std::string> growth_watch::note(rt::room_id room, std::string_view room_name,
                                              const measures& now) {
    std::optional<std::string> grown;
    if (room != last_room_) {
        grown = close_stretch();
        last_room_ = room;
        samples_in_room_ = 0;
    }
    if (++samples_in_room_ <= settling_samples) return grown;
    if (open_ && open_->samples == samples_per_stretch)
        if (std::optional<std::string> found = close_stretch()) grown = found;
    if (!open_) open_ = stretch{room, std::string(room_name), now, 0};
    open_->least = least_of(open_->least, now);
    ++open_->samples;
    return grown;
}

std::optional<std::string> growth_watch::finish() {
    return close_stretch();
}

std::optional<std::string> growth_watch::close_stretch() {
    if (!open_) return std::nullopt;
    const stretch closed = *std::exchange(open_, std::nullopt);
    const auto [first, is_first] = first_stretch_.try_emplace(closed.room.number, closed.least);
    if (is_first) return std::nullopt;
    for (const allowance& each : allowances) {
        const double was = each.read(first->second);
        const double is = each.read(closed.least);
        if (is <= was + std::max(each.fixed, was * each.share)) continue;
        return fmt::format("{} grew from {:.0f}{} to {:.0f}{} in {}", each.name, was / each.unit_size,
                           each.unit, is / each.unit_size, each.unit, closed.room_name);
    }
    return std::nullopt;
}

} // namespace soak
