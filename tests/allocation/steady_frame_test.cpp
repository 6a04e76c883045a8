/*
 * Counts allocations through a replaced global operator new, lets a swarm settle, then demands
 * that 200 further frames leave the count alone.
 */
#include "support/swarm.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

TEST(frame, allocates_nothing_once_steady) {
    rt::testing::sandbox box;
    rt::testing::release_swarm(box, 500);
    const std::size_t before = allocations;
    // A count of zero would mean that the replacement isn't in use, and the last check would hold
    // for nothing.
    ASSERT_GT(before, 0U);
    box.run(200);
    EXPECT_EQ(allocations, before);
}
