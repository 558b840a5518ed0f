#include "report/io/PageFileReader.h"

#include "report/io/PageFile.h"

#include "core/ClassList.h"
#include "core/NivelFecha.h"
#include "core/Sheet.h"
#include "core/SpanishNumber.h"

#include <QLocale>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cuentas {

namespace {

// No face has a name this long; a family is looked up by name on every draw.
constexpr qsizetype kMaxFamilyChars = 100;
// A series has one sheet per page, and a sheet no more rows, nor problems in a row, than the
// layouts have: the answer key works out every one.
struct SheetBounds {
    quint32 rows = 0;
    quint32 problemsPerRow = 0;
};

// The two maxima are taken separately: layouts of 5 rows by 2 and 3 rows by 4 would give bounds of
// 5 and 4, a size that neither has. A layout missing from this list may have its sheets refused as
// damaged.
SheetBounds largestSheet() {
    SheetBounds bounds;
    for (const Sheet sheet : {Sheet::Informe0, Sheet::Informe1, Sheet::Informe2, Sheet::Informe3}) {
        const SheetConstants &constants = sheetConstants(sheet);
        bounds.rows = std::max(bounds.rows, quint32(constants.filas_por_grupo));
        bounds.problemsPerRow = std::max(bounds.problemsPerRow, quint32(constants.columns));
    }
    return bounds;
}

// The fewest bytes an item or a page can take: what the counts are checked against.
constexpr qsizetype kMinItemBytes = 1 + 4 * 8 + 4 + 4 + 8 + 1 + 3 + 4 * 1;
// An empty page is just its item count. These minimums must not exceed what PageFile's writer can
// produce, or readCount() would refuse good files.
constexpr qsizetype kMinPageBytes = 4;
constexpr qsizetype kMinStringBytes = 4;
constexpr qsizetype kMinSheetBytes = 4;
constexpr qsizetype kMinRowBytes = 4;
constexpr qsizetype kProblemBytes = 8;
constexpr qsizetype kMinPupilBytes = kMinStringBytes + 4;
// A name of the class's list: 60 characters, each of them two UTF-16 units at most.
constexpr qsizetype kMaxNameChars = 2 * ClassList::kMaxCharacters;
// Two 32-bit ends, as readChoices() reads them.
constexpr qsizetype kRangeBytes = 8;

// Six significant digits at most and a decimal comma, so 0.5 is shown as "0,5"; larger totals go
// through count().
QString number(double n) {
    return QLocale(QLocale::Spanish, QLocale::Spain).toString(n);
}

// Whole numbers of any size: "1.000.000", where number() would say "1e+06".
QString count(qsizetype n) {
    return QString::fromStdString(spanishNumber(n));
}

} // namespace

QString PageFileReader::problem() const {
    switch (m_fault) {
    case Fault::None:
    case Fault::Damaged:
        break;
    case Fault::Pages:
        return QStringLiteral("tiene más de %1 páginas").arg(count(kMaxPages));
    case Fault::Items:
        return QStringLiteral("tiene una página con más de %1 elementos").arg(count(kMaxItems));
    case Fault::TextChars:
        return QStringLiteral("tiene un texto de más de %1 caracteres").arg(count(kMaxTextChars));
    case Fault::PageChars:
        return QStringLiteral("tiene una página con más de %1 caracteres")
            .arg(count(kMaxPageChars));
    case Fault::Lines:
        return QStringLiteral("tiene un texto de más de %1 líneas").arg(count(kMaxLines));
    case Fault::Families:
        return QStringLiteral("nombra más de %1 familias de letra").arg(count(kMaxFamilies));
    case Fault::PointSize:
        return QStringLiteral("tiene letra de menos de %1 punto o de más de %2 puntos")
            .arg(number(kMinPointSize), number(kMaxPointSize));
    case Fault::FileItems:
        return QStringLiteral("tiene más de %1 elementos").arg(count(m_budget.items));
    case Fault::FileChars:
        return QStringLiteral("tiene más de %1 caracteres").arg(count(m_budget.chars));
    case Fault::FileLines:
        return QStringLiteral("tiene más de %1 líneas").arg(count(m_budget.lines));
    case Fault::Length:
        return QStringLiteral("tiene un elemento de más de %1 m o a más de %1 m de la esquina "
                              "del papel")
            .arg(number(kMaxLength / 10000));
    }
    return QStringLiteral("está dañado");
}

// The first fault stays, so the general Damaged that document() adds at the end cannot hide a more
// precise one. It returns false so that a caller can write "return fail(...)".
bool PageFileReader::fail(Fault fault) {
    if (m_fault == Fault::None)
        m_fault = fault;
    return false;
}

template <typename T> inline bool PageFileReader::readRaw(T &v) {
    const char *bytes = m_in.take(qsizetype(sizeof(T)));
    if (!bytes)
        return false;
    v = qFromLittleEndian<T>(bytes);
    return true;
}

// Just 0 and 1 are accepted, the two values the writer's flag() makes.
bool PageFileReader::readBool(bool &b) {
    quint8 v = 0;
    if (!readRaw(v) || v > 1)
        return false;
    b = v == 1;
    return true;
}

// A count the remaining bytes cannot hold is damage; one they can, but past max, is too much.
bool PageFileReader::readCount(quint32 &count, quint32 max, qsizetype minBytesEach, Fault tooMany) {
    if (!readRaw(count) || qsizetype(count) * minBytesEach > m_in.remaining())
        return false;
    return count <= max || fail(tooMany);
}

bool PageFileReader::spend(qsizetype items, qsizetype chars, qsizetype lines) {
    m_items += items;
    m_chars += chars;
    m_lines += lines;
    if (m_items > m_budget.items)
        return fail(Fault::FileItems);
    if (m_lines > m_budget.lines)
        return fail(Fault::FileLines);
    return m_chars <= m_budget.chars || fail(Fault::FileChars);
}

// Infinities and NaN are refused here. A NaN would otherwise slip through range tests such as w <
// 0 or w > kMaxLength, which are false for it.
bool PageFileReader::readNumber(double &v) {
    quint64 bits = 0;
    if (!readRaw(bits))
        return false;
    std::memcpy(&v, &bits, sizeof v);
    return std::isfinite(v);
}

bool PageFileReader::readLength(double &v, double min, double max, Fault outside) {
    if (!readNumber(v))
        return false;
    return (v >= min && v <= max) || fail(outside);
}

bool PageFileReader::readString(QString &s, qsizetype maxChars, Fault tooLong) {
    QStringView text;
    if (!readText(text, maxChars, tooLong))
        return false;
    s = text.toString();
    return true;
}

// Decoded into a buffer of the reader's own, to be kept or only counted.
bool PageFileReader::readText(QStringView &text, qsizetype maxChars, Fault tooLong) {
    quint32 size = 0;
    if (!readRaw(size) || qsizetype(size) > m_in.remaining())
        return false;
    // A UTF-16 unit takes three bytes of UTF-8 at most: more is too long, if it is text at all.
    if (qsizetype(size) > 3 * maxChars)
        return skipUtf8(size) && fail(tooLong);
    const char *bytes = m_in.take(size);
    if (!bytes)
        return false;
    // A leading BOM is text like any other here; by default the decoder would drop it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QChar *end = decode(decoder, QByteArrayView(bytes, size));
    if (decoder.hasError())
        return false;
    text = QStringView(m_text.constData(), end - m_text.constData());
    return text.size() <= maxChars || fail(tooLong);
}

const QChar *PageFileReader::decode(QStringDecoder &decoder, QByteArrayView bytes) {
    const qsizetype room = decoder.requiredSpace(bytes.size());
    if (m_text.size() < room)
        m_text.resize(room);
    return decoder.appendToBuffer(m_text.data(), bytes);
}

// Checked in pieces, each cut before a byte that starts a character, so that no character is
// split between two; nothing is kept.
bool PageFileReader::skipUtf8(qsizetype size) {
    const auto continues = [](char c) {
        return (static_cast<quint8>(c) & 0xC0) == 0x80;
    };
    while (size > 0) {
        qsizetype n = std::min(size, PayloadStream::kPiece - 1);
        const char *bytes = m_in.peek(n < size ? n + 1 : n);
        if (!bytes)
            return false;
        for (int back = 0; n < size && back < 3 && continues(bytes[n]); ++back)
            --n;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        decode(decoder, QByteArrayView(bytes, n));
        if (decoder.hasError())
            return false;
        m_in.skip(n);
        size -= n;
    }
    return true;
}

bool PageFileReader::readColour(Colour &c) {
    bool valid = false;
    if (!readBool(valid))
        return false;
    if (!valid) {
        c = Colour();
        return true;
    }
    const char *rgba = m_in.take(4 * sizeof(quint16));
    if (!rgba)
        return false;
    c = QColor::fromRgba64(qFromLittleEndian<quint16>(rgba), qFromLittleEndian<quint16>(rgba + 2),
                           qFromLittleEndian<quint16>(rgba + 4),
                           qFromLittleEndian<quint16>(rgba + 6));
    return true;
}

bool PageFileReader::readItem(PageItem &item, qsizetype &pageChars) {
    quint8 kind = 0;
    if (!readRaw(kind) || kind > quint8(ItemKind::Memo))
        return false;
    item.kind = ItemKind(kind);

    double x = 0, y = 0, w = 0, h = 0;
    if (!readNumber(x) || !readNumber(y) || !readNumber(w) || !readNumber(h) || w < 0 || h < 0)
        return false;
    if (std::abs(x) > kMaxLength || std::abs(y) > kMaxLength || w > kMaxLength || h > kMaxLength)
        return fail(Fault::Length);
    item.rect = QRectF(x, y, w, h);

    quint32 lineCount = 0;
    if (!readCount(lineCount, kMaxLines, kMinStringBytes, Fault::Lines))
        return false;
    // Counted before they are read: a file of empty lines is refused before it fills memory.
    if (!spend(0, 0, lineCount))
        return false;
    if (m_keepPages)
        item.lines.reserve(lineCount);
    qsizetype chars = 0;
    for (quint32 i = 0; i < lineCount; ++i) {
        QStringView line;
        if (!readText(line, kMaxTextChars - chars, Fault::TextChars))
            return false;
        chars += line.size();
        if (m_keepPages)
            item.lines.append(line.toString());
    }
    pageChars += chars;
    if (pageChars > kMaxPageChars)
        return fail(Fault::PageChars);
    if (!spend(1, chars, 0))
        return false;

    // A page names a few families many times over: each is looked up when it changes.
    QStringView family;
    if (!readText(family, kMaxFamilyChars, Fault::Damaged))
        return false;
    if (family != m_familyName) {
        m_familyName = family.toString();
        if (!m_familyNames.contains(m_familyName)) {
            if (m_familyNames.size() >= kMaxFamilies)
                return fail(Fault::Families);
            m_familyNames.append(m_familyName);
        }
        if (m_keepPages) {
            const std::optional<FontFamily> found = FontFamily::find(m_familyName);
            if (!found)
                return fail(Fault::Families);
            m_family = *found;
        }
    }
    item.font.family = m_family;
    if (!readNumber(item.font.pointSize) || item.font.pointSize <= 0 || !readBool(item.font.bold))
        return false;
    if (item.font.pointSize < kMinPointSize || item.font.pointSize > kMaxPointSize)
        return fail(Fault::PointSize);

    quint8 alignment = 0;
    if (!readRaw(alignment) || alignment > quint8(HAlign::Right))
        return false;
    item.alignment = HAlign(alignment);

    return readBool(item.wordWrap) && readBool(item.opaque) && readColour(item.background) &&
           readColour(item.textColour) && readColour(item.pen) && readColour(item.brush);
}

bool PageFileReader::readPage(Page &page) {
    quint32 count = 0;
    if (!readCount(count, kMaxItems, kMinItemBytes, Fault::Items))
        return false;
    if (m_keepPages)
        page.items.reserve(count);
    qsizetype chars = 0;
    PageItem checked; // only checked: one item read over and over, none of its text kept
    for (quint32 i = 0; i < count; ++i) {
        PageItem item;
        if (!readItem(m_keepPages ? item : checked, chars))
            return false;
        if (m_keepPages)
            page.items.append(std::move(item));
    }
    return true;
}

bool PageFileReader::readSeries(std::optional<Series> &series) {
    bool present = false;
    if (!readBool(present))
        return false;
    if (!present)
        return true;
    Series read;
    QString kind;
    bool seeded = false;
    if (!readString(kind, kMaxFamilyChars, Fault::Damaged) || !readBool(seeded))
        return false;
    read.request.kind = kind.toStdString();
    if (seeded) {
        quint32 semilla = 0;
        if (!readRaw(semilla))
            return false;
        read.request.semilla = semilla;
    }
    quint32 sheetCount = 0;
    if (!readCount(sheetCount, kMaxPages, kMinSheetBytes, Fault::Pages))
        return false;
    static const SheetBounds bounds = largestSheet();
    read.sheets.resize(sheetCount);
    for (SheetProblems &sheet : read.sheets) {
        quint32 rowCount = 0;
        if (!readCount(rowCount, bounds.rows, kMinRowBytes, Fault::Damaged))
            return false;
        sheet.rows.resize(rowCount);
        for (std::vector<Problem> &row : sheet.rows) {
            quint32 problemCount = 0;
            if (!readCount(problemCount, bounds.problemsPerRow, kProblemBytes, Fault::Damaged))
                return false;
            row.resize(problemCount);
            for (Problem &problem : row) {
                qint32 dividendo = 0, divisor = 0;
                // What a long division can be worked from: the answer key trusts these.
                if (!readRaw(dividendo) || !readRaw(divisor) || dividendo < 0 || divisor < 1)
                    return false;
                problem = {dividendo, divisor};
            }
        }
    }
    // A designed sheet cannot be worked without its choice, nor a fixed kind with one.
    if (m_version >= 3 && !readChoices(read.request.choices))
        return false;
    if (read.request.choices.has_value() != (read.request.kind == kDesignedKind))
        return false;
    if (read.request.choices && read.request.choices->hasDecimals())
        giveDecimals(*read.request.choices, read.sheets);
    series = std::move(read);
    return true;
}

// None, or one for each sheet, each with a name the class's list would take as it is.
bool PageFileReader::readPupils(Series &series) {
    quint32 count = 0;
    if (!readCount(count, kMaxPages, kMinPupilBytes, Fault::Pages) ||
        (count != 0 && count != series.sheets.size()))
        return false;
    series.pupils.resize(count);
    for (SheetPupil &pupil : series.pupils) {
        QString name;
        if (!readString(name, kMaxNameChars, Fault::Damaged) || !readRaw(pupil.semilla))
            return false;
        quint32 place = 0;
        if (m_version >= PageFile::kRequestVersion &&
            (!readRaw(place) || place >= quint32(ClassList::kMaxPupils)))
            return false;
        pupil.place = int(place);
        pupil.name = name.toStdString();
        const ClassList::Result listed = ClassList::parse(pupil.name);
        const auto *pupils = std::get_if<std::vector<Pupil>>(&listed);
        if (!pupils || pupils->size() != 1 || pupils->front().name != pupil.name)
            return false;
    }
    return true;
}

// The rest of the request, as the program could have made it: the sheets a run that the file
// keeps, a print zone the page dialog takes, a level and a date their fields take as they are.
bool PageFileReader::readPage(Series &series) {
    PageRequest &page = series.request.page;
    QString nivel, fecha;
    if (!readRaw(page.n_paginas) || !readRaw(page.largo_zona) || !readBool(page.soluciones) ||
        !readString(nivel, kMaxNameChars, Fault::Damaged) ||
        !readString(fecha, kMaxNameChars, Fault::Damaged))
        return false;
    page.nivel = nivel.toStdString();
    page.fecha = fecha.toStdString();
    if (m_version >= PageFile::kFormVersion) {
        quint8 form = 0;
        if (!readRaw(form) || form > quint8(DivisionForm::Casita))
            return false;
        series.request.form = DivisionForm(form);
    }
    std::size_t runs = 1;
    for (std::size_t k = 1; k < series.pupils.size(); ++k)
        runs += series.pupils[k] == series.pupils[k - 1] ? 0 : 1;
    const bool sheetsARun = series.sheets.size() == runs * std::size_t(std::max(page.n_paginas, 0));
    const bool zone = page.largo_zona >= kMinLargoMm * 10 && page.largo_zona <= kMaxLargoMm * 10;
    const Parsed<std::string> level = parseNivel(page.nivel);
    const Parsed<std::string> date = parseFecha(page.fecha, today());
    return sheetsARun && zone && level.ok() && *level.value == page.nivel && date.ok() &&
           *date.value == page.fecha;
}

// The problems were kept in the choice's units: each takes the decimals the choice gives it.
void PageFileReader::giveDecimals(const DivisionChoices &choices,
                                  std::vector<SheetProblems> &sheets) {
    for (SheetProblems &sheet : sheets) {
        for (std::vector<Problem> &row : sheet.rows) {
            for (Problem &problem : row) {
                const DecimalNumber divisor =
                    DecimalNumber{problem.divisor, choices.decimales_divisor}.trimmed();
                problem.divisor = static_cast<std::int32_t>(divisor.scaled);
                problem.decimales_dividendo = static_cast<std::int8_t>(choices.decimales_dividendo);
                problem.decimales_divisor = static_cast<std::int8_t>(divisor.decimales);
                problem.decimales_cociente =
                    static_cast<std::int8_t>(choices.quotientDecimals(divisor.decimales));
            }
        }
    }
}

bool PageFileReader::readChoices(std::optional<DivisionChoices> &choices) {
    bool present = false;
    if (!readBool(present))
        return false;
    if (!present)
        return true;
    DivisionChoices read;
    quint8 cifras = 0;
    quint32 count = 0;
    if (!readRaw(cifras) ||
        !readCount(count, quint32(kMaxDivisorItems), kRangeBytes, Fault::Damaged))
        return false;
    read.cifras_divisor = cifras;
    read.divisores.resize(count);
    for (NumberRange &range : read.divisores) {
        if (!readRaw(range.from) || !readRaw(range.to))
            return false;
    }
    quint8 from = 0, to = 0, restos = 0;
    if (!readRaw(from) || !readRaw(to) || !readRaw(restos) || !readBool(read.ceros_en_cociente))
        return false;
    read.cifras_dividendo = {from, to};
    read.restos = Restos(restos);
    if (m_version >= PageFile::kDecimalsVersion) {
        quint8 dividendo = 0, divisor = 0, cociente = 0;
        if (!readRaw(dividendo) || !readRaw(divisor) || !readRaw(cociente))
            return false;
        read.decimales_dividendo = dividendo;
        read.decimales_divisor = divisor;
        read.decimales_cociente = cociente;
    }
    quint8 lugar = 0;
    if (m_version >= PageFile::kZeroPlaceVersion && !readRaw(lugar))
        return false;
    read.lugar_cero = LugarCero(lugar);
    // Only what the dialog or the command line could have chosen.
    if (!limitsBroken(read).empty())
        return false;
    choices = std::move(read);
    return true;
}

std::optional<Document> PageFileReader::document() {
    Document doc;
    double width = 0, height = 0;
    quint32 pageCount = 0;
    // Paper from 1 cm to 1 m.
    bool read = readString(doc.title, kMaxTextChars, Fault::TextChars) &&
                spend(0, doc.title.size(), 0) &&
                readLength(width, 100, kMaxLength, Fault::Damaged) &&
                readLength(height, 100, kMaxLength, Fault::Damaged) &&
                readCount(pageCount, kMaxPages, kMinPageBytes, Fault::Pages);
    if (read) {
        doc.paper = QSizeF(width, height);
        if (m_keepPages)
            doc.pages.reserve(pageCount);
        for (quint32 i = 0; i < pageCount && read; ++i) {
            Page page;
            read = readPage(page);
            if (m_keepPages)
                doc.pages.append(std::move(page));
        }
    }
    // A series keeps one sheet for each page.
    if (read && m_version >= 2)
        read = readSeries(doc.series) &&
               (!doc.series || doc.series->sheets.size() == std::size_t(pageCount));
    if (read && m_version >= 4 && doc.series)
        read = readPupils(*doc.series);
    if (read && doc.series)
        read = m_version >= PageFile::kRequestVersion ? readPage(*doc.series)
                                                      : (doc.series->pageKept = false, true);
    if (!read || m_in.remaining() != 0)
        fail(Fault::Damaged);
    if (m_fault != Fault::None)
        return std::nullopt;
    return doc;
}

} // namespace cuentas
