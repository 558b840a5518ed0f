/*
 * Checks how a typed date and a typed level are brought to their normal form or refused with a
 * message in Spanish. The slots ending in _data fill tables of named rows, and Qt Test runs the
 * slot of the same name without that ending once for each row. Both parsers give back a
 * Parsed<std::string>, read through ok(), value and error. The date parser gets the current day as
 * an argument, so the expected dates do not depend on when the tests run.
 */
#include "core/NivelFecha.h"

#include <QTest>

using namespace cuentas;

class tst_NivelFecha : public QObject {
    Q_OBJECT

private slots:
    void fechas_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fecha"); // what the line says
        QTest::addColumn<bool>("ok");

        QTest::newRow("hoy") << QStringLiteral(" hoy ") << QStringLiteral("05/03/2027") << true;
        // Blank input is accepted and gives an empty date, so an empty fecha does not by itself
        // mean a refusal; the ok column tells the two apart.
        QTest::newRow("blank") << QStringLiteral("  ") << QString() << true;
        QTest::newRow("slashes") << QStringLiteral("31/12/2026") << QStringLiteral("31/12/2026")
                                 << true;
        QTest::newRow("short figures")
            << QStringLiteral("1/2/2027") << QStringLiteral("01/02/2027") << true;
        // With dashes the place of the year decides the order: 8-3-2027 is read day first and
        // 2027-03-08 year first, and both come out as 08/03/2027.
        QTest::newRow("dashes") << QStringLiteral("8-3-2027") << QStringLiteral("08/03/2027")
                                << true;
        QTest::newRow("iso") << QStringLiteral("2027-03-08") << QStringLiteral("08/03/2027")
                             << true;
        QTest::newRow("29 February of a leap year")
            << QStringLiteral("29/2/2028") << QStringLiteral("29/02/2028") << true;
        QTest::newRow("29 February of another")
            << QStringLiteral("29/2/2027") << QString() << false;
        QTest::newRow("month 13") << QStringLiteral("1/13/2027") << QString() << false;
        QTest::newRow("two parts") << QStringLiteral("31/12") << QString() << false;
        QTest::newRow("words") << QStringLiteral("mañana") << QString() << false;
        // The year 99999999999 is past 2147483647, the top of a 32-bit int, and has to end in a
        // refusal, not in some other year.
        QTest::newRow("a long number") << QStringLiteral("1/1/99999999999") << QString() << false;
    }

    void fechas() {
        QFETCH(QString, typed);
        QFETCH(QString, fecha);
        QFETCH(bool, ok);
        const Parsed<std::string> parsed = parseFecha(typed.toStdString(), CalendarDay{2027, 3, 5});
        QCOMPARE(parsed.ok(), ok);
        // A failed comparison of ok leaves the slot, so value is dereferenced only when the parser
        // gave one.
        if (ok)
            QCOMPARE(QString::fromStdString(*parsed.value), fecha);
        else
            QCOMPARE(QString::fromStdString(parsed.error),
                     QStringLiteral("«%1» no es una fecha: escríbela como 31/12/2026, o hoy.")
                         .arg(typed.trimmed()));
    }

    // Characters that do not show or that turn the line: the level and the date refuse them
    // without writing them back into the message.
    void unseenRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("a right-to-left override")
            << QStringLiteral("\u202E4º B") << QStringLiteral("U+202E");
        QTest::newRow("a zero-width space")
            << QStringLiteral("4º\u200BB") << QStringLiteral("U+200B");
        // Two hidden characters stand in this text, and the message is expected to name the first.
        QTest::newRow("an isolate")
            << QStringLiteral("\u20684º B\u2069") << QStringLiteral("U+2068");
        QTest::newRow("an annotation") << QStringLiteral("4º\uFFF9B") << QStringLiteral("U+FFF9");
        QTest::newRow("private use") << QStringLiteral("4º B\uE000") << QStringLiteral("U+E000");
        QTest::newRow("a noncharacter") << QStringLiteral("4º B\uFFFF") << QStringLiteral("U+FFFF");
        QTest::newRow("an Arabic number sign")
            << QStringLiteral("\u06004º B") << QStringLiteral("U+0600");
        QTest::newRow("a C1 control") << QStringLiteral("4º\u0085B") << QStringLiteral("U+0085");
        QTest::newRow("a line separator")
            << QStringLiteral("4º\u2028B") << QStringLiteral("U+2028");
        QTest::newRow("combining marks alone")
            << QStringLiteral("\u0301\u0302") << QStringLiteral("U+0301");
    }

    void unseenRefused() {
        QFETCH(QString, text);
        QFETCH(QString, code);
        const Parsed<std::string> nivel = parseNivel(text.toStdString());
        QVERIFY(!nivel.ok());
        QVERIFY2(QString::fromStdString(nivel.error).contains(code), nivel.error.c_str());
        QVERIFY(QString::fromStdString(nivel.error).startsWith(QStringLiteral("El nivel tiene ")));
        const QString day =
            text.contains(QStringLiteral("4º B"))
                ? QString(text).replace(QStringLiteral("4º B"), QStringLiteral("8/3/2027"))
                : text;
        const Parsed<std::string> fecha = parseFecha(day.toStdString(), CalendarDay{2027, 3, 5});
        QVERIFY(!fecha.ok());
        QVERIFY2(QString::fromStdString(fecha.error).contains(code), fecha.error.c_str());
        QVERIFY(!QString::fromStdString(fecha.error).contains(day.trimmed()));
    }

    void niveles() {
        QCOMPARE(parseNivel("  4º B ").value, std::optional<std::string>("4º B"));
        QCOMPARE(parseNivel("").value, std::optional<std::string>(""));
        // Twenty characters, some of two bytes, and one more.
        const std::string twenty = "ºººººººººº"
                                   "1234567890";
        // These twenty characters take thirty bytes in UTF-8, ten of two bytes and ten of one, so
        // the limit has to count characters and not bytes.
        QVERIFY(parseNivel(twenty).ok());
        QCOMPARE(parseNivel(twenty + "x").error,
                 std::string("El nivel tiene 20 caracteres como mucho, como 4º B."));
        // A line break has its own message, not the one with a U+ code.
        QCOMPARE(parseNivel("4º\nB").error,
                 std::string("El nivel se escribe en una línea, como 4º B."));
        // The day of the run cannot be known here, so only wide limits are checked.
        const CalendarDay now = today();
        QVERIFY(now.year >= 2024 && now.month >= 1 && now.month <= 12);
    }
};

QTEST_APPLESS_MAIN(tst_NivelFecha)
#include "tst_nivelfecha.moc"
