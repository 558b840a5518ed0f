#include "PageFileReader.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace cuentas {

namespace {

constexpr quint32 kMaxPages = 10000;
constexpr quint32 kMaxItems = 100000;
constexpr quint32 kMaxLines = 10000;
constexpr quint32 kMaxStringBytes = 64 * 1024;
constexpr double kMaxCoordinate = 100000; // 10 m in tenths of a millimetre
// A series has one sheet per page; a sheet has at most five rows of three problems.
constexpr quint32 kMaxRowsPerSheet = 100;
constexpr quint32 kMaxProblemsPerRow = 100;

// The fewest bytes an item or a page can take: what the counts are checked against.
constexpr qsizetype kMinItemBytes = 1 + 4 * 8 + 4 + 4 + 8 + 1 + 3 + 4 * 1;
constexpr qsizetype kMinPageBytes = 4;
constexpr qsizetype kMinStringBytes = 4;
constexpr qsizetype kMinSheetBytes = 4;
constexpr qsizetype kMinRowBytes = 4;
constexpr qsizetype kProblemBytes = 8;

} // namespace

template <typename T> bool PageFileReader::readRaw(T &v) {
    if (m_data.size() - m_pos < qsizetype(sizeof(T)))
        return false;
    v = qFromLittleEndian<T>(m_data.data() + m_pos);
    m_pos += sizeof(T);
    return true;
}

bool PageFileReader::readBool(bool &b) {
    quint8 v = 0;
    if (!readRaw(v) || v > 1)
        return false;
    b = v == 1;
    return true;
}

bool PageFileReader::readCount(quint32 &count, quint32 max, qsizetype minBytesEach) {
    return readRaw(count) && count <= max &&
           qsizetype(count) * minBytesEach <= m_data.size() - m_pos;
}

bool PageFileReader::readLength(double &v, double min, double max) {
    quint64 bits = 0;
    if (!readRaw(bits))
        return false;
    std::memcpy(&v, &bits, sizeof v);
    return std::isfinite(v) && v >= min && v <= max;
}

bool PageFileReader::readString(QString &s) {
    quint32 size = 0;
    if (!readCount(size, kMaxStringBytes, 1))
        return false;
    // A leading BOM is text like any other here; by default the decoder would drop it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    s = decoder(m_data.sliced(m_pos, size));
    m_pos += size;
    return !decoder.hasError();
}

bool PageFileReader::readColour(QColor &c) {
    bool valid = false;
    if (!readBool(valid))
        return false;
    if (!valid) {
        c = QColor();
        return true;
    }
    quint16 r = 0, g = 0, b = 0, a = 0;
    if (!readRaw(r) || !readRaw(g) || !readRaw(b) || !readRaw(a))
        return false;
    c = QColor::fromRgba64(r, g, b, a);
    return true;
}

bool PageFileReader::readItem(PageItem &item) {
    quint8 kind = 0;
    if (!readRaw(kind) || kind > quint8(ItemKind::Memo))
        return false;
    item.kind = ItemKind(kind);

    double x = 0, y = 0, w = 0, h = 0;
    if (!readLength(x, -kMaxCoordinate, kMaxCoordinate) ||
        !readLength(y, -kMaxCoordinate, kMaxCoordinate) || !readLength(w, 0, kMaxCoordinate) ||
        !readLength(h, 0, kMaxCoordinate))
        return false;
    item.rect = QRectF(x, y, w, h);

    quint32 lineCount = 0;
    if (!readCount(lineCount, kMaxLines, kMinStringBytes))
        return false;
    item.lines.reserve(lineCount);
    for (quint32 i = 0; i < lineCount; ++i) {
        QString line;
        if (!readString(line))
            return false;
        item.lines.append(line);
    }

    if (!readString(item.font.family) || !readLength(item.font.pointSize, 0.1, 1000) ||
        !readBool(item.font.bold))
        return false;

    quint8 alignment = 0;
    if (!readRaw(alignment) || alignment > quint8(HAlign::Right))
        return false;
    item.alignment = HAlign(alignment);

    return readBool(item.wordWrap) && readBool(item.opaque) && readColour(item.background) &&
           readColour(item.textColour) && readColour(item.pen) && readColour(item.brush);
}

bool PageFileReader::readPage(Page &page) {
    quint32 count = 0;
    if (!readCount(count, kMaxItems, kMinItemBytes))
        return false;
    page.items.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        PageItem item;
        if (!readItem(item))
            return false;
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
    if (!readString(kind) || !readBool(seeded))
        return false;
    read.kind = kind.toStdString();
    if (seeded) {
        quint32 semilla = 0;
        if (!readRaw(semilla))
            return false;
        read.semilla = semilla;
    }
    quint32 sheetCount = 0;
    if (!readCount(sheetCount, kMaxPages, kMinSheetBytes))
        return false;
    read.sheets.resize(sheetCount);
    for (SheetProblems &sheet : read.sheets) {
        quint32 rowCount = 0;
        if (!readCount(rowCount, kMaxRowsPerSheet, kMinRowBytes))
            return false;
        sheet.rows.resize(rowCount);
        for (std::vector<Problem> &row : sheet.rows) {
            quint32 problemCount = 0;
            if (!readCount(problemCount, kMaxProblemsPerRow, kProblemBytes))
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
    series = std::move(read);
    return true;
}

std::optional<Document> PageFileReader::document() {
    Document doc;
    double width = 0, height = 0;
    quint32 pageCount = 0;
    // Paper from 1 cm to 1 m.
    if (!readString(doc.title) || !readLength(width, 100, 10000) ||
        !readLength(height, 100, 10000) || !readCount(pageCount, kMaxPages, kMinPageBytes))
        return std::nullopt;
    doc.paper = QSizeF(width, height);
    doc.pages.reserve(pageCount);
    for (quint32 i = 0; i < pageCount; ++i) {
        Page page;
        if (!readPage(page))
            return std::nullopt;
        doc.pages.append(std::move(page));
    }
    if (m_version >= 2 && !readSeries(doc.series))
        return std::nullopt;
    if (doc.series && doc.series->sheets.size() != std::size_t(doc.pages.size()))
        return std::nullopt;
    if (m_pos != m_data.size())
        return std::nullopt;
    return doc;
}

} // namespace cuentas
