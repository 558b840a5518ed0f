/*
 * Tests the solution key built from generated sheets, for a class of named pupils and for sheets
 * without pupils. Most tests generate pages from a fixed series, hand them to AnswerKey and
 * compare the headings, title and pages that come back; the long-name test builds a key straight
 * from settings and measures its heading instead. The last test sets the key made whole against
 * the one made page by page, down to the bytes written.
 */
#include "core/PupilSeries.h"
#include "core/WorksheetKinds.h"
#include "key/AnswerKey.h"
#include "key/KeyCells.h"
#include "key/TextMetrics.h"
#include "report/Fonts.h"
#include "report/Length.h"
#include "report/io/PageFile.h"
#include "report/io/RtfWriter.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/SampleSettings.h"

#include <QRegularExpression>
#include <QTest>

using namespace cuentas;

class tst_ClassKey : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, so the fonts are loaded before any heading is laid
    // out or measured.
    void initTestCase() { Fonts::load(); }
    void namesAndHeadingsInOrder();
    void longNamesFitTheHeading_data();
    void longNamesFitTheHeading();
    void noClassNoChange();
    void pagesMadeAsAskedFor_data();
    void pagesMadeAsAskedFor();
};

namespace {

std::unique_ptr<SheetForm> form(std::string_view kindId, int sheets) {
    return createSheetForm(SampleSettings::of(kindId, sheets));
}

// The texts of the page's heading, in the page header band.
QStringList heading(const Page &page, Sheet sheet) {
    // The band depends on the sheet layout, so callers must pass the one the key's pages use.
    // Texts come back in the order of the page's items, which makes the comparisons check that
    // order too.
    const QRectF header = KeyCells(sheet).header();
    QStringList texts;
    for (const PageItem &item : page.items) {
        if (item.kind == ItemKind::Text && header.contains(item.rect.center()))
            texts << item.text();
    }
    return texts;
}

// The pointer is into page.items: it lasts no longer than the page and is null when no text
// matches.
const PageItem *itemStarting(const Page &page, const QString &start) {
    for (const PageItem &item : page.items) {
        if (item.text().startsWith(start))
            return &item;
    }
    return nullptr;
}

} // namespace

// Page for page, the key is headed with the name on the sheet it works out, that pupil's sheet
// count and series; a saved class gives the same key.
void tst_ClassKey::namesAndHeadingsInOrder() {
    const std::vector<Pupil> pupils{{"María José Núñez", 1}, {"Íñigo O'Donnell", 2}, {"Ana", 3}};
    // Two sheets for each of three pupils give six pages, grouped by pupil in class order.
    const Document sheets =
        SheetJob(SampleSettings::of("2-cifras-dificil", 2), pupils).generate(48213);
    QString error;
    const auto key = AnswerKey::of(sheets, DivisionStyle::ConResta, &error);
    QVERIFY2(key, qPrintable(error));
    QCOMPARE(key->pages.size(), sheets.pages.size());
    QVERIFY(key->title.endsWith(QStringLiteral("Serie 48213 · clase")));

    // The lazy group stops at the first space followed by three dots, so a name with spaces of its
    // own is captured whole.
    const QRegularExpression named(QStringLiteral("^Nombre: (.+?) \\.\\.\\."));
    for (qsizetype k = 0; k < sheets.pages.size(); ++k) {
        const PageItem *line = itemStarting(sheets.pages[k], QStringLiteral("Nombre: "));
        QVERIFY(line);
        const QString name = named.match(line->text()).captured(1);
        // Pages 0 and 1 belong to pupil 0, 2 and 3 to pupil 1, 4 and 5 to pupil 2. Page 3 is thus
        // headed sheet 3 % 2 + 1 = 2 of 2.
        const std::size_t place = std::size_t(k / 2);
        QCOMPARE(name, QString::fromStdString(pupils[place].name));
        QCOMPARE(heading(key->pages[k], Sheet::Informe2),
                 (QStringList{
                     QStringLiteral("Solucionario · hoja %1 de 2 · %2").arg(k % 2 + 1).arg(name),
                     QStringLiteral("Serie %1").arg(pupilSeries(48213, int(place))),
                     QStringLiteral("Divisiones por 2 cifras, difícil · con resta · "
                                    "clase de la serie 48213")}));
    }

    const auto saved = PageFile::fromBytes(PageFile::toBytes(sheets), &error);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(*AnswerKey::of(*saved, DivisionStyle::ConResta, &error), *key);
}

void tst_ClassKey::longNamesFitTheHeading_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("fits at 12 pt") << QStringLiteral("Pérez Gómez, Lucía") << true;
    QTest::newRow("60 letters") << QStringLiteral(
                                       "María de los Ángeles Fernández-Villaverde y García-Olmedo")
                                << true;
    QTest::newRow("60 of the widest") << QString(60, QLatin1Char('W')) << false;
}

// The title keeps clear of the series on its right: smaller, and the name cut only when it must.
void tst_ClassKey::longNamesFitTheHeading() {
    QFETCH(QString, name);
    QFETCH(bool, whole);
    const WorksheetKind &kind = *findWorksheetKind("mas-3-cifras");
    // The largest unsigned 32-bit number has ten digits, so the series takes as much room as it
    // can beside the title.
    const KeySettings settings = KeySettings::of(kind, 4294967295u, DivisionStyle::SinResta);
    // Two sheets without problems, both for the same name, so that the second page is headed as
    // sheet 2 of 2.
    const Document key = AnswerKey::build(
        {{}, {}}, settings, {{name.toStdString(), 4294967295u}, {name.toStdString(), 4294967295u}});
    const Page &page = key.pages[1];
    const PageItem *title = itemStarting(page, QStringLiteral("Solucionario · hoja 2 de 2 · "));
    const PageItem *serie = itemStarting(page, QStringLiteral("Serie 4294967295"));
    QVERIFY(title && serie);
    // The advance is relative to the font size; multiplied by that size in tenths it gives a width
    // comparable with the item rectangles.
    const auto ink = [](const PageItem &item) {
        return TextMetrics::advance(item.font, item.text()) *
               Length::pt(item.font.pointSize).toTenths();
    };
    // The title runs rightwards from its left edge and the series ends at its right edge, so the
    // written widths are compared, not the boxes.
    QVERIFY(title->rect.left() + ink(*title) < serie->rect.right() - ink(*serie));
    QVERIFY(title->font.pointSize >= 8 && title->font.pointSize <= 12);
    QCOMPARE(title->text().endsWith(name), whole);
    if (!whole)
        QVERIFY(title->text().endsWith(QChar(0x2026)));
}

// Sheets of no class keep the heading they always had.
void tst_ClassKey::noClassNoChange() {
    const Document sheets = form("1-cifra", 2)->generate(5);
    QString error;
    const auto key = AnswerKey::of(sheets, DivisionStyle::ConResta, &error);
    QCOMPARE(heading(key->pages[1], Sheet::Informe1),
             (QStringList{QStringLiteral("Solucionario · hoja 2 de 2"), QStringLiteral("Serie 5"),
                          QStringLiteral("Divisiones por 1 cifra · con resta")}));
    // Without pupils the title ends at the series number, with no class mark after it.
    QCOMPARE(key->title, QStringLiteral("Solucionario · Divisiones por 1 cifra · Serie 5"));
}

// The moc output needs just the class declaration above, so test bodies can still follow it.
QTEST_MAIN(tst_ClassKey)
#include "tst_classkey.moc"

void tst_ClassKey::pagesMadeAsAskedFor_data() {
    QTest::addColumn<bool>("classOfThree");
    QTest::newRow("class") << true;
    QTest::newRow("no class") << false;
}

// A key made page by page, as the writers ask for it, is the whole key: the same pages in any
// order, the same title, the same files.
void tst_ClassKey::pagesMadeAsAskedFor() {
    QFETCH(bool, classOfThree);
    const std::vector<Pupil> pupils{{"Ana", 1}, {"Luis", 2}, {"María José", 3}};
    const auto sheets = classOfThree
                            ? SheetJob(SampleSettings::of("2-cifras", 2), pupils).generate(99)
                            : form("mas-3-cifras", 4)->generate(48213);
    QString error;
    const auto whole = AnswerKey::of(sheets, DivisionStyle::SinResta, &error);
    QVERIFY2(whole, qPrintable(error));
    const auto pages = AnswerKey::pagesOf(sheets, DivisionStyle::SinResta, &error);
    QVERIFY2(pages, qPrintable(error));
    QCOMPARE(pages->title(), whole->title);
    QCOMPARE(pages->paper(), whole->paper);
    QCOMPARE(pages->pageCount(), whole->pages.size());
    // Asking from the last page back shows that a page does not depend on earlier ones having been
    // made first.
    for (qsizetype k = pages->pageCount() - 1; k >= 0; --k)
        QCOMPARE(pages->page(k), whole->pages[k]);
    QCOMPARE(RtfWriter::toRtf(*pages), RtfWriter::toRtf(*whole));
    QCOMPARE(PageFile::toBytes(*pages), PageFile::toBytes(*whole));
}
