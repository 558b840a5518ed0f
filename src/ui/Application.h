#pragma once

#include <QApplication>
#include <QTranslator>

namespace cuentas {

// The application object: the title "Tavoleta" (the caption of every message box), Qt's own
// texts in Spanish, the built-in fonts, one style everywhere, and the error display: an error
// that escapes an event handler is shown in a message box with an error icon, and the program
// goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    QTranslator m_qtTranslator;
};

} // namespace cuentas
