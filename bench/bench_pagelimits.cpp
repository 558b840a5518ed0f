// The heaviest pages the page-file reader lets through, each drawn to an image the size of the
// preview at 100 % (A4 at 96 dpi) and to a PDF in memory: what the reader's limits leave for a
// file made to be slow. Every case is one page at the limits: as many characters, items, lines
// and points as it takes, arranged the way Qt finds hardest.

#include "report/PageRenderer.h"
#include "report/io/PageFile.h"
#include "report/io/PageFileReader.h"
#include "report/io/PdfWriter.h"
#include "tests/support/OffscreenApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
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
// line as short as a line can be unless text is given, almost 128 MB in all, and end after the
// pages (no series).
QByteArray hostileFile(quint32 pages, quint32 items, quint32 lines, const QByteArray &text = {},
                       const QByteArray &end = QByteArray(1, '\0')) {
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
    for (quint32 i = 0; i < lines; ++i) {
        raw(quint32(text.size()));
        item.append(text);
    }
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
    payload.append(end);
    return PageFile::frame(payload);
}

// The files the reader's benchmarks above refuse: empty lines, the most of them a file can hold;
// items of one line each; a page's most items.
QByteArray mostEmptyLines() {
    return hostileFile(10000, 100, 100);
}

QByteArray mostItems() {
    return hostileFile(10000, 1000, 1);
}

QByteArray mostLines() {
    return hostileFile(10000, 10, 100);
}

// As many pages as a file may hold, a million items of seven characters, all within the limits,
// and a byte too many after them: refused only at the end.
QByteArray damagedAtTheEnd() {
    return hostileFile(1000, 1000, 1, "1234567", QByteArray(2, '\0'));
}

QByteArray wrongChecksum() {
    QByteArray bytes = hostileFile(1000, 1000, 1, "1234567");
    bytes[16] = char(bytes[16] ^ 1);
    return bytes;
}

// A title of all but the last bytes a file may hold.
QByteArray longTitle() {
    const qsizetype size = PageFile::kMaxFileSize - 64;
    QByteArray payload(4, Qt::Uninitialized);
    qToLittleEndian(quint32(size), payload.data());
    payload.append(QByteArray(size, 'a'));
    for (const double v : {2100.0, 2970.0}) {
        char bytes[8];
        qToLittleEndian(qFromLittleEndian<quint64>(&v), bytes);
        payload.append(bytes, 8);
    }
    payload.append(QByteArray(5, '\0')); // no pages, no series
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

// Runs the program of argv[0] and prints the most memory it held, in kB, and how long it took,
// in seconds, as the kernel counts them for a child. The child is started from this process
// just started, not from the benchmark, whose memory a child would count as its own until its
// exec. Returns the child's status.
int peakOf(char *argv[]) {
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 2);
        execv(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return 127;
    std::printf("%ld %f\n", usage.ru_maxrss, double(timer.nsecsElapsed()) / 1e9);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// The whole cuentas-cli refusing a hostile file on disk: each run's time and the most memory
// the program held.
void refusedByTheCli(benchmark::State &state, QByteArray (*make)()) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostil.cuentas"));
    {
        const QByteArray bytes = make();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        state.counters["MB"] = double(bytes.size()) / (1024 * 1024);
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList arguments{QStringLiteral("--peak-of"),
                                QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/cuentas-cli"),
                                QStringLiteral("--entrada"),
                                path,
                                QStringLiteral("--salida"),
                                dir.filePath(QStringLiteral("x.pdf"))};
    double peakKb = 0;
    for (auto _ : state) {
        QProcess run;
        run.start(self, arguments);
        run.waitForFinished(-1);
        const QList<QByteArray> figures = run.readAllStandardOutput().trimmed().split(' ');
        // 2: the file was refused, as it must be.
        if (run.exitCode() != 2 || figures.size() != 2) {
            state.SkipWithError("the file was not refused");
            break;
        }
        peakKb = std::max(peakKb, figures[0].toDouble());
        state.SetIterationTime(figures[1].toDouble());
    }
    state.counters["peak_MB"] = peakKb / 1024;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc > 2 && std::strcmp(argv[1], "--peak-of") == 0)
        return peakOf(argv + 2);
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

    // The same and more, refused by the whole program from disk.
    const std::pair<const char *, QByteArray (*)()> files[] = {
        {"EmptyLines", mostEmptyLines},   {"ManyItems", mostItems},
        {"ManyLines", mostLines},         {"DamagedAtTheEnd", damagedAtTheEnd},
        {"WrongChecksum", wrongChecksum}, {"LongTitle", longTitle},
    };
    for (const auto &[name, make] : files) {
        benchmark::RegisterBenchmark((std::string("RefusedByTheCli/") + name).c_str(),
                                     refusedByTheCli, make)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
