/*
 * Draws a picture with its texel positions pushed in and out along rings about a centre, one row
 * at a time. The size of the push comes from a table indexed by distance, which has to cover the
 * quad's farthest pixel before a row is drawn with it. A row is cut into short runs. For each run
 * the positions are worked out first, into two small arrays, then the texels are read there and
 * put on the target. Positions come eight at a time where the processor allows it, otherwise four
 * or one at a time.
 */
#include "platform/drawing/cpu/cpu_ripple.h"
#include "platform/drawing/cpu/cpu_ripple_avx2.h"

#include <algorithm>
#ifdef __SSE2__
#include <immintrin.h>
#endif
#include <cmath>

namespace platform {

sway_table& sway_for(const rt::ripple_shader& ripple, const std::array<fill_corner, 4>& corners) {
    // One table per thread needs no lock, but the reference handed out is to shared state: a later
    // call on the same thread with another ripple refills it.
    thread_local sway_table table;
    // A quad's pixels lie no farther from the centre than its farthest corner.
    double farthest = 1;
    // Starting from 1 matches the least reach that `sway_run` looks up, so even a tiny quad gets
    // ceil(1 * 4) + 2 = 6 steps.
    for (const fill_corner& corner : corners)
        farthest = std::max(farthest,
                            std::hypot(corner.place_x - ripple.centre.x, corner.place_y - ripple.centre.y));
    table.cover(ripple, farthest);
    return table;
}

void ripple_fill::sway_run(const row_start& row, int first, int length, float* us, float* vs) const {
    const rt::rect& area = state.limits;
    // Half a texel inside the limits, so that a swayed position stays on the area's own texels:
    // limits of 0 and 16 give 0.5 to 15.5, which truncate to columns 0 to 15.
    const auto left = static_cast<float>(area.left + 0.5);
    const auto right = static_cast<float>(area.right - 0.5);
    const auto top = static_cast<float>(area.top + 0.5);
    const auto bottom = static_cast<float>(area.bottom - 0.5);
    int each = 0;
#ifdef __SSE2__
    // Four at a time, in the same steps and order as one at a time below, so that the sums are the same.
    const auto across = [&](attribute which, __m128 offset) {
        return _mm_add_ps(_mm_set1_ps(row.base[which]), _mm_mul_ps(_mm_set1_ps(row.step[which]), offset));
    };
    // A run of 10 takes two turns here and leaves pixels 8 and 9 to the loop below.
    for (; each + 4 <= length; each += 4) {
        const auto at = static_cast<float>(first + each);
        const __m128 offset = _mm_add_ps(_mm_set1_ps(at), _mm_setr_ps(0, 1, 2, 3));
        const __m128 outward_x = _mm_sub_ps(across(place_x, offset), _mm_set1_ps(centre_x));
        const __m128 outward_y = _mm_sub_ps(across(place_y, offset), _mm_set1_ps(centre_y));
        const __m128 reach = _mm_sqrt_ps(_mm_max_ps(
            _mm_add_ps(_mm_mul_ps(outward_x, outward_x), _mm_mul_ps(outward_y, outward_y)), _mm_set1_ps(1)));
        // Dividing by the reach here saves normalising the outward vector: for (3, 4) the reach is
        // 5, and a sway of 2 gives 0.4, a push of (1.2, 1.6), which is 2 long.
        const __m128 along = _mm_div_ps(sway.at(reach), reach);
        const __m128 swayed_u = _mm_add_ps(across(u, offset), _mm_mul_ps(outward_x, along));
        const __m128 swayed_v = _mm_add_ps(across(v, offset), _mm_mul_ps(outward_y, along));
        _mm_storeu_ps(us + each, _mm_min_ps(_mm_max_ps(swayed_u, _mm_set1_ps(left)), _mm_set1_ps(right)));
        _mm_storeu_ps(vs + each, _mm_min_ps(_mm_max_ps(swayed_v, _mm_set1_ps(top)), _mm_set1_ps(bottom)));
    }
#endif
    for (; each < length; ++each) {
        const auto offset = static_cast<float>(first + each);
        const float outward_x = row.at(place_x, offset) - centre_x;
        const float outward_y = row.at(place_y, offset) - centre_y;
        // The same as the distance held at 1, as the root of 1 is 1.
        const float reach = std::sqrt(std::max(outward_x * outward_x + outward_y * outward_y, 1.0F));
        const float along = sway.at(reach) / reach;
        us[each] = std::clamp(row.at(u, offset) + outward_x * along, left, right);
        vs[each] = std::clamp(row.at(v, offset) + outward_y * along, top, bottom);
    }
}

void ripple_fill::fill_row(const row_start& row, int count, std::uint32_t* pixel,
                           rt::blend_mode blend) const {
    // A multiple of both four and eight, so only a row's last run can leave a remainder: 150
    // pixels go as 64, 64 and 22.
    constexpr int run = 64;
    const bool one_colour =
        row.step[red] == 0 && row.step[green] == 0 && row.step[blue] == 0 && row.step[alpha] == 0;
    // Multiplying by a colour of all ones changes nothing, so such a row can use its texels as
    // they are read.
    const bool plain = one_colour && !state.smooth && blend == rt::blend_mode::normal && row.base[red] == 1 &&
                       row.base[green] == 1 && row.base[blue] == 1 && row.base[alpha] == 1;
    // Each run writes them before it reads them; clearing them cost as much as the texels.
    std::array<float, run> us;
    std::array<float, run> vs;
    std::array<std::uint32_t, run> texels;
    // Has to be asked first: in a build without AVX2 the wide `sway_run` writes nothing, and the
    // arrays would be read unset.
    const bool widest = avx2::ripples_here();
    const rt::rect& area = state.limits;
    // Made once a row, as only the first pixel and length differ between runs. It borrows the
    // table's storage, so the table must not grow while the row is drawn.
    const avx2::ripple_run wide{.u = row.base[u],
                                .v = row.base[v],
                                .x = row.base[place_x],
                                .y = row.base[place_y],
                                .step_u = row.step[u],
                                .step_v = row.step[v],
                                .step_x = row.step[place_x],
                                .step_y = row.step[place_y],
                                .centre_x = centre_x,
                                .centre_y = centre_y,
                                .sway = sway.steps(),
                                .sway_steps = sway.step_count(),
                                .steps_per_pixel = sway_table::steps_per_pixel,
                                .left = static_cast<float>(area.left + 0.5),
                                .right = static_cast<float>(area.right - 0.5),
                                .top = static_cast<float>(area.top + 0.5),
                                .bottom = static_cast<float>(area.bottom - 0.5)};
    for (int done = 0; done < count; done += run, pixel += run) {
        const int length = std::min(run, count - done);
        if (widest)
            avx2::sway_run(wide, done, length, us.data(), vs.data());
        else
            sway_run(row, done, length, us.data(), vs.data());
        const pixel_view& source = state.source;
        if (plain && widest) {
            // The opaque texels are copied eight at a time; what is left is blended as below.
            if (!avx2::copy_opaque(source, us.data(), vs.data(), length, pixel, texels.data())) continue;
            for (int each = 0; each < length; ++each) {
                // Zero here means either a texel already copied or a wholly clear one; both leave
                // the pixel alone.
                const std::uint32_t texel = texels[static_cast<std::size_t>(each)];
                if (texel >> 24 == 0xFF)
                    pixel[each] = texel;
                else if (texel != 0)
                    blend_into(pixel[each], unpack(texel), blend);
            }
            continue;
        }
        if (plain) {
            // An opaque texel of a picture drawn as it is replaces the pixel, as blending it would.
            for (int each = 0; each < length; ++each) {
                // The limits already keep the position from going below the area; the minimum also
                // holds it to the picture's last row and column.
                const std::uint32_t texel = source.row(
                    std::min(static_cast<int>(vs[each]),
                             source.height - 1))[std::min(static_cast<int>(us[each]), source.width - 1)];
                if (texel >> 24 == 0xFF)
                    pixel[each] = texel;
                else if (texel != 0)
                    blend_into(pixel[each], unpack(texel), blend);
            }
            continue;
        }
        for (int each = 0; each < length; ++each) {
            // Colours run on from the start of the row, while the positions are indexed from the
            // start of the run.
            const auto offset = static_cast<float>(done + each);
            draw_into(pixel[each],
                      sample<channels>(source, us[each], vs[each], state.smooth) * colour_at(row, offset),
                      blend);
        }
    }
}

} // namespace platform
