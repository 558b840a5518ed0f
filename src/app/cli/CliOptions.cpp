#include "app/cli/CliOptions.h"

#include "core/ChoiceParsing.h"
#include "core/DesignedDraw.h"
#include "report/io/FileName.h"
#include "texts/Version.h"

#include <QFileInfo>
#include <QSet>

#include <limits>

namespace cuentas {

namespace {

constexpr int32_t kMinHojas = 1;
constexpr int32_t kMaxHojas = 99;
// The range the page options dialog accepts for the print-zone length.
constexpr int32_t kMinLargo = -99;
constexpr int32_t kMaxLargo = 999;

// Arguments are file names decoded byte for byte: a byte that is not UTF-8 shows as U+FFFD.
QString quoted(const QString &text) {
    return QStringLiteral("«%1»").arg(FileName::display(text));
}

// A whole number in [minimum, maximum], or an error naming what it is for.
std::optional<qint64> parseNumber(const QString &value, const QString &what, qint64 minimum,
                                  qint64 maximum, QString *error) {
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok) {
        *error = QStringLiteral("%1 no es un número entero: %2.").arg(what, quoted(value));
        return std::nullopt;
    }
    if (number < minimum || number > maximum) {
        *error = QStringLiteral("%1 debe estar entre %2 y %3: %4.")
                     .arg(what)
                     .arg(minimum)
                     .arg(maximum)
                     .arg(quoted(value));
        return std::nullopt;
    }
    return number;
}

std::optional<DivisionStyle> styleNamed(const QString &name) {
    if (name == QLatin1String("con-resta"))
        return DivisionStyle::ConResta;
    if (name == QLatin1String("sin-resta"))
        return DivisionStyle::SinResta;
    return std::nullopt;
}

// The format a file name asks for, or an error that starts with what the file is for.
std::optional<DocumentFormat> outputFormat(const QString &what, const QString &path,
                                           QString *error) {
    const auto format = DocumentFiles::formatFor(path);
    if (!format)
        *error = QStringLiteral("%1 desconocido: %2. El nombre debe acabar en %3.")
                     .arg(what, quoted(path), DocumentFiles::suffixList());
    return format;
}

// What the command line says, each word read and its value converted, before the words are
// checked against each other.
struct Words {
    CliOptions options;
    QSet<QString> seen; // the options with a value that were given, and --ceros-en-cociente
    QString tipo;
    TypedChoices typed;
    bool listar = false;
    bool help = false;
    bool version = false;
};

const QStringList &optionsWithValue() {
    static const QStringList names{QStringLiteral("--tipo"),
                                   QStringLiteral("--hojas"),
                                   QStringLiteral("--largo"),
                                   QStringLiteral("--semilla"),
                                   QStringLiteral("--salida"),
                                   QStringLiteral("--entrada"),
                                   QStringLiteral("--solucionario"),
                                   QStringLiteral("--estilo"),
                                   QStringLiteral("--divisores"),
                                   QStringLiteral("--cifras-divisor"),
                                   QStringLiteral("--cifras-dividendo"),
                                   QStringLiteral("--restos"),
                                   QStringLiteral("--alumnos"),
                                   QStringLiteral("--por-alumno")};
    return names;
}

// The options that only designed sheets read.
const QStringList &designOptions() {
    static const QStringList names{QStringLiteral("--divisores"),
                                   QStringLiteral("--cifras-divisor"),
                                   QStringLiteral("--cifras-dividendo"), QStringLiteral("--restos"),
                                   QStringLiteral("--ceros-en-cociente")};
    return names;
}

const QStringList &flags() {
    static const QStringList names{
        QStringLiteral("--sin-soluciones"), QStringLiteral("--listar"),
        QStringLiteral("--help"),           QStringLiteral("-h"),
        QStringLiteral("--version"),        QStringLiteral("--ceros-en-cociente")};
    return names;
}

bool storeValue(const QString &name, const QString &value, Words &words, QString *error) {
    CliOptions &options = words.options;
    if (name == QLatin1String("--tipo")) {
        words.tipo = value;
    } else if (name == QLatin1String("--hojas")) {
        const auto n =
            parseNumber(value, QStringLiteral("El número de hojas"), kMinHojas, kMaxHojas, error);
        if (!n)
            return false;
        options.hojas = int32_t(*n);
    } else if (name == QLatin1String("--largo")) {
        const auto n = parseNumber(value, QStringLiteral("El largo de la zona de impresión"),
                                   kMinLargo, kMaxLargo, error);
        if (!n)
            return false;
        options.largoMm = int32_t(*n);
    } else if (name == QLatin1String("--semilla")) {
        const auto n = parseNumber(value, QStringLiteral("La semilla"), 0,
                                   std::numeric_limits<uint32_t>::max(), error);
        if (!n)
            return false;
        options.semilla = uint32_t(*n);
    } else if (name == QLatin1String("--entrada")) {
        options.entrada = value;
    } else if (name == QLatin1String("--solucionario")) {
        options.solucionario = value;
    } else if (name == QLatin1String("--alumnos")) {
        options.alumnos = value;
    } else if (name == QLatin1String("--por-alumno")) {
        options.porAlumno = value;
    } else if (name == QLatin1String("--estilo")) {
        const std::optional<DivisionStyle> style = styleNamed(value);
        if (!style) {
            *error =
                QStringLiteral("El estilo debe ser con-resta o sin-resta: %1.").arg(quoted(value));
            return false;
        }
        options.estilo = *style;
    } else if (name == QLatin1String("--divisores")) {
        words.typed.divisores = value.toStdString();
        words.typed.porCifras = false;
    } else if (name == QLatin1String("--cifras-divisor")) {
        words.typed.cifrasDivisor = value.toStdString();
    } else if (name == QLatin1String("--cifras-dividendo")) {
        words.typed.cifrasDividendo = value.toStdString();
    } else if (name == QLatin1String("--restos")) {
        const std::optional<Restos> restos = parseRestos(value.toStdString());
        if (!restos) {
            *error = QStringLiteral("Los restos deben ser exactas, con-resto o mezcladas: %1.")
                         .arg(quoted(value));
            return false;
        }
        words.typed.restos = *restos;
    } else {
        options.salida = value;
    }
    return true;
}

std::optional<Words> readWords(const QStringList &arguments, QString *error) {
    Words words;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        QString name = argument;
        std::optional<QString> value;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1String("--")) && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }

        // The printer's name may be left out: the default printer.
        if (name == QLatin1String("--imprimir")) {
            if (words.options.imprimir) {
                *error = QStringLiteral("La opción %1 aparece más de una vez.").arg(name);
                return std::nullopt;
            }
            if (!value && i + 1 < arguments.size() &&
                !arguments[i + 1].startsWith(QLatin1String("--")))
                value = arguments[++i];
            words.options.imprimir = value.value_or(QString());
            continue;
        }
        if (flags().contains(name)) {
            if (value) {
                *error = QStringLiteral("La opción %1 no lleva valor.").arg(name);
                return std::nullopt;
            }
            if (name == QLatin1String("--sin-soluciones"))
                words.options.soluciones = false;
            else if (name == QLatin1String("--ceros-en-cociente"))
                words.seen.insert(name);
            else if (name == QLatin1String("--listar"))
                words.listar = true;
            else if (name == QLatin1String("--version"))
                words.version = true;
            else
                words.help = true;
            continue;
        }
        if (!optionsWithValue().contains(name)) {
            *error =
                argument.startsWith(QLatin1Char('-'))
                    ? QStringLiteral("Opción desconocida: %1. Use --help para ver las opciones.")
                          .arg(quoted(name))
                    : QStringLiteral("Argumento inesperado: %1.").arg(quoted(argument));
            return std::nullopt;
        }
        if (!value) {
            // A following option is not a value: "--tipo --hojas 3" lacks the kind.
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1String("--"))) {
                *error = QStringLiteral("Falta el valor de %1.").arg(name);
                return std::nullopt;
            }
            value = arguments[++i];
        }
        if (words.seen.contains(name)) {
            *error = QStringLiteral("La opción %1 aparece más de una vez.").arg(name);
            return std::nullopt;
        }
        words.seen.insert(name);
        if (!storeValue(name, *value, words, error))
            return std::nullopt;
    }
    return words;
}

// The choice of a designed sheet, into the options; false, with the error, when it is missing,
// cannot be read or gives no division.
bool designedChoices(Words &words, QString *error) {
    const QSet<QString> &seen = words.seen;
    const bool list = seen.contains(QStringLiteral("--divisores"));
    const bool figures = seen.contains(QStringLiteral("--cifras-divisor"));
    if (list && figures) {
        *error = QStringLiteral("Las opciones --divisores y --cifras-divisor no van juntas.");
        return false;
    }
    if (!list && !figures) {
        *error = QStringLiteral("Falta la opción --divisores o --cifras-divisor.");
        return false;
    }
    if (!seen.contains(QStringLiteral("--cifras-dividendo"))) {
        *error = QStringLiteral("Falta la opción --cifras-dividendo.");
        return false;
    }
    words.typed.cerosEnCociente = seen.contains(QStringLiteral("--ceros-en-cociente"));
    const Parsed<DivisionChoices> parsed = parseChoices(words.typed);
    if (!parsed.ok()) {
        *error = QString::fromStdString(parsed.error);
        return false;
    }
    const DesignedDraw draw(*parsed.value);
    if (!draw.possible()) {
        *error = QString::fromStdString(draw.reason());
        return false;
    }
    words.options.choices = *parsed.value;
    return true;
}

std::optional<CliOptions> checkCombination(Words words, QString *error) {
    CliOptions &options = words.options;
    const QSet<QString> &seen = words.seen;
    if (words.help) {
        options.action = CliAction::Help;
        return options;
    }
    if (words.version) {
        options.action = CliAction::Version;
        return options;
    }
    if (words.listar) {
        options.action = CliAction::List;
        return options;
    }
    if (seen.contains(QStringLiteral("--entrada"))) {
        // The pages are in the file: nothing to draw them with.
        for (const QString &drawing :
             {QStringLiteral("--tipo"), QStringLiteral("--hojas"), QStringLiteral("--largo"),
              QStringLiteral("--semilla"), QStringLiteral("--alumnos")}) {
            if (seen.contains(drawing)) {
                *error = QStringLiteral("La opción %1 no se usa con --entrada.").arg(drawing);
                return std::nullopt;
            }
        }
        if (!options.soluciones) {
            *error = QStringLiteral("La opción --sin-soluciones no se usa con --entrada.");
            return std::nullopt;
        }
        if (options.entrada.isEmpty()) {
            *error = QStringLiteral("Falta el valor de --entrada.");
            return std::nullopt;
        }
    } else if (!seen.contains(QStringLiteral("--tipo"))) {
        *error = QStringLiteral("Falta la opción --tipo. Use --listar para ver los tipos.");
        return std::nullopt;
    }
    const bool designed = options.entrada.isEmpty() && words.tipo.toStdString() == kDesignedKind;
    if (!designed) {
        for (const QString &design : designOptions()) {
            if (seen.contains(design)) {
                *error =
                    QStringLiteral("La opción %1 solo se usa con --tipo a-medida.").arg(design);
                return std::nullopt;
            }
        }
    } else if (!designedChoices(words, error)) {
        return std::nullopt;
    }
    if (options.entrada.isEmpty() && !designed)
        options.kind = findWorksheetKind(words.tipo.toStdString());
    if (options.entrada.isEmpty() && !designed && !options.kind) {
        *error = QStringLiteral("Tipo de hoja desconocido: %1. Use --listar para ver los tipos.")
                     .arg(quoted(words.tipo));
        return std::nullopt;
    }
    if (options.entrada.isEmpty() && !seen.contains(QStringLiteral("--hojas"))) {
        *error = QStringLiteral("Falta la opción --hojas.");
        return std::nullopt;
    }
    const bool solucionario = seen.contains(QStringLiteral("--solucionario"));
    const bool porAlumno = seen.contains(QStringLiteral("--por-alumno"));
    for (const QString &named : {QStringLiteral("--alumnos"), QStringLiteral("--por-alumno")}) {
        if (seen.contains(named) &&
            (named == QLatin1String("--alumnos") ? options.alumnos : options.porAlumno).isEmpty()) {
            *error = QStringLiteral("Falta el valor de %1.").arg(named);
            return std::nullopt;
        }
    }
    if (porAlumno && options.alumnos.isEmpty()) {
        *error = QStringLiteral("La opción --por-alumno solo se usa con --alumnos.");
        return std::nullopt;
    }
    // Each pupil's two files take the place of the class's.
    if (porAlumno && (solucionario || seen.contains(QStringLiteral("--salida")))) {
        *error = QStringLiteral("La opción --por-alumno no se usa con --salida ni con "
                                "--solucionario: escribe las hojas y el solucionario de cada "
                                "alumno.");
        return std::nullopt;
    }
    if (seen.contains(QStringLiteral("--estilo")) && !solucionario && !porAlumno) {
        *error = QStringLiteral("La opción --estilo solo se usa con --solucionario o "
                                "--por-alumno.");
        return std::nullopt;
    }
    if (solucionario) {
        const auto format =
            outputFormat(QStringLiteral("Formato del solucionario"), options.solucionario, error);
        if (!format)
            return std::nullopt;
        options.solucionarioFormat = *format;
    }
    if (!seen.contains(QStringLiteral("--salida")) &&
        (options.imprimir || solucionario || porAlumno))
        return options;
    if (options.salida.isEmpty()) {
        *error = QStringLiteral("Falta la opción --salida.");
        return std::nullopt;
    }
    const auto format = outputFormat(QStringLiteral("Formato de salida"), options.salida, error);
    if (!format)
        return std::nullopt;
    options.format = *format;
    // One file cannot hold both: the second would replace the first.
    if (solucionario && QFileInfo(options.salida).absoluteFilePath() ==
                            QFileInfo(options.solucionario).absoluteFilePath()) {
        *error = QStringLiteral("Las hojas y el solucionario no pueden ir al mismo fichero: %1.")
                     .arg(quoted(options.salida));
        return std::nullopt;
    }
    return options;
}

} // namespace

std::optional<CliOptions> CliOptions::parse(const QStringList &arguments, QString *error) {
    QString ignored;
    if (!error)
        error = &ignored;
    std::optional<Words> words = readWords(arguments, error);
    if (!words)
        return std::nullopt;
    return checkCombination(std::move(*words), error);
}

// Laid out as GNU programs lay out their help in Spanish, which help2man turns into the manual
// page: "Modo de empleo:" and "o:" lines make the synopsis, "Opciones:" and "Ejemplos:" their
// sections, and an indented "$ " marks an example.
QString CliOptions::helpText() {
    return QStringLiteral(
        "Modo de empleo: cuentas-cli --tipo TIPO --hojas N [opciones] --salida FICHERO\n"
        "  o:  cuentas-cli --tipo TIPO --hojas N --alumnos LISTA --por-alumno CARPETA\n"
        "  o:  cuentas-cli --tipo a-medida (--divisores LISTA | --cifras-divisor N)\n"
        "                  --cifras-dividendo N --hojas N [opciones] --salida FICHERO\n"
        "  o:  cuentas-cli --entrada FICHERO.cuentas [--salida FICHERO] [--imprimir]\n"
        "  o:  cuentas-cli --listar | --help | --version\n"
        "\n"
        "Crea hojas de cuentas de dividir, como la orden del mismo tipo en la ventana,\n"
        "y las guarda en un fichero o las imprime. Para una clase, cada alumno de la lista\n"
        "tiene sus propias hojas, con su nombre, y su solucionario.\n"
        "\n"
        "Termina con 0 si ha escrito los ficheros o la impresora ha recibido las hojas\n"
        "(si está en pausa, lo dice) y con 2 si los argumentos no son válidos, la entrada\n"
        "no se puede leer, el solucionario no se puede hacer, algún fichero no se puede\n"
        "escribir, dos nombres llevan al mismo fichero o uno lleva a la entrada, o la\n"
        "impresora no existe o no acepta trabajos: en esos casos no escribe ningún\n"
        "fichero ni imprime nada. Todo se comprueba y se prepara antes de escribir: cada\n"
        "fichero se escribe entero junto al suyo y lo sustituye de una vez, uno tras\n"
        "otro, al final. También termina con 2 si la impresora no recibe el trabajo; los\n"
        "ficheros ya están escritos entonces.\n"
        "\n"
        "Opciones:\n"
        "  --tipo TIPO        tipo de hoja (los tipos, con --listar); a-medida para\n"
        "                     elegir las divisiones con las cinco opciones siguientes\n"
        "  --divisores LISTA  (a medida) los divisores, de 1 a 99999, separados por comas,\n"
        "                     y sus intervalos: 7, 2-9, \"3, 6, 9\" o \"10-19, 25\"\n"
        "  --cifras-divisor N (a medida) en vez de la lista, todos los divisores de N\n"
        "                     cifras, de 1 a 5\n"
        "  --cifras-dividendo N\n"
        "                     (a medida) las cifras del dividendo, de 1 a 9, o un\n"
        "                     intervalo como 3-5\n"
        "  --restos RESTOS    (a medida) exactas (todas con resto 0), con-resto (ninguna\n"
        "                     exacta) o mezcladas (como salgan; así si no se indica)\n"
        "  --ceros-en-cociente\n"
        "                     (a medida) cada cociente lleva algún 0 después de su\n"
        "                     primera cifra. Si ninguna división cumple todo lo pedido,\n"
        "                     dice por qué y termina con 2\n"
        "  --hojas N          número de hojas, de 1 a 99\n"
        "  --largo MM         largo de la zona de impresión en milímetros, de -99 a 999;\n"
        "                     297 si no se indica\n"
        "  --sin-soluciones   sin la línea de soluciones al pie de cada hoja\n"
        "  --semilla S        semilla de los números al azar, de 0 a 4294967295; la misma\n"
        "                     semilla da las mismas hojas: es la «Serie» que muestran la\n"
        "                     vista previa y el solucionario. Sin ella se saca una nueva.\n"
        "  --salida FICHERO   fichero que se escribe; su extensión da el formato: .pdf,\n"
        "                     .rtf o .cuentas (páginas que la vista previa puede abrir)\n"
        "  --entrada FICHERO  usa las páginas de un fichero .cuentas en vez de sacar\n"
        "                     cuentas nuevas; entonces no se usan --tipo ni --hojas\n"
        "  --imprimir [IMPRESORA]\n"
        "                     imprime las hojas en esa impresora, o en la predeterminada;\n"
        "                     con --imprimir, --salida puede faltar\n"
        "  --solucionario FICHERO\n"
        "                     escribe también el solucionario de las mismas hojas: cada\n"
        "                     cuenta resuelta paso a paso en su sitio; el formato, como\n"
        "                     en --salida. Vale también con --entrada\n"
        "  --estilo ESTILO    cómo se escribe la cuenta resuelta: con-resta (cada producto\n"
        "                     bajo su dividendo parcial, restado; así si no se indica) o\n"
        "                     sin-resta (solo los restos)\n"
        "  --alumnos LISTA    hojas para una clase: LISTA es un fichero de texto en UTF-8\n"
        "                     con un nombre en cada línea (de 1 a 100 nombres de hasta 60\n"
        "                     caracteres), o - para leerla de la entrada estándar. Cada\n"
        "                     alumno, en el orden de la lista, tiene --hojas hojas propias\n"
        "                     con su nombre; --semilla es la serie de la clase: la misma\n"
        "                     serie y la misma lista dan la misma clase. --salida,\n"
        "                     --solucionario e --imprimir llevan la clase entera\n"
        "  --por-alumno CARPETA\n"
        "                     con --alumnos, en vez de --salida y --solucionario: escribe\n"
        "                     en la carpeta, que debe existir, dos PDF por alumno, sus\n"
        "                     hojas y su solucionario (en --estilo): «Nombre.pdf» y\n"
        "                     «Nombre - solucionario.pdf». Un signo que algún sistema de\n"
        "                     ficheros no admite pasa a ser _, y dos nombres iguales se\n"
        "                     distinguen con « (2)»\n"
        "  --listar           muestra los tipos de hoja\n"
        "  --help, -h         muestra esta ayuda\n"
        "  --version          muestra el nombre y la versión del programa\n"
        "\n"
        "Ejemplos:\n"
        "  $ cuentas-cli --tipo 1-cifra --hojas 5 --salida divisiones.pdf\n"
        "  $ cuentas-cli --tipo 2-cifras --hojas 3 --imprimir\n"
        "  $ cuentas-cli --tipo 3-cifras --hojas 2 --salida hojas.cuentas\n"
        "  $ cuentas-cli --tipo a-medida --divisores 7 --cifras-dividendo 4 --restos exactas "
        "--hojas 3 --salida entre7.pdf\n"
        "  $ cuentas-cli --tipo a-medida --cifras-divisor 3 --cifras-dividendo 7 "
        "--ceros-en-cociente --hojas 2 --salida ceros.pdf --solucionario clave.pdf\n"
        "  $ cuentas-cli --entrada hojas.cuentas --salida hojas.rtf\n"
        "  $ cuentas-cli --entrada hojas.cuentas --solucionario solucionario.pdf\n"
        "  $ cuentas-cli --tipo 2-cifras --hojas 3 --alumnos 4B.txt --por-alumno 4B\n");
}

QString CliOptions::versionText() {
    return QStringLiteral("cuentas-cli ") + QLatin1String(version::kFull) + u'\n';
}

WorksheetRequest CliOptions::request() const {
    const PageRequest page{hojas, largoMm * 10, soluciones};
    if (choices)
        return {std::string(kDesignedKind), page, semilla, choices};
    return {kind ? std::string(kind->id) : std::string(), page, semilla};
}

QString CliOptions::kindList() {
    QString list;
    for (const WorksheetKind &kind : worksheetKinds()) {
        list += QString::fromUtf8(kind.id.data(), qsizetype(kind.id.size()));
        list += QLatin1Char('\t');
        list += QString::fromStdString(plainCaption(kind.caption));
        list += QLatin1Char('\n');
    }
    list += QString::fromUtf8(kDesignedKind.data(), qsizetype(kDesignedKind.size()));
    list += QStringLiteral("\tDivisiones a medida, con --divisores o --cifras-divisor y "
                           "--cifras-dividendo\n");
    return list;
}

} // namespace cuentas
