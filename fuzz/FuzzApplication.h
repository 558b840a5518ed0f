#pragma once

#include "tests/support/OffscreenApplication.h"

#include <cstdio>
#include <cstdlib>

namespace cuentas {

// What both fuzzers start with: the benchmarks' offscreen application, and Qt's notes kept quiet
// but for a fatal one, which is a fault like a crash.
inline void startFuzzApplication() {
    // Qt would take the fuzzer's own options for its own; it gets a command line of its own.
    static int argc = 1;
    static char name[] = "cuentas_fuzzer";
    static char *argv[] = {name, nullptr};
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
    // Never destroyed: at exit Qt's thread storage is gone before a static application would be.
    static const QGuiApplication *app = startOffscreenApplication(argc, argv).release();
    Q_UNUSED(app);
}

} // namespace cuentas
