#include "report/io/DocumentFiles.h"

#include "report/Fail.h"
#include "report/io/FileName.h"
#include "report/io/PageFile.h"
#include "report/io/PageFileReader.h"
#include "report/io/PayloadStream.h"
#include "report/io/PdfWriter.h"
#include "report/io/RtfWriter.h"
#include "report/io/SaveError.h"
#include "report/io/SaveFile.h"
#include "report/io/SystemText.h"

#include <QFileInfo>
#include <QHashSeed>
#include <QScopeGuard>

#include "report/io/SystemFiles.h"

#include <cerrno>

namespace cuentas {

namespace {

QString native(const QString &path) {
    return FileName::display(path);
}

QString readReason(int errorNumber) {
    const QString text = SystemText::error(errorNumber);
    return text.isEmpty() ? QStringLiteral("Error de lectura") : text;
}

// Empty when the writer could not make the file at all.
QByteArray bytesOf(const PageSource &pages, DocumentFormat format) {
    switch (format) {
    case DocumentFormat::Pdf:
        return PdfWriter::toPdf(pages);
    case DocumentFormat::Rtf:
        return RtfWriter::toRtf(pages);
    case DocumentFormat::PageFile:
        return PageFile::toBytes(pages);
    }
    return {};
}

} // namespace

// Qt's PDF engine writes the fonts in the order of a hash table, and Qt seeds every table at
// random in each process, against a flood of colliding keys. A fixed seed opens no door to one
// here: the tables that take keys from a file (glyphs and characters, sizes of the figures'
// faces, page numbers) take integers from small ranges, or a few strings, or are capped, and
// Qt's integer hashes are one to one, so keys can share a bucket but never a hash.
void DocumentFiles::makeRepeatable() {
    QHashSeed::setDeterministicGlobalSeed();
}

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

std::optional<QByteArray> DocumentFiles::bytes(const Document &document, DocumentFormat format,
                                               const QString &path, QString *error) {
    return bytes(DocumentPages(document), format, path, error);
}

std::optional<QByteArray> DocumentFiles::bytes(const PageSource &pages, DocumentFormat format,
                                               const QString &path, QString *error) {
    const auto no = [error](const QString &message) -> std::optional<QByteArray> {
        fail(error, message);
        return std::nullopt;
    };
    if (pages.pageCount() == 0 && !DocumentFiles::format(format).keepsEmpty)
        return no(QStringLiteral("No se puede escribir «%1»: no hay páginas").arg(native(path)));
    const QByteArray bytes = bytesOf(pages, format);
    if (bytes.isEmpty())
        return no(SaveError::message(path, 0));
    // A page file the program could not open again is not written.
    if (format == DocumentFormat::PageFile) {
        PayloadStream payload(QByteArrayView(bytes).sliced(PageFile::kHeaderSize));
        PageFileReader reader(payload, PageFile::versionFor(pages));
        if (!reader.document())
            return no(QStringLiteral("No se puede escribir «%1»: el documento %2.")
                          .arg(native(path), reader.problem()));
        if (bytes.size() > PageFile::kMaxFileSize)
            return no(QStringLiteral("No se puede escribir «%1»: el documento ocupa más de %2 MB.")
                          .arg(native(path))
                          .arg(PageFile::kMaxFileSize / (1024 * 1024)));
    }
    return bytes;
}

bool DocumentFiles::write(const Document &document, DocumentFormat format, const QString &path,
                          QString *error) {
    const std::optional<QByteArray> made = bytes(document, format, path, error);
    return made && SaveFile::write(path, *made, error);
}

std::optional<Document> DocumentFiles::read(const QString &path, QString *error) {
    const QByteArray name = FileName::encode(path);
    auto cannotOpen = [&](const QString &reason) {
        fail(error,
             QStringLiteral("No se pudo abrir el archivo «%1»: %2.").arg(native(path), reason));
        return std::nullopt;
    };
    auto notAFile = [&](unsigned mode) {
        if (S_ISDIR(mode))
            return cannotOpen(QStringLiteral("es una carpeta"));
        fail(error, QStringLiteral("El archivo «%1» no es un archivo de páginas de cuentas: es %2.")
                        .arg(native(path), SystemText::nodeKind(mode)));
        return std::nullopt;
    };

    // Only a file is opened: a FIFO would wait for a writer, a device may never end. What is
    // read is checked again through the descriptor, in case the name changed in between.
    sys::Stat st;
    if (sys::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return notAFile(st.st_mode);
    const int fd = sys::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int reason = errno;
        return cannotOpen(reason == ENOENT || reason == ENOTDIR ? QStringLiteral("no existe")
                                                                : readReason(reason));
    }
    const auto closeLater = qScopeGuard([fd] { sys::close(fd); });
    if (sys::fstat(fd, &st) != 0)
        return cannotOpen(readReason(errno));
    if (!S_ISREG(st.st_mode))
        return notAFile(st.st_mode);

    // The header first: a large file that is no page file, or says it is larger than it is, is
    // refused before the rest is read. Then the rest in pieces, up to the size the header
    // announces and a byte more: a file under /proc tells no size of its own.
    QByteArray bytes;
    int readError = 0;
    const auto readUpTo = [&](qint64 size) {
        char piece[64 * 1024];
        while (bytes.size() < size) {
            const ssize_t n =
                sys::read(fd, piece, size_t(std::min<qint64>(sizeof piece, size - bytes.size())));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                readError = errno;
            if (n <= 0)
                return;
            bytes.append(piece, n);
        }
    };
    const auto cannotRead = [&] {
        fail(error, QStringLiteral("No se pudo leer el archivo «%1»: %2.")
                        .arg(native(path), readReason(readError)));
        return std::nullopt;
    };
    readUpTo(PageFile::kHeaderSize);
    if (readError != 0)
        return cannotRead();
    const qint64 fileSize = st.st_size > 0 ? qint64(st.st_size) : -1;
    if (!PageFile::checkHeader(bytes, fileSize, error, path))
        return std::nullopt;
    std::optional<Document> document = PageFile::fromFile(fd, bytes, error, path, &readError);
    if (readError != 0)
        return cannotRead();
    return document;
}

} // namespace cuentas
