// The problems drawn without a page are the ones the sheets draw as they lay themselves out.
#include "core/SheetDraw.h"
#include "core/WorksheetKinds.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/SampleSettings.h"

#include <QTest>

using namespace cuentas;

Q_DECLARE_METATYPE(cuentas::WorksheetRequest)

namespace {

WorksheetRequest designed(DivisionChoices choices, int hojas) {
    WorksheetRequest request{std::string(kDesignedKind), {}, std::nullopt, std::move(choices)};
    request.page.n_paginas = hojas;
    return request;
}

DivisionChoices withDecimals(DivisionChoices c, int dividendo, int divisor, int cociente) {
    c.decimales_dividendo = dividendo;
    c.decimales_divisor = divisor;
    c.decimales_cociente = cociente;
    return c;
}

} // namespace

class tst_SheetDraw : public QObject {
    Q_OBJECT

private slots:
    void sameProblemsAsTheSheets_data() {
        QTest::addColumn<WorksheetRequest>("request");
        for (const WorksheetKind &kind : worksheetKinds()) {
            for (int largo : {kLargoZonaA4, 2500, 900}) {
                WorksheetRequest request = SampleSettings::request(kind.id, 3);
                request.page.largo_zona = largo;
                QTest::addRow("%s, zona %d", kind.id.data(), largo) << request;
            }
        }
        QTest::newRow("a medida, entre 7, exactas")
            << designed({0, {{7, 7}}, {3, 5}, Restos::Exactas, true}, 4);
        QTest::newRow("a medida, 1 cifra, pocas")
            << designed({0, {{8, 8}}, {1, 1}, Restos::Mezcladas}, 3);
        QTest::newRow("a medida, decimales")
            << designed(withDecimals({1, {}, {2, 2}, Restos::ConResto}, 1, 1, 2), 3);
    }

    // One run after another on the same stream, a run from a series, a new series: all as the
    // sheets' own.
    void sameProblemsAsTheSheets() {
        QFETCH(WorksheetRequest, request);
        const SheetSettings settings = sheetSettings(request);
        SheetDraw draw(settings);
        SheetForm form(settings);
        for (const std::optional<std::uint32_t> semilla :
             {std::optional<std::uint32_t>(48213), std::optional<std::uint32_t>(),
              std::optional<std::uint32_t>(7)}) {
            QCOMPARE(draw.draw(semilla), form.generate(semilla).series->sheets);
            QCOMPARE(draw.nueva_serie(), form.nueva_serie());
        }
    }

    // A class: each pupil's sheets from the pupil's series, in the list's order.
    void aClassAsTheJobMakesIt() {
        const std::vector<Pupil> pupils{{"Ana", 1}, {"Luis", 2}, {"María José", 3}};
        for (WorksheetRequest request :
             {SampleSettings::request("2-cifras", 2),
              designed(withDecimals({0, {{3, 3}, {7, 7}}, {1, 2}, Restos::Mezcladas}, 2, 0, 0),
                       2)}) {
            request.semilla = 31;
            const Series drawn = drawSheets(request, pupils);
            const Document made = SheetJob(request, pupils).generate(31);
            // The whole series: the request it was drawn from too.
            QCOMPARE(drawn, *made.series);
        }
    }
};

QTEST_MAIN(tst_SheetDraw)
#include "tst_sheetdraw.moc"
