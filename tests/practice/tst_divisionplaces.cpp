#include "core/DivisionPlaces.h"
#include "core/WorksheetKinds.h"
#include "key/WorkedDivisionLayout.h"
#include "practice/RoundDraw.h"

#include <QTest>

#include <map>

using namespace cuentas;

namespace {

// The places in the order they are written: q quotient, p product, d difference, b brought down,
// each with its figures.
QString order(const DivisionPlaces &places) {
    static const char kRole[] = {'q', 'p', 'd', 'b'};
    QStringList out;
    for (const PlaceGroup &group : places.groups()) {
        QString figures;
        for (int p = group.first; p < group.first + group.count; ++p)
            figures += QLatin1Char(places.places()[std::size_t(p)].figure);
        out << QLatin1Char(kRole[int(group.role)]) + figures;
    }
    return out.join(QLatin1Char(' '));
}

// The working as the key draws it: the texts of its items left of the bracket, top to bottom,
// minus signs taken off; the dividend first.
QStringList keyWorking(const Problem &problem, DivisionStyle style) {
    const WorkedDivisionLayout layout(problem, style);
    const CellPlace place{QRectF(0, 0, 2000, 2000), 1000};
    QStringList out;
    for (const PageItem &item : layout.items(place, 12)) {
        if (item.kind != ItemKind::Text || item.rect.right() > place.bracketX)
            continue;
        QString text = item.text();
        if (text.startsWith(QLatin1String("Prueba")))
            continue;
        out << text.remove(QChar(0x2212));
    }
    return out;
}

// The places, line by line, as the texts they make: the dividend as given, then each working
// line's figures in column order.
QStringList placesWorking(const DivisionPlaces &places) {
    std::map<int, std::map<int, QChar>> byLine;
    for (const Place &place : places.places())
        if (place.line >= 0)
            byLine[place.line][place.column] = QLatin1Char(place.figure);
    QStringList out{QString::fromStdString(places.division().dividendoText())};
    for (const auto &[line, figures] : byLine) {
        QString text;
        for (const auto &[column, figure] : figures)
            text += figure;
        out << text;
    }
    return out;
}

} // namespace

class TestDivisionPlaces : public QObject {
    Q_OBJECT

private slots:
    void writtenOrder_data() {
        QTest::addColumn<int>("dividendo");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<bool>("conResta");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2749:9 con resta")
            << 2749 << 9 << true << QStringLiteral("q3 p27 d0 b4 q0 b9 q5 p45 d4");
        QTest::newRow("2749:9 sin resta")
            << 2749 << 9 << false << QStringLiteral("q3 d0 b4 q0 b9 q5 d4");
        QTest::newRow("1236:12, a 0 in the quotient")
            << 1236 << 12 << true << QStringLiteral("q1 p12 d0 b3 q0 b6 q3 p36 d0");
        QTest::newRow("1200:12, the remainder 000")
            << 1200 << 12 << true << QStringLiteral("q1 p12 d0 b0 q0 b0 q0");
        QTest::newRow("573:73, the first line takes a figure more")
            << 573 << 73 << true << QStringLiteral("q7 p511 d62");
        QTest::newRow("7:12, smaller than the divisor")
            << 7 << 12 << true << QStringLiteral("q0 d7");
        QTest::newRow("8243:5 sin resta")
            << 8243 << 5 << false << QStringLiteral("q1 d3 b2 q6 d2 b4 q4 d4 b3 q8 d3");
        QTest::newRow("45:7, one step") << 45 << 7 << true << QStringLiteral("q6 p42 d3");
    }
    void writtenOrder() {
        QFETCH(int, dividendo);
        QFETCH(int, divisor);
        QFETCH(bool, conResta);
        QFETCH(QString, expected);
        const DivisionPlaces places(*LongDivision::work(dividendo, divisor),
                                    conResta ? DivisionStyle::ConResta : DivisionStyle::SinResta);
        QCOMPARE(order(places), expected);
    }

    // Every kind's divisions, both styles: what the screen asks for is, line by line, what the
    // key draws, and the quotient's places are the key's quotient.
    void placesAreTheKeysLines() {
        int checked = 0;
        for (const WorksheetKind &kind : worksheetKinds()) {
            const RoundProblems round =
                RoundDraw::draw({std::string(kind.id), 1, 2970, true, 4242}, 60);
            for (const Problem &problem : round.problems) {
                const LongDivision division =
                    *LongDivision::work(problem.dividendo, problem.divisor);
                for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
                    const DivisionPlaces places(division, style);
                    const QString what =
                        QStringLiteral("%1:%2 %3")
                            .arg(problem.dividendo)
                            .arg(problem.divisor)
                            .arg(style == DivisionStyle::ConResta ? u"con" : u"sin");
                    QCOMPARE(placesWorking(places), keyWorking(problem, style));
                    QString quotient;
                    for (const Place &place : places.places()) {
                        if (place.role == PlaceRole::Quotient)
                            quotient += QLatin1Char(place.figure);
                        // The columns are the key's: each line's figures end on its column.
                        if (place.line >= 0) {
                            const DivisionLine &line = places.lines()[std::size_t(place.line)];
                            QVERIFY2(place.column <= line.column &&
                                         place.column > line.column - line.width,
                                     qPrintable(what));
                        }
                    }
                    QCOMPARE(quotient, QString::fromStdString(division.cocienteText()));
                    ++checked;
                }
            }
        }
        QCOMPARE(checked, 8 * 60 * 2);
    }
};

QTEST_MAIN(TestDivisionPlaces)
#include "tst_divisionplaces.moc"
