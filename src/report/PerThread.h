#pragma once

#include <QCoreApplication>
#include <QThread>

namespace cuentas {

// One T for each thread: fonts and the metrics made from them may not be shared between threads,
// and two files are written side by side. The main thread's is never freed, so that none outlives
// the application's fonts at exit; the other threads are the WorkerPool's, which never end, so
// theirs is never torn down either. T is a type of the caller's own, so that two callers never
// share one.
template <typename T> T &perThread() {
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        static T &main = *new T;
        return main;
    }
    thread_local T own;
    return own;
}

} // namespace cuentas
