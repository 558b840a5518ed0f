#include "Application.h"

#include "Fonts.h"
#include "Message.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>

#include <exception>

using namespace Qt::StringLiterals;

namespace cuentas {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv) {
    setApplicationName(u"cuentas"_s);
    setApplicationVersion(QStringLiteral(CUENTAS_VERSION));
    // No display name: Qt would append it to every window's caption ("... — Tavoleta"). The
    // title goes on the message boxes instead.
    setDesktopFileName(u"cuentas"_s);
    setWindowIcon(QIcon(u":/pictures/cuentas.png"_s));
    // The windows set their own colours; Fusion is the style that honours them everywhere.
    setStyle(QStyleFactory::create(u"Fusion"_s));
    if (m_qtTranslator.load(u"qtbase_es"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTranslator);
    Fonts::load();
}

bool Application::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showMessage(QString::fromUtf8(error.what()), QMessageBox::Critical);
    } catch (...) {
        showMessage(u"Error inesperado."_s, QMessageBox::Critical);
    }
    return false;
}

} // namespace cuentas
