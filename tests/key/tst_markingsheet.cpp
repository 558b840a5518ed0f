/*
 * Checks the marking sheet of a class: a table of pupils with the quotient and remainder of each
 * of their divisions. Each answer test generates a series, makes both the marking sheet and the
 * answer key from it, and works the divisions out again from the problems kept in the series.
 * read() recovers names, quotients and remainders from the page by position and type, and these
 * lists must equal the expected ones in content and order. The remaining tests cover the size at
 * which a name is set and the messages given for documents that cannot be used.
 */
#include "core/LongDivision.h"
#include "key/AnswerKey.h"
#include "key/MarkingSheet.h"
#include "key/TextMetrics.h"
#include "report/Length.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/SampleSettings.h"

#include <QTest>

using namespace cuentas;

Q_DECLARE_METATYPE(cuentas::DivisionChoices)

namespace {

std::vector<Pupil> pupils(int count) {
    std::vector<Pupil> out;
    for (int i = 0; i < count; ++i)
        out.push_back({"Alumno " + std::to_string(i + 1), i + 1});
    // The first pupil gets a name too long for its column, so count must be at least 1.
    out.front().name = "María José Núñez de Balboa y Fernández de Córdoba Sánchez-Arjona";
    return out;
}

// The lists follow the order of the page items, so a quotient and its remainder have the same
// index in their lists.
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
            // Texts that start less than 25 mm from the top are the heading and are left out.
            if (item.kind != ItemKind::Text || item.rect.top() < 250)
                continue;
            // The left edge is compared exactly: 100 is the margin where names are set. Answers
            // begin at 550 or further right, and there bold type marks a quotient and an opening
            // bracket a remainder.
            if (item.rect.left() == 100)
                out.names << item.text();
            else if (item.rect.left() >= 550 && item.font.bold)
                out.cocientes << item.text();
            else if (item.rect.left() >= 550 && item.text().startsWith(QLatin1Char('(')))
                out.restos << item.text();
        }
    }
    return out;
}

DivisionChoices decimals(std::vector<NumberRange> divisores, int cifrasDivisor, NumberRange figures,
                         Restos restos, int dividendo, int divisor, int cociente) {
    // The members not set here keep their defaults. Pass 0 as cifrasDivisor when the divisors are
    // given as ranges, as the rows below do.
    DivisionChoices c{cifrasDivisor, std::move(divisores), figures, restos};
    c.decimales_dividendo = dividendo;
    c.decimales_divisor = divisor;
    c.decimales_cociente = cociente;
    return c;
}

// A number of so many decimals written with the comma, from its whole scaled value.
QString withComma(std::int64_t scaled, int decimals) {
    // Padding to one figure more than the decimals ensures a figure before the comma: 4 with 2
    // decimals becomes 004 and then 0,04. With 0 decimals the text stays as it is.
    QString text = QString::number(scaled).rightJustified(decimals + 1, QLatin1Char('0'));
    if (decimals > 0)
        text.insert(text.size() - decimals, QLatin1Char(','));
    return text;
}

// The quotient and the remainder's true value, worked here in whole numbers: the dividend times
// 10^(quotient's + divisor's − dividend's decimals), divided by the divisor.
std::pair<QString, QString> answer(const Problem &p) {
    const int dq = p.decimales_cociente;
    // Scaling the dividend lets one whole division give all the quotient's figures. For 87 : 1,2
    // with no decimals in the quotient the shift is 1, and 870 : 12 gives 72 with 6 left over.
    const int shift = dq + p.decimales_divisor - p.decimales_dividendo;
    std::int64_t n = p.dividendo;
    for (int i = 0; i < shift; ++i)
        n *= 10;
    std::int64_t resto = n % p.divisor;
    // The whole remainder counts units of the scaled division, so it has the decimals of quotient
    // and divisor together: the 6 left from 87 : 1,2 is really 0,6, and 72 × 1,2 + 0,6 = 87.
    int restoDecimals = dq + p.decimales_divisor;
    // Zeros at the end of the decimals are dropped, so 20 with 2 decimals becomes 2 with 1,
    // written 0,2. A remainder of 0 skips the loop and is written as a plain 0 below.
    while (restoDecimals > 0 && resto % 10 == 0 && resto != 0) {
        resto /= 10;
        --restoDecimals;
    }
    return {withComma(n / p.divisor, dq), withComma(resto, resto == 0 ? 0 : restoDecimals)};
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
        // The long first name may be shown whole or cut, as long as a cut ends in "…"; the other
        // names have to be whole.
        QVERIFY2(shown.names.front().endsWith(QChar(0x2026)) ||
                     shown.names.front() == QString::fromStdString(list.front().name),
                 qPrintable(shown.names.front()));
        for (int i = 1; i < count; ++i)
            QCOMPARE(shown.names[i], QString::fromStdString(list[std::size_t(i)].name));

        QStringList cocientes, restos;
        // Sheet, row and problem are walked in the order in which the marking sheet has to list
        // them, since the lists are compared position by position.
        for (std::size_t k = 0; k < sheets.series->sheets.size(); ++k) {
            QStringList keyTexts;
            // Page k of the key is read for sheet k, which relies on the key of each of these
            // sheets taking one page.
            for (const PageItem &item : key->pages[qsizetype(k)].items)
                keyTexts << item.text();
            for (const auto &row : sheets.series->sheets[k].rows) {
                for (const Problem &p : row) {
                    // These kinds are worked as whole numbers, so the dividend and the divisor go
                    // in as they are, without their decimals.
                    const auto worked = LongDivision::work(p.dividendo, p.divisor);
                    const QString cociente = QString::fromStdString(worked->cocienteText());
                    QVERIFY2(keyTexts.contains(cociente), qPrintable(cociente));
                    cocientes << cociente;
                    restos << QStringLiteral("(%1)").arg(worked->resto());
                }
            }
        }
        // Comparing whole lists also catches a missing, repeated or misplaced answer, which the
        // search in the key's texts would let through.
        QCOMPARE(shown.cocientes, cocientes);
        QCOMPARE(shown.restos, restos);

        // Everything within the paper's margins.
        for (const Page &page : marking->pages) {
            // The rectangle is given by corner and size, so it runs from 100 to 2000 across and
            // from 100 to 2870 down. An item that touches its edge still counts as inside.
            for (const PageItem &item : page.items)
                QVERIFY(QRectF(100, 100, 1900, 2770).contains(item.rect));
        }
    }

    // With decimals too, each answer is the quotient and the remainder's true value, as the
    // sheets' foot and the key write them, and a long title is broken to stay on the page.
    void decimalAnswersAreTheFoots_data() {
        QTest::addColumn<DivisionChoices>("choices");
        // 48,34 : 9 read 537 (1).
        QTest::newRow("centésimas") << decimals({}, 1, {3, 3}, Restos::Mezcladas, 0, 0, 2);
        // 87 : 1,2 read 7 (3).
        QTest::newRow("divisor de 1 decimal")
            << decimals({}, 1, {2, 2}, Restos::Mezcladas, 0, 1, 0);
        QTest::newRow("los dos, exactas") << decimals({}, 1, {2, 2}, Restos::Exactas, 2, 1, 0);
        // The range holds the divisors without their comma: 5 to 25 with one decimal is 0,5 to
        // 2,5.
        QTest::newRow("0,5-2,5, milésimas, con resto")
            << decimals({{5, 25}}, 0, {2, 3}, Restos::ConResto, 1, 1, 3);
        QTest::newRow("sin decimales")
            << decimals({{7, 7}, {12, 14}}, 0, {3, 5}, Restos::Mezcladas, 0, 0, 0);
    }

    void decimalAnswersAreTheFoots() {
        QFETCH(DivisionChoices, choices);
        WorksheetRequest request{std::string(kDesignedKind), {}, 99u, choices};
        request.page.n_paginas = 2;
        const std::vector<Pupil> list = pupils(4);
        const Document sheets = SheetJob(request, list).generate(99);
        QString error;
        const std::optional<Document> marking = MarkingSheet::of(sheets, &error);
        QVERIFY2(marking, qPrintable(error));
        const std::optional<Document> key = AnswerKey::of(sheets, DivisionStyle::ConResta, &error);
        QVERIFY2(key, qPrintable(error));

        // A sheet's key may take more than one page.
        QString keyText;
        // The pages are joined into one text because a working may be on any page of its sheet's
        // key. The space after each item lets a prueba broken before its "=" still be found when
        // its pieces follow each other.
        for (const Page &page : key->pages) {
            for (const PageItem &item : page.items)
                keyText += item.text() + QLatin1Char(' ');
        }
        QStringList cocientes, restos;
        for (std::size_t k = 0; k < sheets.series->sheets.size(); ++k) {
            // Holds all the text of the sheet's page, not just its foot; the form searched for,
            // such as 72(0,6), is what picks out the answers.
            QString foot;
            for (const PageItem &item : sheets.pages[qsizetype(k)].items)
                foot += item.text() + QLatin1Char(' ');
            for (const auto &row : sheets.series->sheets[k].rows) {
                for (const Problem &p : row) {
                    const auto [cociente, resto] = answer(p);
                    const QString item = cociente + QLatin1Char('(') + resto + QLatin1Char(')');
                    QVERIFY2(foot.contains(item), qPrintable(item));
                    // The space in front keeps the quotient from matching the end of a longer
                    // number: 72 is not found in 172.
                    QVERIFY2(keyText.contains(QStringLiteral(" %1 + %2 = ").arg(cociente, resto)),
                             qPrintable(item));
                    cocientes << cociente;
                    restos << QLatin1Char('(') + resto + QLatin1Char(')');
                }
            }
        }
        const Read shown = read(*marking);
        QCOMPARE(shown.cocientes, cocientes);
        QCOMPARE(shown.restos, restos);
        for (const Page &page : marking->pages) {
            for (const PageItem &item : page.items) {
                QVERIFY(QRectF(100, 100, 1900, 2770).contains(item.rect));
                // A text can run past its own box while the box stays within the margins, so the
                // width is measured too. The advance is in ems and is turned into tenths of a
                // millimetre, with 0.05 mm allowed for rounding.
                if (item.kind == ItemKind::Text)
                    QVERIFY2(TextMetrics::advance(item.font, item.text()) *
                                     Length::pt(item.font.pointSize).toTenths() <=
                                 item.rect.width() + 0.5,
                             qPrintable(item.text()));
            }
        }
    }

    // A name is set at 9 pt where it fits the column, half a point smaller at a time where it
    // does not, down to 6 pt; only a name too long even at 6 pt is cut, with "…".
    void nameFitsItsColumn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<QString>("shown");
        // Passing nullptr as shown means that the name is expected whole.
        auto row = [](const char *label, const char *name, double size, const char *shown) {
            QTest::newRow(label) << QString::fromUtf8(name) << size
                                 << QString::fromUtf8(shown ? shown : name);
        };
        row("short", "Ana Gil", 9, nullptr);
        row("9 pt", "María Pérez Ruiz", 9, nullptr);
        row("8.5 pt", "María José Gil Castaño", 8.5, nullptr);
        row("8 pt", "Guillermo Gómez Muñoz", 8, nullptr);
        row("7.5 pt", "María José Pérez Martínez", 7.5, nullptr);
        row("7 pt", "María José Pérez Rodríguez", 7, nullptr);
        row("6.5 pt", "Francisco Javier Pérez Muñoz", 6.5, nullptr);
        row("6 pt", "Francisco Javier Sánchez López", 6, nullptr);
        row("cut at 6 pt", "María José Núñez de Balboa y Fernández de Córdoba Sánchez-Arjona", 6,
            "María José Núñez de Balboa y …");
    }

    void nameFitsItsColumn() {
        QFETCH(QString, name);
        QFETCH(double, pointSize);
        QFETCH(QString, shown);
        const Document sheets =
            SheetJob(SampleSettings::of("1-cifra", 1), std::vector<Pupil>{{name.toStdString(), 1}})
                .generate(41518);
        QString error;
        const std::optional<Document> marking = MarkingSheet::of(sheets, &error);
        QVERIFY2(marking, qPrintable(error));
        const PageItem *set = nullptr;
        // The name is picked out as in read(), but the item itself is kept, since its type size is
        // checked as well. With one pupil in the list, one name is expected.
        for (const PageItem &item : marking->pages.front().items)
            if (item.kind == ItemKind::Text && item.rect.left() == 100 && item.rect.top() >= 250)
                set = &item;
        QVERIFY(set);
        QCOMPARE(set->text(), shown);
        QCOMPARE(set->font.pointSize, pointSize);
        QVERIFY(set->font.bold);
    }

    void refusesWhatIsNoClass() {
        QString error;
        // This set is made without a list of pupils, so it holds sheets but no class. The empty
        // document below holds no series at all and gets a different message.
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
