#pragma once

#include "platform/drawing/cpu/cpu_fill.h"
#include "runtime/drawing/colour.h"
#include "runtime/geometry.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <tuple>
#include <variant>
#include <vector>

// Tinted pictures on the CPU: a tint scales a picture's colours, and since that commutes with resampling,
// a picture drawn under many tints in one pass is tinted once per tint, not once per quad.
namespace platform {

/// How the tint effect lights a picture drawn over: each channel times `light` (the vertex's colour and
/// alpha, less the effect's strength), and `glow` (the effect's colour at its strength) through the texel's
/// alpha added, each rounded as the compositing library rounds it, in the texels' byte order.
struct texel_light {
    std::uint32_t light = 0;
    std::uint32_t glow = 0;
};

/// Scales the colour channels of `count` texels by `tint`, in 8.8 fixed point so that a full channel keeps
/// every texel as it is; alpha is kept. `from` and `to` may be the same.
void tint_texels(const std::uint32_t* from, std::uint32_t* to, int count, rt::colour tint);

/// Where a copy of `texels` on `page` lies, with a rim of `rim` texels where the page has them.
struct copied_area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

copied_area area_copied(const pixel_view& page, const rt::rect& texels, int rim);

/// A picture's texels with their colours scaled by a tint, and a rim of `rim` texels of the page around
/// them where the page has them.
struct tinted_copy {
    std::vector<std::uint32_t> texels;
    int left = 0; ///< Where the copy starts on its page.
    int top = 0;
    int width = 0;
    int height = 0;

    pixel_view view() const {
        // Drawing only ever reads a copy.
        return {const_cast<std::uint32_t*>(texels.data()), // NOLINT(cppcoreguidelines-pro-type-const-cast)
                width, height, width};
    }
};

/// The tinted copies of one pass, shared by its drawing threads. The puffs of a cloud of smoke share one
/// picture and a few dozen tints, and tinting commutes with resampling, so the texels are tinted once, by
/// whichever thread first needs them, and each puff is resampled and drawn over in one step. Pages stay
/// put during a pass, and each pass starts afresh, so a copy never outlives what it was made from.
class tinted_copies {
public:
    /// Only while no thread draws.
    void begin_pass() { copies_.clear(); }

    /// The texels of `texels` on `page`, with a rim of `rim` where the page has one, tinted by `tint`; made
    /// by the first thread to ask, and waited for by the others.
    const tinted_copy& of(const pixel_view& page, const rt::rect& texels, int rim, rt::colour tint);

    /// The same for a picture with the tint effect: its texels lit once, so that drawing the copy over,
    /// sampled nearest or not resampled, is the same to the bit as drawing the picture's shadow, its light
    /// and its glow in turn.
    const tinted_copy& lit(const pixel_view& page, const rt::rect& texels, int rim, texel_light by);

private:
    /// A tint's colour, or a light and its glow.
    using change = std::variant<rt::colour, texel_light>;
    using key = std::tuple<const std::uint32_t*, int, int, int, int, bool, std::uint32_t, std::uint32_t>;
    struct entry {
        tinted_copy copy;
        std::atomic<bool> ready{false};
    };
    std::mutex mutex_;
    std::map<key, entry> copies_;

    const tinted_copy& made(const pixel_view& page, const rt::rect& texels, int rim, const change& by);
};

} // namespace platform
