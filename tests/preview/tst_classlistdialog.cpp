/*
 * Drives the class list dialog from code: text goes into its widgets, found by object name, accept
 * or reject is called directly, and the result, the pupils, the error label and the remembered
 * values are checked. State passes between dialogs only through the settings, which initTestCase
 * moves to a temporary folder before the first test and init empties before each one. Tests of
 * what is remembered therefore build one dialog after another and read the earlier one's choices
 * in the later one.
 */
#include "core/NivelFecha.h"
#include "preview/ClassListDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

class tst_ClassListDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void acceptsAGoodList();
    void aBadListKeepsTheDialogOpen();
    void keptOnlyWhenTicked();
    void opensATextFile();
    void levelAndDate();

private:
    // Lives as long as the test object, so the redirected settings folder outlasts every test and
    // is removed with it.
    QTemporaryDir m_settings;
};

namespace {

// The lookup depends on the widget's object name: renaming it in the dialog makes this return null
// and breaks the tests that use it.
QPlainTextEdit *names(ClassListDialog &dialog) {
    return dialog.findChild<QPlainTextEdit *>(QStringLiteral("names"));
}

QCheckBox *remember(ClassListDialog &dialog) {
    return dialog.findChild<QCheckBox *>(QStringLiteral("remember"));
}

} // namespace

// The settings go to a folder of the test's own, never to the user's.
void tst_ClassListDialog::initTestCase() {
    QVERIFY(m_settings.isValid());
    // Has to come before the first QSettings is built, because setPath does not affect objects
    // that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

// Qt Test calls this before each test function, so a list kept by one test cannot fill the dialog
// of the next.
void tst_ClassListDialog::init() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("cuentas"),
              QStringLiteral("cuentas"))
        .clear();
}

void tst_ClassListDialog::acceptsAGoodList() {
    ClassListDialog dialog;
    QVERIFY(names(dialog)->toPlainText().isEmpty());
    QVERIFY(!remember(dialog)->isChecked());
    names(dialog)->setPlainText(QStringLiteral("  María José Núñez\n\nÍñigo O'Donnell \n"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.pupils(),
             (std::vector<Pupil>{{"María José Núñez", 1}, {"Íñigo O'Donnell", 3}}));
    QVERIFY(ClassListDialog::rememberedList().isEmpty());
}

void tst_ClassListDialog::aBadListKeepsTheDialogOpen() {
    ClassListDialog dialog;
    // Shown first because the visibility check after accept is what tells a refused list from a
    // closed dialog.
    dialog.show();
    const QString typed = QStringLiteral("Ana\n") + QString(61, QLatin1Char('x'));
    names(dialog)->setPlainText(typed);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    // One bad line refuses the whole list: Ana, though valid, is not returned either.
    QVERIFY(dialog.pupils().empty());
    QCOMPARE(names(dialog)->toPlainText(), typed);
    const auto *error = dialog.findChild<QLabel *>(QStringLiteral("error"));
    QVERIFY(error->isVisibleTo(&dialog));
    // Plain text keeps anything typed by the user and quoted in the message from being read as
    // markup.
    QCOMPARE(error->textFormat(), Qt::PlainText);
    QVERIFY2(error->text().contains(QStringLiteral("línea 2")), qPrintable(error->text()));
}

// Three dialogs in turn, each destroyed at the end of its block, so the next can learn of the list
// only from the settings.
void tst_ClassListDialog::keptOnlyWhenTicked() {
    {
        ClassListDialog dialog;
        names(dialog)->setPlainText(QStringLiteral("Ana\n Luis "));
        remember(dialog)->setChecked(true);
        dialog.accept();
    }
    // What is kept is the cleaned list, without the spaces around Luis, not the text as typed.
    QCOMPARE(ClassListDialog::rememberedList(), QStringLiteral("Ana\nLuis"));
    {
        ClassListDialog dialog;
        QCOMPARE(names(dialog)->toPlainText(), QStringLiteral("Ana\nLuis"));
        QVERIFY(remember(dialog)->isChecked());
        // Cancelled: nothing changes.
        remember(dialog)->setChecked(false);
        dialog.reject();
    }
    QCOMPARE(ClassListDialog::rememberedList(), QStringLiteral("Ana\nLuis"));
    {
        ClassListDialog dialog;
        remember(dialog)->setChecked(false);
        dialog.accept();
    }
    QVERIFY(ClassListDialog::rememberedList().isEmpty());
    // Accepting unticked removes the keys themselves; an empty value left behind would fail here.
    QVERIFY(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("cuentas"),
                      QStringLiteral("cuentas"))
                .allKeys()
                .isEmpty());
}

void tst_ClassListDialog::opensATextFile() {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("4B.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The literal is split after the byte order mark because a hex escape takes every hex digit
    // that follows, and the E of Eva is one. Mark, CRLF endings, blank line and indentation must
    // all be gone from the editor.
    file.write("\xEF\xBB\xBF"
               "Eva\r\n\r\n  Pío\r\n");
    file.close();

    ClassListDialog dialog;
    QVERIFY(dialog.openFile(file.fileName()));
    QCOMPARE(names(dialog)->toPlainText(), QStringLiteral("Eva\nPío"));
    // A failed open returns false and leaves the names already loaded untouched.
    QVERIFY(!dialog.openFile(folder.filePath(QStringLiteral("missing.txt"))));
    QCOMPARE(names(dialog)->toPlainText(), QStringLiteral("Eva\nPío"));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("error"))
                ->text()
                .contains(QStringLiteral("no existe")));
}

// The level and the date of the pupils' lines go with the list and are kept for the next time;
// a date that is none keeps the dialog open. A list of an old editor is said to be read so.
void tst_ClassListDialog::levelAndDate() {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("4B.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A lone 0xED is í in the Windows encoding but is not valid UTF-8 before these letters, which
    // forces the fallback reading that note() reports.
    file.write("Luc\xED"
               "a\r\nP\xED"
               "o\r\n");
    file.close();
    {
        ClassListDialog dialog;
        QVERIFY(dialog.openFile(file.fileName()));
        QCOMPARE(dialog.note(), QStringLiteral("lista leída como texto de Windows"));
        dialog.findChild<QLineEdit *>(QStringLiteral("nivel"))->setText(QStringLiteral("4º B"));
        // Dates are day first, so this asks for month 13.
        dialog.findChild<QLineEdit *>(QStringLiteral("fecha"))
            ->setText(QStringLiteral("1/13/2027"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("error"))
                    ->text()
                    .startsWith(QStringLiteral("«1/13/2027» no es una fecha")));
        dialog.findChild<QLineEdit *>(QStringLiteral("fecha"))->setText(QStringLiteral("hoy"));
        // The same dialog can be accepted after a refusal, once the date is corrected.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.sheets().nivel, std::string("4º B"));
        QCOMPARE(dialog.sheets().fecha, fechaText(today()));
        QCOMPARE(dialog.pupils(), (std::vector<Pupil>{{"Lucía", 1}, {"Pío", 2}}));
    }
    ClassListDialog again;
    QCOMPARE(again.findChild<QLineEdit *>(QStringLiteral("nivel"))->text(), QStringLiteral("4º B"));
    // The word itself is kept, not the date it gave, so it will mean the current day next time.
    QCOMPARE(again.findChild<QLineEdit *>(QStringLiteral("fecha"))->text(), QStringLiteral("hoy"));
    // The level and the date are kept without the tick; the names are not.
    QVERIFY(ClassListDialog::rememberedList().isEmpty());
}

QTEST_MAIN(tst_ClassListDialog)
#include "tst_classlistdialog.moc"
