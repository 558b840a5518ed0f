/*
 * Checks the entry field for a series number in two ways: parsing and the settings text are
 * compared directly with the expected Spanish strings, and a live field is driven by simulated
 * keys. In the live key test, settings and series are set first, then the inner line edit is
 * looked up by object name and the signal spies are attached before the first key, so the signal
 * counts start from zero. The test functions share no state; parsing runs once for each data row.
 */
#include "preview/SeriesField.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace cuentas;

class tst_SeriesField : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QString>("typed");
        // A qint64 holds the whole unsigned 32-bit range and still leaves -1 free, so one column
        // can carry both the accepted values and the refusal.
        QTest::addColumn<qint64>("serie"); // -1: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("a number") << QStringLiteral("41518") << qint64(41518) << QString();
        QTest::newRow("as the foot writes it")
            << QStringLiteral("Serie 41518") << qint64(41518) << QString();
        QTest::newRow("blanks around") << QStringLiteral("  7 ") << qint64(7) << QString();
        QTest::newRow("0") << QStringLiteral("0") << qint64(0) << QString();
        QTest::newRow("the largest")
            << QStringLiteral("4294967295") << qint64(4294967295) << QString();
        QTest::newRow("one past the largest")
            << QStringLiteral("4294967296") << qint64(-1)
            << QStringLiteral("La serie debe estar entre 0 y 4294967295: «4294967296».");
        // Twenty-three digits overflow 64-bit integers too. The text must still get the range
        // message, not the one for text that is no number.
        QTest::newRow("far past") << QStringLiteral("99999999999999999999999") << qint64(-1)
                                  << QStringLiteral("La serie debe estar entre 0 y 4294967295: "
                                                    "«99999999999999999999999».");
        QTest::newRow("words") << QStringLiteral("abc") << qint64(-1)
                               << QStringLiteral("La serie es un número entero, como el que lleva "
                                                 "cada hoja al pie: «abc» no lo es.");
        // A sign makes the text malformed, not out of range: -5 gets the message for words,
        // although it is also below 0.
        QTest::newRow("negative") << QStringLiteral("-5") << qint64(-1)
                                  << QStringLiteral("La serie es un número entero, como el que "
                                                    "lleva cada hoja al pie: «-5» no lo es.");
        QTest::newRow("grouped") << QStringLiteral("41.518") << qint64(-1)
                                 << QStringLiteral("La serie es un número entero, como el que "
                                                   "lleva cada hoja al pie: «41.518» no lo es.");
        // The input is a single blank, which counts as nothing typed: the message asks for a
        // number and quotes nothing back.
        QTest::newRow("nothing") << QStringLiteral(" ") << qint64(-1)
                                 << QStringLiteral("Escriba el número de la serie: el que lleva "
                                                   "cada hoja al pie, como «Serie 41518».");
    }
    void parse() {
        QFETCH(QString, typed);
        QFETCH(qint64, serie);
        QFETCH(QString, message);
        QString error;
        const std::optional<std::uint32_t> parsed = SeriesField::parse(typed, &error);
        QCOMPARE(parsed ? qint64(*parsed) : qint64(-1), serie);
        // Accepted rows expect an empty message, so this also checks that a successful parse
        // leaves the error string empty.
        QCOMPARE(error, message);
    }

    // Intro asks for the series typed; bad input is said and stays to be put right; pages that
    // cannot be drawn again leave the field to be read.
    void typing() {
        SeriesField field;
        field.setSettings(
            SeriesField::settingsText(QStringLiteral("Divisiones por 1 cifra"), {25, 2970, true}));
        field.setSeries(123);
        field.show();
        // Found by object name: if the name changes in the field, this gives null and the next
        // line dereferences it.
        auto *edit = field.findChild<QLineEdit *>(QStringLiteral("seriesField"));
        QCOMPARE(edit->text(), QStringLiteral("123"));
        QSignalSpy chosen(&field, &SeriesField::chosen);
        QSignalSpy refused(&field, &SeriesField::refused);
        edit->setFocus();
        // Selecting first makes the keys replace the 123 already there instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("41518"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().value<std::uint32_t>(), 41518u);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("x"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused.first().first().toString().contains(QStringLiteral("«x»")));
        QCOMPARE(edit->text(), QStringLiteral("x"));
        // Still the one signal from 41518: a refused text must not be announced as chosen as well.
        QCOMPARE(chosen.size(), 1);

        field.setSettings(QString());
        QVERIFY(edit->isReadOnly());
        QTest::keyClick(edit, Qt::Key_Return);
        // One chosen and one refused from before make 2, so Return in the read-only field must
        // have added neither.
        QCOMPARE(chosen.size() + refused.size(), 2);
    }

    void narrowRoom() {
        // A class's series has ten figures, and a class's settings are long: squeezed, the whole
        // series still shows.
        SeriesField field;
        field.setSettings(
            SeriesField::settingsText(QStringLiteral("Divisiones por 2 cifras, difícil"),
                                      {25, 2970, true}) +
            QStringLiteral(" \u00B7 clase de 30"));
        field.setSeries(4294967295u);
        // The narrowest width the field itself allows, at its preferred height; the text must fit
        // here without help from a wider window.
        field.resize(field.minimumSizeHint().width(), field.sizeHint().height());
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        auto *edit = field.findChild<QLineEdit *>(QStringLiteral("seriesField"));
        QVERIFY(edit->width() >= edit->fontMetrics().horizontalAdvance(edit->text()));
        // Shows that the squeeze was real: the settings text gave up more than half of the
        // preferred width while the digits kept theirs.
        QVERIFY(field.width() < field.sizeHint().width() / 2);
    }

    void settings() {
        QCOMPARE(SeriesField::settingsText(QStringLiteral("Divisiones por 1 cifra, difícil"),
                                           {25, 2970, true}),
                 QStringLiteral("Divisiones por 1 cifra, difícil · 25 hojas · zona de 297 mm · "
                                "con soluciones"));
        // The zone is given in tenths of a millimetre, so 2500 reads as 250 mm. A count of 1 takes
        // the singular "hoja".
        QCOMPARE(SeriesField::settingsText(QStringLiteral("X"), {1, 2500, false}),
                 QStringLiteral("X · 1 hoja · zona de 250 mm · sin soluciones"));
    }
};

QTEST_MAIN(tst_SeriesField)
#include "tst_seriesfield.moc"
