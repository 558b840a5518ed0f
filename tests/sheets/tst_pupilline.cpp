/*
 * Checks the line at the top of a sheet that carries the pupil's name, Nivel and Fecha, by
 * measuring the captions PupilLine::of builds against the blank pupilLine(). Two tables feed the
 * checks: one varies the name alone, the other combines name, level and date. Widths come from
 * PupilLine::ems, which does not depend on point size, so each comparison of printed length scales
 * it by the size chosen. The fonts are loaded once before the first test.
 */
#include "report/Fonts.h"
#include "sheets/PupilLine.h"
#include "sheets/SheetLayout.h"

#include <QTest>

using namespace cuentas;

class tst_PupilLine : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, so the widths are measured with the fonts already
    // loaded.
    void initTestCase() { Fonts::load(); }
    void noNameNoChange();
    void nameOnTheLine_data();
    void nameOnTheLine();
    void nivelAndFecha_data();
    void nivelAndFecha();
};

void tst_PupilLine::noNameNoChange() {
    const PupilLine line = PupilLine::of(QString());
    QCOMPARE(line.caption, pupilLine());
    QCOMPARE(line.pointSize, 10.0);
}

// Qt Test fills this table first and then runs nameOnTheLine once per row. Column names and types
// must match its QFETCH lines.
void tst_PupilLine::nameOnTheLine_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("nivelInPlace");

    QTest::newRow("short") << QStringLiteral("Ana") << 10.0 << true;
    QTest::newRow("accents") << QStringLiteral("María José Núñez") << 10.0 << true;
    QTest::newRow("surname first") << QStringLiteral("Pérez Gómez, Lucía") << 10.0 << true;
    // Too long for its dots but not for the line: Nivel has to move, yet the size stays at 10.
    QTest::newRow("long, still 10 pt")
        << QStringLiteral("María de los Ángeles Fernández-Villaverde y García-Olmedo") << 10.0
        << false;
    QTest::newRow("60 small letters") << QString(60, QLatin1Char('a')) << 9.0 << false;
    QTest::newRow("60 of the widest letter") << QString(60, QLatin1Char('W')) << 6.0 << false;
}

// The name follows "Nombre: ", Nivel and Fecha keep their dots, and the line is never longer
// than the empty one; while the name fits the dots, Nivel stays where it was.
void tst_PupilLine::nameOnTheLine() {
    QFETCH(QString, name);
    QFETCH(double, pointSize);
    QFETCH(bool, nivelInPlace);

    const PupilLine line = PupilLine::of(name);
    QCOMPARE(line.pointSize, pointSize);
    QVERIFY(line.caption.startsWith(QStringLiteral("Nombre: ") + name + QStringLiteral(" ...")));
    QVERIFY(line.caption.contains(QStringLiteral("... Nivel:........")));
    QVERIFY(line.caption.contains(QStringLiteral("... Fecha:..........")));
    const double empty = PupilLine::ems(pupilLine());
    // Both sides are widths at 10 pt. At 6 pt the caption may measure up to 10/6 of the empty
    // line's ems and still print no longer.
    QVERIFY(PupilLine::ems(line.caption) * line.pointSize / 10 <= empty);

    const auto nivel = [](const QString &caption) {
        return PupilLine::ems(caption.left(caption.indexOf(QStringLiteral(" Nivel:"))));
    };
    // How far Nivel has moved to the left, in ems. Dots come whole, so a name that fits them may
    // leave a gap of less than one dot; a negative shift means the name pushed Nivel to the right.
    const double shift = nivel(pupilLine()) - nivel(line.caption);
    QCOMPARE(shift >= 0 && shift < PupilLine::ems(QStringLiteral(".")), nivelInPlace);
}

void tst_PupilLine::nivelAndFecha_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nivel");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<double>("pointSize");

    const QString date = QStringLiteral("31/12/2026");
    QTest::newRow("no name") << QString() << QStringLiteral("4º B") << date << 10.0;
    QTest::newRow("name") << QStringLiteral("María José Núñez") << QStringLiteral("4º B") << date
                          << 10.0;
    QTest::newRow("only the level")
        << QStringLiteral("Ana") << QStringLiteral("4º B") << QString() << 10.0;
    QTest::newRow("only the date") << QStringLiteral("Ana") << QString() << date << 10.0;
    QTest::newRow("a long level") << QStringLiteral("Ana")
                                  << QStringLiteral("4º de Primaria, grupo B, tutora Carmen")
                                  << date << 10.0;
    // The same 6 pt as for this name alone in the other table: the level and date do not make it
    // smaller.
    QTest::newRow("60 of the widest letter")
        << QString(60, QLatin1Char('W')) << QStringLiteral("4º B") << date << 6.0;
}

// What is filled in takes the place of its dots, a blank field keeps some, and the line is
// never longer than the empty one: a long one is set smaller, as a long name is.
void tst_PupilLine::nivelAndFecha() {
    QFETCH(QString, name);
    QFETCH(QString, nivel);
    QFETCH(QString, fecha);
    QFETCH(double, pointSize);

    const PupilLine line = PupilLine::of(name, nivel, fecha);
    QCOMPARE(line.pointSize, pointSize);
    QVERIFY(line.caption.startsWith(name.isEmpty() ? QStringLiteral("Nombre:...")
                                                   : QStringLiteral("Nombre: ") + name +
                                                         QStringLiteral(" ...")));
    // A blank field has its dots right after the colon, a filled one a space and then its text, as
    // in " Nivel: 4º B".
    for (const auto &[label, text] : {std::pair{QStringLiteral(" Nivel:"), nivel},
                                      std::pair{QStringLiteral(" Fecha:"), fecha}}) {
        QVERIFY2(line.caption.contains(text.isEmpty() ? label + QStringLiteral("...")
                                                      : label + u' ' + text),
                 qPrintable(line.caption));
    }
    QVERIFY(PupilLine::ems(line.caption) * line.pointSize / 10 <= PupilLine::ems(pupilLine()));
    // A short one keeps the line's length, within a dot.
    if (pointSize == 10.0)
        QVERIFY(PupilLine::ems(pupilLine()) - PupilLine::ems(line.caption) <
                PupilLine::ems(QStringLiteral(".")));
}

QTEST_MAIN(tst_PupilLine)
#include "tst_pupilline.moc"
