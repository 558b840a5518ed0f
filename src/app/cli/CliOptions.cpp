/*
 * Turns the program's arguments into a CliOptions, or into one message in Spanish saying what is
 * wrong with them. Reading comes first: readWords walks the arguments in order, stores each value
 * through its table row and notes the option as seen. checkCombination then works on the complete
 * set: the source of the pages, the class, and at last the files to write, stopping at the first
 * fault. That order matters, as later checks count on earlier ones having refused some mixtures.
 * The texts of --help, --version and --listar are also built here.
 */
#include "app/cli/CliOptions.h"

#include "app/cli/CliOptionTable.h"
#include "app/cli/CliWords.h"

#include "core/ChoiceParsing.h"
#include "core/DesignedDraw.h"
#include "texts/Version.h"

#include <QFileInfo>
#include <QSet>

namespace cuentas {

namespace {

// Wraps an option's constant for use in messages. Inside readValue and readWords a parameter or
// local called name hides this function, so it cannot be called there.
QLatin1String name(const char *option) {
    return QLatin1String(option);
}

// The format a file name asks for, or an error that starts with what the file is for.
std::optional<DocumentFormat> outputFormat(const QString &what, const QString &path,
                                           QString *error) {
    // Only the path's text decides the format. The caller's wording opens the message, so "Formato
    // de salida" gives "Formato de salida desconocido: ...", followed by the endings that are
    // accepted.
    const auto format = DocumentFiles::formatFor(path);
    if (!format)
        *error = QStringLiteral("%1 desconocido: %2. El nombre debe acabar en %3.")
                     .arg(what, quotedArgument(path), DocumentFiles::suffixList());
    return format;
}

// Always returns false, so a check can set its message and give up in one statement. error must
// not be null here; parse makes sure of that for every function below it.
bool fail(QString *error, const QString &message) {
    *error = message;
    return false;
}

// One option's value, from after its "=" or from the next argument, which i then passes.
bool readValue(const CliOption &option, const QString &name, const QStringList &arguments,
               qsizetype &i, std::optional<QString> &value, QString *error) {
    // Only two dashes mark the next argument as an option. A single dash may begin a value, which
    // lets "--largo -99" pass a negative length and "--alumnos -" name the standard input.
    const bool next = i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"));
    switch (option.value) {
    case OptionValue::None:
        // value is set here only when an "=" was typed, so "--listar=" is refused even with
        // nothing after the sign.
        if (value)
            return fail(error, QStringLiteral("La opción %1 no lleva valor.").arg(name));
        // The caller dereferences value after every success, so a flag needs an empty text here
        // and not an unset optional.
        value = QString();
        return true;
    case OptionValue::Optional: // left out, the default: the default printer
        // "--imprimir=" already holds an empty value and so does not take the argument after it.
        // When the next one is taken, ++i moves the caller's own index, and the loop does not read
        // that argument again as an option.
        if (!value && next)
            value = arguments[++i];
        value = value.value_or(QString());
        return true;
    case OptionValue::Required:
        // A following option is not a value: "--tipo --hojas 3" lacks the kind.
        if (!value && !next)
            return fail(error, QStringLiteral("Falta el valor de %1.").arg(name));
        // A value after "=" is taken as it stands, even if it is empty or begins with two dashes,
        // which is the way to give a value such as "--x.pdf". An empty one passes here and is left
        // for the store function or the later checks to refuse.
        if (!value)
            value = arguments[++i];
        return true;
    }
    return false;
}

// Fills words from left to right and stops at the first bad argument, so the message is about the
// earliest one. Nothing here depends on which options come together, and a returned value means
// only that each could be read by itself.
std::optional<CliWords> readWords(const QStringList &arguments, QString *error) {
    CliWords words;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        QString name = argument;
        std::optional<QString> value;
        // The cut is at the first "=", so "--salida=a=b.pdf" gives the name --salida and the value
        // "a=b.pdf". Arguments without two leading dashes are not cut: "-h=x" is looked up whole
        // and not found.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1String("--")) && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        const CliOption *option = findCliOption(name);
        if (!option) {
            *error =
                argument.startsWith(QLatin1Char('-'))
                    ? QStringLiteral("Opción desconocida: %1. Use --help para ver las opciones.")
                          .arg(quotedArgument(name))
                    : QStringLiteral("Argumento inesperado: %1.").arg(quotedArgument(argument));
            return std::nullopt;
        }
        // A flag may come again; an option with a value only once. An optional value is not
        // read before that is known, a required one is: "--tipo x --tipo" lacks its value.
        const bool once = option->value != OptionValue::None;
        // The message shows the name as it was typed, while the comparison uses the row's own:
        // "--semilla 1 --serie 2" is refused with --serie in the text.
        const QString repeated = QStringLiteral("La opción %1 aparece más de una vez.").arg(name);
        const bool early = option->value == OptionValue::Optional;
        // An option given by another name is the same option: "--serie" is "--semilla".
        const QString known = QLatin1String(option->name);
        if (once && early && words.seen.contains(known)) {
            *error = repeated;
            return std::nullopt;
        }
        if (!readValue(*option, name, arguments, i, value, error))
            return std::nullopt;
        if (once && words.seen.contains(known)) {
            *error = repeated;
            return std::nullopt;
        }
        // The row's name goes in, never an alias, because the later checks ask for the option
        // constants. It is noted after the value has been read, so the option is not taken for its
        // own repetition.
        words.seen.insert(known);
        // A row must have either a store function or a text member: without the first, the second
        // is followed unchecked. Texts copied this way, such as the file names, may be empty, so
        // the checks below test for that where it matters.
        if (!option->store)
            words.options.*option->text = *value;
        else if (!option->store(*value, words, error))
            return std::nullopt;
    }
    return words;
}

// Says whether the option was typed, which the fields alone cannot tell: a default and the same
// value typed out look alike there.
bool given(const CliWords &words, const CliOption &option) {
    return words.seen.contains(QLatin1String(option.name));
}

// No choice of a designed sheet without one.
bool checkNotDesigned(const CliWords &words, QString *error) {
    // Going by the group instead of by a list of names means that a new row for designed sheets is
    // refused here with no change to this function.
    for (const CliOption &option : cliOptionTable()) {
        if (option.group == OptionGroup::Designed && given(words, option))
            return fail(error, QStringLiteral("La opción %1 solo se usa con --tipo a-medida.")
                                   .arg(QLatin1String(option.name)));
    }
    return true;
}

// The pages are in the file: nothing to draw them with.
bool checkInput(const CliWords &words, QString *error) {
    // Options with a value are named before flags.
    for (const bool flags : {false, true}) {
        // The first pass looks at options that take a value, the second at flags, each in the
        // table's order. With "--sin-soluciones --hojas 3 --entrada x.cuentas" the message names
        // --hojas, though the flag was typed first. The row's drawing mark decides, so --alumnos
        // and --forma are refused here too.
        for (const CliOption &option : cliOptionTable()) {
            if (option.drawing && (option.value == OptionValue::None) == flags &&
                given(words, option))
                return fail(error, QStringLiteral("La opción %1 no se usa con %2.")
                                       .arg(QLatin1String(option.name), name(option::kEntrada)));
        }
    }
    // This is reached with an empty name when "--entrada=" was typed: the option counts as seen,
    // but there is no file to read.
    if (words.options.entrada.isEmpty())
        return fail(error, QStringLiteral("Falta el valor de %1.").arg(name(option::kEntrada)));
    // The options for designed sheets are not marked as drawing, so the loop above lets them
    // through; they are refused here, with the message that names the kind they belong to.
    return checkNotDesigned(words, error);
}

// The choice of a designed sheet, into the request; false, with the error, when it is missing,
// cannot be read or gives no division.
bool designedChoices(CliWords &words, QString *error) {
    // What was typed is asked of seen and not of the texts, so an option given with an empty value
    // counts as present and its emptiness is left for parseChoices to judge.
    const QSet<QString> &seen = words.seen;
    const bool list = seen.contains(QLatin1String(option::kDivisores));
    const bool figures = seen.contains(QLatin1String(option::kCifrasDivisor));
    // The divisors come from exactly one source: both options together are an error, and so is
    // neither.
    if (list && figures)
        return fail(error, QStringLiteral("Las opciones %1 y %2 no van juntas.")
                               .arg(name(option::kDivisores), name(option::kCifrasDivisor)));
    if (!list && !figures)
        return fail(error, QStringLiteral("Falta la opción %1 o %2.")
                               .arg(name(option::kDivisores), name(option::kCifrasDivisor)));
    if (!seen.contains(QLatin1String(option::kCifrasDividendo)))
        return fail(error,
                    QStringLiteral("Falta la opción %1.").arg(name(option::kCifrasDividendo)));
    // All the texts are parsed together now that every argument has been read, so the order in
    // which the options were typed makes no difference.
    const Parsed<DivisionChoices> parsed = parseChoices(words.typed);
    if (!parsed.ok())
        return fail(error, QString::fromStdString(parsed.error));
    // The draw is built only to ask whether any division meets the choice, and is then dropped.
    // Asking here turns an impossible choice into an error in the arguments, with the reason,
    // before any sheet is made.
    const DesignedDraw draw(*parsed.value);
    if (!draw.possible())
        return fail(error, QString::fromStdString(draw.reason()));
    // The request is changed only after every test has passed, and kind and choices are set
    // together so that they cannot disagree.
    words.options.request.kind = std::string(kDesignedKind);
    words.options.request.choices = *parsed.value;
    return true;
}

// The kind and its choice, and the count, into the request.
bool checkDrawing(CliWords &words, QString *error) {
    // A missing --tipo and an unknown one get different messages; both point to --listar.
    if (!words.seen.contains(QLatin1String(option::kTipo)))
        return fail(error, QStringLiteral("Falta la opción %1. Use --listar para ver los tipos.")
                               .arg(name(option::kTipo)));
    // The designed kind is compared first because it takes a path of its own: its choice must be
    // read and proved possible, while the other kinds are complete once they are found by name.
    if (words.tipo.toStdString() == kDesignedKind) {
        if (!designedChoices(words, error))
            return false;
    } else {
        // This comes before the kind is looked up, so "--tipo xyz --divisores 7" complains of
        // --divisores and not of the unknown kind.
        if (!checkNotDesigned(words, error))
            return false;
        const WorksheetKind *kind = findWorksheetKind(words.tipo.toStdString());
        if (!kind)
            return fail(error,
                        QStringLiteral("Tipo de hoja desconocido: %1. Use --listar para ver los "
                                       "tipos.")
                            .arg(quotedArgument(words.tipo)));
        words.options.request.kind = std::string(kind->id);
    }
    // Only presence is tested, since storeHojas has already refused a number out of range. It
    // comes last, so faults in the kind are told first.
    if (!words.seen.contains(QLatin1String(option::kHojas)))
        return fail(error, QStringLiteral("Falta la opción %1.").arg(name(option::kHojas)));
    return true;
}

// A class's list and folder, and what goes with them.
bool checkClass(const CliWords &words, QString *error) {
    const CliOptions &options = words.options;
    const QSet<QString> &seen = words.seen;
    const bool porAlumno = seen.contains(QLatin1String(option::kPorAlumno));
    // These two tests catch an option typed with an empty value, which readWords accepts for
    // fields copied as text.
    if (seen.contains(QLatin1String(option::kAlumnos)) && options.alumnos.isEmpty())
        return fail(error, QStringLiteral("Falta el valor de %1.").arg(name(option::kAlumnos)));
    if (porAlumno && options.porAlumno.isEmpty())
        return fail(error, QStringLiteral("Falta el valor de %1.").arg(name(option::kPorAlumno)));
    // A file of pages cannot supply the class here: checkInput has already refused --alumnos
    // beside --entrada, so --por-alumno with --entrada ends in this message.
    if (porAlumno && options.alumnos.isEmpty())
        return fail(error, QStringLiteral("La opción %1 solo se usa con %2.")
                               .arg(name(option::kPorAlumno), name(option::kAlumnos)));
    // Each pupil's two files take the place of the class's.
    if (porAlumno && (seen.contains(QLatin1String(option::kSolucionario)) ||
                      seen.contains(QLatin1String(option::kSalida))))
        return fail(error, QStringLiteral("La opción %1 no se usa con %2 ni con %3: escribe las "
                                          "hojas y el solucionario de cada alumno.")
                               .arg(name(option::kPorAlumno), name(option::kSalida),
                                    name(option::kSolucionario)));
    return true;
}

// The files written and their formats.
bool checkOutputs(CliWords &words, QString *error) {
    // Each file's format is settled from its own name, so the sheets, the key and the marking
    // sheet may differ in format. The key comes first, then the marking sheet, then the sheets,
    // and the first bad name is the one reported.
    CliOptions &options = words.options;
    const QSet<QString> &seen = words.seen;
    const bool solucionario = seen.contains(QLatin1String(option::kSolucionario));
    const bool porAlumno = seen.contains(QLatin1String(option::kPorAlumno));
    // A style changes only worked divisions, so it needs something that holds them: the key in one
    // file, or the keys written for each pupil.
    if (seen.contains(QLatin1String(option::kEstilo)) && !solucionario && !porAlumno)
        return fail(error, QStringLiteral("La opción %1 solo se usa con %2 o %3.")
                               .arg(name(option::kEstilo), name(option::kSolucionario),
                                    name(option::kPorAlumno)));
    if (solucionario) {
        const auto format =
            outputFormat(QStringLiteral("Formato del solucionario"), options.solucionario, error);
        if (!format)
            return false;
        options.solucionarioFormat = *format;
    }
    if (seen.contains(QLatin1String(option::kCorreccion))) {
        // A marking sheet is a class's: its sheets are drawn for a list, or read from a file.
        if (options.alumnos.isEmpty() && options.entrada.isEmpty())
            return fail(error, QStringLiteral("La opción %1 solo se usa con %2 o con %3.")
                                   .arg(name(option::kCorreccion), name(option::kAlumnos),
                                        name(option::kEntrada)));
        const auto format = outputFormat(QStringLiteral("Formato de la hoja de corrección"),
                                         options.correccion, error);
        if (!format)
            return false;
        options.correccionFormat = *format;
    }
    // --salida may be left out when something else is asked for: printing, a key, a folder or a
    // marking sheet. With "--entrada x.cuentas" alone there would be nothing to do, so the message
    // below asks for it. Returning here leaves format at its default.
    if (!seen.contains(QLatin1String(option::kSalida)) &&
        (options.imprimir || solucionario || porAlumno ||
         seen.contains(QLatin1String(option::kCorreccion))))
        return true;
    // One test covers both a missing --salida and "--salida=" with no name, because the field is
    // empty in either case.
    if (options.salida.isEmpty())
        return fail(error, QStringLiteral("Falta la opción %1.").arg(name(option::kSalida)));
    const auto format = outputFormat(QStringLiteral("Formato de salida"), options.salida, error);
    if (!format)
        return false;
    options.format = *format;
    // One file cannot hold both: the second would replace the first.
    if (solucionario && QFileInfo(options.salida).absoluteFilePath() ==
                            QFileInfo(options.solucionario).absoluteFilePath())
        return fail(error,
                    QStringLiteral("Las hojas y el solucionario no pueden ir al mismo fichero: %1.")
                        .arg(quotedArgument(options.salida)));
    return true;
}

// Takes its own copy of the words, since the checks fill in the request and the formats as they
// go. Only options leaves this function; the record of what was seen ends here.
std::optional<CliOptions> checkCombination(CliWords words, QString *error) {
    CliOptions &options = words.options;
    // These three skip every other check, so "--help --tipo xyz" still shows the help. When
    // several are given, help wins over version and version over the list. An argument that could
    // not be read has already failed in readWords, even beside --help.
    if (words.help || words.version || words.listar) {
        options.action = words.help      ? CliAction::Help
                         : words.version ? CliAction::Version
                                         : CliAction::List;
        return options;
    }
    // Being typed is what counts, not having a value: "--entrada=" goes to checkInput, which
    // reports the missing name, and not to checkDrawing, which would ask for --tipo.
    const bool checked = words.seen.contains(QLatin1String(option::kEntrada))
                             ? checkInput(words, error)
                             : checkDrawing(words, error);
    // The || stops at the first failure, so its message is not overwritten. checkOutputs must
    // follow checkClass, which has by then refused --por-alumno beside --salida or --solucionario.
    if (!checked || !checkClass(words, error) || !checkOutputs(words, error))
        return std::nullopt;
    return options;
}

} // namespace

// Callers that do not want the message may pass a null error: a local text takes its place, so the
// functions below can write to it without testing. On failure nothing of the partly read options
// is returned.
std::optional<CliOptions> CliOptions::parse(const QStringList &arguments, QString *error) {
    QString ignored;
    if (!error)
        error = &ignored;
    std::optional<CliWords> words = readWords(arguments, error);
    if (!words)
        return std::nullopt;
    return checkCombination(std::move(*words), error);
}

// Laid out as GNU programs lay out their help in Spanish, which help2man turns into the manual
// page: "Modo de empleo:" and "o:" lines make the synopsis, "Opciones:" and "Ejemplos:" their
// sections, and an indented "$ " marks an example.
QString CliOptions::usageText() {
    // The option names are written out by hand here and do not come from the table's constants, so
    // renaming an option means changing these lines too.
    return QStringLiteral(
        "Modo de empleo: cuentas-cli --tipo TIPO --hojas N [opciones] --salida FICHERO\n"
        "  o:  cuentas-cli --tipo TIPO --hojas N --alumnos LISTA --por-alumno CARPETA\n"
        // One line each: the manual page's synopsis takes no line that goes on from another.
        "  o:  cuentas-cli --tipo a-medida (--divisores LISTA | --cifras-divisor N) "
        "--cifras-dividendo N --hojas N [opciones] --salida FICHERO\n"
        "  o:  cuentas-cli --entrada FICHERO.cuentas [--salida FICHERO] [--imprimir]\n"
        "  o:  cuentas-cli --listar | --help | --version\n");
}

// Joins fixed text to the two parts made elsewhere, the synopsis and the table's rows. A new row
// therefore shows up under "Opciones:" by itself, but the examples and the exit statuses are plain
// prose and must be kept in step by hand.
QString CliOptions::helpText() {
    return QStringLiteral(
               "Crea hojas de cuentas de dividir, como la orden del mismo tipo en la ventana,\n"
               "y las guarda en un fichero o las imprime. Para una clase, cada alumno de la lista\n"
               "tiene sus propias hojas, con su nombre, su solucionario y su fila en la hoja de\n"
               "corrección.\n"
               "\n") +
           usageText() +
           QStringLiteral("\n"
                          "Opciones:\n") +
           cliOptionsHelp() +
           QStringLiteral(
               "\n"
               "Ejemplos:\n"
               "  $ cuentas-cli --tipo 1-cifra --hojas 5 --salida divisiones.pdf\n"
               "  $ cuentas-cli --tipo 2-cifras --hojas 3 --imprimir\n"
               "  $ cuentas-cli --tipo 3-cifras --hojas 2 --salida hojas.cuentas\n"
               "  $ cuentas-cli --tipo a-medida --divisores 7 --cifras-dividendo 4 --restos "
               "exactas "
               "--hojas 3 --salida entre7.pdf\n"
               "  $ cuentas-cli --tipo a-medida --cifras-divisor 1 --cifras-dividendo 4 "
               "--ceros-en-cociente en-medio --hojas 2 --salida ceros.pdf --solucionario "
               "clave.pdf\n"
               "  $ cuentas-cli --tipo a-medida --cifras-divisor 2 --cifras-dividendo 2 "
               "--decimales-dividendo 2 --restos exactas --hojas 2 --salida decimales.pdf "
               "--solucionario clave.pdf\n"
               "  $ cuentas-cli --tipo a-medida --divisores \"0,5; 1,5; 2,5\" --decimales-divisor "
               "1 "
               "--cifras-dividendo 2 --decimales-cociente 2 --hojas 2 --salida coma.pdf\n"
               "  $ cuentas-cli --entrada hojas.cuentas --salida hojas.rtf\n"
               "  $ cuentas-cli --entrada hojas.cuentas --solucionario solucionario.pdf\n"
               "  $ cuentas-cli --tipo 2-cifras --hojas 3 --alumnos 4B.txt --por-alumno 4B\n"
               "  $ cuentas-cli --tipo 1-cifra --hojas 2 --alumnos 4B.txt --nivel \"4º B\" "
               "--fecha hoy --salida 4B.pdf --solucionario 4B-clave.pdf --correccion "
               "4B-correccion.pdf\n"
               "\n"
               "Estado de salida:\n"
               "Termina con 0 si ha escrito los ficheros o la impresora ha recibido las hojas\n"
               "(si está en pausa, lo dice) y con 2 si los argumentos no son válidos, la entrada\n"
               "no se puede leer, el solucionario o la hoja de corrección no se pueden hacer,\n"
               "algún fichero no se puede escribir, dos nombres llevan al mismo fichero o uno\n"
               "lleva a la entrada, o la impresora no existe o no acepta trabajos: en esos casos\n"
               "no escribe ningún fichero ni imprime nada. Todo se comprueba y se prepara antes\n"
               "de escribir: cada fichero se escribe entero junto al suyo y lo sustituye de una\n"
               "vez, uno tras otro, al final; si falla una sustitución, se deshacen las ya hechas\n"
               "y quedan los ficheros de antes. Si el programa se interrumpe entre dos\n"
               "sustituciones, la siguiente escritura en esa carpeta, antes de escribir nada,\n"
               "vuelve a dejar los de antes. Los archivos de un alumno no se escriben a través de\n"
               "un enlace. También termina con 2 si la impresora no recibe el trabajo; los\n"
               "ficheros ya están escritos entonces.\n");
}

QString CliOptions::versionText() {
    return QStringLiteral("cuentas-cli ") + QLatin1String(version::kFull) + u'\n';
}

// One line for each kind, its id and its caption with a tab between them, so that a script can
// split them; the id is the word that --tipo takes.
QString CliOptions::kindList() {
    QString list;
    for (const WorksheetKind &kind : worksheetKinds()) {
        // The length goes with the pointer, so the id does not have to end in a zero byte.
        list += QString::fromUtf8(kind.id.data(), qsizetype(kind.id.size()));
        list += QLatin1Char('\t');
        list += QString::fromStdString(plainCaption(kind.caption));
        list += QLatin1Char('\n');
    }
    // The designed kind is added by hand after the loop, with a caption that names the options it
    // needs; checkDrawing likewise treats it apart from the kinds found by name.
    list += QString::fromUtf8(kDesignedKind.data(), qsizetype(kDesignedKind.size()));
    list += QStringLiteral("\tDivisiones a medida, con --divisores o --cifras-divisor y "
                           "--cifras-dividendo\n");
    return list;
}

} // namespace cuentas
