#include "preview/SheetPreview.h"

#include "preview/SheetsPreviewWindow.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace cuentas {

void SheetPreview::run(const WorksheetRequest &request, PreviewMode mode, QWidget *parent) {
    auto job = std::make_unique<SheetJob>(request);
    Document document = job->generate(request.semilla);
    QPointer<SheetsPreviewWindow> window =
        new SheetsPreviewWindow(std::move(job), std::move(document), parent);
    if (mode == PreviewMode::Modal)
        window->setWindowModality(Qt::ApplicationModal);

    QEventLoop loop;
    QObject::connect(window.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop,
                     &QEventLoop::quit);
    // Without a window manager (or before it acts) maximising does nothing: fill the screen.
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    loop.exec();
    // The application is quitting with the window still open: it goes now, with its sheet.
    delete window.data();
}

} // namespace cuentas
