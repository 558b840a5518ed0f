/*
 * Checks how typed text for division exercises becomes choices, and how choices become text again.
 * Each table-driven test pairs typed input with either the canonical text or the exact Spanish
 * error message. Accepted input is parsed, written back and, for lists and figures, parsed once
 * more, so parser and writer must agree with each other. A smaller test does the same round trip
 * through ids and through the whole set of typed fields. The title tests skip parsing and build
 * DivisionChoices directly. The tests share no state, so their order does not matter.
 */
#include "core/ChoiceParsing.h"
#include "core/DivisionChoices.h"

#include <QTest>

using namespace cuentas;

// Lets QTest::addColumn and QFETCH carry DivisionChoices, since both need a type known to Qt's
// metatype system. The macro specialises a template, so it stands at global scope, outside the
// test's namespaces, with the qualified name.
Q_DECLARE_METATYPE(cuentas::DivisionChoices)

class tst_DivisionChoices : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests and pairs them by name: a slot with the _data suffix
    // fills the table, then its partner runs once per row. Renaming one without the other leaves
    // the test with no rows to fetch.
    void divisorLists_data();
    void divisorLists();
    void badDivisorLists_data();
    void badDivisorLists();
    void decimalDivisorLists_data();
    void decimalDivisorLists();
    void dividendFigures_data();
    void dividendFigures();
    void divisorFiguresAndRestos();
    void titles_data();
    void titles();
};

// The second column is the normal form, not an echo: items come back in ascending order, separated
// by a comma and a blank, without leading zeros.
void tst_DivisionChoices::divisorLists_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("list"); // as divisorListText writes it back

    QTest::newRow("one") << QStringLiteral("7") << QStringLiteral("7");
    QTest::newRow("range") << QStringLiteral("2-9") << QStringLiteral("2-9");
    QTest::newRow("three") << QStringLiteral("3, 6, 9") << QStringLiteral("3, 6, 9");
    QTest::newRow("range and one") << QStringLiteral("10-19, 25") << QStringLiteral("10-19, 25");
    // Without decimals a semicolon separates just as a comma does, and blanks around items or the
    // dash are ignored. Note that "19,3" here is two items, 19 and 3, even with no blank after the
    // comma.
    QTest::newRow("blanks and semicolons")
        << QStringLiteral("  25 ;10 - 19,3 ") << QStringLiteral("3, 10-19, 25");
    // The en dash reaches the parser as three UTF-8 bytes, so it has to be recognised as a
    // sequence, not as a single char.
    QTest::newRow("en dash") << QStringLiteral("2\u20139") << QStringLiteral("2-9");
    // 2-6 and 5-9 share 5 and 6, so they join into 2-9, and 7 already lies inside. Items merge
    // when they share a number.
    QTest::newRow("overlaps merged") << QStringLiteral("5-9, 2-6, 7") << QStringLiteral("2-9");
    // 3, 4 and 5 are consecutive but share no number, so they must not collapse into 3-5; the list
    // stays as the user wrote it.
    QTest::newRow("touching kept apart") << QStringLiteral("3, 4, 5") << QStringLiteral("3, 4, 5");
    QTest::newRow("same twice") << QStringLiteral("7, 7") << QStringLiteral("7");
    QTest::newRow("leading zero") << QStringLiteral("07") << QStringLiteral("7");
    QTest::newRow("limits") << QStringLiteral("1, 99999") << QStringLiteral("1, 99999");
}

void tst_DivisionChoices::divisorLists() {
    QFETCH(QString, typed);
    QFETCH(QString, list);
    const auto parsed = parseDivisorList(typed.toStdString());
    // A failed QVERIFY2 returns from the slot, so the dereference below is reached only when ok()
    // holds. The parser's own message is shown as the reason for the failure.
    QVERIFY2(parsed.ok(), parsed.error.c_str());
    QCOMPARE(QString::fromStdString(divisorListText(*parsed.value)), list);
    // What is written back reads back the same.
    QCOMPARE(parseDivisorList(list.toStdString()).value, parsed.value);
}

// Messages are compared word for word, so changing a text in the parser means changing it here
// too. Most quote the offending item or suggest a corrected form.
void tst_DivisionChoices::badDivisorLists_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");

    QTest::newRow("open range") << QStringLiteral("7-")
                                << QStringLiteral(
                                       "«7-» no es un divisor ni un intervalo como 2-9.");
    QTest::newRow("zero") << QStringLiteral("0")
                          << QStringLiteral(
                                 "0 no puede ser divisor: los divisores van de 1 a 99999.");
    QTest::newRow("zero in a range")
        << QStringLiteral("0-5")
        << QStringLiteral("0 no puede ser divisor: los divisores van de 1 a 99999.");
    // Without the divisor's decimals the comma parts items: 0,5 is no list of 0 and 5.
    QTest::newRow("a divisor with decimals")
        << QStringLiteral("2, 0,75")
        << QStringLiteral("«0,75» es un divisor con decimales: para él hacen falta los decimales "
                          "del divisor.");
    // The counterpart of the row above: with a blank after the comma, "0, 5" is a real list, so
    // the complaint is about the zero and not about decimals.
    QTest::newRow("zero, then a divisor")
        << QStringLiteral("0, 5")
        << QStringLiteral("0 no puede ser divisor: los divisores van de 1 a 99999.");
    QTest::newRow("backwards") << QStringLiteral("9-2")
                               << QStringLiteral("El intervalo 9-2 va hacia atrás: escríbelo 2-9.");
    QTest::newRow("letters") << QStringLiteral("abc")
                             << QStringLiteral("«abc» no es un divisor ni un intervalo como 2-9.");
    QTest::newRow("too big") << QStringLiteral("3, 100000")
                             << QStringLiteral(
                                    "100000 es demasiado grande: los divisores van de 1 a 99999.");
    // Twenty nines do not fit in 64 bits. The number must still be refused as too big, with its
    // digits quoted intact, rather than wrap around to some accepted value.
    QTest::newRow("far too big")
        << QStringLiteral("2-99999999999999999999")
        << QStringLiteral("99999999999999999999 es demasiado grande: los divisores van de 1 a "
                          "99999.");
    QTest::newRow("empty") << QStringLiteral("  ")
                           << QStringLiteral("Escribe al menos un divisor, como 7, 2-9 o 3, 6, 9.");
    QTest::newRow("double comma") << QStringLiteral("3,,6")
                                  << QStringLiteral("Sobra una coma en la lista de divisores.");
    QTest::newRow("trailing comma")
        << QStringLiteral("3, 6,") << QStringLiteral("Sobra una coma en la lista de divisores.");
    QTest::newRow("blank between")
        << QStringLiteral("3 6") << QStringLiteral("Separa los divisores con comas: 3, 6.");
    QTest::newRow("y between") << QStringLiteral("7 y 8")
                               << QStringLiteral("Separa los divisores con comas: 7, 8.");
    // The suggestion names only the two numbers around the "y", here 3 and 5, not the whole list;
    // the extra blank before it makes no difference.
    QTest::newRow("y at the end of a list")
        << QStringLiteral("2, 3  y 5") << QStringLiteral("Separa los divisores con comas: 3, 5.");
    // The hint about commas needs a number on both sides of the "y". With a word on one side the
    // item is simply malformed.
    QTest::newRow("y and a word") << QStringLiteral("7 y ocho")
                                  << QStringLiteral(
                                         "«7 y ocho» no es un divisor ni un intervalo como 2-9.");
    QTest::newRow("negative") << QStringLiteral("-3")
                              << QStringLiteral("«-3» no es un divisor ni un intervalo como 2-9.");
    QTest::newRow("two dashes") << QStringLiteral("2-5-9")
                                << QStringLiteral(
                                       "«2-5-9» no es un divisor ni un intervalo como 2-9.");
    // Builds 2, 4, 6 up to 102: 51 different numbers, one more than the limit of 50, with no
    // overlaps that merging could use to bring the count down.
    QString many;
    for (int i = 1; i <= 51; ++i)
        many += QString::number(i * 2) + QStringLiteral(",");
    // Drops the last comma; otherwise the input would also have a stray trailing comma, which has
    // an error of its own.
    many.chop(1);
    QTest::newRow("51 items") << many
                              << QStringLiteral("La lista tiene más de 50 divisores o intervalos.");
}

void tst_DivisionChoices::badDivisorLists() {
    QFETCH(QString, typed);
    QFETCH(QString, error);
    const auto parsed = parseDivisorList(typed.toStdString());
    QVERIFY(!parsed.ok());
    QCOMPARE(QString::fromStdString(parsed.error), error);
}

// With decimals allowed the comma belongs to the number, so only the semicolon separates items.
// The limits move as well: from 0,1 to 999,9 with one decimal, from 0,01 to 99,99 with two.
void tst_DivisionChoices::decimalDivisorLists_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("list");  // written back; empty when refused
    QTest::addColumn<QString>("error"); // when refused

    QTest::newRow("three") << QStringLiteral("0,5; 1,5; 2,5") << 1
                           << QStringLiteral("0,5; 1,5; 2,5") << QString();
    QTest::newRow("one, no semicolon")
        << QStringLiteral("1,5") << 1 << QStringLiteral("1,5") << QString();
    QTest::newRow("whole and hundredths")
        << QStringLiteral("3 ; 0,25;1,5") << 2 << QStringLiteral("0,25; 1,5; 3") << QString();
    QTest::newRow("range") << QStringLiteral("0,5-2,5; 4") << 1 << QStringLiteral("0,5-2,5; 4")
                           << QString();
    // Two decimals are allowed but not forced on the output: 0,50 and 0,5 are the same value, and
    // the written form drops the trailing zero.
    QTest::newRow("trailing zero written")
        << QStringLiteral("0,50") << 2 << QStringLiteral("0,5") << QString();
    QTest::newRow("limits") << QStringLiteral("0,01; 99,99") << 2 << QStringLiteral("0,01; 99,99")
                            << QString();
    QTest::newRow("too many decimals") << QStringLiteral("0,125") << 2 << QString()
                                       << QStringLiteral("«0,125» tiene más de 2 decimales.");
    // Since the comma cannot separate here, the whole text is taken as one item and quoted as
    // such, and the message points to the semicolon.
    QTest::newRow("comma as separator")
        << QStringLiteral("0,5, 1,5") << 1 << QString()
        << QStringLiteral(
               "«0,5, 1,5» no es un divisor ni un intervalo como 0,5-2,5; los divisores se "
               "separan con ;.");
    QTest::newRow("zero") << QStringLiteral("0,0") << 1 << QString()
                          << QStringLiteral("0 no puede ser divisor: los divisores van de 0,1 a "
                                            "999,9.");
    QTest::newRow("too big") << QStringLiteral("1000") << 2 << QString()
                             << QStringLiteral("1000 es demasiado grande: los divisores van de "
                                               "0,01 a 99,99.");
    QTest::newRow("backwards") << QStringLiteral("2,5-0,5") << 1 << QString()
                               << QStringLiteral("El intervalo 2,5-0,5 va hacia atrás: escríbelo "
                                                 "0,5-2,5.");
    QTest::newRow("double semicolon")
        << QStringLiteral("0,5;;1") << 1 << QString()
        << QStringLiteral("Sobra un punto y coma en la lista de divisores.");
}

void tst_DivisionChoices::decimalDivisorLists() {
    QFETCH(QString, typed);
    QFETCH(int, decimals);
    QFETCH(QString, list);
    QFETCH(QString, error);
    const auto parsed = parseDivisorList(typed.toStdString(), decimals);
    // An empty list cell marks a row that must be refused. The early return keeps the code below
    // from dereferencing a value that such a row does not have.
    if (list.isEmpty()) {
        QVERIFY(!parsed.ok());
        QCOMPARE(QString::fromStdString(parsed.error), error);
        return;
    }
    QVERIFY2(parsed.ok(), parsed.error.c_str());
    // The parsed ranges do not carry their number of decimals, so writer and parser must be given
    // the same count for the round trip to hold.
    QCOMPARE(QString::fromStdString(divisorListText(*parsed.value, decimals)), list);
    QCOMPARE(parseDivisorList(list.toStdString(), decimals).value, parsed.value);
}

void tst_DivisionChoices::dividendFigures_data() {
    QTest::addColumn<QString>("typed");
    // Zero can serve as the mark for refusal because accepted figures start at 1, so it never
    // clashes with a real lower end.
    QTest::addColumn<int>("from"); // 0: refused with the error
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("error");

    QTest::newRow("one") << QStringLiteral("4") << 4 << 4 << QString();
    QTest::newRow("range") << QStringLiteral(" 3 - 5 ") << 3 << 5 << QString();
    QTest::newRow("all") << QStringLiteral("1-9") << 1 << 9 << QString();
    const QString outside = QStringLiteral("El dividendo tiene de 1 a 9 cifras.");
    QTest::newRow("zero") << QStringLiteral("0") << 0 << 0 << outside;
    QTest::newRow("ten") << QStringLiteral("10") << 0 << 0 << outside;
    QTest::newRow("to ten") << QStringLiteral("3-10") << 0 << 0 << outside;
    QTest::newRow("backwards") << QStringLiteral("5-3") << 0 << 0
                               << QStringLiteral("El intervalo 5-3 va hacia atrás: escríbelo 3-5.");
    const QString malformed =
        QStringLiteral("Las cifras del dividendo son un número como 4 o un intervalo como 3-5.");
    QTest::newRow("open") << QStringLiteral("3-") << 0 << 0 << malformed;
    QTest::newRow("list") << QStringLiteral("3, 5") << 0 << 0 << malformed;
    QTest::newRow("empty") << QString() << 0 << 0 << malformed;
}

void tst_DivisionChoices::dividendFigures() {
    QFETCH(QString, typed);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, error);
    const auto parsed = parseDividendFigures(typed.toStdString());
    // Compared before the branch, so accepted rows also prove that the error stays empty.
    QCOMPARE(QString::fromStdString(parsed.error), error);
    if (from == 0) {
        QVERIFY(!parsed.ok());
        return;
    }
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma in {from, to} would otherwise split the macro's arguments.
    QCOMPARE(*parsed.value, (NumberRange{from, to}));
    QCOMPARE(parseDividendFigures(figuresText(*parsed.value)).value, parsed.value);
}

void tst_DivisionChoices::divisorFiguresAndRestos() {
    QCOMPARE(parseDivisorFigures("3").value, std::optional<int>(3));
    QCOMPARE(parseDivisorFigures("6").error, std::string("El divisor tiene de 1 a 5 cifras."));
    QCOMPARE(parseDivisorFigures("0").error, std::string("El divisor tiene de 1 a 5 cifras."));
    QCOMPARE(parseDivisorFigures("dos").error,
             std::string("Las cifras del divisor son un número de 1 a 5."));
    // Each id must read back as the value it came from. Only the values listed here are tried, so
    // a new enumerator has to be added by hand.
    for (Restos restos : {Restos::Exactas, Restos::ConResto, Restos::Mezcladas})
        QCOMPARE(parseRestos(restosId(restos)), std::optional<Restos>(restos));
    QCOMPARE(parseRestos("con resto"), std::nullopt);
    for (LugarCero lugar : {LugarCero::Cualquiera, LugarCero::EnMedio, LugarCero::AlFinal})
        QCOMPARE(parseLugarCero(lugarCeroId(lugar)), std::optional<LugarCero>(lugar));
    QCOMPARE(parseLugarCero("en medio"), std::nullopt);
    // The place is kept in the fields while zeros are off, and asked only with them.
    TypedChoices typed;
    typed.lugarCero = LugarCero::EnMedio;
    // The zeros flag is still off, so the chosen place is ignored and parsing yields Cualquiera.
    QCOMPARE(parseChoices(typed).value->lugar_cero, LugarCero::Cualquiera);
    typed.cerosEnCociente = true;
    QCOMPARE(parseChoices(typed).value->lugar_cero, LugarCero::EnMedio);
    // This full round trip works only with the flag on. With it off, EnMedio would be lost in
    // parsing and the fields would come back different.
    QCOMPARE(typedChoices(*parseChoices(typed).value), typed);
}

namespace {

// Sets the place by name on its own copy, so a row need not spell out the decimal members that
// come before it in the positional initialiser.
DivisionChoices placed(DivisionChoices choices, LugarCero lugar) {
    choices.lugar_cero = lugar;
    return choices;
}

} // namespace

// Rows fill the struct by position: divisor figures, divisor ranges, dividend figures, kind of
// remainder, zeros flag, then decimals of the dividend, of the divisor and of the quotient. Rows
// with explicit ranges give 0 divisor figures, and rows with figures leave the ranges empty.
// Reordering the members would silently change what these rows mean.
void tst_DivisionChoices::titles_data() {
    QTest::addColumn<DivisionChoices>("choices");
    QTest::addColumn<QString>("title");

    QTest::newRow("entre 7") << DivisionChoices{0, {{7, 7}}, {4, 4}, Restos::Exactas, false}
                             << QStringLiteral(
                                    "Divisiones entre 7 · dividendo de 4 cifras · exactas");
    QTest::newRow("three divisors")
        << DivisionChoices{0, {{3, 3}, {6, 6}, {9, 9}}, {3, 5}, Restos::ConResto, false}
        << QStringLiteral("Divisiones entre 3, 6 o 9 · dividendo de 3 a 5 cifras · con resto");
    // A range changes the wording from "entre" to "con divisor de". Mezcladas adds nothing to the
    // title, and a single figure takes the singular "cifra".
    QTest::newRow("ranges")
        << DivisionChoices{0, {{10, 19}, {25, 25}}, {1, 1}, Restos::Mezcladas, false}
        << QStringLiteral("Divisiones con divisor de 10 a 19 o 25 · dividendo de 1 cifra");
    QTest::newRow("six items")
        << DivisionChoices{0,
                           {{2, 2}, {3, 3}, {5, 5}, {7, 7}, {11, 11}, {13, 13}},
                           {3, 3},
                           Restos::Mezcladas}
        << QStringLiteral("Divisiones entre 2, 3, 5, 7, 11 o 13 · dividendo de 3 cifras");
    // Six items are still written in full, but at seven the title keeps the first five and ends in
    // an ellipsis, so 13-20 and 99 do not appear.
    QTest::newRow("seven items")
        << DivisionChoices{0,
                           {{2, 2}, {3, 3}, {5, 5}, {7, 7}, {11, 11}, {13, 20}, {99, 99}},
                           {3, 3},
                           Restos::Mezcladas}
        << QStringLiteral("Divisiones con divisor 2, 3, 5, 7, 11… · dividendo de 3 cifras");
    QTest::newRow("figures, zeros")
        << DivisionChoices{3, {}, {7, 7}, Restos::Mezcladas, true}
        << QStringLiteral(
               "Divisiones por 3 cifras · dividendo de 7 cifras · con ceros en el cociente");
    QTest::newRow("one figure")
        << DivisionChoices{1, {}, {2, 3}, Restos::Exactas, true}
        << QStringLiteral("Divisiones por 1 cifra · dividendo de 2 a 3 cifras · exactas · con "
                          "ceros en el cociente");
    DivisionChoices decimal{1, {}, {2, 2}, Restos::Mezcladas, false, 2, 0, 2};
    QTest::newRow("decimal dividend, centésimas")
        << decimal
        << QStringLiteral(
               "Divisiones por 1 cifra · hasta las centésimas · dividendo de 2 cifras y 2 "
               "decimales");
    QTest::newRow("decimal divisor")
        << DivisionChoices{2, {}, {3, 3}, Restos::Exactas, false, 0, 1, 0}
        << QStringLiteral("Divisiones por 2 cifras y 1 decimal · dividendo de 3 cifras · exactas");
    // Ranges hold whole numbers scaled by the divisor's decimals: with one decimal, 5, 15 and 25
    // read as 0,5, 1,5 and 2,5. The title separates them with semicolons because the comma is the
    // decimal mark. The final 3 gives "milésimas".
    QTest::newRow("decimal list, milésimas")
        << DivisionChoices{0, {{5, 5}, {15, 15}, {25, 25}}, {1, 2}, Restos::Mezcladas, true, 1, 1,
                           3}
        << QStringLiteral("Divisiones entre 0,5; 1,5 o 2,5 · hasta las milésimas · dividendo de 1 "
                          "a 2 cifras y 1 decimal · con ceros en el cociente");
    QTest::newRow("zero in the middle")
        << placed(DivisionChoices{0, {{7, 7}}, {4, 4}, Restos::Exactas, true}, LugarCero::EnMedio)
        << QStringLiteral("Divisiones entre 7 · dividendo de 4 cifras · exactas · con ceros en "
                          "medio del cociente");
    QTest::newRow("zero at the end")
        << placed(DivisionChoices{1, {}, {3, 3}, Restos::Mezcladas, true}, LugarCero::AlFinal)
        << QStringLiteral("Divisiones por 1 cifra · dividendo de 3 cifras · con ceros al final "
                          "del cociente");
}

void tst_DivisionChoices::titles() {
    QFETCH(DivisionChoices, choices);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(choicesTitle(choices)), title);
}

QTEST_APPLESS_MAIN(tst_DivisionChoices)
#include "tst_divisionchoices.moc"
