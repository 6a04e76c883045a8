#pragma once

#include "platform/drawing/cpu/cpu_shading.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// The ripple's shade: it sways the picture along rings about a centre, a row at a time.
namespace platform {

/// How far the ripple sways the picture along its rings, by distance from its centre, a table a frame: worked
/// out for every pixel, the wave's sine and the distance in double precision were most of the title's
/// drawing. Between two steps the sway is taken on a straight line, which is off by a ten-thousandth of a
/// texel.
class sway_table {
public:
    static constexpr double texels_per_amplitude = 2048;
    static constexpr float steps_per_pixel = 4;

    /// Ready for `ripple` out to `farthest` pixels from its centre.
    void cover(const rt::ripple_shader& ripple, double farthest) {
        if (ripple != made_for_) {
            made_for_ = ripple;
            sway_.clear();
        }
        // One step beyond the farthest, and one more for rounding.
        const auto wanted = static_cast<std::size_t>(std::ceil(farthest * steps_per_pixel)) + 2;
        for (std::size_t step = sway_.size(); step < wanted; ++step) {
            const double reach = static_cast<double>(step) / steps_per_pixel;
            sway_.push_back(static_cast<float>(std::sin(reach * ripple.frequency * 8 - ripple.phase * 0.06) *
                                               ripple.amplitude * texels_per_amplitude));
        }
    }

    /// In texels, outwards, at `reach` pixels from the centre.
    [[gnu::always_inline]] float at(float reach) const {
        const float place = reach * steps_per_pixel;
        const auto step = std::min(static_cast<std::size_t>(place), sway_.size() - 2);
        const float part = place - static_cast<float>(step);
        return mix(sway_[step], sway_[step + 1], part);
    }
#ifdef __SSE2__
    /// The same for four reaches at once.
    [[gnu::always_inline]] __m128 at(__m128 reach) const {
        const __m128 place = _mm_mul_ps(reach, _mm_set1_ps(steps_per_pixel));
        const __m128i step =
            _mm_cvttps_epi32(_mm_min_ps(place, _mm_set1_ps(static_cast<float>(sway_.size() - 2))));
        alignas(16) std::array<std::int32_t, 4> steps{};
        _mm_store_si128(reinterpret_cast<__m128i*>(steps.data()), step);
        const auto entry = [&](std::size_t lane, std::size_t ahead) {
            return sway_[static_cast<std::size_t>(steps[lane]) + ahead];
        };
        const __m128 from = _mm_setr_ps(entry(0, 0), entry(1, 0), entry(2, 0), entry(3, 0));
        const __m128 to = _mm_setr_ps(entry(0, 1), entry(1, 1), entry(2, 1), entry(3, 1));
        const __m128 part = _mm_sub_ps(place, _mm_cvtepi32_ps(step));
        return _mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), part));
    }
#endif

    const float* steps() const {
        return sway_.data();
    }
    int step_count() const {
        return static_cast<int>(sway_.size());
    }

private:
    rt::ripple_shader made_for_;
    std::vector<float> sway_;
};

/// Each thread keeps its own table, made again when the ripple moves on.
sway_table& sway_for(const rt::ripple_shader& ripple, const std::array<fill_corner, 4>& corners);

struct ripple_fill {
    const fill_state& state;
    const sway_table& sway;
    float centre_x;
    float centre_y;

    ripple_fill(const fill_state& state, const rt::ripple_shader& ripple, const sway_table& sway)
        : state(state), sway(sway), centre_x(static_cast<float>(ripple.centre.x)),
          centre_y(static_cast<float>(ripple.centre.y)) {}

    /// `count` pixels of a row at a time: the sway's arithmetic first, in runs that have no branches, then
    /// the texels.
    void fill_row(const row_start& row, int count, std::uint32_t* pixel, rt::blend_mode blend) const;
    /// Where `length` pixels from `first` on read their texels.
    void sway_run(const row_start& row, int first, int length, float* us, float* vs) const;
};

} // namespace platform
