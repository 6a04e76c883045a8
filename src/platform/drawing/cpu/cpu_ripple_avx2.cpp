#include "platform/drawing/cpu/cpu_ripple_avx2.h"

#if defined(__AVX2__)
#include <immintrin.h>

#include <array>
#endif

namespace platform::avx2 {

#if defined(__AVX2__)

bool ripples_here() {
    static const bool here = __builtin_cpu_supports("avx2") != 0;
    return here;
}

namespace {

constexpr int lanes = 8;

/// The steps of the table at `step` and after it, read as four pairs of neighbours twice: half the loads of
/// two gathers of eight, which the sway's arithmetic waits on more than on its square root and division.
[[gnu::always_inline]] inline void neighbouring_steps(const float* table, __m256i step, __m256& from,
                                                      __m256& to) {
    const __m256d every = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    const auto pairs = [&](__m128i four) {
        return _mm256_castpd_ps(_mm256_mask_i32gather_pd(
            _mm256_setzero_pd(), reinterpret_cast<const double*>(table), four, every, 4));
    };
    // Each lane of a pair holds a step and the next: four from the low steps, four from the high.
    const __m256 low = pairs(_mm256_castsi256_si128(step));
    const __m256 high = pairs(_mm256_extracti128_si256(step, 1));
    const auto in_order = [](__m256 halves) {
        return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(halves), _MM_SHUFFLE(3, 1, 2, 0)));
    };
    from = in_order(_mm256_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)));
    to = in_order(_mm256_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1)));
}

/// Eight pixels from `first` on, as `sway_run` in cpu_ripple.cpp works out four: the same steps in the same
/// order in each lane, so that the sums are the same.
[[gnu::always_inline]] inline void sway_eight(const ripple_run& run, int first, __m256& u, __m256& v) {
    const __m256 offset =
        _mm256_add_ps(_mm256_set1_ps(static_cast<float>(first)), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
    const auto across = [&](float base, float step) {
        return _mm256_add_ps(_mm256_set1_ps(base), _mm256_mul_ps(_mm256_set1_ps(step), offset));
    };
    const __m256 outward_x = _mm256_sub_ps(across(run.x, run.step_x), _mm256_set1_ps(run.centre_x));
    const __m256 outward_y = _mm256_sub_ps(across(run.y, run.step_y), _mm256_set1_ps(run.centre_y));
    const __m256 reach = _mm256_sqrt_ps(
        _mm256_max_ps(_mm256_add_ps(_mm256_mul_ps(outward_x, outward_x), _mm256_mul_ps(outward_y, outward_y)),
                      _mm256_set1_ps(1)));
    // The sway between two steps of its table, on a straight line.
    const __m256 place = _mm256_mul_ps(reach, _mm256_set1_ps(run.steps_per_pixel));
    const __m256i step =
        _mm256_cvttps_epi32(_mm256_min_ps(place, _mm256_set1_ps(static_cast<float>(run.sway_steps - 2))));
    __m256 from;
    __m256 to;
    neighbouring_steps(run.sway, step, from, to);
    const __m256 part = _mm256_sub_ps(place, _mm256_cvtepi32_ps(step));
    const __m256 sway = _mm256_add_ps(from, _mm256_mul_ps(_mm256_sub_ps(to, from), part));
    const __m256 along = _mm256_div_ps(sway, reach);
    const __m256 swayed_u = _mm256_add_ps(across(run.u, run.step_u), _mm256_mul_ps(outward_x, along));
    const __m256 swayed_v = _mm256_add_ps(across(run.v, run.step_v), _mm256_mul_ps(outward_y, along));
    u = _mm256_min_ps(_mm256_max_ps(swayed_u, _mm256_set1_ps(run.left)), _mm256_set1_ps(run.right));
    v = _mm256_min_ps(_mm256_max_ps(swayed_v, _mm256_set1_ps(run.top)), _mm256_set1_ps(run.bottom));
}

} // namespace

void sway_run(const ripple_run& run, int first, int length, float* us, float* vs) {
    int each = 0;
    for (; each + lanes <= length; each += lanes) {
        __m256 u;
        __m256 v;
        sway_eight(run, first + each, u, v);
        _mm256_storeu_ps(us + each, u);
        _mm256_storeu_ps(vs + each, v);
    }
    if (each == length) return;
    // The lanes beyond the run are worked out too, from pixels further on, and not kept.
    __m256 u;
    __m256 v;
    sway_eight(run, first + each, u, v);
    const __m256i kept =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(length - each), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    _mm256_maskstore_ps(us + each, kept, u);
    _mm256_maskstore_ps(vs + each, kept, v);
}

bool copy_opaque(const pixel_view& source, const float* us, const float* vs, int length,
                 std::uint32_t* pixels, std::uint32_t* texels) {
    const __m256i last_column = _mm256_set1_epi32(source.width - 1);
    const __m256i last_row = _mm256_set1_epi32(source.height - 1);
    const __m256i stride = _mm256_set1_epi32(source.stride);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
    bool left = false;
    int each = 0;
    for (; each < length; each += lanes) {
        const int taken = length - each < lanes ? length - each : lanes;
        __m256 u;
        __m256 v;
        if (taken == lanes) {
            u = _mm256_loadu_ps(us + each);
            v = _mm256_loadu_ps(vs + each);
        } else {
            // Beyond the run, the lanes read the texel of its last pixel.
            alignas(32) std::array<float, lanes> last_us{};
            alignas(32) std::array<float, lanes> last_vs{};
            for (int lane = 0; lane < lanes; ++lane) {
                last_us[lane] = us[each + (lane < taken ? lane : taken - 1)];
                last_vs[lane] = vs[each + (lane < taken ? lane : taken - 1)];
            }
            u = _mm256_load_ps(last_us.data());
            v = _mm256_load_ps(last_vs.data());
        }
        const __m256i column = _mm256_min_epi32(_mm256_cvttps_epi32(u), last_column);
        const __m256i row = _mm256_min_epi32(_mm256_cvttps_epi32(v), last_row);
        const __m256i eight =
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(source.pixels),
                                   _mm256_add_epi32(_mm256_mullo_epi32(row, stride), column), 4);
        const __m256i opaques = _mm256_cmpeq_epi32(_mm256_and_si256(eight, opaque), opaque);
        if (taken == lanes && _mm256_movemask_epi8(opaques) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + each), eight);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(texels + each), _mm256_setzero_si256());
            continue;
        }
        // Otherwise the opaque ones within the run are copied, and only the rest left, as zero where done.
        const __m256i stored = _mm256_and_si256(
            opaques, _mm256_cmpgt_epi32(_mm256_set1_epi32(taken), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
        _mm256_maskstore_epi32(reinterpret_cast<int*>(pixels + each), stored, eight);
        alignas(32) std::array<std::uint32_t, lanes> found{};
        _mm256_store_si256(reinterpret_cast<__m256i*>(found.data()), _mm256_andnot_si256(stored, eight));
        for (int lane = 0; lane < taken; ++lane) {
            texels[each + lane] = found[lane];
            left = left || found[lane] != 0;
        }
    }
    return left;
}

#else

bool ripples_here() {
    return false;
}

void sway_run(const ripple_run& /*run*/, int /*first*/, int /*length*/, float* /*us*/, float* /*vs*/) {}

bool copy_opaque(const pixel_view& /*source*/, const float* /*us*/, const float* /*vs*/, int /*length*/,
                 std::uint32_t* /*pixels*/, std::uint32_t* /*texels*/) {
    return false;
}

#endif

} // namespace platform::avx2
