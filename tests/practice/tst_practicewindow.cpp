/*
 * Drives the practice window as a pupil would and checks what it shows, asks and hands over. A
 * test typically gets an active window from shown(), starts a round on it, and sends figures by
 * keyboard, by mouse on the pad or by direct calls. The right figure is read from the window's own
 * round, so the tests can finish drawn divisions without holding their answers. Outcomes are then
 * checked in the round's state, the labels, the focus and the accessibility interfaces. Keys go to
 * whatever has the focus, so the window has to be active before the first one is sent.
 */
#include "core/WorksheetKinds.h"
#include "practice/DigitPad.h"
#include "practice/DivisionBoard.h"
#include "practice/PracticeWindow.h"
#include "practice/PruebaLine.h"
#include "practice/RoundDraw.h"
#include "practice/ScoreGrid.h"
#include "practice/SummaryView.h"
#include "report/Fonts.h"
#include "sheets/SheetJob.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

using namespace cuentas;

namespace {

// Asks the round rather than the current division, so the same call serves for the working and
// then for the prueba that follows it.
int expected(const PracticeWindow &window) {
    return window.round()->nextFigure();
}

// Real key routing: the keys go where the focus is.
void press(Qt::Key key) {
    // With a null widget QTest picks the receiver itself, from the focus. A key sent while the
    // wrong widget has the focus therefore goes astray here too, which a key aimed at the board
    // would hide.
    QTest::keyClick(static_cast<QWidget *>(nullptr), key);
}

// Qt's codes for the ten figures follow one another, so Key_0 + 7 is Key_7. The figure must be
// from 0 to 9, as any other sum is a different key.
void pressFigure(int figure) {
    press(Qt::Key(Qt::Key_0 + figure));
}

// The name is a label's object name and must exist in the window, as the label found is read
// straight away. The text is what is set on the label, whether or not the label is visible.
QString text(const PracticeWindow &window, const char *name) {
    return window.findChild<QLabel *>(QLatin1String(name))->text();
}

// The literals are read as UTF-8, which keeps the accent in texts such as "división" when they are
// compared with the window's state.
QStringList listOf(std::initializer_list<const char *> texts) {
    QStringList out;
    for (const char *text : texts)
        out << QString::fromUtf8(text);
    return out;
}

// A figure that neither end of the cursor's number takes.
int wrongFigure(const PracticeWindow &window) {
    const DivisionAttempt &attempt = window.round()->current();
    const std::vector<Place> &places = attempt.places().places();
    for (const PlaceGroup &group : attempt.places().groups()) {
        if (attempt.cursor() < group.first || attempt.cursor() >= group.first + group.count)
            continue;
        // Takes the lowest figure left over. With 45:7 and the cursor on the 2 of the product 42,
        // the 2 is ruled out as expected and as the last figure, the 4 as the first, and the
        // answer is 0.
        for (int f = 0; f <= 9; ++f)
            if (f != expected(window) && f != places[std::size_t(group.first)].figure - '0' &&
                f != places[std::size_t(group.first + group.count - 1)].figure - '0')
                return f;
    }
    // Reached only when the cursor is in no group: at most three of the ten figures are ruled out,
    // so a group that holds the cursor always leaves one. The result is then no figure and must
    // not be typed.
    return -1;
}

// A key held down: its press, then the repeats the keyboard sends while it is down.
void hold(int figure, int repeats) {
    // The receiver is looked up once, so the whole hold goes to the widget that had the focus at
    // the first press, even if the focus moves meanwhile.
    QWidget *to = QApplication::focusWidget();
    const int key = Qt::Key_0 + figure;
    const QString text(QChar(u'0' + figure));
    for (int i = 0; i <= repeats; ++i) {
        // Only the first event is a fresh press; those with i > 0 carry the auto-repeat flag. With
        // 23 repeats that makes 24 presses and a single release, and the flag is all that tells
        // one held key from 24 separate ones.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, i > 0);
        QApplication::sendEvent(to, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

// The board as a child would see it: where the round is, the cursor, the wrong tries, who has
// the keys, and how many times the window asked.
QString stateOf(const PracticeWindow &window, int asked) {
    // The cases run from the most final to the least: a closed window first, then the summary, and
    // only then a division, whose details mean nothing in the other two. The number of questions
    // is left out for a closed window.
    if (!window.isVisible())
        return QStringLiteral("cerrada");
    const QWidget *focus = QApplication::focusWidget();
    const QString keys = focus ? focus->objectName() : QStringLiteral("nadie");
    const auto *pages = window.findChild<QStackedWidget *>();
    if (pages->currentWidget()->objectName() == QStringLiteral("summary"))
        return QStringLiteral("resumen, foco %1, %2 preguntas").arg(keys).arg(asked);
    const DivisionAttempt &attempt = window.round()->current();
    QString cursor = QString::number(attempt.cursor());
    // While there is a prueba its cursor takes the place of the division's, and the text says so.
    // The wrong tries reported are still those of the division's working.
    if (const PruebaWork *prueba = window.round()->prueba())
        cursor = QStringLiteral("prueba %1").arg(prueba->entry().cursor());
    // The round counts its divisions from 0 and the text from 1. A round of five just begun gives
    // "división 1 de 5, cursor 0, 0 mal, foco board, 0 preguntas", which must match the tables
    // below letter for letter.
    return QStringLiteral("división %1 de %2, cursor %3, %4 mal, foco %5, %6 preguntas")
        .arg(window.round()->index() + 1)
        .arg(window.round()->size())
        .arg(cursor)
        .arg(attempt.wrongTries())
        .arg(keys)
        .arg(asked);
}

} // namespace

// Each private slot is a test that QTest runs by itself, and a slot ending in _data fills the
// table for the one it is named after. The tests that need a window make their own, so no round,
// focus or question handler passes from one to the next.
class TestPracticeWindow : public QObject {
    Q_OBJECT

private:
    // Gives null when the window does not become active in time, because keys routed by focus
    // would then reach nothing. Callers must check the result before using it. The caller owns the
    // window, which goes at the end of its test.
    std::unique_ptr<PracticeWindow> shown() {
        auto window = std::make_unique<PracticeWindow>();
        window->resize(1024, 768);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

private slots:
    // QTest runs this once before the first test, so the fonts are there before any window lays
    // out its text.
    void initTestCase() { Fonts::load(); }

    // Each kind in both styles, typed key by key on the keyboard to the round's summary.
    void rightKeysFinishARound_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("conResta");
        // Rows come from the list of kinds itself, so a kind added there is tested in both styles
        // with no change here.
        for (const WorksheetKind &kind : worksheetKinds()) {
            const QString id = QString::fromUtf8(kind.id.data(), qsizetype(kind.id.size()));
            QTest::addRow("%s con resta", qPrintable(id)) << id << true;
            QTest::addRow("%s sin resta", qPrintable(id)) << id << false;
        }
        // The designed sheets' choice, here with decimals in both numbers.
        const QString designed = QString::fromUtf8(kDesignedKind.data(), kDesignedKind.size());
        QTest::newRow("a-medida con decimales, con resta") << designed << true;
        QTest::newRow("a-medida con decimales, sin resta") << designed << false;
    }
    void rightKeysFinishARound() {
        QFETCH(QString, kind);
        QFETCH(bool, conResta);
        const auto window = shown();
        QVERIFY(window);
        DivisionChoices decimals;
        decimals.decimales_dividendo = 2;
        decimals.decimales_divisor = 1;
        // Set before the round starts, since the start is where the divisions are drawn. It
        // matters to the two rows of the designed kind.
        window->setDesignedChoice(decimals);
        window->startRound(kind.toStdString(),
                           conResta ? DivisionStyle::ConResta : DivisionStyle::SinResta, 5, 31415);
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("seriesField"))->text(),
                 QStringLiteral("31415"));
        for (int division = 0; division < 5; ++division) {
            QCOMPARE(text(*window, "progress"),
                     QStringLiteral("División %1 de 5").arg(division + 1));
            QVERIFY(window->board()->hasFocus());
            while (!window->round()->current().done()) {
                // The count is taken before the key, so that a paint caused by the key cannot be
                // missed. Painting waits for the event loop, hence the retrying check: each figure
                // has to bring at least one new paint before the next is typed.
                const int before = window->board()->paintCount();
                pressFigure(expected(*window));
                QTRY_VERIFY(window->board()->paintCount() > before);
            }
            // Then the prueba, typed too, before the way on shows.
            auto *next = window->findChild<QPushButton *>(QStringLiteral("next"));
            const auto *prueba = window->findChild<PruebaLine *>();
            // The working is done but the division is not: done() speaks of the working alone,
            // divisionDone() of the prueba too. In between, the way on stays hidden and Return
            // must leave the round's index where it is.
            QVERIFY(prueba->isVisible());
            QVERIFY(!next->isVisible());
            press(Qt::Key_Return); // not yet
            QCOMPARE(window->round()->index(), division);
            while (!window->round()->divisionDone())
                pressFigure(expected(*window));
            QVERIFY(!prueba->written().contains(QLatin1Char('_')));
            QVERIFY(next->isVisible());
            press(Qt::Key_Return);
        }
        const auto *pages = window->findChild<QStackedWidget *>();
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("summary"));
        QCOMPARE(text(*window, "summaryText"),
                 QStringLiteral("Divisiones hechas: 5\nBien a la primera: 5\nCon ayuda: 0\n"
                                "Ninguna cifra equivocada."));
        // Not under way any more: Escape closes without asking.
        window->setQuestion([](QWidget *, const QString &) {
            // qFail is called directly because QFAIL also returns without a value, which does not
            // fit a lambda that returns bool. The answer is No, so a window that did ask would
            // also fail to close below.
            QTest::qFail("asked", __FILE__, __LINE__);
            return false;
        });
        press(Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Wrong figures on the pad: red, the hint at the second try, the figure written at the
    // third; the summary counts them.
    void wrongFiguresGetHintThenHelp() {
        const auto window = shown();
        QVERIFY(window);
        // The prueba written for the pupil, not typed.
        window->findChild<QCheckBox *>(QStringLiteral("withPrueba"))->setChecked(false);
        // With ConResta, 45:7 has four places: 0 is the quotient's 6, 1 and 2 are the product 42,
        // and 3 is the difference 3. The numbers passed to state() below are these.
        window->startProblems({{45, 7}}, DivisionStyle::ConResta);
        auto *pad = window->findChild<DigitPad *>();
        auto click = [&](int figure) {
            QTest::mouseClick(pad->findChild<QPushButton *>(QStringLiteral("digit%1").arg(figure)),
                              Qt::LeftButton);
        };
        click(5);
        QCOMPARE(window->round()->current().state(0), PlaceState::Wrong);
        QCOMPARE(text(*window, "hint"), QStringLiteral("Esa no es: prueba otra vez."));
        // The second wrong try is explained from the figure typed: 4 × 7 = 28 leaves 45 − 28 = 17,
        // and 17 still holds a 7. The hint has to name these numbers and not the answer.
        click(4);
        QCOMPARE(text(*window, "hint"),
                 QStringLiteral("Es poco: 4 × 7 = 28 y quedan 17, donde el 7 cabe otra vez."));
        QVERIFY(window->board()->accessibleDescription().startsWith(
            QStringLiteral("Cifra 1 del cociente")));
        // On the third wrong try the 6 is written for the pupil and the cursor moves to place 2,
        // the units of 42, since a product is filled in from its right end.
        click(3);
        QCOMPARE(window->round()->current().state(0), PlaceState::Helped);
        QCOMPARE(text(*window, "hint"),
                 QStringLiteral("Es el 6, porque 6 × 7 = 42 cabe en 45 y 7 × 7 = 49 no."));
        QCOMPARE(window->board()->accessibleDescription(),
                 QStringLiteral("Producto de 7 por 6, cifra 2 de 2"));
        // Backspace takes a red figure back.
        click(9);
        press(Qt::Key_Backspace);
        QCOMPARE(window->round()->current().state(2), PlaceState::Empty);
        // The product is typed from the right, 2 and then 4, and the difference 3 comes last. With
        // the prueba not asked for, the last figure also brings up its finished text.
        for (int figure : {2, 4, 3})
            click(figure);
        QCOMPARE(text(*window, "prueba"), QStringLiteral("Prueba: 7 × 6 + 3 = 45"));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("enter")),
                          Qt::LeftButton);
        // The quotient took three wrong tries and the product one, so the quotient is named as
        // what failed most.
        QCOMPARE(text(*window, "summaryText"),
                 QStringLiteral("Divisiones hechas: 1\nBien a la primera: 0\nCon ayuda: 1\n"
                                "Lo que más ha fallado: la cifra del cociente"));
        // A sheet's problems have no sheets to print, nor a preview to go back to here.
        QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("printRound"))->isEnabled());
        // The help line is for the working, not the summary, which has its stars.
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("help"))->isVisible());
        QCOMPARE(text(*window, "praise"),
                 QStringLiteral("¡Terminada! Repásala para que salga sin ayuda."));
        // Two of the four places count as right first time, the 4 and the 3. The 6 was given, and
        // the 2 had a 9 typed before it: taking a red figure back does not undo its wrong try.
        QCOMPARE(window->findChild<ScoreGrid *>()->accessibleName(),
                 QStringLiteral("45 : 7, 1 estrella, 2 de 4 cifras a la primera"));
        // Its review is a round of the divisions that needed help.
        auto *review = window->findChild<QPushButton *>(QStringLiteral("review"));
        QVERIFY(review->isEnabled());
        QTest::mouseClick(review, Qt::LeftButton);
        // The inner parentheses are for the preprocessor: braces do not protect a comma in a
        // macro's argument, so without them QCOMPARE would be given one argument too many.
        QCOMPARE(window->round()->problems(), std::vector<Problem>{(Problem{45, 7})});
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("help"))->isVisible());
    }

    // The sentence under the title is true to the count.
    void praiseTrueToTheCount_data() {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("rightFirstTime");
        QTest::addColumn<int>("withHelp");
        QTest::addColumn<QString>("praise");
        QTest::newRow("all right") << 10 << 10 << 0 << "¡Todas bien a la primera! ¡Enhorabuena!";
        QTest::newRow("no help") << 10 << 4 << 0 << "¡Muy bien! Todas sin ayuda.";
        // The 7 is the divisions done less those with help, 10 − 3. The 4 right first time are not
        // what the sentence counts.
        QTest::newRow("most alone") << 10 << 4 << 3 << "¡Bien hecho! 7 de 10 sin ayuda.";
        // With 5 of 10 helped, exactly half, the count is no longer praised and the sentence
        // suggests going over them.
        QTest::newRow("half with help")
            << 10 << 2 << 5
            << "¡Ronda terminada! Repasa las que fallaste para que salgan sin ayuda.";
        QTest::newRow("one, right") << 1 << 1 << 0 << "¡Bien a la primera! ¡Enhorabuena!";
    }
    void praiseTrueToTheCount() {
        QFETCH(int, done);
        QFETCH(int, rightFirstTime);
        QFETCH(int, withHelp);
        QFETCH(QString, praise);
        RoundSummary summary;
        summary.done = done;
        summary.rightFirstTime = rightFirstTime;
        summary.withHelp = withHelp;
        // The sentence depends on the summary alone, so it is checked without a window or a round.
        QCOMPARE(SummaryView::praise(summary), praise);
    }

    // Escape asks while a round is under way, and the window stays when the answer is no.
    void escapeAsksDuringARound() {
        const auto window = shown();
        QVERIFY(window);
        window->startRound("2-cifras", DivisionStyle::SinResta, 5, 7);
        int asked = 0;
        bool leave = false;
        window->setQuestion([&](QWidget *, const QString &question) {
            ++asked;
            // Leaving is granted only once leave is set, and only to a question that says the
            // round is "a medias". A question with other words would be answered No and the window
            // would stay open.
            return leave && question.contains(QStringLiteral("a medias"));
        });
        press(Qt::Key_Escape);
        QCOMPARE(asked, 0); // nothing typed yet: nothing to lose
        QVERIFY(!window->isVisible());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The window has been closed and shown again, so the board is given the focus explicitly
        // before a key is routed by it.
        window->board()->setFocus();
        pressFigure(expected(*window));
        press(Qt::Key_Escape);
        QCOMPARE(asked, 1);
        QVERIFY(window->isVisible());
        leave = true;
        press(Qt::Key_Escape);
        QCOMPARE(asked, 2);
        QVERIFY(!window->isVisible());
    }

    // A child's stray keys, a row a sequence, with the board's state after each key; every
    // question asked is answered "No".
    void strayKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("states");
        // The state of a round just begun, shared by the rows whose keys must change nothing or
        // start afresh.
        const QString start =
            QStringLiteral("división 1 de 5, cursor 0, 0 mal, foco board, 0 preguntas");
        // Twenty-four presses must count as one wrong try. Were the repeats counted, the third
        // would already have the figure written and the cursor moved on.
        QTest::newRow("a held key is one try")
            << listOf({"held"})
            << listOf({"división 1 de 5, cursor 0, 1 mal, foco board, 0 preguntas"});
        // The cursor goes from 0 to 2 and then to 1: after the quotient's figure comes a product
        // of two figures, places 1 and 2, filled in from the right. The keys in between must leave
        // it at 2.
        QTest::newRow("Tab, Shift+Tab and Space stay on the board")
            << listOf({"right", "tab", "backtab", "space", "right"})
            << listOf({"división 1 de 5, cursor 2, 0 mal, foco board, 0 preguntas",
                       "división 1 de 5, cursor 2, 0 mal, foco board, 0 preguntas",
                       "división 1 de 5, cursor 2, 0 mal, foco board, 0 preguntas",
                       "división 1 de 5, cursor 2, 0 mal, foco board, 0 preguntas",
                       "división 1 de 5, cursor 1, 0 mal, foco board, 0 preguntas"});
        QTest::newRow("a letter does nothing") << listOf({"letter"}) << QStringList{start};
        // The button and its access key are two ways to the same question, so each adds one to the
        // count while the round stays put.
        QTest::newRow("Empezar mid-round asks, and No keeps the round")
            << listOf({"right", "empezar", "alt+e"})
            << listOf({"división 1 de 5, cursor 2, 0 mal, foco board, 0 preguntas",
                       "división 1 de 5, cursor 2, 0 mal, foco board, 1 preguntas",
                       "división 1 de 5, cursor 2, 0 mal, foco board, 2 preguntas"});
        QTest::newRow("Empezar before a figure asks nothing")
            << listOf({"empezar"}) << QStringList{start};
        QTest::newRow("a choice mid-round asks, and No keeps the round and its choice")
            << listOf({"right", "choose 20"})
            << listOf({"división 1 de 5, cursor 2, 0 mal, foco board, 0 preguntas",
                       "división 1 de 5, cursor 2, 0 mal, foco board, 1 preguntas"});
        // The first figure does two things at once: it is written in the division and it brings
        // the focus back to the board. Space then finds the board and does not open the list.
        QTest::newRow("keys on a focused choice go to the division")
            << listOf({"focus count", "right", "space", "wrong"})
            << listOf({"división 1 de 5, cursor 0, 0 mal, foco count, 0 preguntas",
                       "división 1 de 5, cursor 2, 0 mal, foco board, 0 preguntas",
                       "división 1 de 5, cursor 2, 0 mal, foco board, 0 preguntas",
                       "división 1 de 5, cursor 2, 1 mal, foco board, 0 preguntas"});
        QTest::newRow("Intro before the division is done does nothing")
            << listOf({"right", "enter"})
            << listOf({"división 1 de 5, cursor 2, 0 mal, foco board, 0 preguntas",
                       "división 1 de 5, cursor 2, 0 mal, foco board, 0 preguntas"});
        // The prueba's cursor starts at 2 and moves to 1, so it too is filled in from the right.
        // The wrong tries remain those of the working.
        QTest::newRow("the prueba has the keys, and keeps Tab and Space")
            << listOf({"working", "tab", "space", "right"})
            << listOf({"división 1 de 5, cursor prueba 2, 0 mal, foco pruebaLine, 0 preguntas",
                       "división 1 de 5, cursor prueba 2, 0 mal, foco pruebaLine, 0 preguntas",
                       "división 1 de 5, cursor prueba 2, 0 mal, foco pruebaLine, 0 preguntas",
                       "división 1 de 5, cursor prueba 1, 0 mal, foco pruebaLine, 0 preguntas"});
        // The parentheses join the two states into one list. Without them the start would be fed
        // to the row as a value for a third column, which the table does not have.
        QTest::newRow("Intro on the summary is Otra vez")
            << listOf({"finish", "enter"})
            << (listOf({"resumen, foco again, 0 preguntas"}) << start);
        // On the summary Tab does move the focus, from "again" to "close", unlike on the board and
        // the prueba, which keep it.
        QTest::newRow("Intro on Cerrar closes")
            << listOf({"finish", "tab", "enter"})
            << listOf({"resumen, foco again, 0 preguntas", "resumen, foco close, 0 preguntas",
                       "cerrada"});
        QTest::newRow("Space on Cerrar closes")
            << listOf({"finish", "tab", "space"})
            << listOf({"resumen, foco again, 0 preguntas", "resumen, foco close, 0 preguntas",
                       "cerrada"});
        // Alt+C comes first because Alt+A closes the window, after which no key could be tried.
        QTest::newRow("Alt+A is Cerrar, Alt+C the kinds")
            << listOf({"finish", "alt+c", "alt+a"})
            << listOf({"resumen, foco again, 0 preguntas", "resumen, foco kind, 0 preguntas",
                       "cerrada"});
    }
    void strayKeys() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, states);
        const auto window = shown();
        QVERIFY(window);
        int asked = 0;
        // Counts each question and refuses it, so a key that asks must leave the round as it was.
        window->setQuestion([&asked](QWidget *, const QString &) {
            ++asked;
            return false;
        });
        // The series is fixed because the states in the table belong to its divisions, for
        // instance a first product of two figures. Another series could move the cursor
        // differently.
        window->startRound("2-cifras", DivisionStyle::ConResta, 5, 4373);
        QVERIFY(window->board()->hasFocus());
        // Each key has its state at the same index, so the two lists of a row must be equally
        // long. The state is compared after every key, which shows the very key that went wrong.
        for (int i = 0; i < keys.size(); ++i) {
            const QString &key = keys[i];
            if (key == QStringLiteral("right")) {
                pressFigure(expected(*window));
            } else if (key == QStringLiteral("wrong")) {
                pressFigure(wrongFigure(*window));
            } else if (key == QStringLiteral("held")) {
                hold(wrongFigure(*window), 23);
            } else if (key == QStringLiteral("tab")) {
                press(Qt::Key_Tab);
            } else if (key == QStringLiteral("backtab")) {
                press(Qt::Key_Backtab);
            } else if (key == QStringLiteral("space")) {
                press(Qt::Key_Space);
            } else if (key == QStringLiteral("enter")) {
                press(Qt::Key_Return);
            } else if (key == QStringLiteral("letter")) {
                press(Qt::Key_A);
            } else if (key == QStringLiteral("empezar")) {
                QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("start")),
                                  Qt::LeftButton);
            } else if (key.startsWith(QStringLiteral("alt+"))) {
                // The letter after "alt+" is turned into its key by its distance from 'a': for
                // "alt+e" that is 4, and Key_A + 4 is Key_E.
                QTest::keyClick(static_cast<QWidget *>(nullptr),
                                Qt::Key(Qt::Key_A + (key.back().unicode() - u'a')),
                                Qt::AltModifier);
            } else if (key == QStringLiteral("choose 20")) {
                auto *count = window->findChild<QComboBox *>(QStringLiteral("count"));
                count->setCurrentIndex(2);
                // Setting the index from code does not emit activated, which Qt keeps for the
                // user's own choice, so the test emits it. As the question is answered No, the
                // list must then be back at 5.
                emit count->activated(2);
                QCOMPARE(count->currentData().toInt(), 5);
            } else if (key == QStringLiteral("focus count")) {
                window->findChild<QComboBox *>(QStringLiteral("count"))->setFocus();
            } else if (key == QStringLiteral("working")) {
                // Types the working only and stops where the prueba begins, unlike "finish", which
                // types the prueba of each division too and goes on to the summary.
                while (!window->round()->current().done())
                    pressFigure(expected(*window));
            } else if (key == QStringLiteral("finish")) {
                while (!window->round()->finished()) {
                    while (!window->round()->divisionDone())
                        pressFigure(expected(*window));
                    press(Qt::Key_Return);
                }
            } else {
                // A misspelt key in the table fails the row at once instead of passing as a key
                // that does nothing.
                QFAIL(qPrintable(key));
            }
            // An access letter presses its button a moment later, as a click shows.
            QTRY_COMPARE(stateOf(*window, asked), states[i]);
        }
    }

    // "Imprimir la ronda" hands over the sheets the round came from: the same series, and the
    // round is their first problems in their order.
    void printTheRound() {
        const auto window = shown();
        QVERIFY(window);
        std::optional<WorksheetRequest> printed;
        // The request stays empty until the window hands one over, so the check after the click
        // also proves that the button reached the printer.
        window->setRoundPrinter([&](const WorksheetRequest &sheets) { printed = sheets; });
        window->startRound("1-cifra", DivisionStyle::ConResta, 20, 999);
        const std::vector<Problem> round = window->round()->problems();
        for (int i = 0; i < 20; ++i) {
            while (!window->round()->divisionDone())
                window->typeFigure(expected(*window));
            window->enter();
        }
        auto *print = window->findChild<QPushButton *>(QStringLiteral("printRound"));
        QVERIFY(print->isEnabled());
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(printed);
        QCOMPARE(printed->kind, std::string("1-cifra"));
        QCOMPARE(printed->semilla, std::optional<std::uint32_t>(999));
        // The sheets are generated anew from the request handed over, then flattened sheet by
        // sheet in the order the round uses. Only the kind, the series and the page settings
        // carried in it can make the two agree.
        SheetJob job(*printed);
        const Document document = job.generate(printed->semilla);
        std::vector<Problem> onSheets;
        for (const SheetProblems &problems : document.series->sheets)
            for (const Problem &problem : RoundDraw::inOrder(problems))
                onSheets.push_back(problem);
        // Checked first because resize would lengthen a list that is too short, filling it up with
        // empty problems.
        QVERIFY(onSheets.size() >= round.size());
        onSheets.resize(round.size());
        QCOMPARE(onSheets, round);
        // The same series, the same round.
        window->startRound("1-cifra", DivisionStyle::ConResta, 20, 999);
        QCOMPARE(window->round()->problems(), round);
    }

    // Choosing in a list starts a round of the choice at once, and gives the keys back to the
    // division: a figure typed then is the new division's.
    void aChoiceStartsARound() {
        const auto window = shown();
        QVERIFY(window);
        window->startRound("2-cifras", DivisionStyle::SinResta, 5, 7);
        auto *count = window->findChild<QComboBox *>(QStringLiteral("count"));
        count->setFocus();
        // Index 2 of the list is 20 divisions. Nothing has been typed yet, so no question is
        // expected and none is set up.
        count->setCurrentIndex(2);
        emit count->activated(2);
        QCOMPARE(window->round()->size(), 20);
        QVERIFY(window->board()->hasFocus());
        // Sent by way of the focus, so it lands in the new division only if the board really has
        // the keys again.
        pressFigure(expected(*window));
        QCOMPARE(window->round()->current().state(0), PlaceState::Right);
        QCOMPARE(count->currentData().toInt(), 20);
        // Now a figure is typed: the next choice asks first.
        int asked = 0;
        // Counts the question and says Yes in one expression: the count is raised first, so it is
        // above 0 from the first time on.
        window->setQuestion([&asked](QWidget *, const QString &) { return ++asked > 0; });
        auto *kind = window->findChild<QComboBox *>(QStringLiteral("kind"));
        kind->setCurrentIndex(kind->findData(QStringLiteral("1-cifra")));
        emit kind->activated(kind->currentIndex());
        QCOMPARE(asked, 1);
        // A divisor under 10 shows that the round was drawn anew from the kind just chosen, the
        // former one having divisors of two figures.
        QVERIFY(window->round()->problems().front().divisor < 10);
    }

    // A sheet's round counts the sheet's divisions, and "Otra vez" draws as many.
    void aSheetsRoundHasItsCount() {
        const auto window = shown();
        QVERIFY(window);
        const RoundProblems sheet = RoundDraw::draw({"2-cifras", {}, 5, std::nullopt}, 1);
        // One drawn division repeated eight times is enough, as only the number of problems
        // matters here.
        std::vector<Problem> eight(8, sheet.problems.front());
        window->startProblems(eight, DivisionStyle::ConResta, {}, "2-cifras");
        auto *count = window->findChild<QComboBox *>(QStringLiteral("count"));
        QCOMPARE(count->currentText(), QStringLiteral("8 divisiones"));
        // A new round has to keep the count of the sheet it follows, although it draws its own
        // divisions.
        window->startNew();
        QCOMPARE(window->round()->size(), 8);
        window->startProblems({{45, 7}}, DivisionStyle::ConResta, {}, "2-cifras");
        QCOMPARE(count->currentText(), QStringLiteral("1 división"));
        // The entry for a sheet's count lasts only as long as that count is in use: the one for 8
        // has to go when a sheet of 1 comes, or the list would grow with each sheet.
        QCOMPARE(count->findText(QStringLiteral("8 divisiones")), -1);
    }

    // A printed sheet's series and number typed: that sheet's divisions, all of them, and its
    // count in the list.
    void aPrintedSheetsRound() {
        const auto window = shown();
        QVERIFY(window);
        auto *kind = window->findChild<QComboBox *>(QStringLiteral("kind"));
        kind->setCurrentIndex(kind->findData(QStringLiteral("mas-3-cifras")));
        window->findChild<QSpinBox *>(QStringLiteral("sheetField"))->setValue(3);
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("seriesField"));
        field->setFocus();
        // The field takes the series with the word "Serie" before it and reads the number out of
        // it.
        field->setText(QStringLiteral("Serie 41518"));
        press(Qt::Key_Return);
        WorksheetRequest printed{"mas-3-cifras", PageRequest{}, 41518};
        // Three pages are asked for so that the third sheet exists. The field counts sheets from 1
        // and the vector from 0, so sheet 3 is sheets[2].
        printed.page.n_paginas = 3;
        SheetJob job(printed);
        const Document document = job.generate(41518u);
        const std::vector<Problem> third = RoundDraw::inOrder(document.series->sheets[2]);
        QCOMPARE(window->round()->problems(), third);
        QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("count"))->currentText(),
                 QStringLiteral("%1 divisiones").arg(third.size()));
        QVERIFY(window->board()->hasFocus());
    }

    // The designed choice is read when a round starts: the teacher's last change, not the one
    // the window opened with.
    void theDesignedChoiceIsReadAtTheStart() {
        const auto window = shown();
        QVERIFY(window);
        DivisionChoices choice;
        choice.decimales_dividendo = 0;
        // The source holds a reference to the local choice, so it sees the change made below. With
        // a copy the round would still get 0 decimals.
        window->setDesignedSource([&choice] { return std::optional<DivisionChoices>(choice); });
        auto *kind = window->findChild<QComboBox *>(QStringLiteral("kind"));
        const int designed =
            kind->findData(QString::fromUtf8(kDesignedKind.data(), kDesignedKind.size()));
        QVERIFY(designed >= 0);
        choice.decimales_dividendo = 2;
        kind->setCurrentIndex(designed);
        emit kind->activated(designed);
        // The cast gives QCOMPARE two ints to compare and to print.
        QCOMPARE(int(window->round()->problems().front().decimales_dividendo), 2);
    }

    // A screen reader finds every place of the division, named by its step, its figure once
    // written, and the cursor's place focused; the hint has a name of its own.
    void placesForAScreenReader() {
        const auto window = shown();
        QVERIFY(window);
        window->startProblems({{2749, 9}}, DivisionStyle::ConResta); // q3 p27 d0 b4 q0 b9 q5 p45 d4
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window->board());
        QVERIFY(board);
        // A child for each figure to be written: 3, 27, 0, 4, 0, 9, 5, 45 and 4 make eleven. A
        // child's index is its place's index in the division.
        QCOMPARE(board->childCount(), 11);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("2749 entre 9"));
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Cifra 1 del cociente: 27 entre 9"));
        const QStringList names = {
            QStringLiteral("Cifra 1 del cociente: 27 entre 9"),
            QStringLiteral("Producto de 9 por 3, cifra 1 de 2"),
            QStringLiteral("Producto de 9 por 3, cifra 2 de 2"),
            QStringLiteral("Resta de 27 menos 27"),
            QStringLiteral("Cifra bajada: 4"),
            QStringLiteral("Cifra 2 del cociente: 4 entre 9"),
        };
        // Only the first six names are compared, enough to cover each kind of step: quotient,
        // product, difference and figure brought down.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(board->child(i)->text(QAccessible::Name), names[i]);
        QVERIFY(board->child(0)->state().focused);
        QVERIFY(board->child(0)->rect().isValid());
        window->typeFigure(3);
        QCOMPARE(board->child(0)->text(QAccessible::Value), QStringLiteral("3"));
        QCOMPARE(board->child(0)->text(QAccessible::Name), names[0] + QStringLiteral("; hay un 3"));
        QCOMPARE(board->child(0)->text(QAccessible::Description), QStringLiteral("bien"));
        // The two are compared as pointers, so the board must return the same interface each time
        // it is asked for the same place.
        QCOMPARE(board->focusChild(), board->child(2)); // the product from its right end
        QCOMPARE(board->text(QAccessible::Description), names[2]);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("hint"))->accessibleName(),
                 QStringLiteral("Pista"));
        // A new division, new places.
        window->startProblems({{45, 7}}, DivisionStyle::SinResta);
        // Without the written product 45:7 has just the quotient's 6 and the remainder 3. The
        // board's interface is the one obtained earlier, so its children have to follow the new
        // division.
        QCOMPARE(board->childCount(), 2);
        QCOMPARE(board->child(1)->text(QAccessible::Name),
                 QStringLiteral("Lo que queda de 45 entre 7"));
    }

    // What a reader has of the hint, the prueba and the lists follows the screen: a hint taken
    // back is gone from the description, a prueba is the division's own, and each list is
    // named by its label.
    void readerTextsFollowTheScreen() {
        const auto window = shown();
        QVERIFY(window);
        window->findChild<QCheckBox *>(QStringLiteral("withPrueba"))->setChecked(false);
        window->startProblems({{45, 7}, {2749, 9}}, DivisionStyle::ConResta);
        auto *hint = window->findChild<QLabel *>(QStringLiteral("hint"));
        QAccessibleInterface *hintReader = QAccessible::queryAccessibleInterface(hint);
        // Two wrong figures for the quotient's 6, enough to bring the hint that the description
        // must carry and then lose.
        window->typeFigure(5);
        window->typeFigure(4);
        QVERIFY(!hintReader->text(QAccessible::Description).isEmpty());
        window->takeBack();
        QCOMPARE(hintReader->text(QAccessible::Description), QString());
        QCOMPARE(hintReader->text(QAccessible::Name), QStringLiteral("Pista"));
        while (!window->round()->divisionDone())
            window->typeFigure(expected(*window));
        QAccessibleInterface *prueba = QAccessible::queryAccessibleInterface(
            window->findChild<QLabel *>(QStringLiteral("prueba")));
        QCOMPARE(prueba->text(QAccessible::Name), QStringLiteral("Prueba: 7 × 6 + 3 = 45"));
        // Moves on to the second division, whose prueba is not written yet, so the first one's
        // text must be gone from the reader too.
        window->enter();
        QCOMPARE(prueba->text(QAccessible::Name), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(window->board())->text(QAccessible::Name),
                 QStringLiteral("2749 entre 9"));
        for (const char *list : {"kind", "style", "count"}) {
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(
                window->findChild<QComboBox *>(QLatin1String(list)));
            // Each relation is a pair whose first member is the label's own interface. Its name
            // must not be empty, or the list would have a label that says nothing.
            const auto labels = reader->relations(QAccessible::Label);
            QVERIFY2(!labels.isEmpty(), list);
            QVERIFY(!labels.front().first->text(QAccessible::Name).isEmpty());
        }
    }

    // A division taller than the window scrolls, and the cursor stays in sight to its end.
    void cursorStaysInSight() {
        const auto window = shown();
        QVERIFY(window);
        // The quotient is 141093474, nine figures and so nine steps, which makes a working too
        // tall for a window 768 pixels high.
        window->startProblems({{987654321, 7}}, DivisionStyle::ConResta);
        auto *scroll = window->findChild<QScrollArea *>();
        QTRY_VERIFY(window->board()->height() > scroll->viewport()->height());
        const DivisionAttempt &attempt = window->round()->current();
        while (!attempt.done()) {
            // The place is in the board's coordinates and the viewport shows only part of the
            // board, so its centre is mapped across before the check. This is done before each
            // figure, so the view must have followed the cursor after the one before.
            const QRect place = window->board()->placeRect(attempt.cursor()).toAlignedRect();
            QVERIFY(scroll->viewport()->rect().contains(
                window->board()->mapTo(scroll->viewport(), place.center())));
            window->typeFigure(expected(*window));
        }
    }

    // The figures are 28 points at least, and grow with the window.
    void figuresGrowWithTheWindow() {
        const auto window = shown();
        QVERIFY(window);
        window->startRound("mas-3-cifras", DivisionStyle::ConResta, 5, 1);
        // Points become pixels at 72 to the inch: 28 points on a screen of 96 dots per inch are 28
        // × 96 / 72, about 37.3 pixels.
        const double smallest =
            DivisionBoard::kSmallestPoints * window->board()->logicalDpiY() / 72;
        QVERIFY(window->board()->emPixels() >= smallest);
        const double at1024 = window->board()->emPixels();
        window->resize(1920, 1080);
        QTRY_VERIFY(window->board()->emPixels() > at1024);
        // Far too small for a whole division, so the figures must stop at their smallest size
        // instead of shrinking to fit.
        window->resize(400, 300);
        QTRY_VERIFY(window->board()->emPixels() >= smallest);
    }
};

QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
