// The windowed program: the print menu with its eight worksheet commands and designed sheets.

#include "practice/PracticeWindow.h"
#include "preview/SheetPreview.h"
#include "report/io/DocumentFiles.h"
#include "texts/Message.h"
#include "texts/ProgramTexts.h"
#include "texts/Version.h"
#include "ui/Application.h"
#include "ui/Forms.h"
#include "ui/TForm_impresion.h"
#include "ui/TForm_menu.h"

#include <QPointer>
#include <QScreen>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>

namespace {

QString helpText() {
    return QStringLiteral(
               "Modo de empleo: cuentas [opciones de Qt]\n"
               "  o:  cuentas --help | --version\n"
               "\n"
               "Abre la pizarra de %1, que prepara hojas de cuentas de dividir para niños,\n"
               "las muestra en una vista previa y las imprime o las guarda como PDF o RTF.\n"
               "Las mismas hojas se crean sin ventanas con cuentas-cli.\n"
               "\n"
               "Opciones:\n"
               "  --help, -h  muestra esta ayuda\n"
               "  --version   muestra el nombre y la versión del programa\n"
               "\n"
               "Admite también las opciones comunes de los programas Qt, como -platform o\n"
               "-style.\n"
               "\n"
               "Sin una pantalla gráfica a la que conectarse, lo dice y termina con 2.\n")
        .arg(cuentas::kProgramTitle);
}

// Answered before the application object exists, so that they need no display.
std::optional<int> answerInformationOption(int argc, char *argv[]) {
    // Starts at 1 because argv[0] is the program's name. The first option recognised decides: with
    // "--version --help" only the version is printed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--version") {
            QTextStream(stdout) << QStringLiteral("cuentas ") +
                                       QLatin1String(cuentas::version::kFull) + u'\n';
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            QTextStream(stdout) << helpText();
            return 0;
        }
    }
    // No information option was given: main goes on, and other arguments, such as Qt's own, are
    // left for the application object.
    return std::nullopt;
}

// Qt ends a program it finds no display for with an English line and an abort: while the
// application starts, that line is said in Spanish instead, and the program ends with 2, as the
// command line ends for an error of its use.
QtMessageHandler previousHandler = nullptr;

void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtFatalMsg) {
        std::fputs("cuentas: las ventanas necesitan una pantalla gráfica, y no se puede abrir "
                   "ninguna; sin ella, las hojas se hacen con cuentas-cli.\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(2);
    }
    // What the display's plugin says before it gives up.
    if (context.category && std::string_view(context.category).starts_with("qt.qpa"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// The practice window, one at a time: the command brings it back while it is open. Its round
// is printed through the sheets' preview, as a command's sheets are.
void openPractice(QPointer<cuentas::PracticeWindow> &window, QWidget *mainWindow,
                  const cuentas::DesignedChoiceSource &designed) {
    using namespace cuentas;
    if (!window) {
        window = new PracticeWindow(mainWindow);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setRoundPrinter([shown = window.data()](const WorksheetRequest &sheets) {
            try {
                SheetPreview::run(sheets, PreviewMode::Modal, shown);
            } catch (...) {
                showMessage(kNoPrinterMessage.toString(), QMessageBox::NoIcon, shown);
            }
        });
        window->setDesignedSource(designed);
        window->startNew();
        if (QScreen *screen = mainWindow->screen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
        return;
    }
    window->setDesignedSource(designed);
    window->raise();
    window->activateWindow();
}

} // namespace

int main(int argc, char *argv[]) {
#ifdef SIGXFSZ
    // Past a file-size limit a save fails with a message instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    cuentas::DocumentFiles::makeRepeatable();
    if (const std::optional<int> answered = answerInformationOption(argc, argv))
        return *answered;
    previousHandler = qInstallMessageHandler(startupMessages);
    cuentas::Application app(argc, argv);
    qInstallMessageHandler(previousHandler);
    try {
        const cuentas::Forms forms;
        cuentas::TForm_impresion *mainWindow = &forms.impresion();
        forms.menu().setPreviewRunner(
            [mainWindow](const cuentas::WorksheetRequest &request, cuentas::PreviewMode mode) {
                cuentas::SheetPreview::run(request, mode, mainWindow);
            });
        QPointer<cuentas::PracticeWindow> practice;
        forms.menu().setPracticeRunner(
            [&practice, mainWindow](const cuentas::DesignedChoiceSource &designed) {
                openPractice(practice, mainWindow, designed);
            });
        forms.impresion().show();
        app.exec();
    } catch (const std::exception &error) {
        cuentas::showMessage(QString::fromUtf8(error.what()), QMessageBox::Critical);
        return 1;
    }
    return 0;
}
