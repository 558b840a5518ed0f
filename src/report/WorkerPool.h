#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>

namespace cuentas {

// The threads that share the program's work, started when first needed and never ended. A
// thread that ends tears down Qt's font cache for it while fonts made on it may still be
// torn down after it (the per-thread text measures hold QRawFont and QFontMetricsF): Linux
// happens to run the two in an order that works, Windows cleans a thread's Qt data from
// another thread, and the heap breaks. Threads that live as long as the program have neither.
// A task never waits for a thread: where none is free, one more is started, so that tasks
// that wait for tasks of their own cannot wait for ever.
class WorkerPool {
public:
    // Runs work(t) for each t below threads, 0 on the calling thread, the others on the pool's,
    // and returns when all are done; the first exception any of them threw is thrown again.
    static void run(std::size_t threads, const std::function<void(std::size_t)> &work);

    // task() on one of the pool's threads; its result, or its exception, through the future.
    template <typename Task> static auto start(Task task) -> std::future<decltype(task())> {
        auto packaged = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
        auto result = packaged->get_future();
        submit([packaged] { (*packaged)(); });
        return result;
    }

private:
    static void submit(std::function<void()> task);
};

} // namespace cuentas
