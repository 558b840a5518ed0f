// libFuzzer target for the answer key: whatever page file the bytes make, a key is made from its
// series in both styles, or refused with a message, and every key made writes as a PDF, as RTF
// and as a page file that reads back to the same key. The first byte's two lowest bits say what
// the rest is: a whole file (00), a payload to wrap in a valid header (01), or the makings of
// sheets and their series (1x), written and read back first, so that most inputs reach the key.
#include "AnswerKey.h"
#include "Fonts.h"
#include "PageFile.h"
#include "PdfWriter.h"
#include "RtfWriter.h"
#include "WorksheetKinds.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace cuentas;

namespace {

void onlyFatal(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// Reads the fuzzer's bytes as up to four sheets of a kind: its id (a known one, or text of the
// fuzzer's), a seed, and rows of problems as a page file may hold them (no more rows and
// problems than a layout has, dividends from 0, divisors from 1), each sheet on a page of its
// own with one line of text.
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
        doc.series = Series{kind, semilla, {}};
        const int sheets = 1 + (flags >> 3) % 4;
        for (int s = 0; s < sheets; ++s) {
            SheetProblems sheet;
            for (int r = byte() % 6; r > 0; --r) {
                std::vector<Problem> row;
                for (int p = byte() % 4; p > 0; --p) {
                    const std::uint32_t dividendo = number() & 0x7FFFFFFF;
                    const std::uint32_t divisor = std::max<std::uint32_t>(number() & 0x7FFFFFFF, 1);
                    row.push_back({std::int32_t(dividendo), std::int32_t(divisor)});
                }
                sheet.rows.push_back(row);
            }
            doc.series->sheets.push_back(sheet);
            PageItem line;
            line.rect = QRectF(100, 100, 1000, 50);
            line.lines = {QStringLiteral("hoja %1").arg(s + 1)};
            line.font = {QStringLiteral("Arial"), 10, false};
            doc.pages.append(Page{{line}});
        }
        return doc;
    }

private:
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
    static int argc = 1;
    static char name[] = "key_fuzzer";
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
