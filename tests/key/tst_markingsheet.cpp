#include "core/LongDivision.h"
#include "key/AnswerKey.h"
#include "key/MarkingSheet.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/SampleSettings.h"

#include <QTest>

using namespace cuentas;

namespace {

std::vector<Pupil> pupils(int count) {
    std::vector<Pupil> out;
    for (int i = 0; i < count; ++i)
        out.push_back({"Alumno " + std::to_string(i + 1), i + 1});
    out.front().name = "María José Núñez de Balboa y Fernández de Córdoba Sánchez-Arjona";
    return out;
}

struct Read {
    QStringList names;
    QStringList cocientes;
    QStringList restos;
};

// What the pages show, by where and how it is set: names at the left margin, quotients bold
// right of the labels, each remainder under its quotient.
Read read(const Document &marking) {
    Read out;
    for (const Page &page : marking.pages) {
        for (const PageItem &item : page.items) {
            if (item.kind != ItemKind::Text || item.rect.top() < 250)
                continue;
            if (item.rect.left() == 100)
                out.names << item.text();
            else if (item.rect.left() >= 550 && item.font.bold)
                out.cocientes << item.text();
            else if (item.rect.left() >= 550)
                out.restos << item.text();
        }
    }
    return out;
}

} // namespace

class tst_MarkingSheet : public QObject {
    Q_OBJECT

private slots:
    // For every pupil, in the list's order, every quotient and remainder of each sheet in the
    // sheet's order, the same the key works out, on one or two pages for 25 pupils.
    void answersAreTheKeys_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        QTest::newRow("1-cifra, 25") << QStringLiteral("1-cifra") << 25 << 2;
        QTest::newRow("2-cifras-dificil, 25") << QStringLiteral("2-cifras-dificil") << 25 << 2;
        QTest::newRow("mas-3-cifras, 25") << QStringLiteral("mas-3-cifras") << 25 << 2;
        QTest::newRow("inicio-1, 3") << QStringLiteral("inicio-1") << 3 << 1;
    }

    void answersAreTheKeys() {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(int, pages);
        const std::vector<Pupil> list = pupils(count);
        const Document sheets =
            SheetJob(SampleSettings::of(kind.toStdString(), 2), list).generate(41518);
        QString error;
        const std::optional<Document> marking = MarkingSheet::of(sheets, &error);
        QVERIFY2(marking, qPrintable(error));
        const std::optional<Document> key = AnswerKey::of(sheets, DivisionStyle::ConResta, &error);
        QVERIFY(key);
        QCOMPARE(marking->pages.size(), pages);
        QVERIFY(marking->title.startsWith(QStringLiteral("Hoja de corrección · ")));

        const Read shown = read(*marking);
        QCOMPARE(shown.names.size(), count);
        QVERIFY2(shown.names.front().endsWith(QChar(0x2026)) ||
                     shown.names.front() == QString::fromStdString(list.front().name),
                 qPrintable(shown.names.front()));
        for (int i = 1; i < count; ++i)
            QCOMPARE(shown.names[i], QString::fromStdString(list[std::size_t(i)].name));

        QStringList cocientes, restos;
        for (std::size_t k = 0; k < sheets.series->sheets.size(); ++k) {
            QStringList keyTexts;
            for (const PageItem &item : key->pages[qsizetype(k)].items)
                keyTexts << item.text();
            for (const auto &row : sheets.series->sheets[k].rows) {
                for (const Problem &p : row) {
                    const auto worked = LongDivision::work(p.dividendo, p.divisor);
                    const QString cociente = QString::fromStdString(worked->cocienteText());
                    QVERIFY2(keyTexts.contains(cociente), qPrintable(cociente));
                    cocientes << cociente;
                    restos << QStringLiteral("(%1)").arg(worked->resto());
                }
            }
        }
        QCOMPARE(shown.cocientes, cocientes);
        QCOMPARE(shown.restos, restos);

        // Everything within the paper's margins.
        for (const Page &page : marking->pages) {
            for (const PageItem &item : page.items)
                QVERIFY(QRectF(100, 100, 1900, 2770).contains(item.rect));
        }
    }

    void refusesWhatIsNoClass() {
        QString error;
        const Document set = createSheetForm(SampleSettings::of("1-cifra", 2))->generate(7);
        QVERIFY(!MarkingSheet::of(set, &error));
        QCOMPARE(error, QStringLiteral("La hoja de corrección es de una clase: haz las hojas con "
                                       "la lista de sus alumnos."));
        QVERIFY(!MarkingSheet::of(Document{}, &error));
        QVERIFY(error.startsWith(QStringLiteral("Estas páginas no guardan")));
    }
};

QTEST_MAIN(tst_MarkingSheet)
#include "tst_markingsheet.moc"
