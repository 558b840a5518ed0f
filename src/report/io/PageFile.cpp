/*
 * Turns a document into the bytes of a page file and back. Writing settles the version from the
 * series, gathers the payload field by field in a PayloadWriter and has frame put the header
 * before it. Reading starts from memory or from an open file; once checkHeader has passed the
 * header, both ways end in load, which runs a PageFileReader over two fresh streams. Writer and
 * reader share only the layout: they must agree on the order and width of the fields and on the
 * version tests around them.
 */
#include "report/io/PageFile.h"

#include "report/io/Crc32.h"
#include "report/io/FileName.h"
#include "report/io/PageFileReader.h"
#include "report/io/PayloadStream.h"

#include <QDir>
#include <QtEndian>

#include <cstring>

namespace cuentas {

namespace {

constexpr char kMagic[] = {'C', 'U', 'E', 'N', 'T', 'A', 'S', '\x1a'};
// 8, since a list of characters adds no terminating zero. The header offsets 8, 10, 12 and 16 used
// below rest on it.
constexpr qsizetype kMagicSize = sizeof kMagic;

// Fields that a version lacks are left out by tests on m_version. The series, its choice and the
// pupils need no test, as versionForSeries gives nothing below kPlainVersion, 4.
class PayloadWriter {
public:
    explicit PayloadWriter(quint16 version)
        : m_version(version) {}

    // The argument's type sets how many bytes go out, hence the casts where this is called: a bare
    // int would take four bytes where the reader expects one, and shift all that follows.
    template <typename T> void raw(T v) {
        char bytes[sizeof(T)];
        qToLittleEndian(v, bytes);
        m_bytes.append(bytes, sizeof(T));
    }
    void number(double v) {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof v);
        raw(bits);
    }
    void flag(bool b) { raw(quint8(b ? 1 : 0)); }
    // The count is of bytes, not characters: "año" goes out as a 4 and four bytes, 8 in all. An
    // empty string is its count alone.
    void string(const QString &s) {
        const QByteArray utf8 = s.toUtf8();
        raw(quint32(utf8.size()));
        m_bytes.append(utf8);
    }
    // One byte for an invalid colour, nine for a valid one.
    void colour(const Colour &c) {
        flag(c.isValid());
        if (!c.isValid())
            return;
        const QRgba64 v = c.rgba64();
        raw(v.red());
        raw(v.green());
        raw(v.blue());
        raw(v.alpha());
    }
    // With no lines, no family name and four invalid colours this comes to 57 bytes, the reader's
    // kMinItemBytes. A field added or dropped here changes that sum too.
    void item(const PageItem &item) {
        raw(quint8(item.kind));
        number(item.rect.x());
        number(item.rect.y());
        number(item.rect.width());
        number(item.rect.height());
        raw(quint32(item.lines.size()));
        for (const QString &line : item.lines)
            string(line);
        string(item.font.family.name());
        number(item.font.pointSize);
        flag(item.font.bold);
        raw(quint8(item.alignment));
        flag(item.wordWrap);
        flag(item.opaque);
        colour(item.background);
        colour(item.textColour);
        colour(item.pen);
        colour(item.brush);
    }

    void series(const std::optional<Series> &series) {
        flag(series.has_value());
        if (!series)
            return;
        string(QString::fromStdString(series->request.kind));
        flag(series->request.semilla.has_value());
        if (series->request.semilla)
            raw(quint32(*series->request.semilla));
        raw(quint32(series->sheets.size()));
        // All divisors of a series go out at one scale, the choice's: with two decimals 0,5 is
        // written as 50, and the reader's giveDecimals trims it again. Without a choice the scale
        // is 0.
        const int divisorDecimals =
            series->request.choices ? series->request.choices->decimales_divisor : 0;
        for (const SheetProblems &sheet : series->sheets) {
            raw(quint32(sheet.rows.size()));
            for (const std::vector<Problem> &row : sheet.rows) {
                raw(quint32(row.size()));
                for (const Problem &problem : row) {
                    raw(qint32(problem.dividendo));
                    raw(qint32(problem.divisorNumber().scaledTo(divisorDecimals)));
                }
            }
        }
        choices(series->request.choices);
        raw(quint32(series->pupils.size()));
        for (const SheetPupil &pupil : series->pupils) {
            string(QString::fromStdString(pupil.name));
            raw(quint32(pupil.semilla));
            if (m_version >= PageFile::kRequestVersion)
                raw(quint32(pupil.place));
        }
        // Versions 4 to 6 end with the pupils. The reader then clears pageKept, which keeps the
        // series in an early version when it is saved again.
        if (m_version < PageFile::kRequestVersion)
            return;
        const PageRequest &page = series->request.page;
        raw(qint32(page.n_paginas));
        raw(qint32(page.largo_zona));
        flag(page.soluciones);
        string(QString::fromStdString(page.nivel));
        string(QString::fromStdString(page.fecha));
        // Version 7 must end before this byte: the reader refuses a payload with anything left
        // over.
        if (m_version >= PageFile::kFormVersion)
            raw(quint8(series->request.form));
    }

    void choices(const std::optional<DivisionChoices> &choices) {
        flag(choices.has_value());
        if (!choices)
            return;
        raw(quint8(choices->cifras_divisor));
        raw(quint32(choices->divisores.size()));
        for (const NumberRange &range : choices->divisores) {
            raw(qint32(range.from));
            raw(qint32(range.to));
        }
        raw(quint8(choices->cifras_dividendo.from));
        raw(quint8(choices->cifras_dividendo.to));
        raw(quint8(choices->restos));
        flag(choices->ceros_en_cociente);
        // The tests add up: version 6 carries the decimals even when all are zero, because the
        // zero's place comes after them.
        if (m_version >= PageFile::kDecimalsVersion) {
            raw(quint8(choices->decimales_dividendo));
            raw(quint8(choices->decimales_divisor));
            raw(quint8(choices->decimales_cociente));
        }
        if (m_version >= PageFile::kZeroPlaceVersion)
            raw(quint8(choices->lugar_cero));
    }

    quint16 m_version;
    QByteArray m_bytes;
};

QString displayName(const QString &name) {
    return name.isEmpty() ? QStringLiteral("(sin nombre)") : FileName::display(name);
}

QString damaged(const QString &name) {
    return QStringLiteral("El archivo «%1» está dañado y no se puede cargar.")
        .arg(displayName(name));
}

// Lets a caller set the message, if one is wanted, and return in a single statement.
std::optional<Document> refuse(QString *error, const QString &message) {
    if (error)
        *error = message;
    return std::nullopt;
}

} // namespace

QByteArrayView PageFile::magic() {
    return QByteArrayView(kMagic, kMagicSize);
}

QByteArray PageFile::frame(QByteArrayView payload, quint16 version) {
    // Left unset because the five fields below fill all 20 bytes: 8 + 2 + 2 + 4 + 4.
    QByteArray bytes(kHeaderSize, Qt::Uninitialized);
    char *p = bytes.data();
    std::memcpy(p, kMagic, kMagicSize);
    qToLittleEndian(version, p + 8);
    qToLittleEndian(quint16(0), p + 10);
    qToLittleEndian(quint32(payload.size()), p + 12);
    qToLittleEndian(Crc32::of(payload), p + 16);
    bytes.append(payload.data(), payload.size());
    return bytes;
}

namespace {

// A series keeps its whole request. One read from a file of an earlier version, which kept no
// page part, is written as then: in the first version that keeps all its choice holds, the
// zero's place, decimals, or the plain one.
quint16 versionForSeries(const std::optional<Series> &series) {
    if (series && series->pageKept)
        return series->request.form == DivisionForm::Caja ? PageFile::kRequestVersion
                                                          : PageFile::kFormVersion;
    // A named empty choice, so that the reference below binds to an object that lives to the end
    // of the function and no choice is copied.
    const std::optional<DivisionChoices> none;
    const std::optional<DivisionChoices> &choices = series ? series->request.choices : none;
    // Tested before the decimals: a choice with both needs version 6, which holds both, while 5
    // would lose the place.
    if (choices && choices->ceros_en_cociente && choices->lugar_cero != LugarCero::Cualquiera)
        return PageFile::kZeroPlaceVersion;
    return choices && choices->hasDecimals() ? PageFile::kDecimalsVersion : PageFile::kPlainVersion;
}

} // namespace

quint16 PageFile::versionFor(const Document &document) {
    return versionForSeries(document.series);
}

quint16 PageFile::versionFor(const PageSource &pages) {
    return versionForSeries(pages.series());
}

QByteArray PageFile::toBytes(const Document &document) {
    return toBytes(DocumentPages(document));
}

QByteArray PageFile::toBytes(const PageSource &pages) {
    const std::optional<Series> series = pages.series();
    // Settled before the first field, since the payload's shape depends on it and the header must
    // name the same version.
    const quint16 version = versionForSeries(series);
    PayloadWriter w(version);
    w.string(pages.title());
    w.number(pages.paper().width());
    w.number(pages.paper().height());
    const qsizetype count = pages.pageCount();
    w.raw(quint32(count));
    for (qsizetype k = 0; k < count; ++k) {
        const Page page = pages.page(k);
        w.raw(quint32(page.items.size()));
        for (const PageItem &item : page.items)
            w.item(item);
    }
    w.series(series);
    return frame(w.m_bytes, version);
}

qint64 PageFile::declaredSize(QByteArrayView header) {
    // Reads bytes 12 to 15 unchecked, so the header must be at least 16 long. The sum is made in
    // 64 bits: the largest u32 plus 20 would not fit in 32.
    return kHeaderSize + qint64(qFromLittleEndian<quint32>(header.data() + 12));
}

bool PageFile::checkHeader(QByteArrayView head, qint64 fileSize, QString *error,
                           const QString &name) {
    const auto no = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    // Only as much of the magic as there is gets compared: a file cut off after "CUE", or an empty
    // one, passes here and is called damaged below, not foreign.
    if (!magic().startsWith(head.first(std::min(head.size(), kMagicSize))))
        return no(QStringLiteral("El archivo «%1» no es un archivo de páginas de cuentas.")
                      .arg(displayName(name)));
    if (head.size() < kMagicSize + 2)
        return no(damaged(name));
    const auto version = qFromLittleEndian<quint16>(head.data() + 8);
    // Told before the full header is asked for, so a newer file gets its own message whatever
    // follows its version.
    if (version > kVersion)
        return no(QStringLiteral("El archivo «%1» fue creado por una versión más nueva del "
                                 "programa.")
                      .arg(displayName(name)));
    // Must come before the reads at offsets 10 and 12, which need the whole header.
    if (version == 0 || head.size() < kHeaderSize)
        return no(damaged(name));
    const auto reserved = qFromLittleEndian<quint16>(head.data() + 10);
    const qint64 declared = declaredSize(head);
    // A payload of 1000 bytes needs a file of exactly 1020; a negative fileSize skips the
    // comparison.
    if (reserved != 0 || (fileSize >= 0 && declared != fileSize))
        return no(damaged(name));
    if (declared > kMaxFileSize)
        return no(QStringLiteral("El archivo «%1» tiene más de %2 MB y no se puede cargar.")
                      .arg(displayName(name))
                      .arg(kMaxFileSize / (1024 * 1024)));
    return true;
}

std::optional<Document> PageFile::fromBytes(QByteArrayView bytes, QString *error,
                                            const QString &name) {
    // This also guarantees the 20 bytes that sliced and load take for granted.
    if (!checkHeader(bytes.first(std::min(bytes.size(), kHeaderSize)), bytes.size(), error, name))
        return std::nullopt;
    const QByteArrayView payload = bytes.sliced(kHeaderSize);
    int readError = 0;
    return load([payload] { return PayloadStream(payload); }, bytes, error, name, &readError);
}

std::optional<Document> PageFile::fromFile(int fd, QByteArrayView header, QString *error,
                                           const QString &name, int *readError) {
    // The header must have passed checkHeader: neither this nor load looks at its length again.
    const qint64 size = declaredSize(header) - kHeaderSize;
    return load([fd, size] { return PayloadStream(fd, kHeaderSize, size); }, header, error, name,
                readError);
}

// Read twice: first only checked, keeping nothing of the pages, so that a refused file costs
// little memory whatever its size and wherever it goes wrong; then, only when all is well, made
// into a document. The second reading must find what the first one did: a file that changed in
// between is damaged.
std::optional<Document> PageFile::load(const std::function<PayloadStream()> &open,
                                       QByteArrayView header, QString *error, const QString &name,
                                       int *readError) {
    const auto version = qFromLittleEndian<quint16>(header.data() + 8);
    const auto crc = qFromLittleEndian<quint32>(header.data() + 16);
    const auto budget =
        PageFileReader::Budget{PageFileReader::kMaxFileItems, PageFileReader::kMaxFileChars,
                               PageFileReader::kMaxFileLines};
    // The reader may stop early at a fault, so the checksum is compared only after finish, and the
    // stream's error is looked at last. A read error outranks the rest, as it says nothing about
    // the file's contents.
    PayloadStream first = open();
    PageFileReader check(first, version, budget, PageFileReader::Pages::Checked);
    const bool checked = check.document().has_value();
    const bool intact = first.finish() == crc && first.whole();
    if (first.error() != 0) {
        *readError = first.error();
        return std::nullopt;
    }
    // Damage is told before any limit: in altered bytes, a count that is too large means nothing.
    if (!intact)
        return refuse(error, damaged(name));
    if (!checked)
        return refuse(error, QStringLiteral("El archivo «%1» %2 y no se puede cargar.")
                                 .arg(displayName(name), check.problem()));

    // No budget is passed this time: the first reading held the contents to it, and the checksum
    // below ties this reading to the same bytes.
    PayloadStream second = open();
    PageFileReader reader(second, version);
    std::optional<Document> document = reader.document();
    const bool same = second.finish() == crc && second.whole();
    if (second.error() != 0) {
        *readError = second.error();
        return std::nullopt;
    }
    if (!document || !same)
        return refuse(error, damaged(name));
    // True for versions 1 to 3, whatever the series holds.
    document->earlierLayout = version < kLayoutVersion;
    return document;
}

} // namespace cuentas
