/*
 * Runs soffice as a child process to turn RTF files into PDFs, with a home and a profile that are
 * deleted when the call returns. Where haveLibreOffice() is false, convertToPdf() fails as well.
 */
#include "tests/support/LibreOffice.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace cuentas {

bool convertToPdf(const QStringList &rtfs, const QString &outDir) {
    // Declared before the process, so it is destroyed after it: the profile is still there if a
    // timed-out soffice has to be killed.
    QTemporaryDir profile;
    QProcess soffice;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), profile.path());
    soffice.setProcessEnvironment(env);
    soffice.start(QStringLiteral("soffice"),
                  QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                              QStringLiteral("-env:UserInstallation=file://") + profile.path() +
                                  QStringLiteral("/profile"),
                              QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                              QStringLiteral("--outdir"), outDir} +
                      rtfs);
    return soffice.waitForFinished(120000) && soffice.exitCode() == 0;
}

bool haveLibreOffice() {
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

} // namespace cuentas
