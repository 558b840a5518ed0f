#pragma once

#include "report/ThreadCount.h"

#include <QtGlobal>

#include <atomic>

namespace cuentas {

// The first index below count for which found(index) holds, or count when none does. Many
// indices are looked through on threads, each a run of at least `least` of them, and each run
// stops once one before it has found one; found must be safe to call from several threads.
template <typename Found> qsizetype firstFound(qsizetype count, qsizetype least, Found found) {
    const std::size_t n = std::size_t(std::max<qsizetype>(count, 0));
    const std::size_t threads = threadCount(n, n, std::size_t(least));
    std::atomic<qsizetype> first = count;
    const auto look = [&](std::size_t t) {
        const qsizetype end = qsizetype((t + 1) * n / threads);
        for (qsizetype i = qsizetype(t * n / threads); i < end; ++i) {
            if (i >= first.load(std::memory_order_relaxed))
                return;
            if (found(i)) {
                qsizetype seen = first.load();
                while (i < seen && !first.compare_exchange_weak(seen, i)) {
                }
                return;
            }
        }
    };
    onThreads(threads, look);
    return first.load();
}

} // namespace cuentas
