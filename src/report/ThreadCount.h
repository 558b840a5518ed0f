#pragma once

#include "report/WorkerPool.h"

#include <algorithm>
#include <cstddef>
#include <thread>

namespace cuentas {

// How many threads share a piece of work of that many parts: one for each `least` units of work,
// the calling thread among them, and no more than the parts, the machine's cores or eight, as the
// program shares the machine with others.
inline std::size_t threadCount(std::size_t parts, std::size_t work, std::size_t least) {
    const std::size_t cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    return std::clamp<std::size_t>(work / std::max<std::size_t>(least, 1), 1,
                                   std::max<std::size_t>(1, std::min(parts, cores)));
}

// Runs work(t) for each t below threads, 0 on the calling thread, and returns when all are done.
template <typename Work> void onThreads(std::size_t threads, const Work &work) {
    WorkerPool::run(threads, [&work](std::size_t t) { work(t); });
}

} // namespace cuentas
