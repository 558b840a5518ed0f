#pragma once

#include <QString>
#include <QStringList>

namespace cuentas {

// LibreOffice with a profile of its own, so that it never meets a running instance. One run
// converts every file given, each to a PDF of the same name in outDir.
bool convertToPdf(const QStringList &rtfs, const QString &outDir);
// Whether soffice is there to convert with.
bool haveLibreOffice();

} // namespace cuentas
