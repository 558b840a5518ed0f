#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cuentas {

// A file's bytes; empty when it cannot be read.
QByteArray contents(const QString &path);
// A PDF's bytes without its creation date, the one thing two writings of a document differ in.
QByteArray withoutDate(QByteArray pdf);
// A command line's words, split at spaces: args("--tipo 1-cifra --hojas 3").
QStringList args(const char *line);

} // namespace cuentas
