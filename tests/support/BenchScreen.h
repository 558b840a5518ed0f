#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace cuentas {

// The screen the window benchmarks measure on: the offscreen platform's, 1920 × 1080 at 96 dpi,
// set up from a file, as no display is needed. Made before the application, and kept while it
// runs.
class BenchScreen {
public:
    BenchScreen() {
        const QString screen = m_dir.filePath(QStringLiteral("screen.json"));
        QFile file(screen);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("no screen file");
        file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920,
                       "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.toLocal8Bit());
    }

private:
    QTemporaryDir m_dir;
};

} // namespace cuentas
