// The largest page files: read from disk, their first page drawn as the preview shows it at
// 100 %, and their key made, con resta; what the reader's whole-file limits allow. Two files:
// a class of 100 pupils × 99 sheets of the kind with the heaviest key, as the program writes it,
// and the largest file the reader takes at all (every whole-file limit reached, 128 MB, 15
// problems on every sheet with ten-figure quotients), whose key is refused: its pages show
// none of the problems it stores. Each case says the file's size and the peak memory of one run,
// and wait_ms, what a user waits for: the load, the first page and the key (or its refusal). The
// time of an iteration also takes in freeing both documents.

#include "core/SheetSettings.h"
#include "core/WorksheetKinds.h"
#include "key/AnswerKey.h"
#include "report/PageRenderer.h"
#include "report/io/DocumentFiles.h"
#include "report/io/PageFile.h"
#include "report/io/PageFileReader.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/OffscreenApplication.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace cuentas;
using Limits = PageFileReader;

namespace {

QTemporaryDir &outputDir() {
    static QTemporaryDir dir;
    return dir;
}

Document classOfSheets(int pupils, int sheets) {
    std::vector<Pupil> names;
    for (int pupil = 0; pupil < pupils; ++pupil)
        names.push_back({"Alumno " + std::to_string(pupil + 1), pupil + 1});
    return SheetJob(sheetSettings(
                        {.kind = "2-cifras-dificil", .page = {.n_paginas = sheets}, .semilla = {}}),
                    names)
        .generate(1000);
}

// Every whole-file limit reached at once: as many pages, items and characters as the reader
// takes, the rest of the bytes in font names, and every sheet full of the longest divisions.
PageItem memo(qsizetype i, qsizetype chars, qsizetype familyChars) {
    PageItem item;
    item.kind = ItemKind::Memo;
    item.rect = QRectF(100 + (i % 10) * 190, 150 + (i / 10) * 270, 180, 260);
    item.lines = {QString::number(12345678 + i).left(chars)};
    item.font = {QStringLiteral("Arial").leftJustified(familyChars, QLatin1Char('x')), 10, false};
    return item;
}

Document largestAccepted() {
    const qsizetype itemsPerPage = Limits::kMaxFileItems / Limits::kMaxPages;
    const qsizetype charsPerItem = Limits::kMaxFileChars / Limits::kMaxFileItems;
    const std::vector<Problem> row(3, Problem{2147483647, 2});
    const SheetProblems sheet{{row, row, row, row, row}};
    Document doc;
    doc.series = Series{{"mas-3-cifras", {}, 7u}, {}};
    // What the pages leave of the largest size goes to the font names: each page and its sheet
    // take perPage bytes with names of no characters, and a character more in every name takes
    // itemsPerPage bytes more a page.
    const qsizetype base = PageFile::toBytes(doc).size();
    Document probe = doc;
    probe.series->sheets = {sheet};
    probe.pages = {Page{}};
    for (qsizetype i = 0; i < itemsPerPage; ++i)
        probe.pages.first().items.append(memo(i, charsPerItem, 0));
    const qsizetype perPage = PageFile::toBytes(probe).size() - base;
    const qsizetype familyChars =
        std::min<qsizetype>((PageFile::kMaxFileSize - base - Limits::kMaxPages * perPage) /
                                (Limits::kMaxPages * itemsPerPage),
                            100);
    for (quint32 p = 0; p < Limits::kMaxPages; ++p) {
        Page page;
        for (qsizetype i = 0; i < itemsPerPage; ++i)
            page.items.append(memo(i, charsPerItem, familyChars));
        doc.pages.append(page);
        doc.series->sheets.push_back(sheet);
    }
    return doc;
}

QString written(const Document &doc, const char *name) {
    const QString path = outputDir().filePath(QString::fromLatin1(name));
    QString error;
    if (!DocumentFiles::write(doc, DocumentFormat::PageFile, path, &error))
        qFatal("%s", qPrintable(error));
    return path;
}

// The peak resident memory since the last reset, in MB; Linux resets it on writing 5 to
// clear_refs.
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double peakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// Whether the file's key is made; a refused one measures the check that refuses it.
enum class Key { Made, Refused };

void loadDrawAndKey(benchmark::State &state, const QString &path, Key expected) {
    QImage image(794, 1123, QImage::Format_ARGB32_Premultiplied);
    double peak = 0;
    qsizetype keyPages = 0;
    qint64 loadMs = 0, drawMs = 0, keyMs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        resetPeak();
        QString error;
        timer.start();
        const std::optional<Document> doc = DocumentFiles::read(path, &error);
        loadMs += timer.restart();
        if (!doc) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PageRenderer::drawPage(painter, doc->pages.first(), doc->paper, QRectF(image.rect()));
        }
        drawMs += timer.restart();
        const std::optional<Document> key = AnswerKey::of(*doc, DivisionStyle::ConResta, &error);
        keyMs += timer.elapsed();
        if (key.has_value() != (expected == Key::Made)) {
            state.SkipWithError(key ? "a key was made" : qPrintable(error));
            break;
        }
        keyPages = key ? key->pages.size() : 0;
        peak = std::max(peak, peakMegabytes());
    }
    state.counters["file_MB"] = double(QFile(path).size()) / (1024 * 1024);
    state.counters["peak_MB"] = peak;
    state.counters["key_pages"] = double(keyPages);
    const double runs = double(state.iterations());
    state.counters["load_ms"] = double(loadMs) / runs;
    state.counters["draw_ms"] = double(drawMs) / runs;
    state.counters["key_ms"] = double(keyMs) / runs;
    state.counters["wait_ms"] = double(loadMs + drawMs + keyMs) / runs;
}

} // namespace

int main(int argc, char *argv[]) {
    const auto app = startOffscreenApplication(argc, argv);

    const QString classFile = written(classOfSheets(100, 99), "clase.cuentas");
    const QString largestFile = written(largestAccepted(), "mayor.cuentas");
    benchmark::RegisterBenchmark("LoadDrawAndKey/class-100x99", loadDrawAndKey, classFile,
                                 Key::Made)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("LoadDrawAndKey/largest-accepted", loadDrawAndKey, largestFile,
                                 Key::Refused)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
