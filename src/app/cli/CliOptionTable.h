#pragma once

#include "app/cli/CliWords.h"

#include <QString>

#include <cstdint>
#include <span>

namespace cuentas {

enum class OptionValue : std::uint8_t {
    None,     // a flag: "--sin-soluciones"; "=" gives an error
    Required, // the next argument or after "="
    Optional, // the next argument unless it is an option: "--imprimir [IMPRESORA]"
};

// What an option is about; the checks and the help read it.
enum class OptionGroup : std::uint8_t { Sheets, Designed, Output, Key, Class, Program };

// The names of the options that the checks of how options go together name: each written once,
// here, and read by the table's rows and the checks alike.
namespace option {
inline constexpr char kTipo[] = "--tipo";
inline constexpr char kDivisores[] = "--divisores";
inline constexpr char kCifrasDivisor[] = "--cifras-divisor";
inline constexpr char kCifrasDividendo[] = "--cifras-dividendo";
inline constexpr char kHojas[] = "--hojas";
inline constexpr char kSalida[] = "--salida";
inline constexpr char kEntrada[] = "--entrada";
inline constexpr char kSolucionario[] = "--solucionario";
inline constexpr char kEstilo[] = "--estilo";
inline constexpr char kAlumnos[] = "--alumnos";
inline constexpr char kPorAlumno[] = "--por-alumno";
inline constexpr char kCorreccion[] = "--correccion";
} // namespace option

// One option of cuentas-cli: parsing, the checks of how options go together and --help all read
// these rows. A new option is a row here and the field of CliOptions its value goes to.
struct CliOption {
    const char *name; // "--hojas"
    OptionValue value;
    OptionGroup group;
    bool drawing;          // it asks for a new draw, so it is not used with --entrada
    const char *valueName; // as --help writes it, "N"; "" for a flag
    const char *help;      // its lines in --help, UTF-8, after the column of names
    // Puts the value (empty for a flag) into the words; false, with the error, when it is bad.
    // nullptr for a value kept as it is typed, in text.
    bool (*store)(const QString &value, CliWords &words, QString *error);
    QString CliOptions::*text = nullptr;
    const char *alias = ""; // another name, "-h"
};

// Every option, in the order --help lists them.
std::span<const CliOption> cliOptionTable();
// The row named name or by its alias; nullptr for none.
const CliOption *findCliOption(const QString &name);
// The "Opciones:" lines of --help, from the table.
QString cliOptionsHelp();
// An argument in quotes for a message: «4B.txt». Arguments are file names decoded byte for byte,
// so a byte that is not UTF-8 shows as U+FFFD.
QString quotedArgument(const QString &text);

} // namespace cuentas
