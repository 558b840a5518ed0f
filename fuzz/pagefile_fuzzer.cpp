// libFuzzer target for the page file reader and the renderer: whatever the bytes, fromBytes must
// return a document or refuse, never crash, hang or read out of bounds, and every document it
// takes must draw, to an image and to a PDF, within a second. The first byte's two lowest bits say
// what the rest is: a whole file (00), a payload to wrap in a valid header so that the fuzzer gets
// past the checksum (01), or the makings of a document (1x), which is written, read back and
// drawn. Most files the fuzzer makes are refused; those documents give the renderer its share.
#include "fuzz/FuzzApplication.h"
#include "report/Fonts.h"
#include "report/PageRenderer.h"
#include "report/io/PageFile.h"
#include "report/io/PageFileReader.h"
#include "report/io/PdfWriter.h"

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

// A second of the program as it ships. The fuzzer runs under ASan and UBSan, which make drawing
// about three times slower: a three-page input the release program reads and writes as PDF in
// 0.27 s took 0.8 s here, and 1.08 s on a busy machine, which a limit of one second reported.
constexpr qint64 kSanitizerSlowdown = 3;
constexpr qint64 kMaxMilliseconds = 1000 * kSanitizerSlowdown;

// Qt warns about every script a font lacks; at millions of inputs that is all the log would hold.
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
    if (PdfWriter::toPdf(document).isEmpty())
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

// Reads the fuzzer's bytes as the fields of a document inside the reader's limits: a new page
// where a page would go past them, text cut where an item would.
class DocumentMaker {
public:
    using Limits = PageFileReader;

    explicit DocumentMaker(QByteArrayView bytes)
        : m_bytes(bytes) {}

    Document make() {
        Document doc;
        doc.title = text();
        doc.paper = byte() & 1 ? kA4Size : QSizeF(number(100, 10000), number(100, 10000));
        doc.pages.append(Page{});
        qsizetype pageChars = 0;
        while (m_pos < m_bytes.size()) {
            const PageItem next = item();
            qsizetype chars = 0;
            for (const QString &line : next.lines)
                chars += line.size();
            if (byte() == 0xFF || doc.pages.last().items.size() == Limits::kMaxItems ||
                pageChars + chars > Limits::kMaxPageChars) {
                if (doc.pages.size() == 3)
                    break;
                doc.pages.append(Page{});
                pageChars = 0;
            }
            doc.pages.last().items.append(next);
            pageChars += chars;
        }
        return doc;
    }

private:
    quint8 byte() { return m_pos < m_bytes.size() ? quint8(m_bytes[m_pos++]) : 0; }
    quint16 word() {
        const quint8 low = byte();
        return quint16(low | byte() << 8);
    }
    // From min to max, in 65536 steps.
    double number(double min, double max) { return min + (max - min) * word() / 65535.0; }
    QColor colour() {
        if (byte() & 1)
            return QColor();
        return QColor::fromRgba64(word(), word(), word(), word());
    }
    // A length byte, then as many UTF-16 code units, lone surrogates and all; or, when the
    // length byte is odd, three times as many of one.
    QString text() {
        const int length = byte();
        if (length & 1)
            return QString(length * 3, QChar(word()));
        QString s;
        for (int i = 0; i < length && m_pos < m_bytes.size(); ++i)
            s += QChar(word());
        return s;
    }
    PageItem item() {
        PageItem item;
        const quint8 flags = byte();
        item.kind = ItemKind(flags % 3);
        const double far = Limits::kMaxLength;
        item.rect = QRectF(number(-far, far), number(-far, far), number(0, far), number(0, far));
        qsizetype chars = 0;
        for (int lines = byte() % 8; lines > 0; --lines) {
            const QString line = text().left(Limits::kMaxTextChars - chars);
            chars += line.size();
            item.lines.append(line);
        }
        static const QString families[] = {QStringLiteral("Arial"), QStringLiteral("Trazolin"),
                                           QStringLiteral("MS Sans Serif"), QString()};
        item.font.family = flags & 0x80 ? text().left(50) : families[(flags >> 2) % 4];
        item.font.pointSize = number(Limits::kMinPointSize, Limits::kMaxPointSize);
        item.font.bold = flags & 0x10;
        item.alignment = HAlign(byte() % 3);
        item.wordWrap = flags & 0x20;
        item.opaque = flags & 0x40;
        item.background = colour();
        item.textColour = colour();
        item.pen = colour();
        item.brush = colour();
        return item;
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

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
    if (data[0] & 2) {
        const QByteArray written = PageFile::toBytes(DocumentMaker(bytes).make());
        doc = PageFile::fromBytes(written, &error);
        // Made inside the limits: a refusal means the maker and the reader no longer agree, and
        // the renderer would quietly stop getting these inputs.
        if (!doc || PageFile::toBytes(*doc) != written)
            __builtin_trap();
    } else if (data[0] & 1) {
        const QByteArray framed = PageFile::frame(bytes);
        doc = PageFile::fromBytes(framed, &error);
        // What is read must write back to the same bytes; a document without decimals is
        // written in the version before them, and must read back the same from it.
        if (doc) {
            const QByteArray again = PageFile::toBytes(*doc);
            const bool same = PageFile::versionFor(*doc) == PageFile::kVersion
                                  ? again == framed
                                  : PageFile::fromBytes(again, nullptr) == doc;
            if (!same)
                __builtin_trap();
        }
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
