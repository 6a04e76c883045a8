#pragma once

namespace rt {

/// How much of an object `fetch_ahead` asks for.
constexpr int bytes_fetched_ahead = 128;

/// Asks the cache for the first 128 bytes of `object`, three lines at most, some turns before a pass reads
/// them out of the order of memory, where the processor cannot guess what comes next.
///
/// Always inlined, and the lines asked for one by one: the compiler takes a function or a loop that only
/// fetches for one that does nothing, and drops it.
[[gnu::always_inline]] inline void fetch_ahead(const void* object) {
    constexpr int line = 64;
    const auto* bytes = static_cast<const char*>(object);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + line);
    __builtin_prefetch(bytes + bytes_fetched_ahead - 1);
}

} // namespace rt
