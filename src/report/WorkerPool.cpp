#include "report/WorkerPool.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace cuentas {

namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> tasks;
    std::size_t waiting = 0; // threads asleep until there is a task
};

// Never destroyed: the threads wait on it until the process ends.
Queue &queue() {
    static Queue &shared = *new Queue;
    return shared;
}

void serve(Queue &q) {
    std::unique_lock lock(q.mutex);
    for (;;) {
        while (q.tasks.empty()) {
            ++q.waiting;
            q.ready.wait(lock);
            --q.waiting;
        }
        std::function<void()> task = std::move(q.tasks.front());
        q.tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace

void WorkerPool::submit(std::function<void()> task) {
    Queue &q = queue();
    std::lock_guard lock(q.mutex);
    q.tasks.push_back(std::move(task));
    // Every task waiting has a sleeping thread woken for it, or a new thread of its own: a task
    // whose caller waits for it never waits for a thread that is itself waiting.
    if (q.tasks.size() <= q.waiting)
        q.ready.notify_one();
    else
        std::thread([&q] { serve(q); }).detach();
}

void WorkerPool::run(std::size_t threads, const std::function<void(std::size_t)> &work) {
    std::vector<std::future<void>> others;
    for (std::size_t t = 1; t < threads; ++t)
        others.push_back(start([&work, t] { work(t); }));
    std::exception_ptr failure;
    try {
        work(0);
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::future<void> &other : others) {
        try {
            other.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace cuentas
