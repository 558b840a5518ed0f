#pragma once

#include "app/cli/CliOptions.h"
#include "core/ChoiceParsing.h"

#include <QSet>
#include <QString>

namespace cuentas {

// What the command line says, each word read and its value converted, before the words are
// checked against each other.
struct CliWords {
    CliOptions options;
    QSet<QString> seen; // the options given, by their table names ("--semilla" for "--serie")
    QString tipo;
    TypedChoices typed;
    bool listar = false;
    bool help = false;
    bool version = false;
};

} // namespace cuentas
