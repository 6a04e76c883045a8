/*
 * Shares numbered jobs among threads through one atomic counter, keeps their exceptions, and
 * rethrows the first by number once the threads are done.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

void parallel_for(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t taken = next++; taken < count; taken = next++) {
            try {
                job(taken);
            } catch (...) {
                // Each job has a slot of its own, so no lock is needed, and the remaining jobs
                // still run.
                failures[taken] = std::current_exception();
            }
        }
    };
    {
        const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
        // The calling thread works too: 3 jobs on 8 cores start 2 more. Leaving this block joins
        // them, so `failures` is complete before it is read.
        std::vector<std::jthread> others;
        while (others.size() + 1 < threads) others.emplace_back(work);
        work();
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

} // namespace bake
