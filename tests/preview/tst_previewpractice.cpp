/*
 * Joins the preview to the practice window: the problems of the page shown become a round, the
 * round is worked to its end by typing, and its print button must lead back to the page it started
 * from. The windows are driven through widgets found by object name and through their own methods.
 * A document with pages but without its series has nothing to practise.
 */
#include "practice/PracticeWindow.h"
#include "practice/RoundDraw.h"
#include "preview/AnswerKeyWindow.h"
#include "preview/SheetsPreviewWindow.h"
#include "sheets/SheetJob.h"
#include "tests/support/SampleDocument.h"
#include "tests/support/SampleSettings.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace cuentas;

class TestPreviewPractice : public QObject {
    Q_OBJECT

private slots:
    // "Practicar estas cuentas" works the problems of the sheet shown, in their order; its
    // round's "Imprimir la ronda" brings back the preview at that sheet.
    void practisesTheSheetShown() {
        auto job = std::make_unique<SheetJob>(SampleSettings::of("2-cifras", 3));
        Document document = job->generate(2024);
        // Copied before the document moves into the window; index 1 is the sheet that showPage(1)
        // shows below.
        const SheetProblems second = document.series->sheets[1];
        SheetsPreviewWindow window(std::move(job), std::move(document));
        window.resize(1024, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *button = window.findChild<QToolButton *>(QStringLiteral("practiceButton"));
        QVERIFY(button && button->isVisible() && button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Practicar estas cuentas"));
        window.showPage(1);
        QTest::mouseClick(button, Qt::LeftButton);
        PracticeWindow *practice = window.practiceWindow();
        QVERIFY(practice && practice->isVisible());
        QCOMPARE(practice->round()->problems(), RoundDraw::inOrder(second));

        // The preview is moved off the practised page, so the return to page 1 can come only from
        // the print button.
        window.showPage(2);
        // The inner loop types one division figure by figure and enter() closes it; the outer loop
        // runs until the round reports its end.
        while (!practice->round()->finished()) {
            while (!practice->round()->divisionDone())
                practice->typeFigure(practice->round()->nextFigure());
            practice->enter();
        }
        auto *print = practice->findChild<QPushButton *>(QStringLiteral("printRound"));
        QVERIFY(print->isEnabled());
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(window.currentPage(), 1);
        // "Otra vez" draws the sheet's kind.
        QCOMPARE(practice->findChild<QComboBox *>(QStringLiteral("kind"))->currentData().toString(),
                 QStringLiteral("2-cifras"));
        // Once more, the same window, written as the solucionario shown writes it.
        window.showAnswerKey();
        QVERIFY(window.answerKeyWindow());
        // The style is changed before the action runs, because the round it starts must take that
        // style over.
        window.answerKeyWindow()->setStyle(DivisionStyle::SinResta);
        window.findChild<QAction *>(QStringLiteral("practice"))->trigger();
        QCOMPARE(window.practiceWindow(), practice);
        QCOMPARE(practice->round()->style(), DivisionStyle::SinResta);
        practice->close();
    }

    void pagesWithoutProblemsHaveNothingToPractise() {
        Document pages = SampleDocument::make(2);
        pages.series.reset();
        SheetsPreviewWindow window(nullptr, std::move(pages));
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("practice"))->isEnabled());
    }
};

QTEST_MAIN(TestPreviewPractice)
#include "tst_previewpractice.moc"
