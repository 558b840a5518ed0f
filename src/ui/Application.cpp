#include "ui/Application.h"

#include "report/Fonts.h"
#include "texts/Message.h"
#include "texts/Version.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>

#include <exception>

namespace cuentas {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("cuentas"));
    setApplicationVersion(QLatin1String(version::kShown));
    // No display name: Qt would append it to every window's caption ("... — Tavoleta"). The
    // title goes on the message boxes instead.
    setDesktopFileName(QStringLiteral("cuentas"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/cuentas.png")));
    // The windows set their own colours; Fusion is the style that honours them everywhere.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (m_qtTranslator.load(QStringLiteral("qtbase_es"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTranslator);
    Fonts::load();
}

bool Application::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showMessage(QString::fromUtf8(error.what()), QMessageBox::Critical);
    } catch (...) {
        showMessage(QStringLiteral("Error inesperado."), QMessageBox::Critical);
    }
    return false;
}

} // namespace cuentas
