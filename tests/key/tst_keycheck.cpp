#include "AnswerKey.h"
#include "TamperedSheets.h"

#include <QTest>

#include <functional>

using namespace cuentas;

namespace {

using Tamper = std::function<Document()>;

// Sheet, row and column count from 0 here, from 1 in the messages.
Document sheets(const char *kind) {
    return TamperedSheets::sheets(kind, 3);
}

std::vector<Problem> &storedRow(Document &document, int sheet, int row) {
    return document.series->sheets.at(std::size_t(sheet)).rows.at(std::size_t(row));
}

} // namespace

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
        QTest::newRow("an exact column's problem not exact")
            << Tamper([] {
                   return TamperedSheets::bothChanged(sheets("mas-3-cifras"), 2, 1, 0, 30369425);
               })
            << no + QStringLiteral("la cuenta 30369425 : 4856 de la hoja 3, fila 2, columna 1 se "
                                   "sale de los límites de «Divisiones por más de 3 cifras».");
    }

    void refusals() {
        QFETCH(Tamper, tamper);
        QFETCH(QString, message);
        QString error;
        const std::optional<Document> key =
            AnswerKey::of(tamper(), DivisionStyle::SinResta, &error);
        QCOMPARE(error, message);
        QCOMPARE(key.has_value(), message.isEmpty());
    }
};

QTEST_MAIN(tst_KeyCheck)
#include "tst_keycheck.moc"
