// libFuzzer target for the page file reader and the renderer: whatever the bytes, fromBytes must
// return a document or refuse, never crash, hang or read out of bounds, and every document it
// takes must draw, to an image and to a PDF, within a second. Half the inputs are wrapped in a
// valid header first, so that the fuzzer gets past the checksum into the payload parser.
#include "Fonts.h"
#include "PageFile.h"
#include "PageRenderer.h"
#include "PdfWriter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace cuentas;

namespace {

constexpr qint64 kMaxMilliseconds = 1000;

// Qt warns about every script a font lacks; at millions of inputs that is all the log would hold.
void onlyFatal(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// The preview at 100 %: A4 comes out at 96 dpi, other papers fit the same box. The image is not
// cleared between pages; only the time and the drawing itself matter here.
void drawPages(const Document &document) {
    static QImage image(800, 1131, QImage::Format_ARGB32_Premultiplied);
    const double scale =
        std::min(image.width() / document.paper.width(), image.height() / document.paper.height());
    const QRectF target(QPointF(0, 0), document.paper * scale);
    QPainter painter(&image);
    for (const Page &page : document.pages)
        PageRenderer::drawPage(painter, page, document.paper, target);
}

void drawPdf(const Document &document) {
    if (PdfWriter::toBytes(document).isEmpty())
        __builtin_trap();
}

// Twice if the first time is too slow: the first time a face is drawn at a size, Qt loads it and
// its fallbacks for the process, and under ASan that alone can take most of a second. A drawing
// that is slow again is the file's doing.
qint64 drawMilliseconds(const Document &document) {
    const auto once = [&document] {
        QElapsedTimer timer;
        timer.start();
        drawPages(document);
        drawPdf(document);
        return timer.elapsed();
    };
    const qint64 first = once();
    return first > kMaxMilliseconds ? once() : first;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Qt would take the fuzzer's own options for its own; it gets a command line of its own.
    static int argc = 1;
    static char name[] = "pagefile_fuzzer";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onlyFatal);
    // Never destroyed: at exit Qt's thread storage is gone before a static application would be.
    static const QGuiApplication *app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
    Fonts::load();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QString error;
    std::optional<Document> doc;
    if (data[0] & 1) {
        const QByteArray framed = PageFile::frame(bytes);
        doc = PageFile::fromBytes(framed, &error);
        // What is read must write back to the same bytes.
        if (doc && PageFile::toBytes(*doc) != framed)
            __builtin_trap();
    } else {
        doc = PageFile::fromBytes(bytes, &error);
    }
    if (!doc)
        return 0;
    if (const qint64 ms = drawMilliseconds(*doc); ms > kMaxMilliseconds) {
        std::fprintf(stderr, "Una entrada de %zu bytes tardó %lld ms en dibujarse.\n", size,
                     static_cast<long long>(ms));
        std::abort();
    }
    return 0;
}
