#include "core/SheetSettings.h"
#include "core/WorksheetRequest.h"
#include "key/AnswerKey.h"
#include "sheets/SheetFoot.h"
#include "sheets/SheetForm.h"
#include "tests/support/SampleSettings.h"
#include "tests/support/TamperedSheets.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace cuentas;

namespace {

using Tamper = std::function<Document()>;

// Sheet, row and column count from 0 here, from 1 in the messages.
Document sheets(const char *kind) {
    // Three sheets, so sheet indexes run from 0 to 2. The messages below quote exact problems, so
    // the same kind must give the same sheets on every run.
    return TamperedSheets::sheets(kind, 3);
}

// The texts of a page that match, each as its captures joined by spaces.
QStringList matches(const Page &page, const QRegularExpression &pattern) {
    QStringList found;
    for (const PageItem &item : page.items) {
        const QRegularExpressionMatch match = pattern.match(item.text());
        // mid(1) drops the whole match and leaves the groups: "Hoja 2 de 4 · Serie 41518" becomes
        // "2 4 41518".
        if (match.hasMatch())
            found << match.capturedTexts().mid(1).join(QLatin1Char(' '));
    }
    return found;
}

// Two sheets of 47,25 : 3,5 and its like, as the designed sheets' form makes them.
Document decimalSheets() {
    const DivisionChoices choices{1, {}, {2, 2}, Restos::Mezcladas, false, 2, 1, 0};
    const WorksheetRequest request{std::string(kDesignedKind), {2}, 48213u, choices};
    return SheetForm(sheetSettings(request)).generate(48213u);
}

// Returns a reference into the stored problems, so a change through it leaves the page's text as
// it was. An index out of range throws instead of touching other memory.
std::vector<Problem> &storedRow(Document &document, int sheet, int row) {
    return document.series->sheets.at(std::size_t(sheet)).rows.at(std::size_t(row));
}

// "47,25 : 3,5" of a stored problem, or with its divisor's comma taken away.
QString shownProblem(const Document &d, int sheet, int row, int column, bool commaAway) {
    Problem p =
        d.series->sheets.at(std::size_t(sheet)).rows.at(std::size_t(row)).at(std::size_t(column));
    if (commaAway)
        p.decimales_divisor = 0;
    return QString::fromStdString(p.dividendNumber().text() + " : " + p.divisorNumber().text());
}

} // namespace

// Lets Qt's meta-type system hold the function as test data, for addColumn and QFETCH. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Tamper)

// A key only of what the sheets show: the stored problems against the pages' own text and the
// kind's bounds, through AnswerKey::of as the preview and the command line call it.
class tst_KeyCheck : public QObject {
    Q_OBJECT

private slots:
    void refusals_data() {
        QTest::addColumn<Tamper>("tamper");
        QTest::addColumn<QString>("message"); // empty: the key is made
        const QString no = QStringLiteral("No se hace el solucionario: ");

        for (const char *kind : {"inicio-1", "2-cifras-dificil", "mas-3-cifras"})
            QTest::addRow("%s as made", kind)
                << Tamper([kind] { return sheets(kind); }) << QString();
        QTest::newRow("stored differs from the page")
            << Tamper([] { return TamperedSheets::storedDiffers(sheets("2-cifras"), 1, 1, 2); })
            << no + QStringLiteral("en la hoja 2, fila 2, columna 3 se ve «1750 : 16», pero el "
                                   "archivo guarda la cuenta 1751 : 16.");
        QTest::newRow("the page lacks a stored problem")
            << Tamper([] { return TamperedSheets::blanked(sheets("1-cifra"), 0, 0, 2); })
            << no + QStringLiteral("en la hoja 1, fila 1, columna 3 se ve un hueco, pero el "
                                   "archivo guarda la cuenta 822 : 1.");
        QTest::newRow("the page shows one not stored")
            << Tamper([] {
                   Document d = sheets("1-cifra");
                   storedRow(d, 2, 4).pop_back();
                   return d;
               })
            << no + QStringLiteral("en la hoja 3, fila 5, columna 3 se ve «293 : 1», pero el "
                                   "archivo no guarda ninguna cuenta allí.");
        QTest::newRow("stored beyond the sheet's columns")
            << Tamper([] {
                   Document d = sheets("1-cifra");
                   storedRow(d, 0, 0).push_back({50, 5});
                   return d;
               })
            << no + QStringLiteral("la hoja 1 guarda la cuenta 50 : 5 fuera de sus filas y "
                                   "columnas.");
        QTest::newRow("stored beyond the sheet's rows")
            << Tamper([] {
                   Document d = sheets("mas-3-cifras");
                   d.series->sheets[1].rows.push_back({{123456, 1234}});
                   return d;
               })
            << no + QStringLiteral("la hoja 2 guarda la cuenta 123456 : 1234 fuera de sus filas y "
                                   "columnas.");
        QTest::newRow("fewer sheets stored than shown") << Tamper([] {
            Document d = sheets("3-cifras");
            d.series->sheets.pop_back();
            return d;
        }) << no + QStringLiteral("las páginas muestran 3 hojas y guardan las cuentas de 2 hojas.");
        QTest::newRow("a nine-figure dividend on both")
            << Tamper([] {
                   return TamperedSheets::bothChanged(sheets("2-cifras"), 1, 1, 2, 123456789);
               })
            << no + QStringLiteral("la cuenta 123456789 : 16 de la hoja 2, fila 2, columna 3 se "
                                   "sale de los límites de «Divisiones por 2 cifras».");
        QTest::newRow("decimal sheets as made") << Tamper(decimalSheets) << QString();
        // The same figures with the comma one place away are another division.
        QTest::newRow("a comma moved")
            << Tamper([] {
                   Document d = decimalSheets();
                   Problem &p = storedRow(d, 1, 0)[1];
                   p.decimales_divisor = 0;
                   p.decimales_cociente = 2;
                   return d;
               })
            << no + QStringLiteral("en la hoja 2, fila 1, columna 2 se ve «%1», pero el archivo "
                                   "guarda la cuenta %2.")
                        .arg(shownProblem(decimalSheets(), 1, 0, 1, false),
                             shownProblem(decimalSheets(), 1, 0, 1, true));
        QTest::newRow("an exact column's problem not exact")
            << Tamper([] {
                   return TamperedSheets::bothChanged(sheets("mas-3-cifras"), 2, 1, 0, 30369425);
               })
            << no + QStringLiteral("la cuenta 30369425 : 4856 de la hoja 3, fila 2, columna 1 se "
                                   "sale de los límites de «Divisiones por más de 3 cifras».");
    }

    void footNamesTheKeyPage_data() {
        QTest::addColumn<QString>("kind");
        // False draws the sheets without giving a series, and the foot must then match a key
        // heading that does not end in 41518.
        QTest::addColumn<bool>("seeded");
        for (const char *kind : {"inicio-1", "2-cifras-dificil", "3-cifras"}) {
            QTest::addRow("%s, series", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s, a draw that went on", kind) << QString::fromLatin1(kind) << false;
        }
    }

    // Sheet k's foot gives the number, count and series of key page k's heading, and nothing of
    // the sheet stands in its way.
    void footNamesTheKeyPage() {
        QFETCH(QString, kind);
        QFETCH(bool, seeded);
        const auto form = createSheetForm(SampleSettings::of(kind.toStdString(), 4));
        const Document sheets = seeded ? form->generate(41518) : form->generate();
        const Document key = *AnswerKey::of(sheets, DivisionStyle::ConResta, nullptr);
        QCOMPARE(key.pages.size(), sheets.pages.size());
        // The series part is optional, so one pattern reads the feet of both kinds of draw.
        const QRegularExpression foot(
            QStringLiteral("^Hoja (\\d+) de (\\d+)(?: \u00B7 Serie (\\d+))?$"));
        const QRegularExpression heading(
            QStringLiteral("^Solucionario \u00B7 hoja (\\d+) de (\\d+)$"));
        const QRegularExpression series(QStringLiteral("^Serie (\\d+)$"));
        for (qsizetype k = 0; k < sheets.pages.size(); ++k) {
            const Page &sheet = sheets.pages[k];
            const QStringList named = matches(sheet, foot);
            QCOMPARE(named.size(), 1);
            // The key's heading holds number and count in one item and the series in another;
            // joined, they read like the foot's captures.
            const QString keyPage =
                (matches(key.pages[k], heading) + matches(key.pages[k], series)).join(u' ');
            // Trimming makes the comparison independent of whether a missing series leaves a space
            // at the end.
            QCOMPARE(named.first().trimmed(), keyPage);
            // Foot and key could agree on a wrong number, so this pins the foot to page k + 1 of
            // 4.
            QCOMPARE(named.first().startsWith(QStringLiteral("%1 4").arg(k + 1)), true);
            QCOMPARE(keyPage.endsWith(QStringLiteral(" 41518")), seeded);
            // The foot must be the last item, which lets the loop below stop one short and test
            // the others against its box.
            QCOMPARE(sheet.items.last().rect, SheetFoot::box());
            for (qsizetype i = 0; i + 1 < sheet.items.size(); ++i)
                QVERIFY(!sheet.items[i].rect.intersects(SheetFoot::box()));
        }
    }

    void refusals() {
        QFETCH(Tamper, tamper);
        QFETCH(QString, message);
        QString error;
        const std::optional<Document> key =
            AnswerKey::of(tamper(), DivisionStyle::SinResta, &error);
        // The error starts empty and must stay so when a key is made; a refusal must give both the
        // message and no key.
        QCOMPARE(error, message);
        QCOMPARE(key.has_value(), message.isEmpty());
    }
};

QTEST_MAIN(tst_KeyCheck)
#include "tst_keycheck.moc"
