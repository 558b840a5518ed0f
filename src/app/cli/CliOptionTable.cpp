/*
 * Holds the command line's option table and the small functions that turn each typed value into a
 * field of CliWords. The reader of the arguments looks a row up with findCliOption and calls its
 * store function, or copies the text through the row's member pointer when there is none. Each
 * store function sees one value alone, so rules between options wait until all the words are in. A
 * function that refuses a value leaves its message in error and its field as it was. The same
 * rows, in their order here, give the text of --help.
 */
#include "app/cli/CliOptionTable.h"

#include "core/NivelFecha.h"
#include "report/io/FileName.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace cuentas {

namespace {

// Where --help starts an option's text: after the longest names that share its line.
constexpr qsizetype kHelpColumn = 21;

// A whole number in [minimum, maximum], or an error naming what it is for.
std::optional<qint64> parseNumber(const QString &value, const QString &what, qint64 minimum,
                                  qint64 maximum, QString *error) {
    // toLongLong also clears ok for empty text, for decimals such as "3.5" and for figures too
    // long for 64 bits, so all of these are told as not being a whole number rather than as out of
    // range.
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok) {
        *error = QStringLiteral("%1 no es un número entero: %2.").arg(what, quotedArgument(value));
        return std::nullopt;
    }
    // Both ends are allowed. The typed text goes in with the last arg() on purpose: these calls
    // replace one marker at a time, so a value that itself held "%2" would be filled in by a later
    // call.
    if (number < minimum || number > maximum) {
        *error = QStringLiteral("%1 debe estar entre %2 y %3: %4.")
                     .arg(what)
                     .arg(minimum)
                     .arg(maximum)
                     .arg(quotedArgument(value));
        return std::nullopt;
    }
    return number;
}

// The match is exact, capitals included: "Con-Resta" gives nullopt, which storeEstilo turns into
// its message.
std::optional<DivisionStyle> styleNamed(const QString &name) {
    if (name == QLatin1String("con-resta"))
        return DivisionStyle::ConResta;
    if (name == QLatin1String("sin-resta"))
        return DivisionStyle::SinResta;
    return std::nullopt;
}

// The word is kept as typed and not looked up here, so a wrong kind is reported only by
// checkDrawing, once every argument has been read.
bool storeTipo(const QString &value, CliWords &words, QString *) {
    words.tipo = value;
    return true;
}

// The narrowing to int32_t comes after the range check, and a refused value leaves n_paginas
// untouched. has_value() then tells the caller whether parseNumber has already written the error.
bool storeHojas(const QString &value, CliWords &words, QString *error) {
    const auto n =
        parseNumber(value, QStringLiteral("El número de hojas"), kMinHojas, kMaxHojas, error);
    if (n)
        words.options.request.page.n_paginas = int32_t(*n);
    return n.has_value();
}

bool storeLargo(const QString &value, CliWords &words, QString *error) {
    const auto n = parseNumber(value, QStringLiteral("El largo de la zona de impresión"),
                               kMinLargoMm, kMaxLargoMm, error);
    // The option takes millimetres and the page keeps tenths of them: 297 is stored as 2970, and
    // -99 as -990. The limits are checked on the typed figure, before the product.
    if (n)
        words.options.request.page.largo_zona = int32_t(*n) * 10;
    return n.has_value();
}

// A flag's value is empty and is not looked at; being called at all is what turns the solutions
// line off.
bool storeSinSoluciones(const QString &, CliWords &words, QString *) {
    words.options.request.page.soluciones = false;
    return true;
}

bool storeSemilla(const QString &value, CliWords &words, QString *error) {
    // The number is read in 64 bits and only then narrowed, so 4294967295 is taken whole while
    // 4294967296 and -1 get an error instead of wrapping round to another seed.
    const auto n = parseNumber(value, QStringLiteral("La semilla"), 0,
                               std::numeric_limits<uint32_t>::max(), error);
    if (n)
        words.options.request.semilla = uint32_t(*n);
    return n.has_value();
}

// The list stays as text because its commas depend on another option: with --decimales-divisor
// they are decimal commas and semicolons separate. That option may come later among the arguments,
// so parseChoices reads the list after all of them. Clearing porCifras marks the divisors as
// coming from a list.
bool storeDivisores(const QString &value, CliWords &words, QString *) {
    words.typed.divisores = value.toStdString();
    words.typed.porCifras = false;
    return true;
}

// Only the text is kept; designedChoices refuses it beside --divisores and has it parsed with the
// rest of the choice.
bool storeCifrasDivisor(const QString &value, CliWords &words, QString *) {
    words.typed.cifrasDivisor = value.toStdString();
    return true;
}

// One figure or an interval such as 3-5 arrives here alike; parseChoices tells them apart later.
bool storeCifrasDividendo(const QString &value, CliWords &words, QString *) {
    words.typed.cifrasDividendo = value.toStdString();
    return true;
}

// The word is turned into its value at once, unlike the texts of the divisors and the dividend,
// because its meaning does not hang on another option.
bool storeRestos(const QString &value, CliWords &words, QString *error) {
    const std::optional<Restos> restos = parseRestos(value.toStdString());
    if (!restos) {
        *error = QStringLiteral("Los restos deben ser exactas, con-resto o mezcladas: %1.")
                     .arg(quotedArgument(value));
        return false;
    }
    words.typed.restos = *restos;
    return true;
}

// "--ceros-en-cociente=" with nothing after it also arrives empty, so it means the same as the
// bare option. A word that parseLugarCero does not know is an error and does not fall back to that
// default.
bool storeCerosEnCociente(const QString &value, CliWords &words, QString *error) {
    // Bare, as before there was a choice: a 0 anywhere.
    const std::optional<LugarCero> lugar =
        value.isEmpty() ? LugarCero::Cualquiera : parseLugarCero(value.toStdString());
    if (!lugar) {
        *error = QStringLiteral("El lugar del cero debe ser en-medio, al-final o cualquiera: %1.")
                     .arg(quotedArgument(value));
        return false;
    }
    // Two fields are needed: the first says that a 0 is asked for at all, the second where. Both
    // are set only after the place has been read, so a refused word leaves neither changed.
    words.typed.cerosEnCociente = true;
    words.typed.lugarCero = *lugar;
    return true;
}

// A text that its parser reads, into its field.
bool storeParsed(const Parsed<std::string> &parsed, std::string &field, QString *error) {
    // The parser's own message is passed on whole, so the callers add no wording. The value is
    // read only after ok(), and the field keeps what it had when the text is refused.
    if (!parsed.ok()) {
        *error = QString::fromStdString(parsed.error);
        return false;
    }
    field = *parsed.value;
    return true;
}

// The parsed text goes into the page, not the text as typed, so whatever parseNivel returns is
// what the sheets are given.
bool storeNivel(const QString &value, CliWords &words, QString *error) {
    return storeParsed(parseNivel(value.toStdString()), words.options.request.page.nivel, error);
}

// The current day is handed to the parser so that "hoy" can be settled while the arguments are
// read; from then on the page holds a text and no longer depends on the clock.
bool storeFecha(const QString &value, CliWords &words, QString *error) {
    return storeParsed(parseFecha(value.toStdString(), today()), words.options.request.page.fecha,
                       error);
}

// The decimals of a designed sheet's numbers, 0 to the most its field allows.
bool storeDecimals(const QString &value, const QString &what, int maximum, int &into,
                   QString *error) {
    // An explicit 0 is valid and is stored like any other figure. The casts to int follow the
    // range check, whose upper end comes from the caller.
    const auto n = parseNumber(value, what, 0, maximum, error);
    if (n)
        into = int(*n);
    return n.has_value();
}

// The three options for decimals differ only in wording, limit and field; the limits are separate
// because the dividend, the divisor and the quotient allow different counts.
bool storeDecimalesDividendo(const QString &value, CliWords &words, QString *error) {
    return storeDecimals(value, QStringLiteral("El número de decimales del dividendo"),
                         kMaxDividendDecimals, words.typed.decimalesDividendo, error);
}

bool storeDecimalesDivisor(const QString &value, CliWords &words, QString *error) {
    return storeDecimals(value, QStringLiteral("El número de decimales del divisor"),
                         kMaxDivisorDecimals, words.typed.decimalesDivisor, error);
}

bool storeDecimalesCociente(const QString &value, CliWords &words, QString *error) {
    return storeDecimals(value, QStringLiteral("El número de decimales del cociente"),
                         kMaxQuotientDecimals, words.typed.decimalesCociente, error);
}

// Storing the value even when it is empty matters: checkOutputs asks whether imprimir holds
// anything, and an empty name stands for the default printer, while no value at all means that
// nothing is printed.
bool storeImprimir(const QString &value, CliWords &words, QString *) {
    words.options.imprimir = value;
    return true;
}

// Only the word is checked here. Whether a style has any use, with a key or a folder of pupils, is
// settled in checkOutputs, since those options may follow this one.
bool storeEstilo(const QString &value, CliWords &words, QString *error) {
    const std::optional<DivisionStyle> style = styleNamed(value);
    if (!style) {
        *error = QStringLiteral("El estilo debe ser con-resta o sin-resta: %1.")
                     .arg(quotedArgument(value));
        return false;
    }
    words.options.estilo = *style;
    return true;
}

// The form goes into the request for the sheets, whereas the style above goes into the options
// themselves, as it concerns the worked key alone.
bool storeForma(const QString &value, CliWords &words, QString *error) {
    const std::optional<DivisionForm> form = formNamed(value.toStdString());
    if (!form) {
        *error = QStringLiteral("La forma debe ser caja o casita: %1.").arg(quotedArgument(value));
        return false;
    }
    words.options.request.form = *form;
    return true;
}

// This and the two flags below only note that they were given. Reading goes on after them, and
// checkCombination picks one when several come together.
bool storeListar(const QString &, CliWords &words, QString *) {
    words.listar = true;
    return true;
}

bool storeHelp(const QString &, CliWords &words, QString *) {
    words.help = true;
    return true;
}

bool storeVersion(const QString &, CliWords &words, QString *) {
    words.version = true;
    return true;
}

using enum OptionValue;
using enum OptionGroup;

// clang-format off
const CliOption kOptions[] = {
    {option::kTipo, Required, Sheets, true, "TIPO",
     "tipo de hoja (los tipos, con --listar); a-medida para\n"
     "elegir las divisiones con las ocho opciones siguientes", storeTipo},
    {option::kDivisores, Required, Designed, false, "LISTA",
     "(a medida) los divisores, de 1 a 99999, separados por comas,\n"
     "y sus intervalos: 7, 2-9, \"3, 6, 9\" o \"10-19, 25\". Con\n"
     "--decimales-divisor, la coma es la decimal y se separan con\n"
     "punto y coma: \"0,5; 1,5; 2,5\" o \"0,5-2,5; 4\"", storeDivisores},
    {option::kCifrasDivisor, Required, Designed, false, "N",
     "(a medida) en vez de la lista, todos los divisores de N\n"
     "cifras, de 1 a 5; los de 1 cifra, del 2 al 9 (el 1 se pide\n"
     "en la lista)", storeCifrasDivisor},
    {option::kCifrasDividendo, Required, Designed, false, "N",
     "(a medida) las cifras del dividendo, de 1 a 9, o un\n"
     "intervalo como 3-5", storeCifrasDividendo},
    {"--restos", Required, Designed, false, "RESTOS",
     "(a medida) exactas (todas con resto 0), con-resto (ninguna\n"
     "exacta) o mezcladas (como salgan; así si no se indica)", storeRestos},
    {"--ceros-en-cociente", Optional, Designed, false, "[LUGAR]",
     "(a medida) cada cociente lleva algún 0 después de su\n"
     "primera cifra: en-medio (un 0 seguido de otra cifra, como\n"
     "1046), al-final (como 170) o cualquiera (así si no se\n"
     "indica). Si ninguna división cumple todo lo pedido, dice\n"
     "por qué y termina con 2; si salen menos divisiones distintas\n"
     "que las que llevan las hojas, lo dice y las repite", storeCerosEnCociente},
    {"--decimales-dividendo", Required, Designed, false, "N",
     "(a medida) decimales del dividendo, de 0 a 3 (43,96 tiene 2);\n"
     "las cifras del dividendo cuentan su parte entera", storeDecimalesDividendo},
    {"--decimales-divisor", Required, Designed, false, "N",
     "(a medida) decimales del divisor, de 0 a 2 (3,5 tiene 1); en\n"
     "el solucionario se quita su coma y se corre la del dividendo", storeDecimalesDivisor},
    {"--decimales-cociente", Required, Designed, false, "N",
     "(a medida) sacar decimales en el cociente: 1 hasta las\n"
     "décimas, 2 las centésimas, 3 las milésimas (49 : 8 = 6,12 y\n"
     "resto 0,04); 0, los que den las cifras del dividendo.\n"
     "Exactas quiere decir resto 0 en la última cifra sacada", storeDecimalesCociente},
    {option::kHojas, Required, Sheets, true, "N",
     "número de hojas, de 1 a 99", storeHojas},
    {"--largo", Required, Sheets, true, "MM",
     "largo de la zona de impresión en milímetros, de -99 a 999;\n"
     "297 si no se indica", storeLargo},
    {"--sin-soluciones", None, Sheets, true, "",
     "sin la línea de soluciones al pie de cada hoja", storeSinSoluciones},
    {"--semilla", Required, Sheets, true, "S",
     "semilla de los números al azar, de 0 a 4294967295; la misma\n"
     "semilla da las mismas hojas: es la «Serie» que muestran la\n"
     "vista previa y el solucionario. Sin ella se saca una nueva.", storeSemilla, nullptr,
     "--serie"},
    {"--nivel", Required, Sheets, true, "TEXTO",
     "el nivel en la línea del alumno, en vez de sus puntos, como\n"
     "\"4º B\" (hasta 20 caracteres)", storeNivel},
    {"--fecha", Required, Sheets, true, "FECHA",
     "la fecha en la línea del alumno, en vez de sus puntos: hoy,\n"
     "o un día como 31/12/2026", storeFecha},
    {option::kSalida, Required, Output, false, "FICHERO",
     "fichero que se escribe; su extensión da el formato: .pdf,\n"
     ".rtf o .cuentas (páginas que la vista previa puede abrir)", nullptr, &CliOptions::salida},
    {option::kEntrada, Required, Output, false, "FICHERO",
     "usa las páginas de un fichero .cuentas en vez de sacar\n"
     "cuentas nuevas; entonces no se usan --tipo ni --hojas", nullptr, &CliOptions::entrada},
    {"--imprimir", Optional, Output, false, "[IMPRESORA]",
     "imprime las hojas en esa impresora, o en la predeterminada;\n"
     "con --imprimir, --salida puede faltar", storeImprimir},
    {option::kSolucionario, Required, Key, false, "FICHERO",
     "escribe también el solucionario de las mismas hojas: cada\n"
     "cuenta resuelta paso a paso en su sitio; el formato, como\n"
     "en --salida. Vale también con --entrada", nullptr, &CliOptions::solucionario},
    {option::kEstilo, Required, Key, false, "ESTILO",
     "cómo se escribe la cuenta resuelta: con-resta (cada producto\n"
     "bajo su dividendo parcial, restado; así si no se indica) o\n"
     "sin-resta (solo los restos)", storeEstilo},
    {"--forma", Required, Sheets, true, "FORMA",
     "cómo se escribe la división en las hojas y el solucionario:\n"
     "caja (el divisor a la derecha y el cociente debajo, como en\n"
     "España; así si no se indica) o casita (el divisor a la\n"
     "izquierda y el cociente encima, como en México)", storeForma},
    {option::kAlumnos, Required, Class, true, "LISTA",
     "hojas para una clase: LISTA es un fichero de texto (UTF-8,\n"
     "UTF-16 o de Windows) con un nombre en cada línea (de 1 a 100\n"
     "nombres de hasta 60 caracteres), o - para leerla de la\n"
     "entrada estándar. Cada alumno, en el orden de la lista,\n"
     "tiene --hojas hojas propias con su nombre; --semilla es la\n"
     "serie de la clase: la misma serie y la misma lista dan la\n"
     "misma clase. --salida, --solucionario e --imprimir llevan la\n"
     "clase entera", nullptr, &CliOptions::alumnos},
    {option::kPorAlumno, Required, Class, false, "CARPETA",
     "con --alumnos, en vez de --salida y --solucionario: escribe\n"
     "en la carpeta, que debe existir, dos PDF por alumno, sus\n"
     "hojas y su solucionario (en --estilo): «Nombre.pdf» y\n"
     "«Nombre - solucionario.pdf». Un signo que algún sistema de\n"
     "ficheros no admite pasa a ser _, y dos nombres iguales se\n"
     "distinguen con « (2)»", nullptr, &CliOptions::porAlumno},
    {option::kCorreccion, Required, Class, false, "FICHERO",
     "con --alumnos (o --entrada de una clase), escribe también la\n"
     "hoja de corrección: una fila por alumno con el cociente y\n"
     "el resto de cada cuenta de sus hojas, en su orden; el\n"
     "formato, como en --salida", nullptr, &CliOptions::correccion},
    {"--listar", None, Program, false, "",
     "muestra los tipos de hoja", storeListar},
    {"--help", None, Program, false, "",
     "muestra esta ayuda", storeHelp, nullptr, "-h"},
    {"--version", None, Program, false, "",
     "muestra el nombre y la versión del programa", storeVersion},
};
// clang-format on

} // namespace

// Text typed by the user goes through FileName::display before it reaches a message, so every
// error that quotes an argument should use this function and not add the quotes itself.
QString quotedArgument(const QString &text) {
    return QStringLiteral("«%1»").arg(FileName::display(text));
}

// The rows live in a constant array for the whole run, so the span, and the pointers that
// findCliOption gives out, may be kept without owning anything.
std::span<const CliOption> cliOptionTable() {
    return kOptions;
}

// The test of the alias's first character keeps rows without one from matching an empty argument:
// "" equals the default alias "", and would otherwise be found as the first row, --tipo. The
// caller must strip any "=value" first, as whole names are compared.
const CliOption *findCliOption(const QString &name) {
    const auto it = std::ranges::find_if(kOptions, [&](const CliOption &option) {
        return name == QLatin1String(option.name) ||
               (*option.alias && name == QLatin1String(option.alias));
    });
    return it == std::end(kOptions) ? nullptr : &*it;
}

// Names and text share a line when a blank fits between them. "  --hojas N" has 11 characters and
// is padded to 21; "  --ceros-en-cociente [LUGAR]" has 29, so its text starts on the next line,
// behind 21 blanks. A name of exactly 21 also goes alone, since padding would add no blank.
QString cliOptionsHelp() {
    const QString indent(kHelpColumn, u' ');
    QString help;
    for (const CliOption &option : kOptions) {
        QString names = QStringLiteral("  ") + QLatin1String(option.name);
        if (*option.alias)
            names += QStringLiteral(", ") + QLatin1String(option.alias);
        if (*option.valueName)
            names += u' ' + QLatin1String(option.valueName);
        // Names that leave no blank before the column take a line of their own.
        help +=
            names.size() < kHelpColumn ? names.leftJustified(kHelpColumn) : names + u'\n' + indent;
        // The rows hold bare line breaks; adding the indent after each one lines the following
        // lines up under the first. The text has accents and is decoded as UTF-8, while the names
        // above are plain ASCII.
        help += QString::fromUtf8(option.help).replace(u'\n', u'\n' + indent);
        help += u'\n';
    }
    return help;
}

} // namespace cuentas
