/*
 * Checks that the bytes of a saved class list turn into the right pupil names or into the right
 * refusal. Each row gives raw bytes; ListText::of finds the encoding and decodes them, and
 * ClassList::parse then reads the text into pupils, unless the decoding already reported damage.
 * The rows cover UTF-8, Windows-1252 and UTF-16, plain lists and exports with columns, and the
 * line numbers named in refusals.
 */
#include "core/ClassList.h"
#include "core/ListText.h"

#include <QStringList>
#include <QTest>

using namespace cuentas;

// Lets the enum be a column of the test table, where QTest keeps values by their meta type.
Q_DECLARE_METATYPE(cuentas::ListText::Encoding)

namespace {

// Encodes text as UTF-16 with its byte order mark in front: "A" becomes FF FE 41 00, or FE FF 00
// 41 when bigEndian is set. A character beyond the first plane is two QChars and so comes out as
// four bytes.
QByteArray utf16(const QString &text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        // The length 1 is given because either byte may be zero, which would otherwise end the
        // string before it began.
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

} // namespace

// Lists as schools save them come out as the names they hold; what is not one of them is
// refused as before, with the same words.
class tst_ListText : public QObject {
    Q_OBJECT

private slots:
    // A row expects either names or a refusal and leaves the other empty. The encoding is expected
    // in both cases, as it is set even for lists that are refused.
    void lists_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names"); // empty: refused
        QTest::addColumn<QString>("refusal");   // the start of the refusal
        QTest::addColumn<ListText::Encoding>("encoding");

        const QStringList class4B{QStringLiteral("María José Núñez"), QStringLiteral("Íñigo"),
                                  QStringLiteral("Lucía O’Brien")};
        QTest::newRow("utf-8")
            << QStringLiteral("María José Núñez\nÍñigo\nLucía O’Brien\n").toUtf8() << class4B
            << QString() << ListText::Encoding::Utf8;
        // The literals are split after the escapes because a hex escape takes in every hex digit
        // that follows: "\xEDa" would be one number, not í and a. Byte 92 is the curly apostrophe
        // in Windows-1252 but a control character in Latin-1, so the row tells the two apart.
        QTest::newRow("windows-1252") << QByteArray("Mar\xED"
                                                    "a Jos\xE9"
                                                    " N\xFA\xF1"
                                                    "ez\r\n\xCD\xF1"
                                                    "igo\r\nLuc\xED"
                                                    "a O\x92"
                                                    "Brien\r\n")
                                      << class4B << QString() << ListText::Encoding::Windows1252;
        QTest::newRow("windows-1252, l·l") << QByteArray("Pau Gil\xB7"
                                                         "li\n")
                                           << QStringList{QStringLiteral("Pau Gil·li")} << QString()
                                           << ListText::Encoding::Windows1252;
        QTest::newRow("utf-16 le")
            << utf16(QStringLiteral("María José Núñez\r\nÍñigo\r\nLucía O’Brien"), false) << class4B
            << QString() << ListText::Encoding::Utf16;
        // The face needs a surrogate pair, D83D DE00, which must be joined again into one
        // character.
        QTest::newRow("utf-16 be, beyond the first plane")
            << utf16(QStringLiteral("Ana 😀\nÍñigo"), true)
            << QStringList{QStringLiteral("Ana 😀"), QStringLiteral("Íñigo")} << QString()
            << ListText::Encoding::Utf16;
        // The header picks the columns: Nombre and Apellidos are joined with a space and Curso is
        // left out. The row of bare separators makes no pupil.
        QTest::newRow("; export")
            << QStringLiteral("Nombre;Apellidos;Curso\nMaría José;Núñez;4º B\n;;\nLucía;Pérez "
                              "Gómez;4º B\n")
                   .toUtf8()
            << QStringList{QStringLiteral("María José Núñez"), QStringLiteral("Lucía Pérez Gómez")}
            << QString() << ListText::Encoding::Utf8;
        // The given name still comes first although its column is second. Inside quotes the
        // semicolon is part of the cell, and a doubled quote stands for one.
        QTest::newRow("; export, Apellidos first, quoted, windows")
            << QByteArray("\"Apellidos\";\"Nombre\"\r\n\"N\xFA\xF1"
                          "ez; Garc\xED"
                          "a\";\"Ana\"\r\n"
                          "\"O\"\"Donnell\";\"\xCD\xF1"
                          "igo\"\r\n")
            << QStringList{QStringLiteral("Ana Núñez; García"), QStringLiteral("Íñigo O\"Donnell")}
            << QString() << ListText::Encoding::Windows1252;
        // The header is matched in capitals too, and the byte order mark must not stick to its
        // first cell. An empty NOMBRE leaves "Solo" with no space around it.
        QTest::newRow("tab export")
            << QByteArray("\xEF\xBB\xBF") +
                   QStringLiteral("APELLIDOS\tNOMBRE\nNúñez\tMaría José\nSolo\t\n").toUtf8()
            << QStringList{QStringLiteral("María José Núñez"), QStringLiteral("Solo")} << QString()
            << ListText::Encoding::Utf8;
        // The line numbers are the file's.
        QTest::newRow("export with a long name")
            << (QByteArray("Nombre;Apellidos\nAna;Gil\nLuis;") + QByteArray(60, 'x'))
            << QStringList() << QStringLiteral("El nombre de la línea 3 tiene 65 caracteres")
            << ListText::Encoding::Utf8;
        QTest::newRow("columns without their names")
            << QByteArray("Alumno\tCurso\nAna\t4B\n") << QStringList()
            << QStringLiteral("La línea 1 de la lista tiene un tabulador")
            << ListText::Encoding::Utf8;
        // Byte 80 is the euro sign in Windows-1252. It is no valid UTF-8 here either, so the list
        // is refused as UTF-8 and the encoding stays Utf8.
        QTest::newRow("windows-1252 with a sign no name has")
            << QByteArray("Ana\n\x80"
                          "uros\n")
            << QStringList() << QStringLiteral("La línea 2 de la lista no está en UTF-8")
            << ListText::Encoding::Utf8;
        // Windows-1252 assigns no character to these four bytes.
        QTest::newRow("bytes of no text")
            << QByteArray("\x81\x8D\x8F\x90\n") << QStringList()
            << QStringLiteral("La línea 1 de la lista no está en UTF-8")
            << ListText::Encoding::Utf8;
        // Damaged UTF-16 is said to be, at its line, though it is read.
        QTest::newRow("utf-16 cut short")
            << utf16(QStringLiteral("Ana\nEva"), false).chopped(1) << QStringList()
            << QStringLiteral("La lista en UTF-16 está dañada en la línea 2: tiene un carácter a "
                              "medias.")
            << ListText::Encoding::Utf16;
        // The size 6 keeps the zero bytes, which would otherwise cut the literal short. The last
        // two bytes are the unit D800, a high surrogate with nothing after it.
        QTest::newRow("utf-16, a lone surrogate")
            << QByteArray("\xFF\xFE"
                          "A\0\x00\xD8",
                          6)
            << QStringList() << QStringLiteral("La lista en UTF-16 está dañada en la línea 1")
            << ListText::Encoding::Utf16;
        QTest::newRow("utf-16 be, a lone low surrogate on line 3")
            << utf16(QStringLiteral("Ana\nEva\nLu") + QChar(0xDC00), true) << QStringList()
            << QStringLiteral("La lista en UTF-16 está dañada en la línea 3")
            << ListText::Encoding::Utf16;
        // A quoted cell holds the separator, a doubled quote and line breaks: one pupil a row,
        // and the lines keep their numbers.
        QTest::newRow("; export, a line break in a quoted cell")
            << QStringLiteral("Nombre;Apellidos\n\"María\nJosé\";Núñez\r\n\"Ana\";\"Gil; "
                              "\"\"la peque\"\"\"\nLuis;%1\n")
                   .arg(QString(61, u'x'))
                   .toUtf8()
            << QStringList() << QStringLiteral("El nombre de la línea 5 tiene 66 caracteres")
            << ListText::Encoding::Utf8;
        // A line break inside quotes, here CR and LF, becomes one space in the name.
        QTest::newRow("; export, quoted line breaks")
            << QStringLiteral("Nombre;Apellidos\r\n\"María\r\nJosé\";Núñez\r\n\"Ana\";\"Gil; "
                              "\"\"la peque\"\"\"\r\n")
                   .toUtf8()
            << QStringList{QStringLiteral("María José Núñez"),
                           QStringLiteral("Ana Gil; \"la peque\"")}
            << QString() << ListText::Encoding::Utf8;
    }

    void lists() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QString, refusal);
        QFETCH(ListText::Encoding, encoding);

        // The size is passed along because UTF-16 text is full of zero bytes.
        const ListText list = ListText::of(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(list.encoding, encoding);
        // Damage found while decoding takes the place of the parser's result, so both kinds of
        // refusal are checked in the same way below.
        const ClassList::Result result =
            list.damage ? ClassList::Result(*list.damage) : ClassList::parse(list.text);
        // An error passes only if the row expects a refusal and the message begins with it;
        // otherwise the message itself is shown as the reason for the failure.
        if (const auto *error = std::get_if<ClassList::Error>(&result)) {
            QVERIFY2(!refusal.isEmpty() &&
                         QString::fromStdString(error->message).startsWith(refusal),
                     error->message.c_str());
            return;
        }
        QStringList read;
        for (const Pupil &pupil : std::get<std::vector<Pupil>>(result))
            read << QString::fromStdString(pupil.name);
        // Rows that expect a refusal have no names, so such a list fails here if pupils were read
        // from it.
        QCOMPARE(read, names);
    }
};

QTEST_APPLESS_MAIN(tst_ListText)
#include "tst_listtext.moc"
