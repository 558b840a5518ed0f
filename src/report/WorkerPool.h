#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>

namespace cuentas {

// The threads that share the program's work, started when first needed and kept, with the fonts
// they measured with (perThread), until the program stops them before it ends: a thread still
// there at exit is killed by Windows wherever it is, and the exit may then wait for ever on a
// lock the thread held.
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

    // Ends the pool's threads once they are idle and waits for them; later work starts new ones.
    // The programs call it before their application object goes.
    static void stop();

private:
    static void submit(std::function<void()> task);
};

} // namespace cuentas
