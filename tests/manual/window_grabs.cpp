// Grabs every window and dialog at fixed sizes into PNGs, to compare two builds pixel for pixel:
//   window_grabs FOLDER
// The settings live in a folder of their own, so that remembered choices do not leak in.
#include "preview/AnswerKeyWindow.h"
#include "preview/ClassListDialog.h"
#include "preview/SheetsPreviewWindow.h"
#include "sheets/SheetJob.h"
#include "tests/support/SampleSettings.h"
#include "ui/DesignedSheetDialog.h"
#include "ui/DivisionExample.h"
#include "ui/TForm_impresion.h"
#include "ui/TForm_menu.h"
#include "ui/TForm_paginas.h"
#include "viewer/OutputChoices.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace cuentas;

namespace {

// Set once by main, before the first save, from the first argument or "." without one. The folder
// has to exist already: saving a picture does not create it.
QString g_folder;

// Shows the widget, grabs it and hides it again, so one window can be grabbed in several states.
// With "menu" and the folder "." the picture is ./menu.png. A picture that cannot be written is
// told on stderr and the run goes on, still ending with 0.
void save(QWidget &widget, const char *name, QSize size = {}) {
    // The default QSize is invalid (-1 by -1), which leaves the widget at its own size.
    if (size.isValid())
        widget.resize(size);
    widget.show();
    // Runs the event loop for 50 ms, so that pending layout and paint events are handled before
    // the grab.
    QTest::qWait(50);
    const QString path = g_folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (!widget.grab().save(path))
        std::fprintf(stderr, "no se pudo guardar %s\n", qPrintable(path));
    widget.hide();
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir settings;
    // Set before the application and the windows exist, so that no settings are read from the
    // user's own folder first.
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    g_folder = app.arguments().value(1, QStringLiteral("."));

    TForm_menu menu;
    save(menu, "menu");
    TForm_impresion printing;
    save(printing, "impresion");

    TForm_paginas pages;
    pages.findChild<QLabel *>(QStringLiteral("Label_ej"))->setText(QStringLiteral("12345 : 6"));
    save(pages, "paginas");

    DesignedSheetDialog designed;
    designed.show();
    // Fixed divisions, so that the example looks the same in each run.
    designed.findChild<DivisionExample *>(QStringLiteral("Example"))
        ->setProblems({Problem{8435, 7}, Problem{9021, 3}, Problem{604, 4}});
    save(designed, "medida");
    // A reason of four lines: the dialog grows to show it whole.
    designed.show();
    designed.findChild<QLineEdit *>(QStringLiteral("Edit_cifras_divisor"))
        ->setText(QStringLiteral("5"));
    designed.findChild<QLineEdit *>(QStringLiteral("Edit_cifras_dividendo"))
        ->setText(QStringLiteral("5"));
    designed.findChild<QCheckBox *>(QStringLiteral("CheckBox_ceros"))->setChecked(true);
    save(designed, "medida-motivo-largo");

    auto job = std::make_unique<SheetJob>(SampleSettings::of("2-cifras-dificil", 3));
    Document sheets = job->generate(48213);
    // Copied before the sheets are moved into the preview; the first key is opened from this copy,
    // without the class.
    const Document copy = sheets;
    SheetsPreviewWindow preview(std::move(job), std::move(sheets));
    save(preview, "preview", QSize(1000, 800));
    preview.showClass({Pupil{"Ana", 1}, Pupil{"Luis", 2}});
    save(preview, "preview-clase", QSize(1000, 800));

    AnswerKeyWindow *key =
        AnswerKeyWindow::open(copy, std::make_shared<OutputChoices>(), nullptr, nullptr);
    // open can give null, and then that picture is left out.
    if (key) {
        save(*key, "solucionario", QSize(1000, 800));
        delete key;
    }
    // A class's key: its thumbnails name the pupils.
    AnswerKeyWindow *classKey = AnswerKeyWindow::open(
        preview.document(), std::make_shared<OutputChoices>(), nullptr, nullptr);
    if (classKey) {
        classKey->showPage(3);
        save(*classKey, "solucionario-clase", QSize(1000, 800));
        delete classKey;
    }

    ClassListDialog list;
    save(list, "clase");
    return 0;
}
