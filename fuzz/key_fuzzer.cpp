// libFuzzer target for the answer key: whatever page file the bytes make, a key is made from its
// series in both styles, or refused with a message, and every key made writes as a PDF, as RTF
// and as a page file that reads back to the same key. The first byte's two lowest bits say what
// the rest is: a whole file (00), a payload to wrap in a valid header (01), or the makings of
// sheets and their series (1x), written and read back first, so that most inputs reach the key.
// With the third bit too (1xx), the sheets are the program's own, drawn from a kind, a series
// and maybe a class, and then maybe one item changed: the key of the sheets as drawn must be
// made, and that of changed ones refused, since the key is made only of pages as the program
// draws them.
#include "core/ProblemBounds.h"
#include "core/WorksheetKinds.h"
#include "fuzz/FuzzApplication.h"
#include "key/AnswerKey.h"
#include "key/KeyCells.h"
#include "report/Fonts.h"
#include "report/io/PageFile.h"
#include "report/io/PdfWriter.h"
#include "report/io/RtfWriter.h"
#include "sheets/SheetDescription.h"
#include "sheets/SheetJob.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace cuentas;

namespace {

// Reads the fuzzer's bytes as up to four sheets of a kind: its id (a known one, or text of the
// fuzzer's), a seed, and rows of problems as a page file may hold them (no more rows and
// problems than a layout has, dividends from 0, divisors from 1), each sheet on a page of its
// own with one line of text. With the flag "shown" the problems of a known kind are brought
// within its bounds and written where its sheet shows them, so that the key is made; without
// it, most keys are refused as the pages show none of them.
class SheetsMaker {
public:
    explicit SheetsMaker(QByteArrayView bytes)
        : m_bytes(bytes) {}

    Document make() {
        Document doc;
        const quint8 flags = byte();
        const auto kinds = worksheetKinds();
        std::string kind = std::string(kinds[flags % kinds.size()].id);
        if (flags & 0x80)
            kind = std::string(text(byte() % 16));
        std::optional<std::uint32_t> semilla;
        if (flags & 0x40)
            semilla = number();
        doc.series = Series{{kind, {}, semilla}, {}};
        // A page file keeps as many sheets as its request asks for.
        const WorksheetKind *known = findWorksheetKind(kind);
        const bool shown = known && (flags & 0x20);
        const int sheets = 1 + (flags >> 3) % 4;
        for (int s = 0; s < sheets; ++s) {
            SheetProblems sheet;
            PageItem line;
            line.rect = QRectF(100, 100, 1000, 50);
            line.lines = {QStringLiteral("hoja %1").arg(s + 1)};
            line.font = {QStringLiteral("Arial"), 10, false};
            Page page{{line}};
            const KeyCells cells(known ? known->sheet : Sheet::Informe0);
            for (int r = byte() % 6; r > 0; --r) {
                std::vector<Problem> row;
                for (int p = byte() % 4; p > 0; --p) {
                    const std::uint32_t dividendo = number() & 0x7FFFFFFF;
                    const std::uint32_t divisor = std::max<std::uint32_t>(number() & 0x7FFFFFFF, 1);
                    row.push_back({std::int32_t(dividendo), std::int32_t(divisor)});
                }
                if (shown) {
                    const int at = int(sheet.rows.size());
                    if (at >= cells.rows())
                        break;
                    row.resize(std::min(row.size(), std::size_t(cells.columns())));
                    for (std::size_t c = 0; c < row.size(); ++c) {
                        row[c] = within(ProblemBounds::of(*known).column(int(c)), row[c]);
                        show(page, *known, cells, at, int(c), row[c]);
                    }
                }
                sheet.rows.push_back(row);
            }
            doc.series->sheets.push_back(sheet);
            doc.pages.append(page);
        }
        doc.series->request.page.n_paginas = sheets;
        return doc;
    }

private:
    // The fuzzer's numbers brought into a column's bounds: a free dividend or an exact one.
    static Problem within(const ProblemBounds::Column &column, const Problem &raw) {
        auto into = [](const ProblemBounds::Range &range, std::int64_t n) {
            return range.min + n % std::max<std::int64_t>(range.max - range.min + 1, 1);
        };
        const std::int64_t divisor = into(column.divisor, raw.divisor);
        if (column.dividendo && (!column.cociente || raw.dividendo % 2)) {
            const ProblemBounds::Range from{std::max(column.dividendo->min, divisor),
                                            column.dividendo->max};
            return {std::int32_t(into(from, raw.dividendo)), std::int32_t(divisor)};
        }
        return {std::int32_t(divisor * into(*column.cociente, raw.dividendo)),
                std::int32_t(divisor)};
    }

    // The problem's figures where its sheet has them, as the sheet's captions.
    static void show(Page &page, const WorksheetKind &kind, const KeyCells &cells, int row,
                     int column, const Problem &problem) {
        const ColumnLayout &layout =
            sheetDescription(kind.sheet).detail.columns.at(std::size_t(column));
        const QPointF origin = cells.cell(row, 0).topLeft();
        for (const auto &[box, value] : {std::pair{layout.dividendo, problem.dividendo},
                                         std::pair{layout.divisor, problem.divisor}}) {
            PageItem caption;
            caption.rect = box.translated(origin);
            caption.lines = {QString::number(value)};
            caption.font = {QStringLiteral("Trazolin"), 22, true};
            page.items.append(caption);
        }
    }

    quint8 byte() { return m_pos < m_bytes.size() ? quint8(m_bytes[m_pos++]) : 0; }
    // Small numbers most of the time, as the sheets have; the largest now and then.
    std::uint32_t number() {
        const quint8 size = byte() % 4;
        std::uint32_t n = 0;
        for (int i = 0; i <= size; ++i)
            n = n << 8 | byte();
        return n;
    }
    std::string text(int length) {
        std::string s;
        for (int i = 0; i < length; ++i)
            s += char(byte());
        return QString::fromUtf8(s.data(), qsizetype(s.size())).toStdString();
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// A few sheets as the program draws them, from a kind, a series and maybe a class.
Document drawnSheets(QByteArrayView bytes, qsizetype &at) {
    auto byte = [&]() -> quint8 {
        return at < bytes.size() ? quint8(bytes[at++]) : 0;
    };
    const auto kinds = worksheetKinds();
    WorksheetRequest request;
    request.kind = std::string(kinds[byte() % kinds.size()].id);
    request.page.n_paginas = 1 + byte() % 3;
    request.page.largo_zona = 600 + 20 * byte();
    request.page.soluciones = byte() & 1;
    request.semilla = std::uint32_t(byte()) << 8 | byte();
    std::vector<Pupil> pupils;
    for (int p = byte() % 3; p > 0; --p)
        pupils.push_back({p == 1 ? "Ana" : "Luis", p});
    return SheetJob(request, pupils).generate(request.semilla);
}

// One item of the sheets changed, or added again, as a page file could hold it.
Document changed(Document doc, QByteArrayView bytes, qsizetype &at) {
    auto byte = [&]() -> quint8 {
        return at < bytes.size() ? quint8(bytes[at++]) : 0;
    };
    if (doc.pages.isEmpty())
        return doc;
    Page &page = doc.pages[byte() % doc.pages.size()];
    if (page.items.isEmpty())
        return doc;
    PageItem &item = page.items[byte() % page.items.size()];
    switch (byte() % 5) {
    case 0:
        item.textColour = QColor(0, 0, 0, byte());
        break;
    case 1:
        item.rect.translate(byte() % 10, 0);
        break;
    case 2:
        item.lines = QStringList{QString::number(byte())};
        break;
    case 3:
        item.pen = item.brush = QColor(byte(), byte(), byte());
        break;
    default:
        page.items.append(item);
        break;
    }
    return doc;
}

void checkKey(const Document &key) {
    // A key of no sheets has no pages, which only the page file keeps.
    if (!key.pages.isEmpty() &&
        (PdfWriter::toPdf(key).isEmpty() || RtfWriter::toRtf(key).isEmpty()))
        __builtin_trap();
    const QByteArray bytes = PageFile::toBytes(key);
    QString error;
    const std::optional<Document> back = PageFile::fromBytes(bytes, &error);
    if (!back || *back != key) {
        std::fprintf(stderr, "La clave no se lee de nuevo: %s\n", qPrintable(error));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QString error;
    std::optional<Document> doc;
    if ((data[0] & 6) == 6) {
        qsizetype at = 0;
        const Document drawn = drawnSheets(bytes, at);
        const Document other = changed(drawn, bytes, at);
        std::optional<Document> asDrawn;
        for (const Document *sheets : {&drawn, &other}) {
            const std::optional<Document> read =
                PageFile::fromBytes(PageFile::toBytes(*sheets), &error);
            if (!read)
                __builtin_trap();
            if (!asDrawn)
                asDrawn = read;
            // The key of the sheets as drawn is made; of changed ones, refused with a message.
            const std::optional<Document> key =
                AnswerKey::of(*read, DivisionStyle::ConResta, &error);
            if (key.has_value() != (*read == *asDrawn) || (!key && error.isEmpty())) {
                std::fprintf(stderr, "Una entrada dibujada: %s\n", qPrintable(error));
                std::abort();
            }
            if (key)
                checkKey(*key);
        }
        return 0;
    }
    if (data[0] & 2) {
        const QByteArray written = PageFile::toBytes(SheetsMaker(bytes).make());
        doc = PageFile::fromBytes(written, &error);
        // Made as a page file may hold them: a refusal means maker and reader disagree.
        if (!doc)
            __builtin_trap();
    } else if (data[0] & 1) {
        doc = PageFile::fromBytes(PageFile::frame(bytes), &error);
    } else {
        doc = PageFile::fromBytes(bytes, &error);
    }
    if (!doc)
        return 0;
    for (const DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
        const std::optional<Document> key = AnswerKey::of(*doc, style, &error);
        if (!key) {
            // A refusal says why.
            if (error.isEmpty())
                __builtin_trap();
            continue;
        }
        checkKey(*key);
    }
    return 0;
}
