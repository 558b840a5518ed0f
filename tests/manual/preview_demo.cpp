// Opens the preview of a sheet, for looking at it by hand:
//   preview_demo [KIND] [SHEETS] [SEARCH]      e.g. preview_demo 1-cifra 99 1234
// With PREVIEW_DEMO_COMMAND=printSetup (a tool's name) the command runs once the window is up;
// with PREVIEW_DEMO_SERIES=41518 that series is typed in the status bar, and Intro pressed.
#include "core/WorksheetKinds.h"
#include "preview/SheetPreview.h"
#include "tests/support/SampleSettings.h"
#include "ui/KindWindows.h"
#include "viewer/PreviewWindow.h"
#include "viewer/SearchPanel.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

using namespace cuentas;

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // As the program shows it: Qt's own dialogs and key names in Spanish.
    QTranslator qt;
    if (qt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt);
    const QStringList args = app.arguments();
    const WorksheetKind *kind =
        findWorksheetKind(args.value(1, QStringLiteral("1-cifra")).toStdString());
    if (!kind) {
        std::fprintf(stderr, "tipo desconocido\n");
        return 2;
    }
    const WorksheetRequest request =
        SampleSettings::request(kind->id, args.value(2, QStringLiteral("3")).toInt());
    const QString search = args.value(3);
    if (!search.isEmpty()) {
        QTimer::singleShot(500, &app, [search] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *preview = qobject_cast<PreviewWindow *>(w))
                    preview->searchPanel()->search(search);
        });
    }
    const QString command = qEnvironmentVariable("PREVIEW_DEMO_COMMAND");
    if (!command.isEmpty()) {
        QTimer::singleShot(500, &app, [command] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *preview = qobject_cast<PreviewWindow *>(w))
                    if (auto *action = preview->findChild<QAction *>(command))
                        action->trigger();
        });
    }
    const QString series = qEnvironmentVariable("PREVIEW_DEMO_SERIES");
    if (!series.isEmpty()) {
        QTimer::singleShot(500, &app, [series] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *field = w->findChild<QLineEdit *>(QStringLiteral("seriesField"))) {
                    field->setFocus();
                    field->selectAll();
                    QTest::keyClicks(field, series);
                    QTest::keyClick(field, Qt::Key_Return);
                }
        });
    }
    SheetPreview::run(request, kindWindow(kind->id).preview);
    return 0;
}
