/*
 * Reads files whole, evens out PDFs for comparing and splits command lines.
 */
#include "tests/support/TestFiles.h"

#include <QFile>

namespace cuentas {

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray withoutDate(QByteArray pdf) {
    const QByteArray date("/CreationDate (");
    // Only what stands between the parentheses goes: "/CreationDate (abc)" becomes "/CreationDate
    // ()". The search resumes one byte further on, so it does not find the same key again.
    for (qsizetype at = pdf.indexOf(date); at >= 0; at = pdf.indexOf(date, at + 1)) {
        const qsizetype end = pdf.indexOf(')', at);
        if (end > at)
            pdf.remove(at + date.size(), end - at - date.size());
    }
    return pdf;
}

QStringList args(const char *line) {
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace cuentas
