#include "DocumentFiles.h"

#include "Fail.h"
#include "PageFile.h"
#include "PdfWriter.h"
#include "RtfWriter.h"
#include "SaveError.h"
#include "SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cuentas {

namespace {

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// Empty when the writer could not make the file at all.
QByteArray bytesOf(const Document &document, DocumentFormat format) {
    switch (format) {
    case DocumentFormat::Pdf:
        return PdfWriter::toPdf(document);
    case DocumentFormat::Rtf:
        return RtfWriter::toRtf(document);
    case DocumentFormat::PageFile:
        return PageFile::toBytes(document);
    }
    return {};
}

} // namespace

const QList<DocumentFiles::Format> &DocumentFiles::formats() {
    static const QList<Format> table{
        {DocumentFormat::Pdf, QStringLiteral("pdf"), QStringLiteral("Documento PDF"), false, false},
        {DocumentFormat::Rtf, QStringLiteral("rtf"), QStringLiteral("Documento RTF"), false, false},
        {DocumentFormat::PageFile, QStringLiteral("cuentas"), QStringLiteral("Páginas de cuentas"),
         true, true},
    };
    return table;
}

const DocumentFiles::Format &DocumentFiles::format(DocumentFormat format) {
    for (const Format &row : formats()) {
        if (row.format == format)
            return row;
    }
    return formats().first();
}

std::optional<DocumentFormat> DocumentFiles::formatFor(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Format &row : formats()) {
        if (row.suffix == suffix)
            return row.format;
    }
    return std::nullopt;
}

QString DocumentFiles::suffixList() {
    QStringList suffixes;
    for (const Format &row : formats())
        suffixes << QLatin1Char('.') + row.suffix;
    const QString last = suffixes.takeLast();
    return suffixes.join(QStringLiteral(", ")) + QStringLiteral(" o ") + last;
}

QString DocumentFiles::filter(DocumentFormat format) {
    const Format &row = DocumentFiles::format(format);
    return QStringLiteral("%1 (*.%2)").arg(row.description, row.suffix);
}

bool DocumentFiles::write(const Document &document, const QString &path, QString *error) {
    const std::optional<DocumentFormat> chosen = formatFor(path);
    if (!chosen)
        return fail(error, QStringLiteral("No se puede guardar «%1»: el nombre debe acabar en %2.")
                               .arg(native(path), suffixList()));
    return write(document, *chosen, path, error);
}

bool DocumentFiles::write(const Document &document, DocumentFormat format, const QString &path,
                          QString *error) {
    if (document.pages.isEmpty() && !DocumentFiles::format(format).keepsEmpty)
        return fail(error,
                    QStringLiteral("No se puede escribir «%1»: no hay páginas").arg(native(path)));
    const QByteArray bytes = bytesOf(document, format);
    if (bytes.isEmpty())
        return fail(error, SaveError::message(path, 0));
    return SaveFile::write(path, bytes, error);
}

std::optional<Document> DocumentFiles::read(const QString &path, QString *error) {
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists() || info.isDir() || !file.open(QIODevice::ReadOnly)) {
        const QString reason = !info.exists() ? QStringLiteral("no existe")
                               : info.isDir() ? QStringLiteral("es una carpeta")
                                              : file.errorString();
        fail(error,
             QStringLiteral("No se pudo abrir el archivo «%1»: %2.").arg(native(path), reason));
        return std::nullopt;
    }
    // Read in pieces up to the limit: a device such as /dev/zero has no size and no end.
    QByteArray bytes;
    if (file.size() <= PageFile::kMaxFileSize) {
        while (bytes.size() <= PageFile::kMaxFileSize) {
            const QByteArray piece = file.read(1024 * 1024);
            if (piece.isEmpty())
                break;
            bytes += piece;
        }
    }
    if (file.size() > PageFile::kMaxFileSize || bytes.size() > PageFile::kMaxFileSize) {
        fail(error, QStringLiteral("El archivo «%1» no es un archivo de páginas de cuentas.")
                        .arg(native(path)));
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        fail(error, QStringLiteral("No se pudo leer el archivo «%1»: %2.")
                        .arg(native(path), file.errorString()));
        return std::nullopt;
    }
    return PageFile::fromBytes(bytes, error, path);
}

} // namespace cuentas
