#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace cuentas {

// For the benchmarks that show windows: the offscreen platform with one screen of a given size
// at 96 dpi, set up from a file, as no display is needed. Made before the application object,
// kept while it lives.
class OffscreenScreen {
public:
    OffscreenScreen(int width, int height) {
        const QString screen = m_dir.filePath(QStringLiteral("screen.json"));
        QFile file(screen);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("no screen file");
        file.write(QByteArray(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": )") +
                   QByteArray::number(width) + R"(, "height": )" + QByteArray::number(height) +
                   R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.toLocal8Bit());
    }

private:
    QTemporaryDir m_dir;
};

} // namespace cuentas
