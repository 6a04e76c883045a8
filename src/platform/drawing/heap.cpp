#include "platform/drawing/heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform {

void give_back_big_buffers() {
#ifdef M_MMAP_THRESHOLD
    // Fixing the bar also stops it from rising. Smaller buffers are the everyday ones, kept for reuse.
    constexpr int mapped_from_bytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, mapped_from_bytes);
#endif
}

} // namespace platform
