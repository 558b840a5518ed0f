#include "core/PupilSeries.h"
#include "core/WorksheetKinds.h"
#include "key/AnswerKey.h"
#include "sheets/ClassSheets.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/SampleSettings.h"

#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(std::vector<cuentas::Pupil>)

using namespace cuentas;

class tst_ClassSheets : public QObject {
    Q_OBJECT

private slots:
    void sameSeriesSameClass();
    void eachPupilHisOwnSheets_data();
    void eachPupilHisOwnSheets();
    void footNamesTheKeyPage();
    void longWorkingsFootNamesTheFirstKeyPage_data();
    void longWorkingsFootNamesTheFirstKeyPage();
    void newSeriesGoesOnFromTheStream_data();
    void newSeriesGoesOnFromTheStream();
    void classWithoutSeriesTakesANewOne();
    void byPupilGivesEachPupilHisRun();
    void largeClassAsPupilByPupil();
};

namespace {

std::unique_ptr<SheetForm> form(std::string_view kindId, int sheets) {
    return createSheetForm(SampleSettings::of(kindId, sheets));
}

// The second values skip 3 on purpose of the test: a pupil's series below comes from the place in
// this list (Lucía is place 2), not from that value.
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

// The page without its pupil line and its foot, which a pupil of a class has and a plain set
// has not.
Page withoutPupilLine(Page page) {
    page.items.removeIf([](const PageItem &item) {
        return item.text().startsWith(QStringLiteral("Nombre:")) ||
               item.text().startsWith(QStringLiteral("Hoja "));
    });
    return page;
}

// The text of the page's foot.
QString foot(const Page &page) {
    for (const PageItem &item : page.items) {
        if (item.text().startsWith(QStringLiteral("Hoja ")))
            return item.text();
    }
    return QString();
}

} // namespace

void tst_ClassSheets::sameSeriesSameClass() {
    SheetJob job(SampleSettings::of("2-cifras-dificil", 3), kClass);
    const Document first = job.generate(48213);
    const Document again =
        SheetJob(SampleSettings::of("2-cifras-dificil", 3), kClass).generate(48213);
    QCOMPARE(again, first);
    QCOMPARE(first.series->request.semilla, std::optional<std::uint32_t>(48213));
    QVERIFY(job.generate(48214).series->sheets != first.series->sheets);
    // Without its class the job's sheets carry no name: they are a fresh form's.
    QCOMPARE(job.generateClass({}, 7), form("2-cifras-dificil", 3)->generate(7));
    QVERIFY(job.pupils().empty());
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
    const Document whole = SheetJob(SampleSettings::of(id, sheets), kClass).generate(99999);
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
            QCOMPARE(whole.series->pupils[std::size_t(at)],
                     (SheetPupil{kClass[place].name, own, int(place)}));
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

// Each sheet's foot names the page of the class's key that works it: that page is headed with
// the sheet's pupil, number and series, and works the sheet's problems.
void tst_ClassSheets::footNamesTheKeyPage() {
    std::vector<Pupil> pupils;
    for (int i = 0; i < 25; ++i)
        pupils.push_back({"Alumno " + std::to_string(i + 1), i + 1});
    const Document sheets = SheetJob(SampleSettings::of("2-cifras", 2), pupils).generate(41518);
    QString error;
    const std::optional<Document> key = AnswerKey::of(sheets, DivisionStyle::ConResta, &error);
    QVERIFY2(key, qPrintable(error));
    QCOMPARE(key->pages.size(), 50);
    const QRegularExpression pattern(
        QStringLiteral("^Hoja (\\d) de 2 · Serie (\\d+) · solucionario, pág\\. (\\d+)$"));
    for (qsizetype k = 0; k < sheets.pages.size(); ++k) {
        const QRegularExpressionMatch match = pattern.match(foot(sheets.pages[k]));
        QVERIFY2(match.hasMatch(), qPrintable(foot(sheets.pages[k])));
        const int page = match.captured(3).toInt();
        QCOMPARE(page, k + 1);
        const SheetPupil &pupil = sheets.series->pupils[std::size_t(k)];
        QCOMPARE(match.captured(2), QString::number(pupil.semilla));
        const QString heading = key->pages[page - 1].items.first().text();
        QCOMPARE(heading, QStringLiteral("Solucionario · hoja %1 de 2 · %2")
                              .arg(match.captured(1), QString::fromStdString(pupil.name)));
        QCOMPARE(key->pages[page - 1].items[1].text(),
                 QStringLiteral("Serie ") + match.captured(2));
    }
    // A set of no class keeps its foot: its sheet numbers are its key's pages.
    QCOMPARE(foot(form("2-cifras", 2)->generate(7).pages[1]),
             QStringLiteral("Hoja 2 de 2 · Serie 7"));
}

// A class large enough to be made on several threads.
std::vector<Pupil> largeClass() {
    std::vector<Pupil> pupils;
    for (int i = 1; i <= 300; ++i)
        pupils.push_back({"Alumno " + std::to_string(i), i});
    return pupils;
}

void tst_ClassSheets::longWorkingsFootNamesTheFirstKeyPage_data() {
    QTest::addColumn<std::vector<Pupil>>("pupils");
    QTest::addColumn<bool>("byPupil");
    QTest::newRow("no class") << std::vector<Pupil>{} << false;
    QTest::newRow("a class") << kClass << false;
    QTest::newRow("a class made on threads") << largeClass() << false;
    QTest::newRow("a pupil's own") << kClass << true;
}

// Quotients to the thousandths are workings too long for one key page a sheet: each sheet's key
// takes two, and its foot names the first, for a class and for sheets of no class alike; that
// page is headed with the sheet, the next goes on with it, and between them they work every
// problem of the sheet.
void tst_ClassSheets::longWorkingsFootNamesTheFirstKeyPage() {
    QFETCH(std::vector<Pupil>, pupils);
    QFETCH(bool, byPupil);
    WorksheetRequest request{std::string(kDesignedKind),
                             {2},
                             41518u,
                             DivisionChoices{1, {}, {2, 2}, Restos::Mezcladas, false, 0, 0, 3}};
    Document sheets = SheetJob(request, pupils).generate(41518);
    if (byPupil)
        sheets = ClassSheets::byPupil(sheets).at(1);
    QString error;
    const std::optional<Document> key =
        byPupil ? AnswerKey::ofPupil(sheets, DivisionStyle::ConResta, &error)
                : AnswerKey::of(sheets, DivisionStyle::ConResta, &error);
    QVERIFY2(key, qPrintable(error));
    QCOMPARE(key->pages.size(), 2 * sheets.pages.size());
    const QRegularExpression pattern(
        QStringLiteral("^Hoja (\\d) de (\\d+) · Serie (\\d+) · solucionario, pág\\. (\\d+)$"));
    for (qsizetype k = 0; k < sheets.pages.size(); ++k) {
        const QRegularExpressionMatch match = pattern.match(foot(sheets.pages[k]));
        QVERIFY2(match.hasMatch(), qPrintable(foot(sheets.pages[k])));
        const int page = match.captured(4).toInt();
        QCOMPARE(page, 2 * k + 1);
        QString title = QStringLiteral("Solucionario · hoja %1 de %2")
                            .arg(match.captured(1), match.captured(2));
        QString name;
        if (sheets.series->pupils.size() == std::size_t(sheets.pages.size()))
            name = QStringLiteral(" · ") +
                   QString::fromStdString(sheets.series->pupils[std::size_t(k)].name);
        QCOMPARE(key->pages[page - 1].items.first().text(), title + name);
        QCOMPARE(key->pages[page].items.first().text(),
                 title + QStringLiteral(" (continuación)") + name);
        // Every problem of the sheet, its dividend as the sheet writes it, on one of the two.
        for (const std::vector<Problem> &row : sheets.series->sheets[std::size_t(k)].rows) {
            for (const Problem &problem : row) {
                const QString dividend = QString::fromStdString(problem.dividendNumber().text());
                qsizetype found = 0;
                for (int part = 0; part < 2; ++part) {
                    for (const PageItem &item : key->pages[page - 1 + part].items)
                        found += item.text() == dividend && item.font.bold == false &&
                                 item.alignment == HAlign::Right;
                }
                QVERIFY2(found >= 1, qPrintable(dividend));
            }
        }
    }
}

void tst_ClassSheets::newSeriesGoesOnFromTheStream_data() {
    QTest::addColumn<bool>("forClass");
    QTest::addColumn<std::vector<Pupil>>("pupils");
    QTest::newRow("one run") << false << std::vector<Pupil>{};
    QTest::newRow("a class") << true << kClass;
    QTest::newRow("a class made on threads") << true << largeClass();
}

// "Nuevas cuentas" takes its series from where the last run left the sheet's stream: after a
// class, where the last pupil's own sheets left it.
void tst_ClassSheets::newSeriesGoesOnFromTheStream() {
    QFETCH(bool, forClass);
    QFETCH(std::vector<Pupil>, pupils);
    SheetJob job(SampleSettings::of("1-cifra", 2), pupils);
    job.generate(48213);
    const auto plain = form("1-cifra", 2);
    plain->generate(forClass ? pupilSeries(48213, int(pupils.size()) - 1) : 48213u);
    const std::uint32_t next = plain->nueva_serie();
    QCOMPARE(job.nueva_serie(), next);
    // The same series gives the same new one, whatever ran in between.
    job.generate(5);
    job.generate(48213);
    QCOMPARE(job.nueva_serie(), next);
}

void tst_ClassSheets::classWithoutSeriesTakesANewOne() {
    SheetJob job(SampleSettings::of("1-cifra", 1));
    job.generate(48213);
    const auto plain = form("1-cifra", 1);
    plain->generate(48213);
    const std::uint32_t next = plain->nueva_serie();
    const Document whole = job.generateClass(kClass, std::nullopt);
    QCOMPARE(whole.series->request.semilla, std::optional<std::uint32_t>(next));
    QCOMPARE(job.pupils(), kClass);
    QCOMPARE(whole, SheetJob(SampleSettings::of("1-cifra", 1), kClass).generate(next));
}

// Two pupils of one name are two pupils: each has a series of his own.
void tst_ClassSheets::byPupilGivesEachPupilHisRun() {
    const std::vector<Pupil> twins{{"Ana", 1}, {"Ana", 2}, {"Luis", 3}};
    const Document whole = SheetJob(SampleSettings::of("2-cifras", 2), twins).generate(48213);
    const std::vector<Document> own = ClassSheets::byPupil(whole);
    QCOMPARE(own.size(), twins.size());
    for (std::size_t place = 0; place < own.size(); ++place) {
        const std::uint32_t semilla = pupilSeries(48213, int(place));
        QCOMPARE(own[place].pages.size(), whole.pages.size() / 3);
        QCOMPARE(own[place].series->request.semilla, std::optional<std::uint32_t>(48213));
        QCOMPARE(own[place].series->pupils,
                 std::vector<SheetPupil>(std::size_t(own[place].pages.size()),
                                         SheetPupil{twins[place].name, semilla, int(place)}));
        QCOMPARE(own[place].series->sheets, form("2-cifras", 2)->generate(semilla).series->sheets);
    }
    // Sheets of no class stay whole.
    const Document plain = form("2-cifras", 2)->generate(1);
    QCOMPARE(ClassSheets::byPupil(plain), std::vector<Document>{plain});
}

QTEST_MAIN(tst_ClassSheets)
#include "tst_classsheets.moc"

// Made on several threads, a large class is what one pupil after another gives: each pupil's
// named sheets of the pupil's series, naming the key pages of the pupil's place, in the list's
// order, with the level and date asked for.
void tst_ClassSheets::largeClassAsPupilByPupil() {
    const std::vector<Pupil> pupils = largeClass();
    SheetSettings settings = SampleSettings::of("2-cifras", 2);
    settings.request.page.nivel = "3.º B";
    settings.request.page.fecha = "hoy";
    SheetJob job(settings, pupils);
    SheetForm one(settings);
    SheetDraw draw(settings);
    const Document whole = job.generate(31);
    QList<Page> expected;
    for (std::size_t place = 0; place < pupils.size(); ++place) {
        const std::uint32_t semilla = pupilSeries(31, int(place));
        const SheetRun run{QString::fromStdString(pupils[place].name), int(expected.size()) + 1};
        expected.append(one.layOut(draw.draw(semilla), semilla, run).pages);
    }
    QCOMPARE(whole.pages.size(), expected.size());
    for (qsizetype k = 0; k < whole.pages.size(); ++k)
        QCOMPARE(whole.pages[k], expected[k]);
}
