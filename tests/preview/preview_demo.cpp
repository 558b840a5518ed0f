// Opens the preview of a sheet, for looking at it by hand:
//   preview_demo [KIND] [SHEETS] [SEARCH]      e.g. preview_demo 1-cifra 99 1234
#include "PreviewWindow.h"
#include "SampleSettings.h"
#include "SearchPanel.h"
#include "SheetPreview.h"

#include <QApplication>
#include <QLibraryInfo>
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
    SheetPreview::run(request, kind->preview);
    return 0;
}
