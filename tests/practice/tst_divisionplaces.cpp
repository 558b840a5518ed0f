#include "core/DivisionChoices.h"
#include "core/DivisionPlaces.h"
#include "core/WorksheetKinds.h"
#include "key/WorkedDivisionLayout.h"
#include "key/WorkingGrid.h"
#include "practice/DivisionAttempt.h"
#include "practice/DivisionBoard.h"
#include "practice/RoundDraw.h"
#include "report/Length.h"

#include <QTest>

#include <map>
#include <tuple>

using namespace cuentas;

Q_DECLARE_METATYPE(Problem)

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

// A text of the working and where it stands, in ems from the bracket: its right edge, or the
// middle of a centred one.
struct Written {
    QString text;
    double at;
};

// The working as the key draws it: the texts of its items left of the bracket, line by line
// from the top, each line's in the order they stand, minus signs taken off; the dividend first.
std::vector<std::vector<Written>> keyTexts(const Problem &problem, DivisionStyle style) {
    const WorkedDivisionLayout layout(problem, style);
    const CellPlace place{QRectF(0, 0, 2000, 2000), 1000};
    const double em = Length::pt(12).toTenths();
    // By where they stand; a comma centred where the figures before it end comes after them.
    std::map<double, std::map<std::pair<double, bool>, QString>> byTop;
    for (const PageItem &item : layout.items(place, 12)) {
        if (item.kind != ItemKind::Text || item.rect.right() > place.bracketX)
            continue;
        QString text = item.text();
        if (text.startsWith(QLatin1String("Prueba")))
            continue;
        // Where each text stands, not its box, which has room to spare on the side away from
        // its alignment: a dividend with a comma among its columns is three.
        const double at = item.alignment == HAlign::Right    ? item.rect.right()
                          : item.alignment == HAlign::Center ? item.rect.center().x()
                                                             : item.rect.left();
        // The dividend's comma hangs a little below its figures' line, and is of it.
        double top = item.rect.top();
        for (const auto &[known, parts] : byTop) {
            if (std::abs(known - top) < 0.2 * em)
                top = known;
        }
        byTop[top][{(at - place.bracketX) / em, item.alignment == HAlign::Center}] =
            text.remove(QChar(0x2212));
    }
    std::vector<std::vector<Written>> out;
    for (const auto &[top, parts] : byTop) {
        std::vector<Written> &line = out.emplace_back();
        for (const auto &[at, text] : parts)
            line.push_back({text, at.first});
    }
    return out;
}

// The key's lines as the texts they make, a line written in two over the comma put together.
QStringList keyWorking(const Problem &problem, DivisionStyle style) {
    QStringList out;
    for (const std::vector<Written> &parts : keyTexts(problem, style)) {
        QString line;
        for (const Written &part : parts)
            line += part.text;
        out << line;
    }
    return out;
}

QString standing(const QString &text, double at) {
    return text + QLatin1Char('@') + QString::number(at, 'f', 3);
}

// Where the key writes the dividend's texts, then each working line's figures one by one, by
// their right edges on its grid of columns.
QStringList keyPlaces(const Problem &problem, DivisionStyle style) {
    const std::vector<std::vector<Written>> lines = keyTexts(problem, style);
    QStringList out;
    QStringList dividend;
    for (const Written &part : lines.front())
        dividend << standing(part.text, part.at);
    out << dividend.join(QLatin1Char(' '));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        QStringList figures;
        for (const Written &part : lines[i])
            for (qsizetype f = 0; f < part.text.size(); ++f)
                figures << standing(part.text.mid(f, 1),
                                    part.at -
                                        double(part.text.size() - 1 - f) * WorkingGrid::kDigit);
        out << figures.join(QLatin1Char(' '));
    }
    return out;
}

// The same of the board: the dividend's texts it paints, then its places line by line.
QStringList boardPlaces(const DivisionBoard &board) {
    const DivisionPlaces &places = board.attempt()->places();
    // In the order they stand, as the key's.
    std::map<std::pair<double, bool>, QString> byPlace;
    for (const WorkingGrid::Text &part : board.dividendTexts())
        byPlace[{part.at, part.centred}] = standing(part.text, part.at);
    QStringList dividend;
    for (const auto &[at, text] : byPlace)
        dividend << text;
    std::map<int, std::map<int, QString>> byLine;
    for (std::size_t p = 0; p < places.places().size(); ++p) {
        const Place &place = places.places()[p];
        if (place.line >= 0)
            byLine[place.line][place.column] =
                standing(QString(QLatin1Char(place.figure)), board.placeEm(int(p)).right());
    }
    QStringList out{dividend.join(QLatin1Char(' '))};
    for (const auto &[line, figures] : byLine) {
        QStringList texts;
        for (const auto &[column, text] : figures)
            texts << text;
        out << texts.join(QLatin1Char(' '));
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
    const DecimalDivision &division = places.division();
    QStringList out{QString::fromStdString(
        division.problem().hasDecimals() ? division.dividendText() : places.lines().front().text)};
    for (const auto &[line, figures] : byLine) {
        QString text;
        for (const auto &[column, figure] : figures)
            text += figure;
        out << text;
    }
    return out;
}

Problem decimal(std::int32_t dividendo, int dd, std::int32_t divisor, int dv, int dq) {
    return {dividendo, divisor, std::int8_t(dd), std::int8_t(dv), std::int8_t(dq)};
}

// Designed choices with decimals: of the dividend, of the divisor, both, taken in the quotient.
std::vector<DivisionChoices> decimalChoices() {
    std::vector<DivisionChoices> out;
    for (auto [dividend, divisor, quotient] :
         {std::tuple{2, 0, 0}, std::tuple{0, 1, 0}, std::tuple{2, 1, 0}, std::tuple{0, 0, 2}}) {
        DivisionChoices choice;
        choice.cifras_dividendo = {3, 4};
        choice.decimales_dividendo = dividend;
        choice.decimales_divisor = divisor;
        choice.decimales_cociente = quotient;
        out.push_back(choice);
    }
    return out;
}

} // namespace

class TestDivisionPlaces : public QObject {
    Q_OBJECT

private slots:
    void writtenOrder_data() {
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<bool>("conResta");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("quotient");
        auto row = [](const char *name, Problem problem, bool conResta, const char *expected,
                      const char *quotient) {
            QTest::newRow(name) << problem << conResta << QString::fromLatin1(expected)
                                << QString::fromLatin1(quotient);
        };
        row("2749:9 con resta", {2749, 9}, true, "q3 p27 d0 b4 q0 b9 q5 p45 d4", "305");
        row("2749:9 sin resta", {2749, 9}, false, "q3 d0 b4 q0 b9 q5 d4", "305");
        row("1236:12, a 0 in the quotient", {1236, 12}, true, "q1 p12 d0 b3 q0 b6 q3 p36 d0",
            "103");
        row("1200:12, the remainder 000", {1200, 12}, true, "q1 p12 d0 b0 q0 b0 q0", "100");
        row("573:73, the first line takes a figure more", {573, 73}, true, "q7 p511 d62", "7");
        row("7:12, smaller than the divisor", {7, 12}, true, "q0 d7", "0");
        row("8243:5 sin resta", {8243, 5}, false, "q1 d3 b2 q6 d2 b4 q4 d4 b3 q8 d3", "1648");
        row("45:7, one step", {45, 7}, true, "q6 p42 d3", "6");
        // The working is the rewritten division's; the quotient's comma and its "0," are given.
        row("43,96:14", decimal(4396, 2, 14, 0, 2), true, "q3 p42 d1 b9 q1 p14 d5 b6 q4 p56 d0",
            "3,14");
        row("47,25:3,5 as 472,5:35", decimal(4725, 2, 35, 1, 1), false, "q1 d12 b2 q3 d17 b5 q5 d0",
            "13,5");
        row("7:8 to the thousandths, zeros taken", decimal(7, 0, 8, 0, 3), true,
            "b70 q8 p64 d6 b0 q7 p56 d4 b0 q5 p40 d0", "0,875");
    }
    void writtenOrder() {
        QFETCH(Problem, problem);
        QFETCH(bool, conResta);
        QFETCH(QString, expected);
        QFETCH(QString, quotient);
        const DivisionPlaces places(*DecimalDivision::work(problem),
                                    conResta ? DivisionStyle::ConResta : DivisionStyle::SinResta);
        QCOMPARE(order(places), expected);
        QCOMPARE(QString::fromStdString(places.quotient()), quotient);
    }

    // Every kind's divisions and designed ones with decimals, both styles: what the screen asks
    // for is, line by line, what the key draws, and the quotient's places are the steps' figures.
    // The board writes the dividend, its comma and each place where the key does.
    void placesAreTheKeysLines() {
        std::vector<WorksheetRequest> requests;
        for (const WorksheetKind &kind : worksheetKinds())
            requests.push_back({std::string(kind.id), {}, 4242, std::nullopt});
        for (const DivisionChoices &choice : decimalChoices())
            requests.push_back({std::string(kDesignedKind), {}, 4242, choice});
        std::vector<Problem> problems;
        for (const WorksheetRequest &request : requests) {
            const RoundProblems round = RoundDraw::draw(request, 60);
            problems.insert(problems.end(), round.problems.begin(), round.problems.end());
        }
        // A dividend under 1, its comma before every column; a 0 in the quotient after its
        // comma; a divisor of two decimals; a decimal divisor of a whole dividend.
        for (const Problem &problem : {decimal(5, 1, 4, 0, 3), decimal(1005, 2, 5, 0, 2),
                                       decimal(6538, 2, 221, 2, 2), decimal(85, 0, 4, 1, 1)})
            problems.push_back(problem);
        int checked = 0;
        DivisionBoard board;
        for (const Problem &problem : problems) {
            const DecimalDivision division = *DecimalDivision::work(problem);
            for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
                const DivisionPlaces places(division, style);
                const QString what =
                    QStringLiteral("%1:%2 %3")
                        .arg(QString::fromStdString(problem.dividendNumber().text()),
                             QString::fromStdString(problem.divisorNumber().text()),
                             style == DivisionStyle::ConResta ? u"con" : u"sin");
                QCOMPARE(placesWorking(places), keyWorking(problem, style));
                const DivisionAttempt attempt(places);
                board.setAttempt(&attempt);
                QCOMPARE(boardPlaces(board), keyPlaces(problem, style));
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
                QCOMPARE(quotient, QString::fromStdString(division.working().cocienteText()));
                ++checked;
            }
        }
        QCOMPARE(checked, ((8 + 4) * 60 + 4) * 2);
    }
};

QTEST_MAIN(TestDivisionPlaces)
#include "tst_divisionplaces.moc"
