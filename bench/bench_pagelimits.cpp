// The heaviest pages the page-file reader lets through, each drawn to an image the size of the
// preview at 100 % (A4 at 96 dpi) and to a PDF in memory: what the reader's limits leave for a
// file made to be slow. Every case is one page at the limits: as many characters, items, lines
// and points as it takes, arranged the way Qt finds hardest.

#include "report/PageRenderer.h"
#include "report/io/PageFile.h"
#include "report/io/PageFileReader.h"
#include "report/io/PdfWriter.h"
#include "tests/support/OffscreenApplication.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <functional>

using namespace cuentas;
using Limits = PageFileReader;

namespace {

constexpr qsizetype kTexts = Limits::kMaxPageChars / Limits::kMaxTextChars;

PageItem text(ItemKind kind, const QRectF &rect, const QString &caption,
              const QString &family = QStringLiteral("Arial")) {
    PageItem item;
    item.kind = kind;
    item.rect = rect;
    item.lines = {caption};
    item.font = {family, Limits::kMaxPointSize, true};
    return item;
}

// Words of one letter: at the largest size, one word to a line in a narrow box.
QString words(qsizetype chars) {
    return QStringLiteral("a ").repeated(chars / 2 + 1).left(chars);
}

Page texts(ItemKind kind, const QRectF &rect, const std::function<QString()> &caption) {
    Page page;
    for (qsizetype i = 0; i < kTexts; ++i)
        page.items.append(text(kind, rect, caption()));
    return page;
}

const QRectF kNarrow(100, 100, 10, 2800);
const QRectF kWide(100, 100, 1900, 2800);

Page narrowMemos() {
    return texts(ItemKind::Memo, kNarrow, [] { return words(Limits::kMaxTextChars); });
}

Page narrowLabels() {
    return texts(ItemKind::Text, kNarrow, [] { return words(Limits::kMaxTextChars); });
}

Page wideMemos() {
    return texts(ItemKind::Memo, kWide, [] { return words(Limits::kMaxTextChars); });
}

Page longWords() {
    return texts(ItemKind::Memo, kNarrow,
                 [] { return QString(Limits::kMaxTextChars, QLatin1Char('7')); });
}

Page manyLines() {
    Page page = narrowMemos();
    for (PageItem &item : page.items) {
        item.lines.clear();
        for (quint32 i = 0; i < Limits::kMaxLines; ++i)
            item.lines.append(words(Limits::kMaxTextChars / Limits::kMaxLines));
    }
    return page;
}

// Marks that all stack on one letter: every glyph lands on the page.
Page stackedMarks() {
    return texts(ItemKind::Memo, kWide, [] {
        QString marks;
        for (qsizetype i = 0; i < Limits::kMaxTextChars; ++i)
            marks += QChar(char16_t(0x0300 + i % 0x70));
        return marks;
    });
}

// Code points from every plane and script: fallback fonts for each.
Page everyScript() {
    QRandomGenerator random(3);
    return texts(ItemKind::Memo, kWide, [&random] {
        QString s;
        while (s.size() < Limits::kMaxTextChars) {
            const char32_t c = random.bounded(0x20u, 0x30000u);
            if ((c < 0xD800 || c > 0xDFFF) &&
                s.size() + (c > 0xFFFF ? 2 : 1) <= Limits::kMaxTextChars)
                s += QString::fromUcs4(&c, 1);
        }
        return s;
    });
}

Page stackedLabels() {
    Page page;
    const qsizetype chars = Limits::kMaxPageChars / Limits::kMaxItems;
    for (quint32 i = 0; i < Limits::kMaxItems; ++i)
        page.items.append(text(ItemKind::Text, QRectF(1000, 1400, 100, 100), words(chars)));
    return page;
}

Page unknownFamilies() {
    Page page;
    for (quint32 i = 0; i < Limits::kMaxItems; ++i) {
        page.items.append(text(ItemKind::Text, QRectF(1000, 1400, 100, 100), QString::number(i),
                               QStringLiteral("Falta%1").arg(i)));
    }
    return page;
}

Page paperSizeBoxes() {
    Page page;
    for (quint32 i = 0; i < Limits::kMaxItems; ++i) {
        PageItem box;
        box.kind = ItemKind::Rect;
        box.rect = QRectF(-Limits::kMaxLength / 2, -Limits::kMaxLength / 2, Limits::kMaxLength,
                          Limits::kMaxLength);
        box.brush = QColor(0, 0, 0, 10);
        page.items.append(box);
    }
    return page;
}

// The page goes through a page file first, so a case beyond the limits fails here.
Document checked(const Page &page) {
    Document doc;
    doc.pages.append(page);
    QString error;
    const std::optional<Document> read = PageFile::fromBytes(PageFile::toBytes(doc), &error);
    if (!read)
        qFatal("%s", qPrintable(error));
    return *read;
}

void toImage(benchmark::State &state, Page (*make)()) {
    const Document doc = checked(make());
    QImage image(794, 1123, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PageRenderer::drawPage(painter, doc.pages.first(), doc.paper, QRectF(image.rect()));
    }
}

void toPdf(benchmark::State &state, Page (*make)()) {
    const Document doc = checked(make());
    for (auto _ : state)
        benchmark::DoNotOptimize(PdfWriter::toPdf(doc).size());
}

// A hostile page file as its bytes, never as a document: pages of items of many lines, each
// line as short as a line can be, almost 128 MB in all.
QByteArray hostileFile(quint32 pages, quint32 items, quint32 lines) {
    QByteArray item;
    auto raw = [&item](auto v) {
        char bytes[sizeof v];
        qToLittleEndian(v, bytes);
        item.append(bytes, sizeof v);
    };
    raw(quint8(ItemKind::Memo));
    for (const double v : {100.0, 100.0, 500.0, 50.0})
        raw(qFromLittleEndian<quint64>(&v));
    raw(lines);
    for (quint32 i = 0; i < lines; ++i)
        raw(quint32(0));
    raw(quint32(5));
    item.append("Arial");
    const double points = 10;
    raw(qFromLittleEndian<quint64>(&points));
    item.append("\x00\x00\x01\x00", 4);
    for (int colour = 0; colour < 4; ++colour) {
        raw(quint8(1));
        for (const quint16 part : {0, 0, 0, 65535})
            raw(part);
    }
    QByteArray payload;
    payload.append("\x01\x00\x00\x00x", 5);
    for (const double v : {2100.0, 2970.0}) {
        char bytes[8];
        qToLittleEndian(qFromLittleEndian<quint64>(&v), bytes);
        payload.append(bytes, 8);
    }
    QByteArray page;
    char count[4];
    qToLittleEndian(items, count);
    page.append(count, 4);
    for (quint32 i = 0; i < items; ++i)
        page.append(item);
    qToLittleEndian(pages, count);
    payload.append(count, 4);
    for (quint32 i = 0; i < pages && payload.size() + page.size() < PageFile::kMaxFileSize - 64;
         ++i)
        payload.append(page);
    payload.append('\0'); // no series
    return PageFile::frame(payload);
}

// A file the reader refuses, refused from its bytes; the bytes themselves are the caller's.
void refused(benchmark::State &state, quint32 pages, quint32 items, quint32 lines) {
    const QByteArray bytes = hostileFile(pages, items, lines);
    for (auto _ : state) {
        QString error;
        if (PageFile::fromBytes(bytes, &error))
            qFatal("a hostile file was read");
    }
    state.counters["MB"] = double(bytes.size()) / (1024 * 1024);
}

} // namespace

int main(int argc, char *argv[]) {
    const auto app = startOffscreenApplication(argc, argv);

    const std::pair<const char *, Page (*)()> cases[] = {
        {"NarrowMemos", narrowMemos},
        {"NarrowLabels", narrowLabels},
        {"WideMemos", wideMemos},
        {"LongWords", longWords},
        {"ManyLines", manyLines},
        {"StackedMarks", stackedMarks},
        {"EveryScript", everyScript},
        {"StackedLabels", stackedLabels},
        {"UnknownFamilies", unknownFamilies},
        {"PaperSizeBoxes", paperSizeBoxes},
    };
    for (const auto &[name, make] : cases) {
        benchmark::RegisterBenchmark((std::string("Image/") + name).c_str(), toImage, make)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Pdf/") + name).c_str(), toPdf, make)
            ->Unit(benchmark::kMillisecond);
    }

    // Empty lines, the most of them a file can hold; items of one line each; a page's most items.
    benchmark::RegisterBenchmark("Refused/EmptyLines", refused, 10000, 100, 100)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Refused/ManyItems", refused, 10000, 1000, 1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Refused/ManyLines", refused, 10000, 10, 100)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
