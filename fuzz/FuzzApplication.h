#pragma once

#include "report/Fonts.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace cuentas {

// What both fuzzers start with: a GUI application without a display, for fonts and PDF, and Qt's
// notes kept quiet but for a fatal one, which is a fault like a crash.
inline void startFuzzApplication() {
    // Qt would take the fuzzer's own options for its own; it gets a command line of its own.
    static int argc = 1;
    static char name[] = "cuentas_fuzzer";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
    // Never destroyed: at exit Qt's thread storage is gone before a static application would be.
    static const QGuiApplication *app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
    Fonts::load();
}

} // namespace cuentas
