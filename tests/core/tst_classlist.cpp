/*
 * Checks the reading of a class list: raw bytes go in, and either the pupils with their line
 * numbers or one error comes out. lists_data() describes both outcomes through two small helpers,
 * and lists() uses the expected error line to decide which of them to check. The rows sit on both
 * sides of each limit, and cover line ends, encodings and characters that cannot be seen. A
 * separate test shows that a name's length is counted in characters.
 */
#include "core/ClassList.h"

#include <QTest>

#include <initializer_list>
#include <tuple>

using namespace cuentas;

// Needed before std::string can be the type of a test column.
Q_DECLARE_METATYPE(std::string)

class tst_ClassList : public QObject {
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
    void limitsCountCharactersNotBytes();
};

namespace {

// The separator follows every name, the last one included, so "\n\n" leaves an empty line after
// each.
std::string names(int count, const std::string &separator = "\n") {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "Alumno " + std::to_string(i) + separator;
    return text;
}

std::string repeated(const std::string &piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The names that names() writes, in the form the test expects to get back.
QStringList numbered(int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("Alumno %1").arg(i);
    return out;
}

} // namespace

// Each list is made, with its names and their lines, or refused with the line at fault named in
// the message (0: no line, as for an empty list) and a word of why.
void tst_ClassList::lists_data() {
    // Kept as bytes, since some rows hold NULs or broken UTF-8 that would not survive in a
    // QString.
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<int>("errorLine");
    QTest::addColumn<QString>("because");

    // The -1 marks a list that must be accepted; 0 cannot serve, as it stands for an error without
    // a line.
    const auto made = [](const char *row, std::string text, QStringList expected, QList<int> at) {
        QTest::newRow(row) << text << expected << at << -1 << QString();
    };
    const auto refused = [](const char *row, std::string text, int line, const char *because) {
        QTest::newRow(row) << text << QStringList() << QList<int>() << line
                           << QString::fromUtf8(because);
    };

    made("accents and apostrophes",
         "María José Núñez\nÍñigo O'Donnell\nPérez Gómez, Lucía\nJean-Luc Brontë\n",
         {QStringLiteral("María José Núñez"), QStringLiteral("Íñigo O'Donnell"),
          QStringLiteral("Pérez Gómez, Lucía"), QStringLiteral("Jean-Luc Brontë")},
         {1, 2, 3, 4});
    // The mark is not part of the first name. The literal is in two pieces because the A of Ana
    // would otherwise be read as another hex digit of \xBF.
    made("byte-order mark, no last line end",
         "\xEF\xBB\xBF"
         "Ana\nLuis",
         {QStringLiteral("Ana"), QStringLiteral("Luis")}, {1, 2});
    made("blank lines", "\n\nAna\n\n   \n\t\nLuis\n\n\n",
         {QStringLiteral("Ana"), QStringLiteral("Luis")}, {3, 7});
    // Tabs and no-break spaces are trimmed at the ends like plain spaces, while the two spaces
    // inside "Luis  Pérez" stay.
    made("spaces around, kept inside", "  Ana  \n\t Luis  Pérez \t\n\u00A0Eva\u00A0\n",
         {QStringLiteral("Ana"), QStringLiteral("Luis  Pérez"), QStringLiteral("Eva")}, {1, 2, 3});
    made("CR LF and lone CR", "Ana\r\nLuis\r\n\r\nEva\rPío\r",
         {QStringLiteral("Ana"), QStringLiteral("Luis"), QStringLiteral("Eva"),
          QStringLiteral("Pío")},
         {1, 2, 4, 5});
    QList<int> hundred;
    for (int i = 1; i <= 100; ++i)
        hundred << 2 * i - 1;
    made("100 names", names(100, "\n\n"), numbered(100), hundred);
    // The longest name allowed; the row with 61 below is the first to be refused.
    made("one name of 60 characters", std::string(60, 'x'), {QString(60, QLatin1Char('x'))}, {1});
    made("one character", "Ñ\n", {QStringLiteral("Ñ")}, {1});

    // Appended, not "\n" + names(...): GCC 12 at -O3 takes that for an overlapping copy.
    refused("101 names", std::string("\n").append(names(101)), 102, "101");
    refused("a name of 61 characters", "Ana\n" + std::string(61, 'x') + "\n", 2, "61 caracteres");
    refused("a control character", "Ana\nLu\x07is\n", 2, "U+0007");
    // A tab is trimmed at the ends of a line but refused between words.
    refused("a tab inside a name", "Ana\tLópez\n", 1, "tabulador");
    refused("DEL", "Ana\x7F\n", 1, "U+007F");
    refused("a C1 control", "Ana\nLuis\u0085\n", 2, "U+0085");
    refused("a bidirectional override", "Ana\n\u202Efdp.exe\n", 2, "U+202E");
    // The mark is accepted at the start of the file alone, not at the start of a later line.
    refused("a byte-order mark inside", "Ana\n\xEF\xBB\xBFLuis\n", 2, "U+FEFF");
    refused("a line separator", "Ana\u2028Luis\n", 1, "U+2028");
    // Each would make a pupil whose name, files and thumbnail read as another's.
    for (const auto &[row, text, code] :
         std::initializer_list<std::tuple<const char *, const char *, const char *>>{
             {"a zero-width space", "An\u200Ba", "U+200B"},
             {"a word joiner", "Ana\u2060", "U+2060"},
             {"a soft hyphen", "A\u00ADna", "U+00AD"},
             {"a left-to-right mark", "\u200EAna", "U+200E"},
             {"a right-to-left mark", "Ana\u200F", "U+200F"},
             {"an Arabic letter mark", "Ana\u061C", "U+061C"},
             {"a Hangul filler", "Ana\u3164", "U+3164"},
             {"a blank Braille pattern", "\u2800Ana", "U+2800"},
             {"a variation selector", "Ana\uFE0F", "U+FE0F"},
             {"a tag", "Ana\U000E0041", "U+E0041"},
             {"an em space", "Ana\u2003Luis", "U+2003"},
             {"an isolate", "Ana\u2068x\u2069", "U+2068"},
             {"an interlinear annotation", "Ana\uFFF9Beto", "U+FFF9"},
             {"an annotation terminator", "Ana\uFFFBBeto", "U+FFFB"},
             {"private use", "Ana\uE000", "U+E000"},
             {"a noncharacter", "Ana\uFFFE", "U+FFFE"},
             {"the last noncharacter of the plane", "Ana\uFFFF", "U+FFFF"},
             {"a noncharacter of the Arabic block", "Ana\uFDD0", "U+FDD0"},
             {"an Arabic number sign", "\u0600Ana", "U+0600"},
             {"an Arabic number mark above", "Ana\u0605", "U+0605"},
             {"a Syriac abbreviation mark", "Ana\u070F", "U+070F"},
             {"an Egyptian hieroglyph format control", "Ana\U00013430", "U+13430"},
             {"the last of them", "Ana\U00013438", "U+13438"},
             {"an unassigned code point", "Ana\U0002FFFD", "U+2FFFD"},
             {"a plane's noncharacter", "Ana\U0010FFFF", "U+10FFFF"},
             {"a musical format control", "Ana\U0001D173", "U+1D173"},
         })
        refused(row, std::string("Eva\n") + text + "\n", 2, code);
    // The marks have no letter to stand on, and the first of them is the one named.
    refused("a name of combining marks alone", "Ana\n\u0301\u0302\n", 2, "U+0301");
    // A space between the marks does not make up for the missing letter.
    refused("combining marks and spaces", "Ana\n\u0301 \u0327\n", 2, "sin ninguna letra");
    // The letter and its mark come back as two code points, not joined into one.
    made("a mark on its letter", "Jose\u0301\n", {QStringLiteral("Jose\u0301")}, {1});
    refused("an empty file", "", 0, "ningún nombre");
    refused("only blank lines and a mark", "\xEF\xBB\xBF\n  \n\t\n", 0, "ningún nombre");
    refused("a binary file", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20), 3,
            "no es de texto");
    // The literal is split so that the a after \xED is not read as a hex digit.
    refused("Latin-1, not UTF-8",
            "Ana\nMar\xED"
            "a\n",
            2, "UTF-8");
    // The first two bytes are enough to name the encoding, so no line is given. The length of 8
    // keeps the NULs in the text.
    refused("UTF-16",
            std::string("\xFF\xFE"
                        "A\0n\0a\0",
                        8),
            0, "UTF-16");
    // Two bytes that spell a slash in a longer form than UTF-8 allows.
    refused("an overlong form", "Ana\n\xC0\xAF\n", 2, "UTF-8");
    // These three bytes would be U+D800, which is valid only as half of a UTF-16 pair.
    refused("a surrogate", "\xED\xA0\x80\n", 1, "UTF-8");
    // The last byte announces one more, and the file ends there.
    refused("a cut sequence", "Ana\nN\xC3", 2, "UTF-8");
    // One byte too many, and all of it blank lines: the size is reported, not the lack of names.
    refused("more than a megabyte", std::string(ClassList::kMaxBytes + 1, '\n'), 0, "1 MB");
}

void tst_ClassList::lists() {
    QFETCH(std::string, text);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, lines);
    QFETCH(int, errorLine);
    QFETCH(QString, because);

    const ClassList::Result result = ClassList::parse(text);
    // An expected line of 0 or more means that the list must be refused, and the names are then
    // not looked at.
    if (errorLine >= 0) {
        const auto *error = std::get_if<ClassList::Error>(&result);
        QVERIFY(error);
        const QString message = QString::fromStdString(error->message);
        QCOMPARE(error->line, errorLine);
        QVERIFY2(message.contains(because), qPrintable(message));
        // The number must also appear in the message, as that is what the user reads. With 0 there
        // is no line to name.
        if (errorLine > 0)
            QVERIFY2(message.contains(QStringLiteral("línea %1").arg(errorLine)),
                     qPrintable(message));
        QVERIFY(!message.contains(QLatin1Char('\n')));
        return;
    }
    // A list refused by mistake fails with the parser's own reason, before std::get could throw.
    if (const auto *error = std::get_if<ClassList::Error>(&result))
        QFAIL(error->message.c_str());
    const auto &pupils = std::get<std::vector<Pupil>>(result);
    QStringList got;
    QList<int> gotLines;
    for (const Pupil &pupil : pupils) {
        got << QString::fromStdString(pupil.name);
        gotLines << pupil.line;
    }
    // Names and lines are compared as two lists in the same order, so a name with the wrong line
    // shows by its position.
    QCOMPARE(got, expected);
    QCOMPARE(gotLines, lines);
}

// A name of 60 letters with accents is 120 bytes: the limit is on what a reader counts.
void tst_ClassList::limitsCountCharactersNotBytes() {
    // The letter ñ takes two bytes in UTF-8, so 60 of them make the 120 bytes checked below, while
    // one more is refused for its count.
    const ClassList::Result result = ClassList::parse(repeated("ñ", 60));
    const auto *sixty = std::get_if<std::vector<Pupil>>(&result);
    QVERIFY(sixty);
    QCOMPARE(sixty->front().name.size(), std::size_t(120));
    const ClassList::Result longer = ClassList::parse(repeated("ñ", 61));
    QVERIFY(std::holds_alternative<ClassList::Error>(longer));
    // Four-byte characters count once too.
    QVERIFY(std::holds_alternative<std::vector<Pupil>>(ClassList::parse(repeated("😀", 60))));
}

// Runs without an application object, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(tst_ClassList)
#include "tst_classlist.moc"
