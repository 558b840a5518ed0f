#include "core/WorksheetKinds.h"
#include "practice/DivisionAttempt.h"
#include "practice/PlaceWords.h"
#include "practice/PracticeRound.h"
#include "practice/PruebaWork.h"
#include "practice/RoundDraw.h"

#include <QTest>

#include <random>
#include <tuple>

using namespace cuentas;

Q_DECLARE_METATYPE(cuentas::Problem)

namespace {

DivisionAttempt attemptOf(int dividendo, int divisor,
                          DivisionStyle style = DivisionStyle::ConResta) {
    return DivisionAttempt(DivisionPlaces(*DecimalDivision::work({dividendo, divisor}), style));
}

int expected(const DivisionAttempt &attempt) {
    return attempt.places().places()[std::size_t(attempt.cursor())].figure - '0';
}

// A figure that is not the cursor's, nor the first of its number (which would start it from
// the left).
int wrongFor(const DivisionAttempt &attempt) {
    const int right = expected(attempt);
    for (int f = 0; f <= 9; ++f) {
        bool other = f != right;
        for (const PlaceGroup &group : attempt.places().groups())
            if (attempt.cursor() >= group.first && attempt.cursor() < group.first + group.count)
                other =
                    other && f != attempt.places().places()[std::size_t(group.first)].figure - '0';
        if (other)
            return f;
    }
    return -1;
}

// The eight kinds, and designed ones with decimals: a dividend's, a divisor's, both, decimals
// taken.
std::vector<WorksheetRequest> everyKind() {
    std::vector<WorksheetRequest> requests;
    for (const WorksheetKind &kind : worksheetKinds())
        requests.push_back({std::string(kind.id), {}, 0, std::nullopt});
    for (auto [dividend, divisor, quotient] :
         {std::tuple{2, 0, 0}, std::tuple{1, 1, 0}, std::tuple{0, 2, 0}, std::tuple{0, 0, 3}}) {
        DivisionChoices choice;
        choice.decimales_dividendo = dividend;
        choice.decimales_divisor = divisor;
        choice.decimales_cociente = quotient;
        requests.push_back({std::string(kDesignedKind), {}, 0, choice});
    }
    return requests;
}

QString shownLine(const DivisionAttempt &attempt) {
    QString out;
    for (std::size_t p = 0; p < attempt.places().places().size(); ++p) {
        const char c = attempt.shown(int(p));
        out += c ? QLatin1Char(c) : QLatin1Char('.');
    }
    return out;
}

} // namespace

class TestDivisionAttempt : public QObject {
    Q_OBJECT

private slots:
    // A child who types every right figure finishes every division of every kind, and of
    // designed sheets with decimals, in both styles, round after round, with nothing wrong.
    void rightFiguresFinishEveryDivision() {
        const std::vector<WorksheetRequest> requests = everyKind();
        int divisions = 0;
        for (WorksheetRequest request : requests) {
            for (std::uint32_t serie : {1u, 77777u}) {
                request.semilla = serie;
                const RoundProblems drawn = RoundDraw::draw(request, 120);
                for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
                    PracticeRound round(drawn.problems, style);
                    QCOMPARE(round.size(), 120);
                    while (!round.finished()) {
                        DivisionAttempt &attempt = round.current();
                        int typed = 0;
                        while (!attempt.done()) {
                            QCOMPARE(attempt.type(expected(attempt)), Typed::Right);
                            QVERIFY(++typed < 100);
                        }
                        QCOMPARE(attempt.type(1), Typed::Ignored);
                        for (std::size_t p = 0; p < attempt.places().places().size(); ++p)
                            QCOMPARE(attempt.shown(int(p)), attempt.places().places()[p].figure);
                        QVERIFY(round.next());
                        ++divisions;
                    }
                    const RoundSummary summary = round.summary();
                    QCOMPARE(summary.done, 120);
                    QCOMPARE(summary.rightFirstTime, 120);
                    QCOMPARE(summary.withHelp, 0);
                    QCOMPARE(summary.worstStep(), std::nullopt);
                }
            }
        }
        QCOMPARE(divisions, (8 + 4) * 2 * 2 * 120);
    }

    // Every product and difference typed from its left end, from its right end, or each number
    // the other way from the one before: every right figure is taken as right where it is typed.
    void everyRightFigureFromEitherEnd_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("from the right") << 0;
        QTest::newRow("from the left") << 1;
        QTest::newRow("turn about") << 2;
    }
    void everyRightFigureFromEitherEnd() {
        QFETCH(int, way);
        int fromTheLeft = 0;
        for (WorksheetRequest request : everyKind()) {
            request.semilla = 40;
            const RoundProblems drawn = RoundDraw::draw(request, 320);
            for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
                for (const Problem &problem : drawn.problems) {
                    DivisionAttempt attempt(DivisionPlaces(*DecimalDivision::work(problem), style));
                    const std::vector<Place> &places = attempt.places().places();
                    int number = 0;
                    for (const PlaceGroup &group : attempt.places().groups()) {
                        if (group.role == PlaceRole::BroughtDown ||
                            group.role == PlaceRole::Quotient)
                            continue;
                        const bool left = way == 1 || (way == 2 && number++ % 2 == 1);
                        fromTheLeft += left;
                        for (int k = 0; k < group.count; ++k) {
                            // Up to the number's turn: the quotient figure and what comes down.
                            while (attempt.cursor() < group.first)
                                QCOMPARE(attempt.type(expected(attempt)), Typed::Right);
                            const int at =
                                left ? group.first + k : group.first + group.count - 1 - k;
                            if (attempt.type(places[std::size_t(at)].figure - '0') != Typed::Right)
                                QFAIL(qPrintable(QStringLiteral("%1 : %2, place %3 of %4")
                                                     .arg(problem.dividendo)
                                                     .arg(problem.divisor)
                                                     .arg(at)
                                                     .arg(shownLine(attempt))));
                        }
                    }
                    while (!attempt.done())
                        QCOMPARE(attempt.type(expected(attempt)), Typed::Right);
                    for (std::size_t p = 0; p < places.size(); ++p)
                        QCOMPARE(attempt.shown(int(p)), places[p].figure);
                    QCOMPARE(attempt.wrongTries(), 0);
                }
            }
        }
        QCOMPARE(fromTheLeft > 0, way != 0);
    }

    // Whatever is typed, a division ends: every place is written right, helped or by the
    // program, and no place takes more than its three tries.
    void anyTypingEnds() {
        std::mt19937 random(7);
        const RoundProblems drawn = RoundDraw::draw({"mas-3-cifras", {}, 555, std::nullopt}, 200);
        for (const Problem &problem : drawn.problems) {
            for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
                DivisionAttempt attempt = attemptOf(problem.dividendo, problem.divisor, style);
                const int places = int(attempt.places().places().size());
                int keys = 0;
                while (!attempt.done()) {
                    if (random() % 5 == 0)
                        attempt.takeBack();
                    else
                        attempt.type(int(random() % 10));
                    // Three tries a place at most, and a Backspace now and then.
                    QVERIFY(++keys <= 4 * 3 * places);
                }
                int helped = 0;
                for (int p = 0; p < places; ++p) {
                    const PlaceState state = attempt.state(p);
                    QVERIFY(state == PlaceState::Right || state == PlaceState::Helped ||
                            state == PlaceState::Given);
                    QCOMPARE(attempt.shown(p), attempt.places().places()[std::size_t(p)].figure);
                    helped += state == PlaceState::Helped;
                }
                QCOMPARE(attempt.helpedPlaces(), helped);
                QVERIFY(attempt.wrongTries() >= 3 * helped);
            }
        }
    }

    // A product or a difference from the right, as it is worked out, or from the left; the
    // first figure decides, from the right when it fits both ends.
    void eitherWay_data() {
        QTest::addColumn<int>("dividendo");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown"); // the places after the keys, in their order
        // 573 : 73: quotient 7, product 511, difference 62.
        QTest::newRow("product from the right")
            << 573 << 73 << QStringLiteral("7115") << QStringLiteral("7511..");
        QTest::newRow("product from the left")
            << 573 << 73 << QStringLiteral("7511") << QStringLiteral("7511..");
        QTest::newRow("difference from the left")
            << 573 << 73 << QStringLiteral("711562") << QStringLiteral("751162");
        QTest::newRow("difference from the right")
            << 573 << 73 << QStringLiteral("711526") << QStringLiteral("751162");
        // 4400 : 50: product 400; its first figure 4 fits only the left end.
        QTest::newRow("a figure only the left end takes")
            << 4400 << 50 << QStringLiteral("84") << QStringLiteral("84..");
        // 4373 : 533: product 4264 from the left; its 4 fits the right end too, until the 2.
        QTest::newRow("first and last figures alike, from the left")
            << 4373 << 533 << QStringLiteral("84264") << QStringLiteral("84264");
        QTest::newRow("first and last figures alike, from the right")
            << 4373 << 533 << QStringLiteral("84624") << QStringLiteral("84264");
        // 1331 : 11: the product 11 fits both ends, and is taken from the right.
        QTest::newRow("both ends alike")
            << 1331 << 11 << QStringLiteral("11") << QStringLiteral("1.1");
    }
    void eitherWay() {
        QFETCH(int, dividendo);
        QFETCH(int, divisor);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        DivisionAttempt attempt = attemptOf(dividendo, divisor);
        for (QChar key : keys)
            QCOMPARE(attempt.type(key.digitValue()), Typed::Right);
        QCOMPARE(shownLine(attempt).left(shown.size()), shown);
    }

    // A wrong figure shows red and waits; the second wrong try shows the hint; the third writes
    // the figure, which counts as helped, and the cursor goes on.
    void wrongTriesHintThenHelp() {
        DivisionAttempt attempt = attemptOf(45, 7); // q6 p42 d3
        QCOMPARE(attempt.type(5), Typed::Wrong);
        QCOMPARE(attempt.state(0), PlaceState::Wrong);
        QCOMPARE(attempt.shown(0), '5');
        QVERIFY(!attempt.hintShown());
        QCOMPARE(attempt.type(7), Typed::Wrong);
        QVERIFY(attempt.hintShown());
        QCOMPARE(attempt.type(8), Typed::Helped);
        QCOMPARE(attempt.state(0), PlaceState::Helped);
        QCOMPARE(attempt.shown(0), '6');
        QCOMPARE(attempt.cursor(), 2); // the product's right end
        QVERIFY(!attempt.hintShown());

        QCOMPARE(attempt.type(wrongFor(attempt)), Typed::Wrong);
        QCOMPARE(attempt.type(wrongFor(attempt)), Typed::Wrong);
        QVERIFY(attempt.hintShown());
        QCOMPARE(attempt.type(2), Typed::Right);
        QCOMPARE(attempt.type(4), Typed::Right);
        QCOMPARE(attempt.type(3), Typed::Right);
        QVERIFY(attempt.done());
        QCOMPARE(attempt.wrongTries(), 5);
        QCOMPARE(attempt.wrongTries(PlaceRole::Quotient), 3);
        QCOMPARE(attempt.wrongTries(PlaceRole::Product), 2);
        QCOMPARE(attempt.helpedPlaces(), 1);
    }

    // The hint line after the keys typed: the verdict on a quotient figure and the estimate by
    // first figures, a product's and a difference's question before their answer, the zero
    // rule, and why the figure written at the third try is the one.
    void hintsThatTeach_data() {
        QTest::addColumn<int>("dividendo");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<bool>("conResta");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("words"); // after the last key
        QTest::newRow("first wrong try") << 573 << 73 << true << "9"
                                         << "Esa no es: prueba otra vez.";
        QTest::newRow("too big, estimate too big")
            << 573 << 73 << true << "99"
            << "Es mucho: 9 × 73 = 657, que pasa de 573. Piensa: 57 entre 7 sale 8; prueba: 8 × "
               "73 = 584, que pasa de 573.";
        QTest::newRow("the estimate typed")
            << 573 << 73 << true << "98"
            << "Es mucho: 8 × 73 = 584, que pasa de 573. Prueba con uno menos.";
        QTest::newRow("too small")
            << 573 << 73 << true << "55"
            << "Es poco: 5 × 73 = 365 y quedan 208, donde el 73 cabe otra vez. Piensa: 57 entre "
               "7 sale 8; prueba: 8 × 73 = 584, que pasa de 573.";
        QTest::newRow("the estimate is right")
            << 590 << 73 << false << "66"
            << "Es poco: 6 × 73 = 438 y quedan 152, donde el 73 cabe otra vez. Piensa: 59 entre 7.";
        QTest::newRow("a divisor of one figure")
            << 45 << 7 << true << "55"
            << "Es poco: 5 × 7 = 35 y quedan 10, donde el 7 cabe otra vez.";
        QTest::newRow("a 0 in the quotient") << 2749 << 9 << false << "3011"
                                             << "No cabe: escribe un 0 y baja la cifra siguiente.";
        QTest::newRow("a last 0 in the quotient") << 270 << 9 << false << "3011"
                                                  << "No cabe: escribe un 0.";
        QTest::newRow("product, the question") << 45 << 7 << true << "611"
                                               << "¿Cuánto es 7 × 6?";
        QTest::newRow("product, the answer the second time") << 45 << 7 << true << "611111"
                                                             << "7 × 6 = 42";
        QTest::newRow("difference, the question") << 45 << 7 << true << "64211"
                                                  << "¿Cuánto es 45 − 42?";
        QTest::newRow("sin resta, what is left") << 45 << 7 << false << "611"
                                                 << "¿Cuánto queda de 45 quitando 7 × 6?";
        QTest::newRow("why a quotient figure")
            << 344 << 96 << true << "111"
            << "Es el 3, porque 3 × 96 = 288 cabe en 344 y 4 × 96 = 384 no.";
        QTest::newRow("why a 9") << 900 << 96 << true << "111"
                                 << "Es el 9, porque 9 × 96 = 864 cabe en 900.";
        QTest::newRow("why a 0") << 2749 << 9 << false << "30111"
                                 << "Es el 0, porque 9 no cabe en 4.";
        QTest::newRow("why a product figure") << 45 << 7 << true << "6111"
                                              << "Es el 2, porque 7 × 6 = 42.";
    }
    void hintsThatTeach() {
        QFETCH(int, dividendo);
        QFETCH(int, divisor);
        QFETCH(bool, conResta);
        QFETCH(QString, keys);
        QFETCH(QString, words);
        DivisionAttempt attempt = attemptOf(
            dividendo, divisor, conResta ? DivisionStyle::ConResta : DivisionStyle::SinResta);
        std::string said;
        for (QChar key : keys) {
            const int place = attempt.cursor();
            const Typed typed = attempt.type(key.digitValue());
            said = PlaceWords::afterTyped(attempt, typed, place, key.digitValue());
        }
        QCOMPARE(QString::fromStdString(said), words);
    }

    // For every quotient figure of every kind and every wrong figure, the hint's verdict and its
    // estimate hold: too big when it is bigger, and the estimate by first figures is never less
    // than the figure, so that "prueba con uno menos" always leads to it.
    void quotientHintsHold() {
        for (WorksheetRequest request : everyKind()) {
            request.semilla = 9;
            for (const Problem &problem : RoundDraw::draw(request, 40).problems) {
                const DivisionPlaces places(*DecimalDivision::work(problem),
                                            DivisionStyle::ConResta);
                const std::int64_t divisor = places.working().divisor();
                for (std::size_t p = 0; p < places.places().size(); ++p) {
                    const Place &place = places.places()[p];
                    if (place.role != PlaceRole::Quotient || place.figure == '0')
                        continue;
                    const int right = place.figure - '0';
                    const std::int64_t partial =
                        places.working().steps()[std::size_t(place.step)].partialDividend;
                    for (int wrong = 0; wrong <= 9; ++wrong) {
                        if (wrong == right)
                            continue;
                        const QString hint =
                            QString::fromStdString(PlaceWords::hint(places, int(p), wrong, false));
                        QCOMPARE(hint.startsWith(QStringLiteral("Es mucho: ")), wrong > right);
                        QVERIFY(hint.contains(QStringLiteral("%1 × %2 = %3")
                                                  .arg(wrong)
                                                  .arg(divisor)
                                                  .arg(wrong * divisor)));
                        // "sale E; prueba: E × d = P, que pasa de ..." only when E × d does.
                        const qsizetype sale = hint.indexOf(QStringLiteral(" sale "));
                        if (sale >= 0) {
                            const int estimate = hint.mid(sale + 6, 1).toInt();
                            QVERIFY(estimate > right);
                            QVERIFY(estimate * divisor > partial);
                        }
                    }
                }
            }
        }
    }

    // Backspace takes back the red figure, and only that: a right one stays in ink.
    void takeBackOnlyTheWrongFigure() {
        DivisionAttempt attempt = attemptOf(45, 7);
        QVERIFY(!attempt.takeBack());
        QCOMPARE(attempt.type(6), Typed::Right);
        QVERIFY(!attempt.takeBack());
        QCOMPARE(attempt.shown(0), '6');
        QCOMPARE(attempt.type(9), Typed::Wrong);
        QVERIFY(attempt.takeBack());
        QCOMPARE(attempt.state(2), PlaceState::Empty);
        QCOMPARE(attempt.shown(2), '\0');
        QVERIFY(!attempt.takeBack());
        // The try still counts: the next wrong one is the second.
        QCOMPARE(attempt.type(9), Typed::Wrong);
        QVERIFY(attempt.hintShown());
    }

    void figuresBroughtDownAreWrittenForThePupil() {
        DivisionAttempt attempt =
            attemptOf(2749, 9, DivisionStyle::SinResta); // q3 d0 b4 q0 b9 q5 d4
        QCOMPARE(attempt.type(3), Typed::Right);
        QCOMPARE(attempt.type(0), Typed::Right);
        QCOMPARE(attempt.state(2), PlaceState::Given);
        QCOMPARE(attempt.shown(2), '4');
        QCOMPARE(attempt.places().places()[std::size_t(attempt.cursor())].role,
                 PlaceRole::Quotient);
        QCOMPARE(attempt.type(0), Typed::Right);
        QCOMPARE(attempt.state(4), PlaceState::Given);
    }

    // The summary counts the divisions right first time, with help, and the step that went
    // wrong most.
    void roundSummary() {
        PracticeRound round({{45, 7}, {2749, 9}, {1236, 12}}, DivisionStyle::ConResta);
        QVERIFY(!round.next()); // not done yet
        auto finish = [&round] {
            DivisionAttempt &attempt = round.current();
            while (!attempt.done())
                attempt.type(expected(attempt));
            QVERIFY(round.next());
        };
        finish();
        // Three wrong products: helped.
        DivisionAttempt &second = round.current();
        second.type(3);
        for (int i = 0; i < 3; ++i)
            second.type(wrongFor(second));
        finish();
        // One wrong quotient figure, one wrong difference.
        DivisionAttempt &third = round.current();
        third.type(2);
        third.type(1);
        third.type(2);
        third.type(1);
        third.type(5);
        finish();
        QVERIFY(round.finished());
        RoundSummary expected;
        expected.done = 3;
        expected.rightFirstTime = 1;
        expected.withHelp = 1;
        expected.wrongQuotient = 1;
        expected.wrongProduct = 3;
        expected.wrongDifference = 1;
        QCOMPARE(round.summary(), expected);
        QCOMPARE(round.summary().worstStep(), PlaceRole::Product);
    }

    // The prueba to type: divisor times quotient, then plus the remainder, the dividend again,
    // with the true remainder of a division with decimals; without a remainder, no sum.
    void pruebaToType_data() {
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("lines"); // product's and sum's, "|" between
        QTest::newRow("whole") << Problem{45, 7} << QStringLiteral("7 × 6 = 42|42 + 3 = 45");
        QTest::newRow("exact") << Problem{42, 7} << QStringLiteral("7 × 6 = 42|");
        QTest::newRow("decimal divisor")
            << Problem{278, 36, 0, 1, 0} << QStringLiteral("3,6 × 77 = 277,2|277,2 + 0,8 = 278");
        QTest::newRow("decimals taken")
            << Problem{49, 8, 0, 0, 2} << QStringLiteral("8 × 6,12 = 48,96|48,96 + 0,04 = 49");
        QTest::newRow("decimal dividend")
            << Problem{4396, 14, 2, 0, 2} << QStringLiteral("14 × 3,14 = 43,96|");
    }
    void pruebaToType() {
        QFETCH(Problem, problem);
        QFETCH(QString, lines);
        const PruebaWork prueba(*DecimalDivision::work(problem));
        auto line = [](const std::string &of, const std::string &number) {
            return of.empty() ? QString() : QString::fromStdString(of + " = " + number);
        };
        QCOMPARE(line(prueba.productOf(), prueba.product()) + QLatin1Char('|') +
                     line(prueba.sumOf(), prueba.sum()),
                 lines);
    }

    // The prueba typed with the division's checks, from either end, and counted in the round:
    // its figures in the division's score and stars.
    void aRoundWithPruebas() {
        PracticeRound round({{45, 7}, {278, 36, 0, 1, 0}, {42, 7}}, DivisionStyle::ConResta, true);
        auto finishWorking = [&round] {
            while (!round.current().done())
                round.current().type(expected(round.current()));
            QVERIFY(!round.divisionDone());
            QVERIFY(!round.next());
        };
        finishWorking();
        PruebaWork *prueba = round.prueba();
        QVERIFY(prueba);
        // 42 from the left, 45 from the right.
        for (int figure : {4, 2, 5, 4})
            QCOMPARE(prueba->entry().type(figure), Typed::Right);
        QVERIFY(round.divisionDone());
        QVERIFY(round.next());

        finishWorking();
        prueba = round.prueba();
        // Three wrong tries at the product's last figure: the hint asks, then it is written.
        QCOMPARE(prueba->entry().type(9), Typed::Wrong);
        QCOMPARE(PlaceWords::afterTyped(*prueba, Typed::Wrong, 3, 9),
                 std::string("Esa no es: prueba otra vez."));
        QCOMPARE(prueba->entry().type(9), Typed::Wrong);
        QCOMPARE(PlaceWords::afterTyped(*prueba, Typed::Wrong, 3, 9),
                 std::string("\u00BFCu\u00E1nto es 3,6 \u00D7 77?"));
        QCOMPARE(prueba->entry().type(9), Typed::Helped);
        QCOMPARE(PlaceWords::afterTyped(*prueba, Typed::Helped, 3, 9),
                 std::string("Es el 2, porque 3,6 \u00D7 77 = 277,2."));
        QCOMPARE(PlaceWords::name(*prueba, prueba->entry().cursor()),
                 std::string("Prueba, producto de 3,6 \u00D7 77, cifra 3 de 4"));
        while (!round.divisionDone())
            prueba->entry().type(round.nextFigure());
        QVERIFY(round.next());

        finishWorking(); // 42 : 7, its prueba the product alone
        round.setPrueba(false);
        QVERIFY(round.divisionDone());
        QVERIFY(round.next());
        QVERIFY(round.finished());

        const std::vector<DivisionScore> &scores = round.scores();
        QCOMPARE(int(scores.size()), 3);
        QCOMPARE(scores[0].figures, 4 + 4);
        QCOMPARE(scores[0].rightFirstTime, 8);
        QCOMPARE(scores[0].stars(), 3);
        QVERIFY(scores[1].helped);
        QCOMPARE(scores[1].figures - scores[1].rightFirstTime, 1);
        QCOMPARE(scores[1].stars(), 1);
        QCOMPARE(scores[2].figures, 4); // no prueba typed
        QCOMPARE(round.helped(), std::vector<Problem>{(Problem{278, 36, 0, 1, 0})});
        QCOMPARE(round.summary().withHelp, 1);
        QCOMPARE(round.summary().rightFirstTime, 2);
    }

    void worstStepTieGoesToTheEarlierStep() {
        RoundSummary summary;
        summary.wrongProduct = 2;
        summary.wrongDifference = 2;
        QCOMPARE(summary.worstStep(), PlaceRole::Product);
    }

    void aProblemThatCannotBeDividedIsLeftOut() {
        const PracticeRound round({{45, 0}, {45, 7}, {-3, 2}}, DivisionStyle::SinResta);
        QCOMPARE(round.size(), 1);
        QCOMPARE(round.problems().front(), (Problem{45, 7}));
    }
};

QTEST_MAIN(TestDivisionAttempt)
#include "tst_divisionattempt.moc"
