/*
 * Runs lists of command-line arguments through CliOptions::parse and compares what comes back: the
 * parsed fields when the line is accepted, the exact Spanish message when it is refused. Most
 * tests are a pair of methods, where the one ending in _data fills a table and its partner runs
 * once per row, fetching the columns by name. Each run makes its own error string and result, so
 * no row depends on an earlier one. The last tests leave hand-written command lines behind and
 * check the printed list of kinds, then walk the program's own option table to hold parser, lookup
 * and help text together.
 */
#include "app/cli/CliOptionTable.h"
#include "app/cli/CliOptions.h"
#include "core/NivelFecha.h"
#include "tests/support/TestFiles.h"

#include <QTest>

using namespace cuentas;

// Qt Test finds the tests through the private slots, so a test moved out of that section would
// silently stop running. A slot whose name ends in _data is not a test itself: it is called before
// the slot with the same stem, and the names and types of its columns must match the QFETCH lines
// there.
class tst_CliOptions : public QObject {
    Q_OBJECT

private slots:
    void accepts_data();
    void accepts();
    void rejects_data();
    void rejects();
    void classes_data();
    void classes();
    void answerKey_data();
    void answerKey();
    void designed_data();
    void designed();
    void kindList();
    void lineAndMarkingSheet();
    void everyOption_data();
    void everyOption();
};

// Rows whose action is not Run still have to fill every column, but accepts() compares just their
// action. The 0, 297, true, -1 and empty texts in them are fillers.
void tst_CliOptions::accepts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("hojas");
    // Expected in the unit the user types. accepts() multiplies it by 10 before comparing, and 297
    // is what a line without --largo must give.
    QTest::addColumn<int>("largo");
    QTest::addColumn<bool>("soluciones");
    // Wider than the 32-bit seed on purpose: the column has to hold both 4294967295 and the -1
    // that stands for no seed.
    QTest::addColumn<qint64>("semilla"); // -1: none
    QTest::addColumn<QString>("salida");

    // The enum travels through the table as an int, and accepts() casts the parsed action the same
    // way, so the enum needs no registration as a Qt metatype.
    const int run = int(CliAction::Run);
    QTest::newRow("minimal") << args("--tipo 1-cifra --hojas 3 --salida x.pdf") << run
                             << QStringLiteral("1-cifra") << 3 << 297 << true << qint64(-1)
                             << QStringLiteral("x.pdf");
    // Takes three values at their limits: the largest seed, the shortest length and the most
    // sheets. It also shows that -99 after --largo is read as a value although it starts with a
    // dash, and that the suffix .PDF is recognised in capitals.
    QTest::newRow("everything, any order")
        << args("--salida dir/Hojas.PDF --semilla 4294967295 --sin-soluciones --largo -99 --hojas "
                "99 --tipo mas-3-cifras")
        << run << QStringLiteral("mas-3-cifras") << 99 << -99 << false << qint64(4294967295)
        << QStringLiteral("dir/Hojas.PDF");
    // The opposite limits, 1 sheet and length 999, plus seed 0. A seed of 0 must count as given,
    // not as absent, which accepts() checks through has_value().
    QTest::newRow("values after =")
        << args("--tipo=inicio-1 --hojas=1 --largo=999 --semilla=0 --salida=a.pdf") << run
        << QStringLiteral("inicio-1") << 1 << 999 << true << qint64(0) << QStringLiteral("a.pdf");
    // The form has no column of its own. accepts() looks for the single argument --forma=casita,
    // so this row must keep the = spelling; written as two arguments, the test would expect Caja.
    QTest::newRow("the casita") << args("--tipo 1-cifra --hojas 3 --salida x.pdf --forma=casita")
                                << run << QStringLiteral("1-cifra") << 3 << 297 << true
                                << qint64(-1) << QStringLiteral("x.pdf");
    QTest::newRow("list") << args("--listar") << int(CliAction::List) << QString() << 0 << 297
                          << true << qint64(-1) << QString();
    // A request for help is answered even when the rest of the line is wrong: the unknown kind
    // must not turn it into an error.
    QTest::newRow("help wins") << args("--tipo nada --help") << int(CliAction::Help) << QString()
                               << 0 << 297 << true << qint64(-1) << QString();
    QTest::newRow("short help") << args("-h") << int(CliAction::Help) << QString() << 0 << 297
                                << true << qint64(-1) << QString();
    const int version = int(CliAction::Version);
    QTest::newRow("version") << args("--version") << version << QString() << 0 << 297 << true
                             << qint64(-1) << QString();
    QTest::newRow("version despite a bad kind")
        << args("--tipo nada --version") << version << QString() << 0 << 297 << true << qint64(-1)
        << QString();
    // With the row below, this fixes the precedence whatever the order typed: help first, then
    // version, then the list.
    QTest::newRow("version before the list") << args("--listar --version") << version << QString()
                                             << 0 << 297 << true << qint64(-1) << QString();
    QTest::newRow("help before the version")
        << args("--version --help") << int(CliAction::Help) << QString() << 0 << 297 << true
        << qint64(-1) << QString();
}

void tst_CliOptions::accepts() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, kind);
    QFETCH(int, hojas);
    QFETCH(int, largo);
    QFETCH(bool, soluciones);
    QFETCH(qint64, semilla);
    QFETCH(QString, salida);

    QString error;
    const auto options = CliOptions::parse(arguments, &error);
    // On failure QVERIFY2 prints the parser's message and leaves the method, so the dereferences
    // below are reached only when there is a result.
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(int(options->action), action);
    if (options->action != CliAction::Run)
        return;
    const WorksheetRequest &request = options->request;
    QCOMPARE(QString::fromStdString(request.kind), kind);
    // These rows all use fixed kinds, which must leave the choices unset. designed() checks the
    // opposite for a-medida.
    QVERIFY(!request.choices);
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as more
    // macro arguments. With the default length the middle value is 297 * 10 = 2970.
    QCOMPARE(request.page, (PageRequest{hojas, largo * 10, soluciones}));
    // Presence is compared before the value: -1 in the table expects an empty optional, while 0 or
    // more expects a seed. The check below then reads the seed only if there is one.
    QCOMPARE(request.semilla.has_value(), semilla >= 0);
    if (request.semilla)
        QCOMPARE(qint64(*request.semilla), semilla);
    QCOMPARE(options->salida, salida);
    // A constant is enough because each Run row above names an output ending in .pdf, in small
    // letters or capitals.
    QCOMPARE(options->format, DocumentFormat::Pdf);
    QCOMPARE(request.form, arguments.contains(QStringLiteral("--forma=casita"))
                               ? DivisionForm::Casita
                               : DivisionForm::Caja);
}

// Each row pairs one bad line with its whole message, so a change of wording in the parser has to
// be repeated here.
void tst_CliOptions::rejects_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // A complete, valid line, so that what with() puts in front of it is the only fault. For
    // instance, with("--hojas 4") gives --hojas twice, 4 and then 3, and with("--color") adds one
    // unknown option.
    const char *good = " --tipo 1-cifra --hojas 3 --salida x.pdf";
    auto with = [&](const char *extra) {
        return args(extra) + args(good);
    };

    // Three options are missing here, yet the message names --tipo: it is reported before --hojas
    // and --salida.
    QTest::newRow("nothing") << QStringList()
                             << QStringLiteral(
                                    "Falta la opción --tipo. Use --listar para ver los tipos.");
    QTest::newRow("unknown kind")
        << args("--tipo 4-cifras --hojas 3 --salida x.pdf")
        << QStringLiteral("Tipo de hoja desconocido: «4-cifras». Use --listar para ver los tipos.");
    QTest::newRow("missing value at the end")
        << args("--hojas 3 --salida x.pdf --tipo") << QStringLiteral("Falta el valor de --tipo.");
    // The next argument is itself an option, so it must not be swallowed as the kind. A single
    // dash is different: --largo -99 and --alumnos - are both accepted as values.
    QTest::newRow("option instead of a value")
        << args("--tipo --hojas 3 --salida x.pdf") << QStringLiteral("Falta el valor de --tipo.");
    QTest::newRow("non-numeric count")
        << args("--tipo 1-cifra --hojas tres --salida x.pdf")
        << QStringLiteral("El número de hojas no es un número entero: «tres».");
    // 0 and 100 lie one step outside the range on either side; 1 and 99 are accepted in
    // accepts_data().
    QTest::newRow("count 0") << args("--tipo 1-cifra --hojas 0 --salida x.pdf")
                             << QStringLiteral("El número de hojas debe estar entre 1 y 99: «0».");
    QTest::newRow("count 100") << args("--tipo 1-cifra --hojas 100 --salida x.pdf")
                               << QStringLiteral(
                                      "El número de hojas debe estar entre 1 y 99: «100».");
    QTest::newRow("count with decimals")
        << args("--tipo 1-cifra --hojas 2.5 --salida x.pdf")
        << QStringLiteral("El número de hojas no es un número entero: «2.5».");
    // One past the upper limit, and the next row one past the lower. The limits themselves, 999
    // and -99, are accepted in accepts_data().
    QTest::newRow("length too long")
        << with("--largo 1000")
        << QStringLiteral("El largo de la zona de impresión debe estar entre -99 y 999: «1000».");
    QTest::newRow("length too short")
        << with("--largo -100")
        << QStringLiteral("El largo de la zona de impresión debe estar entre -99 y 999: «-100».");
    QTest::newRow("negative seed")
        << with("--semilla -1")
        << QStringLiteral("La semilla debe estar entre 0 y 4294967295: «-1».");
    // 4294967296 is 2 to the power 32, the first number that does not fit the seed. It must be
    // refused, since cut down to 32 bits it would quietly become seed 0.
    QTest::newRow("seed above 32 bits")
        << with("--semilla 4294967296")
        << QStringLiteral("La semilla debe estar entre 0 y 4294967295: «4294967296».");
    QTest::newRow("unknown option")
        << with("--color")
        << QStringLiteral("Opción desconocida: «--color». Use --help para ver las opciones.");
    QTest::newRow("stray argument")
        << with("hojas.pdf") << QStringLiteral("Argumento inesperado: «hojas.pdf».");
    // A repeated option is an error; neither the first nor the last value wins.
    QTest::newRow("repeated option")
        << with("--hojas 4") << QStringLiteral("La opción --hojas aparece más de una vez.");
    QTest::newRow("flag with a value")
        << with("--sin-soluciones=si")
        << QStringLiteral("La opción --sin-soluciones no lleva valor.");
    QTest::newRow("version with a value")
        << args("--version=2") << QStringLiteral("La opción --version no lleva valor.");
    QTest::newRow("no count") << args("--tipo 1-cifra --salida x.pdf")
                              << QStringLiteral("Falta la opción --hojas.");
    QTest::newRow("no output") << args("--tipo 1-cifra --hojas 2")
                               << QStringLiteral("Falta la opción --salida.");
    // An empty --salida= is reported as if the option had not been given, unlike --alumnos= and
    // --por-alumno= further down, which are told that their value is missing.
    QTest::newRow("empty output") << args("--tipo 1-cifra --hojas 2 --salida=")
                                  << QStringLiteral("Falta la opción --salida.");
    QTest::newRow("unknown format")
        << args("--tipo 1-cifra --hojas 2 --salida hojas.txt")
        << QStringLiteral(
               "Formato de salida desconocido: «hojas.txt». El nombre debe acabar en .pdf, .rtf o "
               ".cuentas.");
    // Names of values are matched with their case, so Casita is refused, while the suffix of a
    // file name may be in capitals.
    QTest::newRow("unknown form") << with("--forma Casita")
                                  << QStringLiteral("La forma debe ser caja o casita: «Casita».");
    QTest::newRow("form with the sheets of a file")
        << args("--entrada a.cuentas --solucionario s.pdf --forma casita")
        << QStringLiteral("La opción --forma no se usa con --entrada.");
    QTest::newRow("unknown style")
        << with("--solucionario s.pdf --estilo con_resta")
        << QStringLiteral("El estilo debe ser con-resta o sin-resta: «con_resta».");
    QTest::newRow("style without a key")
        << with("--estilo sin-resta")
        << QStringLiteral("La opción --estilo solo se usa con --solucionario o --por-alumno.");
    QTest::newRow("key of unknown format")
        << with("--solucionario s.doc")
        << QStringLiteral("Formato del solucionario desconocido: «s.doc». El nombre debe acabar "
                          "en .pdf, .rtf o .cuentas.");
    // The two outputs are compared as paths, not as typed text: ./x.pdf and x.pdf are the same
    // file, and writing both would leave one over the other.
    QTest::newRow("key over the sheets")
        << args("--tipo 1-cifra --hojas 3 --salida x.pdf --solucionario ./x.pdf")
        << QStringLiteral("Las hojas y el solucionario no pueden ir al mismo fichero: «x.pdf».");
    QTest::newRow("key without a value") << args("--tipo 1-cifra --hojas 3 --solucionario")
                                         << QStringLiteral("Falta el valor de --solucionario.");
    // Shared by the two rows that combine --por-alumno with an output for the whole class, one
    // through --salida and the other through --solucionario.
    const QString perPupilAlone = QStringLiteral(
        "La opción --por-alumno no se usa con --salida ni con --solucionario: escribe las hojas "
        "y el solucionario de cada alumno.");
    QTest::newRow("a class of a page file")
        << args("--entrada h.cuentas --alumnos 4B.txt --salida x.pdf")
        << QStringLiteral("La opción --alumnos no se usa con --entrada.");
    QTest::newRow("a list without a name")
        << with("--alumnos=") << QStringLiteral("Falta el valor de --alumnos.");
    QTest::newRow("per pupil without a class")
        << args("--tipo 1-cifra --hojas 1 --por-alumno 4B")
        << QStringLiteral("La opción --por-alumno solo se usa con --alumnos.");
    QTest::newRow("per pupil without a folder")
        << args("--tipo 1-cifra --hojas 1 --alumnos 4B.txt --por-alumno=")
        << QStringLiteral("Falta el valor de --por-alumno.");
    QTest::newRow("per pupil and the class's sheets")
        << with("--alumnos 4B.txt --por-alumno 4B") << perPupilAlone;
    QTest::newRow("per pupil and the class's key")
        << args("--tipo 1-cifra --hojas 1 --alumnos - --por-alumno 4B --solucionario s.pdf")
        << perPupilAlone;
    QTest::newRow("marking sheet without a class")
        << with("--correccion c.pdf")
        << QStringLiteral("La opción --correccion solo se usa con --alumnos o con --entrada.");
    // The list of suffixes is taken from DocumentFiles here, while the rows for the sheets and for
    // the key spell it out and must be edited by hand if their message changes.
    QTest::newRow("marking sheet of unknown format")
        << args("--tipo 1-cifra --hojas 1 --alumnos 4B.txt --correccion c.doc")
        << QStringLiteral("Formato de la hoja de corrección desconocido: «c.doc». El nombre debe "
                          "acabar en %1.")
               .arg(DocumentFiles::suffixList());
    // 2027 is not a leap year, so its February ends on the 28th. The date is well formed, and the
    // check has to know the calendar to refuse it.
    QTest::newRow("a day the calendar has not")
        << with("--fecha 29/2/2027")
        << QStringLiteral("«29/2/2027» no es una fecha: escríbela como 31/12/2026, o hoy.");
    // The text has 21 characters, one more than the limit.
    QTest::newRow("a long level") << with("--nivel 123456789012345678901")
                                  << QStringLiteral("El nivel tiene 20 caracteres como mucho, "
                                                    "como 4º B.");
    QTest::newRow("a level for a page file")
        << args("--entrada h.cuentas --nivel 4B --salida x.pdf")
        << QStringLiteral("La opción --nivel no se usa con --entrada.");
    // --serie is a second name for --semilla: the message uses the main name although the user
    // typed the other. In the next row the two count as the same option given twice.
    QTest::newRow("a series for a page file")
        << args("--entrada h.cuentas --serie 3 --salida x.pdf")
        << QStringLiteral("La opción --semilla no se usa con --entrada.");
    QTest::newRow("series and seed") << with("--semilla 3 --serie 4")
                                     << QStringLiteral("La opción --serie aparece más de una vez.");
}

// What the pupil's line says, the series by either name, and the marking sheet's file.
void tst_CliOptions::lineAndMarkingSheet() {
    QString error;
    auto options = CliOptions::parse(
        args("--tipo 1-cifra --hojas 2 --serie 7 --nivel 4B --fecha 2027-03-08 --alumnos 4B.txt "
             "--correccion c.rtf"),
        &error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->request.semilla, std::optional<std::uint32_t>(7));
    QCOMPARE(options->request.page.nivel, std::string("4B"));
    // The date was typed as 2027-03-08 and must be kept as day/month/year with two figures for day
    // and month, whichever way it was written.
    QCOMPARE(options->request.page.fecha, std::string("08/03/2027"));
    QCOMPARE(options->correccion, QStringLiteral("c.rtf"));
    QCOMPARE(options->correccionFormat, DocumentFormat::Rtf);
    // No --salida was given: the marking sheet is enough as the only output, and the name for the
    // sheets stays empty.
    QVERIFY(options->salida.isEmpty());
    options =
        CliOptions::parse(args("--tipo 1-cifra --hojas 2 --fecha hoy --salida x.pdf"), &error);
    QVERIFY2(options, qPrintable(error));
    // The word hoy is replaced by the date itself during parsing, in the same form that fechaText
    // gives.
    QCOMPARE(options->request.page.fecha, fechaText(today()));
    QVERIFY(options->request.page.nivel.empty());
}

// A class's list, from a file or standard input, with the class's files or each pupil's.
void tst_CliOptions::classes_data() {
    // None of these rows has to create 4B.txt: what is tested is that the name is kept as typed,
    // not that the list is read.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("alumnos");
    QTest::addColumn<QString>("porAlumno");
    QTest::newRow("the class in one file")
        << args("--tipo 2-cifras --hojas 3 --alumnos 4B.txt --salida 4B.pdf --solucionario s.pdf")
        << QStringLiteral("4B.txt") << QString();
    // A lone dash is a value here, not an option, and --imprimir counts as an output, so the line
    // is complete without --salida.
    QTest::newRow("from standard input, printed")
        << args("--tipo 1-cifra --hojas 1 --alumnos - --imprimir") << QStringLiteral("-")
        << QString();
    // --por-alumno takes the place of --salida, and it also allows --estilo, which is refused when
    // the line has neither it nor --solucionario.
    QTest::newRow("each pupil's files, sin resta")
        << args("--tipo mas-3-cifras --hojas 2 --alumnos=4B.txt --por-alumno 4B --estilo "
                "sin-resta")
        << QStringLiteral("4B.txt") << QStringLiteral("4B");
}

void tst_CliOptions::classes() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, alumnos);
    QFETCH(QString, porAlumno);
    QString error;
    const auto options = CliOptions::parse(arguments, &error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->alumnos, alumnos);
    QCOMPARE(options->porAlumno, porAlumno);
}

// The answer key goes to a file of its own, in any format the sheets can be written in, and
// may be the only output.
void tst_CliOptions::answerKey_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("solucionario");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("style");

    const int conResta = int(DivisionStyle::ConResta);
    const int sinResta = int(DivisionStyle::SinResta);
    // Without a key the format column is a filler that answerKey() skips, but the style is still
    // compared: it must be con resta by default.
    QTest::newRow("none") << args("--tipo 1-cifra --hojas 1 --salida x.pdf") << QString()
                          << int(DocumentFormat::Pdf) << conResta;
    QTest::newRow("beside the sheets, con resta by default")
        << args("--tipo 1-cifra --hojas 1 --salida x.pdf --solucionario s.rtf")
        << QStringLiteral("s.rtf") << int(DocumentFormat::Rtf) << conResta;
    // The key is the only output: neither --salida nor --imprimir is given, and the line must
    // still be accepted.
    QTest::newRow("alone, sin resta")
        << args("--tipo 3-cifras --hojas 2 --solucionario=s.cuentas --estilo sin-resta")
        << QStringLiteral("s.cuentas") << int(DocumentFormat::PageFile) << sinResta;
    // With --entrada the sheets come from a page file, so neither --tipo nor --hojas is required.
    QTest::newRow("from a page file")
        << args("--entrada h.cuentas --solucionario S.PDF --estilo=con-resta")
        << QStringLiteral("S.PDF") << int(DocumentFormat::Pdf) << conResta;
}

void tst_CliOptions::answerKey() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, solucionario);
    QFETCH(int, format);
    QFETCH(int, style);
    QString error;
    const auto options = CliOptions::parse(arguments, &error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->solucionario, solucionario);
    // The format means something only when a key was asked for, so it is not compared in the row
    // without one.
    if (!solucionario.isEmpty())
        QCOMPARE(int(options->solucionarioFormat), format);
    QCOMPARE(int(options->estilo), style);
}

// Designed sheets: the choice is read, checked and kept whole; every fault is one line.
void tst_CliOptions::designed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title"); // the choice's, or the error
    QTest::addColumn<bool>("accepted");

    // Added after each choice to complete the line. Because it starts with an option, a bare
    // --ceros-en-cociente at the end of a choice is followed by --hojas and not by something that
    // could be its value.
    const char *rest = " --hojas 2 --salida x.pdf";
    auto line = [&](const char *choice) {
        return args(choice) + args(rest);
    };
    QTest::newRow("list, exact")
        << line("--tipo a-medida --divisores 7 --cifras-dividendo 4 --restos exactas")
        << QStringLiteral("Divisiones entre 7 · dividendo de 4 cifras · exactas") << true;
    // --ceros-en-cociente stands without a value here, which must mean a zero anywhere in the
    // quotient. --restos is left out, so exact and inexact divisions are mixed, and the title says
    // nothing about them.
    QTest::newRow("figures, zeros, mixed by default")
        << line("--tipo=a-medida --cifras-divisor=3 --cifras-dividendo 7 --ceros-en-cociente")
        << QStringLiteral(
               "Divisiones por 3 cifras · dividendo de 7 cifras · con ceros en el cociente")
        << true;
    // The list of divisors contains a blank, so it is added as one ready-made argument. The
    // parentheses matter: without them << would add the pieces to the test row instead of to the
    // argument list.
    QTest::newRow("list with blanks, range of figures")
        << (args("--tipo a-medida --divisores")
            << QStringLiteral("10-19, 25") << QStringLiteral("--cifras-dividendo=3-5")
            << QStringLiteral("--restos=con-resto")) +
               args(rest)
        << QStringLiteral(
               "Divisiones con divisor de 10 a 19 o 25 · dividendo de 3 a 5 cifras · con resto")
        << true;

    // Puts a refused line in the same table as the accepted ones: the title column then holds the
    // error, and accepted is false.
    auto refused = [&](const char *name, const char *choice, const QString &error) {
        QTest::newRow(name) << line(choice) << error << false;
    };
    QTest::newRow("zero in the middle")
        << line("--tipo a-medida --divisores 7 --cifras-dividendo 4 --restos exactas "
                "--ceros-en-cociente en-medio")
        << QStringLiteral("Divisiones entre 7 · dividendo de 4 cifras · exactas · con ceros en "
                          "medio del cociente")
        << true;
    QTest::newRow("zero at the end, after =")
        << line("--tipo a-medida --cifras-divisor 1 --cifras-dividendo 3 "
                "--ceros-en-cociente=al-final")
        << QStringLiteral("Divisiones por 1 cifra · dividendo de 3 cifras · con ceros al final del "
                          "cociente")
        << true;
    // Naming cualquiera must give the same title as the bare option, ending in con ceros en el
    // cociente.
    QTest::newRow("zero anywhere, by name")
        << line("--tipo a-medida --cifras-divisor 1 --cifras-dividendo 3 "
                "--ceros-en-cociente cualquiera")
        << QStringLiteral("Divisiones por 1 cifra · dividendo de 3 cifras · con ceros en el "
                          "cociente")
        << true;
    refused("unknown zero place",
            "--tipo a-medida --divisores 7 --cifras-dividendo 4 --ceros-en-cociente medio",
            QStringLiteral("El lugar del cero debe ser en-medio, al-final o cualquiera: «medio»."));
    // Each option is valid alone, but together they allow nothing: dividends from 10 to 99 divided
    // by 7 give at most 14, and a zero in the middle needs a quotient of three figures.
    refused("zero in the middle of two figures",
            "--tipo a-medida --divisores 7 --cifras-dividendo 2 --ceros-en-cociente en-medio",
            QStringLiteral("Con ceros en medio del cociente hace falta un cociente de 3 cifras o "
                           "más, y un dividendo de 2 cifras entre 7 da un cociente de 2 cifras."));
    // The largest dividend of one figure is 9, less than 11, so the quotient would be 0 in each
    // division.
    refused("impossible", "--tipo a-medida --divisores 11 --cifras-dividendo 1",
            QStringLiteral("Un dividendo de 1 cifra es menor que 11: el cociente sería 0."));
    refused("open range", "--tipo a-medida --divisores 7- --cifras-dividendo 4",
            QStringLiteral("«7-» no es un divisor ni un intervalo como 2-9."));
    refused("zero", "--tipo a-medida --divisores 0 --cifras-dividendo 4",
            QStringLiteral("0 no puede ser divisor: los divisores van de 1 a 99999."));
    // A reversed interval is not swapped silently; the message shows it the right way round.
    refused("backwards", "--tipo a-medida --divisores 9-2 --cifras-dividendo 4",
            QStringLiteral("El intervalo 9-2 va hacia atrás: escríbelo 2-9."));
    refused("letters", "--tipo a-medida --divisores abc --cifras-dividendo 4",
            QStringLiteral("«abc» no es un divisor ni un intervalo como 2-9."));
    // One above the largest divisor. The dividend has 9 figures so that the size of the divisor is
    // the only thing wrong.
    refused("over 99999", "--tipo a-medida --divisores 100000 --cifras-dividendo 9",
            QStringLiteral("100000 es demasiado grande: los divisores van de 1 a 99999."));
    // Divisors are given either as a list or by their number of figures. Both together are
    // refused, and so is neither, in the next row.
    refused("both divisor options",
            "--tipo a-medida --divisores 7 --cifras-divisor 1 --cifras-dividendo 4",
            QStringLiteral("Las opciones --divisores y --cifras-divisor no van juntas."));
    refused("no divisors", "--tipo a-medida --cifras-dividendo 4",
            QStringLiteral("Falta la opción --divisores o --cifras-divisor."));
    refused("no dividend", "--tipo a-medida --divisores 7",
            QStringLiteral("Falta la opción --cifras-dividendo."));
    refused("divisor of 6 figures", "--tipo a-medida --cifras-divisor 6 --cifras-dividendo 9",
            QStringLiteral("El divisor tiene de 1 a 5 cifras."));
    refused("dividend of 10 figures", "--tipo a-medida --divisores 7 --cifras-dividendo 10",
            QStringLiteral("El dividendo tiene de 1 a 9 cifras."));
    refused("unknown remainders", "--tipo a-medida --divisores 7 --cifras-dividendo 4 --restos si",
            QStringLiteral("Los restos deben ser exactas, con-resto o mezcladas: «si»."));
    // An option for designed sheets is refused with a fixed kind instead of being ignored, so
    // nobody gets sheets that differ from what they asked for.
    refused("divisors with a fixed kind", "--tipo 1-cifra --divisores 7",
            QStringLiteral("La opción --divisores solo se usa con --tipo a-medida."));
    refused("zeros with a fixed kind", "--tipo 2-cifras --ceros-en-cociente",
            QStringLiteral("La opción --ceros-en-cociente solo se usa con --tipo a-medida."));
    // Built without line(), because a page file brings its own sheets and the line must not carry
    // --hojas.
    QTest::newRow("remainders with a page file")
        << args("--entrada h.cuentas --restos exactas --salida x.pdf")
        << QStringLiteral("La opción --restos solo se usa con --tipo a-medida.") << false;
    QTest::newRow("repeated list")
        << line("--tipo a-medida --divisores 7 --divisores 8 --cifras-dividendo 4")
        << QStringLiteral("La opción --divisores aparece más de una vez.") << false;
}

void tst_CliOptions::designed() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(bool, accepted);
    QString error;
    const auto options = CliOptions::parse(arguments, &error);
    // For a refused row, title holds the expected message, and there must be no result besides.
    if (!accepted) {
        QVERIFY(!options);
        QCOMPARE(error, title);
        return;
    }
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->request.kind, std::string(kDesignedKind));
    QVERIFY(options->request.choices);
    // The title is built again from the parsed choices, so one comparison covers divisors, figures
    // of the dividend, remainders and zeros. A value lost on the way would change the text.
    QCOMPARE(QString::fromStdString(choicesTitle(*options->request.choices)), title);
    // The 2 comes from the --hojas 2 that designed_data() adds to its accepted lines.
    QCOMPARE(options->request.page.n_paginas, 2);
}

void tst_CliOptions::rejects() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QString message;
    // A refusal needs both halves: no result, and a message equal to the expected one to the
    // letter.
    QVERIFY(!CliOptions::parse(arguments, &message));
    QCOMPARE(message, error);
}

void tst_CliOptions::kindList() {
    // Empty parts are skipped so that a line break at the end of the list does not count as one
    // more kind.
    const QStringList lines = CliOptions::kindList().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The number and the positions below are fixed, so adding or moving a kind means updating this
    // test. Each line is the name to type after --tipo, a tab, and the title.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.first(), QStringLiteral("inicio-1\tInicio, dividir por 1 cifra (exacta)"));
    QCOMPARE(lines[5], QStringLiteral("2-cifras-dificil\tDivisiones por 2 cifras, difícil"));
    QCOMPARE(lines[7], QStringLiteral("mas-3-cifras\tDivisiones por más de 3 cifras"));
    QVERIFY(lines.last().startsWith(QStringLiteral("a-medida\tDivisiones a medida")));
    // In the texts of Qt widgets an & marks the shortcut letter. On a terminal it would be printed
    // as it is, so none may reach this list.
    QVERIFY(!CliOptions::kindList().contains(QLatin1Char('&')));
}

// Each row of the table is parsed as its kind of value says and has its lines in --help, so a new
// row cannot be half added.
void tst_CliOptions::everyOption_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // The rows come from the program's own table, so a new option is tested without touching this
    // file. For each kind of value the arguments are chosen to fail in a way that does not depend
    // on what the option does.
    for (const CliOption &option : cliOptionTable()) {
        const QString name = QLatin1String(option.name);
        switch (option.value) {
        case OptionValue::None:
            // A value is forced on an option that takes none: --version, for example, becomes
            // --version=1.
            QTest::newRow(option.name) << name << QStringList{name + QStringLiteral("=1")}
                                       << QStringLiteral("La opción %1 no lleva valor.").arg(name);
            break;
        case OptionValue::Required:
            // --listar is valid by itself, so the only possible fault is the missing value. It
            // also shows that an option is not taken as the value of the one before it.
            QTest::newRow(option.name) << name << QStringList{name, QStringLiteral("--listar")}
                                       << QStringLiteral("Falta el valor de %1.").arg(name);
            break;
        case OptionValue::Optional:
            // An optional value can be present or absent without error, so repetition is the fault
            // used. The second name must be read as the option again, not as the value of the
            // first.
            QTest::newRow(option.name)
                << name << QStringList{name, name}
                << QStringLiteral("La opción %1 aparece más de una vez.").arg(name);
            break;
        }
    }
}

void tst_CliOptions::everyOption() {
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QString message;
    QVERIFY(!CliOptions::parse(arguments, &message));
    QCOMPARE(message, error);
    const CliOption *found = findCliOption(name);
    // The pointer is tested before it is followed, and the names are compared to make sure that
    // the lookup returned this row and not another.
    QVERIFY(found && name == QLatin1String(found->name));
    // The line break and two blanks before the name require the option to begin a line of its own
    // in the help; a mention inside another option's description is not enough.
    QVERIFY(CliOptions::helpText().contains(QStringLiteral("\n  ") + name));
}

// Supplies main(), which runs the slots of the class. The class is declared in a .cpp file, so the
// code moc generates for Q_OBJECT has to be included after it, as the next line does; without that
// the program would not link.
QTEST_MAIN(tst_CliOptions)
#include "tst_clioptions.moc"
