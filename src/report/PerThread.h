#pragma once

#include <QCoreApplication>
#include <QThread>

namespace cuentas {

// Keeps a per-thread value for as long as the program runs, reachable, so that its thread may
// end without tearing it down.
void keepForever(const void *value);

// One T for each thread: fonts and the metrics made from them may not be shared between threads,
// and two files are written side by side. None is ever freed: not the main thread's, so that none
// outlives the application's fonts at exit, nor another thread's as the thread ends, when Qt
// tears down its own font cache for the thread; a thread_local T torn down then broke the heap
// on Windows, where Qt cleans a thread's data from another thread. The threads are the
// WorkerPool's, a few, so what is kept is a few fonts' worth. T is a type of the caller's own,
// so that two callers never share one.
template <typename T> T &perThread() {
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        static T &main = *new T;
        return main;
    }
    thread_local T *own = nullptr;
    if (!own) {
        own = new T;
        keepForever(own);
    }
    return *own;
}

} // namespace cuentas
