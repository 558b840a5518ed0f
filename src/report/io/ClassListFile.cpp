/*
 * Reads a class list from bytes, a file or standard input and gives its pupils or a Spanish error.
 * read() picks the source and gathers the bytes with readAll(); parsed() then has ListText settle
 * the encoding, and parses the text unless damage was reported. A failed read is worded by
 * refuse(), while an error in the content carries the origin in front.
 */
#include "report/io/ClassListFile.h"

#include "core/ListText.h"
#include "report/Fail.h"
#include "report/io/FileName.h"
#include "report/io/SystemText.h"

#include <QScopeGuard>

#include "report/io/SystemFiles.h"

#include <cerrno>

namespace cuentas {

namespace {

QString reason(int errorNumber) {
    const QString text = SystemText::error(errorNumber);
    return text.isEmpty() ? QStringLiteral("Error de lectura") : text;
}

// Up to one byte more than a list may have, so that a larger one is seen to be larger.
std::optional<QByteArray> readAll(int fd, int *readError) {
    QByteArray bytes;
    char piece[64 * 1024];
    // A list of exactly kMaxBytes goes round once more, to meet its end or pass the limit; past it
    // reading stops, so endless input cannot fill the memory.
    while (bytes.size() <= qsizetype(ClassList::kMaxBytes)) {
        const ssize_t n = sys::read(fd, piece, sizeof piece);
        // A signal came before any byte was read: nothing is lost by asking again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *readError = errno;
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(piece, n);
    }
    return bytes;
}

std::optional<std::vector<Pupil>> parsed(QByteArrayView bytes, const QString &origin,
                                         QString *error, QString *note) {
    const ListText list = ListText::of(std::string_view(bytes.data(), std::size_t(bytes.size())));
    auto result = list.damage ? ClassList::Result(*list.damage) : ClassList::parse(list.text);
    // Set before the result is looked at, so the caller gets the note even when parsing fails, and
    // an old note is cleared.
    if (note)
        *note = list.encoding == ListText::Encoding::Windows1252
                    ? QStringLiteral("lista leída como texto de Windows")
                    : QString();
    if (auto *pupils = std::get_if<std::vector<Pupil>>(&result))
        return std::move(*pupils);
    const QString message = QString::fromStdString(std::get<ClassList::Error>(result).message);
    fail(error, origin.isEmpty() ? message : origin + QStringLiteral(": ") + message);
    return std::nullopt;
}

} // namespace

std::optional<std::vector<Pupil>> ClassListFile::parse(QByteArrayView bytes, QString *error) {
    return parsed(bytes, QString(), error, nullptr);
}

std::optional<std::vector<Pupil>> ClassListFile::read(const QString &path, QString *error,
                                                      QString *note) {
    const bool standardInput = path == QLatin1String("-");
    const QString origin = standardInput ? QStringLiteral("Entrada estándar")
                                         : QStringLiteral("«%1»").arg(FileName::display(path));
    auto refuse = [&](const QString &why) -> std::optional<std::vector<Pupil>> {
        fail(error,
             QStringLiteral("No se pudo leer la lista %1: %2.")
                 .arg(standardInput ? QStringLiteral("de la entrada estándar") : origin, why));
        return std::nullopt;
    };
    int readError = 0;
    if (standardInput) {
        const auto bytes = readAll(STDIN_FILENO, &readError);
        return bytes ? parsed(*bytes, origin, error, note) : refuse(reason(readError));
    }

    // As with page files: only a file, checked again through the descriptor that reads it.
    const QByteArray name = FileName::encode(path);
    sys::Stat st;
    auto notAFile = [&](unsigned mode) {
        return refuse(QStringLiteral("es ") + SystemText::nodeKind(mode));
    };
    // Looking first refuses a folder or a device without opening it. A failed stat is passed over
    // here, since open then fails too or the descriptor is checked below.
    if (sys::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return notAFile(st.st_mode);
    // Should a FIFO have taken the path since the stat, O_NONBLOCK keeps open from waiting for a
    // writer.
    const int fd = sys::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Copied at once, as later calls may change errno.
        const int why = errno;
        return refuse(why == ENOENT || why == ENOTDIR ? QStringLiteral("no existe") : reason(why));
    }
    // Covers every return from here on, the refusals included.
    const auto closeLater = qScopeGuard([fd] { sys::close(fd); });
    if (sys::fstat(fd, &st) != 0)
        return refuse(reason(errno));
    if (!S_ISREG(st.st_mode))
        return notAFile(st.st_mode);
    const auto bytes = readAll(fd, &readError);
    return bytes ? parsed(*bytes, origin, error, note) : refuse(reason(readError));
}

} // namespace cuentas
