#pragma once

#include "report/Fonts.h"

#include <QGuiApplication>

#include <memory>

namespace cuentas {

// What the benchmarks and the fuzzers start with: a GUI application without a display (unless
// QT_QPA_PLATFORM names one), for fonts, pictures and PDF, with the program's fonts loaded.
inline std::unique_ptr<QGuiApplication> startOffscreenApplication(int &argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    Fonts::load();
    return app;
}

} // namespace cuentas
