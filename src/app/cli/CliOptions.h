#pragma once

#include "core/DivisionChoices.h"
#include "core/LongDivision.h"
#include "core/WorksheetKinds.h"
#include "core/WorksheetRequest.h"
#include "report/io/DocumentFiles.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace cuentas {

enum class CliAction { Run, List, Help, Version };

// The command line of cuentas-cli, parsed and checked. Its forms are usageText()'s, and every
// option is a row of the table of options (CliOptionTable.h). Options take their value as the next
// argument or after "=". Parsing reads the words one by one, as the table of options
// (CliOptionTable.h) says, then checks how they go together; it runs nothing and writes nothing.
class CliOptions {
public:
    CliAction action = CliAction::Run;
    // The worksheets asked for, as the window's command asks for them: a kind that exists, or
    // designed sheets with a choice that gives divisions; no series unless --semilla gives one.
    // Only for Run without --entrada.
    WorksheetRequest request;
    QString salida;                              // empty when only printing
    DocumentFormat format = DocumentFormat::Pdf; // from salida's extension
    QString entrada;                             // a page file to use instead of a new draw
    std::optional<QString> imprimir;             // an empty name is the default printer
    QString solucionario;                        // the answer key's file; empty for none
    DocumentFormat solucionarioFormat = DocumentFormat::Pdf;
    DivisionStyle estilo = DivisionStyle::ConResta;
    QString alumnos;    // the class's list, "-" for standard input; empty for no class
    QString porAlumno;  // the folder of each pupil's two files; empty for none
    QString correccion; // the class's marking sheet's file; empty for none
    DocumentFormat correccionFormat = DocumentFormat::Pdf;

    // arguments without the program's name. On a bad command line returns nothing and sets
    // error to one line in Spanish.
    static std::optional<CliOptions> parse(const QStringList &arguments, QString *error);
    static QString helpText();
    // The "Modo de empleo:" lines, which cuentas-cli alone prints.
    static QString usageText();
    // The program's name and version, one line, as packagers' tools read it.
    static QString versionText();
    // One line per kind: identifier, a tab, the caption without its "&"; designed sheets last.
    static QString kindList();
};

} // namespace cuentas
