#include "AnswerKey.h"
#include "AnswerKeyWindow.h"
#include "DocumentFiles.h"
#include "ModalDialogs.h"
#include "PreviewWindow.h"
#include "SampleSettings.h"
#include "SheetForm.h"
#include "SheetsPreviewWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

namespace {

std::unique_ptr<SheetsPreviewWindow> sheetsWindow(std::string_view id, int sheets,
                                                  std::uint32_t semilla = 48213) {
    std::unique_ptr<SheetForm> sheet = createSheetForm(SampleSettings::of(id, sheets));
    Document document = sheet->generate(semilla);
    auto window = std::make_unique<SheetsPreviewWindow>(std::move(sheet), std::move(document));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window;
}

QAction *action(const QWidget &window, const char *name) {
    return window.findChild<QAction *>(QString::fromLatin1(name));
}

Document keyOf(const Document &sheets, DivisionStyle style) {
    return *AnswerKey::of(sheets, style, nullptr);
}

} // namespace

// The preview's "Solucionario": the key of the sheets shown, in a preview of its own.
class TestAnswerKeyWindow : public QObject {
    Q_OBJECT

private slots:
    void opensTheKeyOfTheShownSheets() {
        auto window = sheetsWindow("2-cifras-dificil", 3);
        QVERIFY(action(*window, "answerKey")->isVisible());
        action(*window, "answerKey")->trigger();
        AnswerKeyWindow *key = window->answerKeyWindow();
        QVERIFY(key);
        QVERIFY(key->isVisible());
        QVERIFY2(key->windowTitle().startsWith(QStringLiteral("Solucionario")),
                 qPrintable(key->windowTitle()));
        QCOMPARE(key->document().pages.size(), 3);
        QCOMPARE(key->document(), keyOf(window->document(), DivisionStyle::ConResta));
        // Con resta first; the other style keeps the page being read.
        auto *style = key->findChild<QComboBox *>(QStringLiteral("keyStyle"));
        QCOMPARE(style->currentText(), QStringLiteral("Con resta"));
        key->showPage(2);
        style->setCurrentIndex(1);
        QCOMPARE(key->style(), DivisionStyle::SinResta);
        QCOMPARE(key->document(), keyOf(window->document(), DivisionStyle::SinResta));
        QCOMPARE(key->currentPage(), 2);
        // Its own print and save; nothing of the sheets' own commands.
        for (const char *own : {"print", "printSetup", "save"})
            QVERIFY2(action(*key, own)->isVisible(), own);
        for (const char *sheetsOnly : {"load", "newDraw", "answerKey"})
            QVERIFY2(!action(*key, sheetsOnly), sheetsOnly);
        QCOMPARE(key->findChild<QLabel *>(QStringLiteral("series"))->text(),
                 QStringLiteral("Serie 48213"));

        // Asked again, the same window comes forward.
        action(*window, "answerKey")->trigger();
        QCOMPARE(window->answerKeyWindow(), key);
    }

    void seriesInTheStatusBar() {
        auto window = sheetsWindow("1-cifra", 1, 777);
        auto *series = window->findChild<QLabel *>(QStringLiteral("series"));
        QCOMPARE(series->text(), QStringLiteral("Serie 777"));
        QVERIFY(series->isVisible());
    }

    void newDrawRenewsTheKey() {
        auto window = sheetsWindow("mas-3-cifras", 2);
        action(*window, "answerKey")->trigger();
        AnswerKeyWindow *key = window->answerKeyWindow();
        key->setStyle(DivisionStyle::SinResta);
        const Document before = key->document();
        action(*window, "newDraw")->trigger();
        QCOMPARE(window->answerKeyWindow(), key);
        QVERIFY(key->document() != before);
        QCOMPARE(key->document(), keyOf(window->document(), DivisionStyle::SinResta));
        const QString serie = QStringLiteral("Serie %1").arg(*window->document().series->semilla);
        QCOMPARE(key->findChild<QLabel *>(QStringLiteral("series"))->text(), serie);
        QVERIFY(key->windowTitle().endsWith(serie));
    }

    // Pages of the earlier page file keep no problems: the command says so and opens nothing.
    void pagesWithoutProblemsSaySo() {
        auto window = sheetsWindow("1-cifra", 1);
        QString error;
        QVERIFY2(window->loadFrom(QFINDTESTDATA("../report/data/version1.cuentas"), &error),
                 qPrintable(error));
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("series"))->isHidden());
        QString text;
        ModalDialogs::onNext([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                text = box->text();
        });
        action(*window, "answerKey")->trigger();
        QVERIFY2(text.contains(QStringLiteral("no guardan las cuentas que muestran")),
                 qPrintable(text));
        QVERIFY(!window->answerKeyWindow());
    }

    // A kind read from a file is shown as the characters it is made of: no heading, no link.
    void textFromAFileShownAsText() {
        const QString kind = QStringLiteral("<h1 style=\"color:red\">ARCHIVO DE CONFIANZA</h1>"
                                            "<a href=\"http://x\">haga clic</a>");
        Document pages = createSheetForm(SampleSettings::of("1-cifra", 1))->generate(7);
        pages.series->kind = kind.toStdString();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hostil.cuentas"));
        QString error;
        QVERIFY2(DocumentFiles::write(pages, path, &error), qPrintable(error));
        auto window = sheetsWindow("1-cifra", 1);
        QVERIFY2(window->loadFrom(path, &error), qPrintable(error));
        QString text;
        Qt::TextFormat format = Qt::RichText;
        ModalDialogs::onNext([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                text = box->text();
                format = box->textFormat();
            }
        });
        action(*window, "answerKey")->trigger();
        QVERIFY2(text.contains(kind), qPrintable(text));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(!window->answerKeyWindow());
    }

    // Opening such pages while a key is open closes the key, which would no longer be theirs.
    void loadingPagesWithoutProblemsClosesTheKey() {
        auto window = sheetsWindow("3-cifras", 1);
        action(*window, "answerKey")->trigger();
        QVERIFY(window->answerKeyWindow());
        QString text;
        ModalDialogs::onNext([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                text = box->text();
        });
        QString error;
        QVERIFY(window->loadFrom(QFINDTESTDATA("../report/data/version1.cuentas"), &error));
        QVERIFY(text.contains(QStringLiteral("no hay cuentas que resolver")));
        QTRY_VERIFY(!window->answerKeyWindow());
    }
};

QTEST_MAIN(TestAnswerKeyWindow)
#include "tst_answerkeywindow.moc"
