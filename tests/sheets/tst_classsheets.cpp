#include "core/PupilSeries.h"
#include "core/WorksheetKinds.h"
#include "sheets/ClassSheets.h"
#include "sheets/SheetForm.h"
#include "tests/support/SampleSettings.h"

#include <QTest>

using namespace cuentas;

class tst_ClassSheets : public QObject {
    Q_OBJECT

private slots:
    void sameSeriesSameClass();
    void eachPupilHisOwnSheets_data();
    void eachPupilHisOwnSheets();
};

namespace {

std::unique_ptr<SheetForm> form(std::string_view kindId, int sheets) {
    return createSheetForm(SampleSettings::of(kindId, sheets));
}

const std::vector<Pupil> kClass{
    {"María José Núñez", 1}, {"Íñigo O'Donnell", 2}, {"Pérez Gómez, Lucía", 4}, {"Ana", 5}};

// The text of the page's pupil line.
QString pupilLine(const Page &page) {
    for (const PageItem &item : page.items) {
        if (item.text().startsWith(QStringLiteral("Nombre:")))
            return item.text();
    }
    return QString();
}

// The page without its pupil line.
Page withoutPupilLine(Page page) {
    page.items.removeIf(
        [](const PageItem &item) { return item.text().startsWith(QStringLiteral("Nombre:")); });
    return page;
}

} // namespace

void tst_ClassSheets::sameSeriesSameClass() {
    const auto sheets = form("2-cifras-dificil", 3);
    const Document first = ClassSheets::generate(*sheets, kClass, 48213);
    const Document again = ClassSheets::generate(*form("2-cifras-dificil", 3), kClass, 48213);
    QCOMPARE(again, first);
    QCOMPARE(first.series->semilla, std::optional<std::uint32_t>(48213));
    QVERIFY(ClassSheets::generate(*sheets, kClass, 48214).series->sheets != first.series->sheets);
    // The form is left without a name: its next plain sheets are a fresh form's.
    QCOMPARE(sheets->generate(7), form("2-cifras-dificil", 3)->generate(7));
}

void tst_ClassSheets::eachPupilHisOwnSheets_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("sheets");
    for (const WorksheetKind &kind : worksheetKinds())
        QTest::newRow(kind.id.data()) << QString::fromUtf8(kind.id) << 2;
}

// In the list's order, each pupil's sheets carry the name, are the plain sheets of the pupil's
// series but for the name, and are no other pupil's.
void tst_ClassSheets::eachPupilHisOwnSheets() {
    QFETCH(QString, kind);
    QFETCH(int, sheets);
    const std::string id = kind.toStdString();
    const Document whole = ClassSheets::generate(*form(id, sheets), kClass, 99999);
    const qsizetype perPupil = whole.pages.size() / qsizetype(kClass.size());
    QCOMPARE(whole.pages.size(), perPupil * qsizetype(kClass.size()));
    QCOMPARE(whole.series->sheets.size(), std::size_t(whole.pages.size()));
    QCOMPARE(whole.series->pupils.size(), std::size_t(whole.pages.size()));

    for (std::size_t place = 0; place < kClass.size(); ++place) {
        const std::uint32_t own = pupilSeries(99999, int(place));
        const Document alone = form(id, sheets)->generate(own);
        QCOMPARE(alone.pages.size(), perPupil);
        for (qsizetype k = 0; k < perPupil; ++k) {
            const qsizetype at = qsizetype(place) * perPupil + k;
            const Page &page = whole.pages[at];
            QVERIFY2(pupilLine(page).startsWith(QStringLiteral("Nombre: ") +
                                                QString::fromStdString(kClass[place].name) +
                                                QStringLiteral(" ...")),
                     qPrintable(pupilLine(page)));
            QCOMPARE(whole.series->pupils[std::size_t(at)], (SheetPupil{kClass[place].name, own}));
            QCOMPARE(withoutPupilLine(page), withoutPupilLine(alone.pages[k]));
            QCOMPARE(whole.series->sheets[std::size_t(at)], alone.series->sheets[std::size_t(k)]);
        }
        for (std::size_t other = 0; other < place; ++other) {
            const auto first = whole.series->sheets.begin();
            QVERIFY(!std::equal(first + std::ptrdiff_t(place) * perPupil,
                                first + std::ptrdiff_t(place + 1) * perPupil,
                                first + std::ptrdiff_t(other) * perPupil));
        }
    }
}

QTEST_MAIN(tst_ClassSheets)
#include "tst_classsheets.moc"
