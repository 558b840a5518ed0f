/*
 * Checks that a preview window's page position and its four navigation commands agree. Qt Test
 * runs the data function first, then calls the test once for each row, with a new window each
 * time. A row's steps are played on the window's own actions and page number field, found by
 * object name. The page reached and the commands left enabled are then compared with the row.
 */
#include "tests/support/SampleDocument.h"
#include "viewer/PreviewWindow.h"

#include <QAction>
#include <QSpinBox>
#include <QTest>

using namespace cuentas;

namespace {

// Which of Primera, Anterior, Siguiente and Última can be clicked: "FPNL", a dash for each that
// cannot.
QString commandsEnabled(const PreviewWindow &window) {
    // On the first of two pages this gives "--NL". The actions are looked up by object name and
    // used at once, so the window must have all four.
    QString shown;
    for (const auto &[name, letter] : {std::pair{"firstPage", 'F'}, std::pair{"previousPage", 'P'},
                                       std::pair{"nextPage", 'N'}, std::pair{"lastPage", 'L'}})
        shown += window.findChild<QAction *>(QLatin1String(name))->isEnabled() ? QLatin1Char(letter)
                                                                               : QLatin1Char('-');
    return shown;
}

} // namespace

class TestPageNavigation : public QObject {
    Q_OBJECT

private slots:
    // Every page of a document reached by the commands, the page number or the window itself:
    // on the first page nothing goes back, on the last nothing goes on.
    void commandsFollowThePage_data() {
        // Names and types here must match the QFETCH calls, and the order must match the values
        // streamed in by row.
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("page"); // where the window is, counted from 0
        QTest::addColumn<QString>("enabled");
        // The steps: commands triggered, or a number typed as the page's.
        auto row =
            [](const char *name, int pages, const char *steps, int page, const char *enabled) {
                // Skipping empty parts turns "" into an empty list, so such a row tests the window
                // as it opens.
                QTest::newRow(name)
                    << pages
                    << QString::fromLatin1(steps).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                    << page << QString::fromLatin1(enabled);
            };
        row("no page", 0, "", 0, "----");
        // With no pages the current page is still expected to be 0.
        row("no page, Última", 0, "lastPage", 0, "----");
        row("one page", 1, "", 0, "----");
        row("one page, Siguiente", 1, "nextPage", 0, "----");
        row("two, first", 2, "", 0, "--NL");
        row("two, Siguiente", 2, "nextPage", 1, "FP--");
        row("two, Última", 2, "lastPage", 1, "FP--");
        row("two, Última then Anterior", 2, "lastPage previousPage", 0, "--NL");
        row("five, first", 5, "", 0, "--NL");
        row("five, Siguiente", 5, "nextPage", 1, "FPNL");
        // The field counts from 1 and the window from 0, so typing 3 leads to page 2.
        row("five, number 3", 5, "3", 2, "FPNL");
        row("five, number 5", 5, "5", 4, "FP--");
        row("five, Última", 5, "lastPage", 4, "FP--");
        row("five, Siguiente four times", 5, "nextPage nextPage nextPage nextPage", 4, "FP--");
        // The fourth step reaches page 4; the two after it must leave the window there.
        row("five, Siguiente past the end", 5,
            "nextPage nextPage nextPage nextPage nextPage nextPage", 4, "FP--");
        row("five, Última then Anterior", 5, "lastPage previousPage", 3, "FPNL");
        row("five, Última then Primera", 5, "lastPage firstPage", 0, "--NL");
        row("five, number 2 then Anterior", 5, "2 previousPage", 0, "--NL");
    }

    void commandsFollowThePage() {
        QFETCH(int, pages);
        QFETCH(QStringList, steps);
        QFETCH(int, page);
        QFETCH(QString, enabled);
        PreviewWindow window(pages > 0 ? SampleDocument::make(pages) : Document{});
        // The window lives on the stack, so Qt must not delete it on closing.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QString &step : steps) {
            bool isNumber = false;
            // A command name such as "nextPage" fails to convert, which leaves isNumber false and
            // sends the step to the actions.
            const int number = step.toInt(&isNumber);
            if (isNumber)
                window.findChild<QSpinBox *>(QStringLiteral("pageNumber"))->setValue(number);
            else
                window.findChild<QAction *>(step)->trigger();
        }
        QCOMPARE(window.currentPage(), page);
        QCOMPARE(commandsEnabled(window), enabled);
        // Asking for the page already shown must not change the commands, even page 0 of an empty
        // document.
        window.showPage(page);
        QCOMPARE(commandsEnabled(window), enabled);
    }
};

QTEST_MAIN(TestPageNavigation)
#include "tst_pagenavigation.moc"
