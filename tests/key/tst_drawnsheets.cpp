#include "core/SheetDraw.h"
#include "key/AnswerKey.h"
#include "report/io/DocumentFiles.h"
#include "report/io/PageFile.h"
#include "sheets/ClassSheets.h"
#include "sheets/RedrawnSheets.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/SampleSettings.h"
#include "tests/support/TamperedSheets.h"

#include <QTest>

#include <functional>

using namespace cuentas;

namespace {

using Tamper = std::function<Document()>;

Document sheets(const char *kind) {
    return TamperedSheets::sheets(kind, 3);
}

Document pupils(const std::vector<Pupil> &names) {
    return SheetJob(SampleSettings::of("2-cifras", 1), names).generate(48213);
}

Document anaAndLuis() {
    return pupils({{"Ana", 1}, {"Luis", 2}});
}

// The first problem's dividend on the first sheet, made invisible, and another number shown
// beside its box, where the pupil reads it instead.
Document overlaid(bool cover) {
    Document d = sheets("1-cifra");
    const QString shown = QString::number(d.series->sheets[0].rows[0][0].dividendo);
    QList<PageItem> &items = d.pages[0].items;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].text() != shown)
            continue;
        PageItem other = items[i];
        other.lines = QStringList{QStringLiteral("93")};
        other.rect.translate(-other.rect.width(), 0);
        if (cover) {
            PageItem white;
            white.kind = ItemKind::Rect;
            white.rect = items[i].rect;
            white.pen = white.brush = Qt::white;
            items.append(white);
        } else {
            items[i].textColour = Qt::transparent;
        }
        items.append(other);
        break;
    }
    return d;
}

} // namespace

Q_DECLARE_METATYPE(Tamper)

// A key is made only of pages exactly as the program draws them from what they keep of their
// draw: the pupil reads the pages, the key the store beside them.
class tst_DrawnSheets : public QObject {
    Q_OBJECT

private slots:
    void refused_data() {
        QTest::addColumn<Tamper>("tamper");
        QTest::addColumn<QString>("message"); // empty: the key is made
        const QString no = QStringLiteral("No se hace el solucionario: ");
        const QString sheet1 = no + QStringLiteral("la hoja 1 no es la que dibuja cuentas para su "
                                                   "serie.");
        const QString sheet2 = no + QStringLiteral("la hoja 2 no es la que dibuja cuentas para su "
                                                   "serie.");

        QTest::newRow("a class as made") << Tamper(anaAndLuis) << QString();
        QTest::newRow("a draw that went on")
            << Tamper([] { return createSheetForm(SampleSettings::of("3-cifras", 2))->generate(); })
            << QString();
        QTest::newRow("a shorter print zone") << Tamper([] {
            SheetSettings settings = SampleSettings::of("mas-3-cifras", 2);
            settings.request.page.largo_zona = 2000;
            return createSheetForm(settings)->generate(7);
        }) << QString();
        QTest::newRow("solutions off") << Tamper([] {
            SheetSettings settings = SampleSettings::of("inicio-2", 2);
            settings.request.page.soluciones = false;
            return createSheetForm(settings)->generate(7);
        }) << QString();

        QTest::newRow("a transparent number, another beside it")
            << Tamper([] { return overlaid(false); }) << sheet1;
        QTest::newRow("a number covered, another beside it")
            << Tamper([] { return overlaid(true); }) << sheet1;
        QTest::newRow("two pupils swapped") << Tamper([] {
            Document d = anaAndLuis();
            std::swap(d.series->pupils[0], d.series->pupils[1]);
            return d;
        }) << sheet1;
        QTest::newRow("one name kept for two pupils") << Tamper([] {
            Document d = anaAndLuis();
            d.series->pupils[1].name = "Ana";
            return d;
        }) << sheet2;
        QTest::newRow("a class's order changed, its pages with it") << Tamper([] {
            Document d = anaAndLuis();
            std::swap(d.series->pupils[0], d.series->pupils[1]);
            std::swap(d.pages[0], d.pages[1]);
            std::swap(d.series->sheets[0], d.series->sheets[1]);
            return d;
        }) << sheet1;
        QTest::newRow("an anonymous sheet kept with a pupil") << Tamper([] {
            Document d = sheets("2-cifras");
            for (std::size_t k = 0; k < d.series->sheets.size(); ++k)
                d.series->pupils.push_back({"Ana", 1});
            return d;
        }) << sheet1;
        QTest::newRow("an exact kind kept as another")
            << Tamper([] {
                   Document d = sheets("inicio-2");
                   d.series->request.kind = "2-cifras";
                   return d;
               })
            << no + QStringLiteral("la cuenta 90 : 18 de la hoja 1, fila 1, columna 1 se sale de "
                                   "los límites de «Divisiones por 2 cifras».");
        QTest::newRow("another series") << Tamper([] {
            Document d = sheets("2-cifras");
            d.series->request.semilla = 48214;
            return d;
        }) << sheet1;
        QTest::newRow("no series") << Tamper([] {
            Document d = sheets("2-cifras");
            d.series->request.semilla.reset();
            return d;
        }) << sheet1;
        QTest::newRow("an extra item on the last sheet") << Tamper([] {
            Document d = sheets("3-cifras");
            d.pages.last().items.append(d.pages.last().items.first());
            return d;
        }) << no + QStringLiteral("la hoja 3 no es la que dibuja cuentas para su serie.");
    }

    // Refused with its message, while the pages still load as they are, to be seen and printed.
    void refused() {
        QFETCH(Tamper, tamper);
        QFETCH(QString, message);
        const Document tampered = tamper();
        QString error;
        const std::optional<Document> key =
            AnswerKey::of(tampered, DivisionStyle::ConResta, &error);
        QCOMPARE(error, message);
        QCOMPARE(key.has_value(), message.isEmpty());
        const std::optional<Document> loaded =
            PageFile::fromBytes(PageFile::toBytes(tampered), &error);
        QVERIFY2(loaded, qPrintable(error));
        QCOMPARE(loaded->pages, tampered.pages);
    }

    // One pupil's own sheets, saved apart from the class, are keyed wherever the pupil stands in
    // it; a pupil's series that no place of the class gives is not.
    void pupilSavedApart() {
        const Document whole = pupils({{"Ana", 1}, {"Luis", 2}, {"Eva", 3}});
        const std::vector<Document> own = ClassSheets::byPupil(whole);
        QCOMPARE(own.size(), std::size_t(3));
        for (const Document &pupil : own) {
            QString error;
            const std::optional<Document> back =
                PageFile::fromBytes(PageFile::toBytes(pupil), &error);
            QVERIFY2(back, qPrintable(error));
            QVERIFY2(AnswerKey::of(*back, DivisionStyle::ConResta, &error), qPrintable(error));
        }
        Document stranger = own.back();
        for (SheetPupil &pupil : stranger.series->pupils)
            pupil.semilla += 1;
        QVERIFY(!AnswerKey::of(stranger, DivisionStyle::ConResta, nullptr));
    }

    // A file of an earlier version keeps its pages as they are, though today's draw makes
    // others from its series: where its stored problems, laid out again as today, are its
    // pages, its key is of the problems it shows; where they are not (version 2 laid sheets out
    // otherwise, or a sheet's items moved), its key is refused in one line.
    void earlierFileKeyedAsItShows_data() {
        QTest::addColumn<QString>("file");
        // "", "drawn otherwise" (its stored problems not today's draw) or "moved", in version 3
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("keyed");
        const QString three = QStringLiteral("version3.cuentas");
        QTest::newRow("version 3, designed") << three << QString() << true;
        QTest::newRow("version 3, its series drawn otherwise today")
            << three << QStringLiteral("drawn otherwise") << true;
        QTest::newRow("version 3, moved") << three << QStringLiteral("moved") << false;
        QTest::newRow("version 2, laid out otherwise")
            << QStringLiteral("version2.cuentas") << QString() << false;
    }

    void earlierFileKeyedAsItShows() {
        QFETCH(QString, file);
        QFETCH(QString, change);
        QFETCH(bool, keyed);
        QString error;
        const QString path = QFINDTESTDATA(QStringLiteral("../report/data/") + file);
        std::optional<Document> old = DocumentFiles::read(path, &error);
        QVERIFY2(old, qPrintable(error));
        if (!change.isEmpty()) {
            Document changed = *old;
            if (change == QStringLiteral("moved")) {
                for (PageItem &item : changed.pages.first().items)
                    item.rect.translate(0, 1);
            } else {
                // The first problems of its first two rows the other way round, laid out as then.
                auto &rows = changed.series->sheets[0].rows;
                std::swap(rows[0][0], rows[1][0]);
                changed.pages = RedrawnSheets::of(changed)->pages;
            }
            // Version 3's payload is version 4's without the count of pupils at its end.
            QCOMPARE(PageFile::versionFor(changed), PageFile::kPlainVersion);
            const QByteArray four = PageFile::toBytes(changed);
            old = PageFile::fromBytes(
                PageFile::frame(four.sliced(PageFile::kHeaderSize).chopped(4), 3), &error);
            QVERIFY2(old && old->earlierLayout, qPrintable(error));
            QCOMPARE(old->pages, changed.pages);
        }
        const Document asRead = *old;
        const std::optional<KeyPages> key =
            AnswerKey::pagesOf(*old, DivisionStyle::ConResta, &error, KeyLayouts::Kept);
        QCOMPARE(*old, asRead);
        QVERIFY2(key.has_value() == keyed, qPrintable(error));
        if (!keyed)
            QCOMPARE(error, QStringLiteral("No se hace el solucionario: la hoja 1, de una versión "
                                           "anterior de cuentas, no está dispuesta como la "
                                           "dispone hoy."));
        // Today's draw of its series is another: the key is of the file's own problems.
        if (change == QStringLiteral("drawn otherwise")) {
            WorksheetRequest request = old->series->request;
            request.page.n_paginas = int(old->series->sheets.size());
            QVERIFY(!(drawSheets(request).sheets == old->series->sheets));
        }
    }
};

QTEST_MAIN(tst_DrawnSheets)
#include "tst_drawnsheets.moc"
