/*
 * Checks how text is made fit to show on one terminal line: ordinary writing passes unchanged, and
 * characters that would steer the terminal or reorder the line are spelled out. Each row of
 * line_data() gives a text and its expected form, and line() compares them exactly. It then asks
 * TerminalText::isEscaped() about every character of the result, so the conversion and the
 * predicate are held to agree.
 */
#include "app/cli/TerminalText.h"

#include <QTest>

using namespace cuentas;

class TestTerminalText : public QObject {
    Q_OBJECT

private slots:
    void line_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain Spanish") << QStringLiteral("«Núñez, María José» ¿sí? ¯ €")
                                       << QStringLiteral("«Núñez, María José» ¿sí? ¯ €");
        // The family is held together by invisible joiners, which must survive although other
        // invisible characters are escaped.
        QTest::newRow("emoji and joiners") << QStringLiteral("👍🏽 👨‍👩‍👧")
                                           << QStringLiteral("👍🏽 👨‍👩‍👧");
        QTest::newRow("terminal title")
            << QStringLiteral("\x1b]0;PWNED\x07") << QStringLiteral("\\x1B]0;PWNED\\x07");
        QTest::newRow("colours") << QStringLiteral("\x1b[31mrojo\x1b[0m")
                                 << QStringLiteral("\\x1B[31mrojo\\x1B[0m");
        // CR and LF are escaped one by one, so "\r\n" becomes four visible characters.
        QTest::newRow("line breaks") << QStringLiteral("uno\ndos\r\ntres\tfin")
                                     << QStringLiteral("uno\\ndos\\r\\ntres\\tfin");
        QTest::newRow("DEL and C1")
            << QStringLiteral("a\x7f b\u0085 c\u009b") << QStringLiteral("a\\x7F b\\x85 c\\x9B");
        QTest::newRow("separators")
            << QStringLiteral("a\u2028b\u2029c") << QStringLiteral("a\\u2028b\\u2029c");
        QTest::newRow("bidi override")
            << QStringLiteral("hoja\u202Efdp.exe") << QStringLiteral("hoja\\u202Efdp.exe");
        QTest::newRow("bidi marks and isolates")
            << QStringLiteral("\u200E\u200F\u061C\u2066\u2067\u2068\u2069\u202A\u202B\u202C\u202D")
            << QStringLiteral("\\u200E\\u200F\\u061C\\u2066\\u2067\\u2068\\u2069\\u202A\\u202B"
                              "\\u202C\\u202D");
        // Half a surrogate pair is no character and cannot be written in a literal, so it is built
        // from its code unit.
        QTest::newRow("lone surrogate") << QString(QChar(0xDC80)) << QStringLiteral("\\uDC80");
        QTest::newRow("NUL") << QString(QChar(0)) << QStringLiteral("\\x00");
    }

    void line() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const QString line = TerminalText::line(text);
        QCOMPARE(line, shown);
        for (const char32_t c : line.toUcs4())
            QVERIFY(!TerminalText::isEscaped(c));
    }
};

QTEST_GUILESS_MAIN(TestTerminalText)
#include "tst_terminaltext.moc"
