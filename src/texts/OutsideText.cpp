#include "texts/OutsideText.h"

namespace cuentas {

namespace {

constexpr char16_t kFsi = 0x2068;
constexpr char16_t kPdi = 0x2069;
constexpr char16_t kPdf = 0x202C;

bool isolateStart(char16_t c) {
    return c >= 0x2066 && c <= 0x2068;
}

bool embeddingStart(char16_t c) {
    return c == 0x202A || c == 0x202B || c == 0x202D || c == 0x202E;
}

bool bidiControl(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Whether the text could move what stands around it: a letter written right to left, or a
// control. Text of none is left as it is.
bool movesAround(const QString &text) {
    for (const QChar ch : text) {
        switch (ch.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

QString isolated(const QString &outside) {
    if (!movesAround(outside))
        return outside;
    QString out;
    out.reserve(outside.size() + 2);
    out += QChar(kFsi);
    // Each closing control kept only where it closes one of the text's own; what the text
    // leaves open is closed at its end.
    int isolates = 0, embeddings = 0;
    for (const QChar ch : outside) {
        const char16_t c = ch.unicode();
        if (isolateStart(c)) {
            ++isolates;
        } else if (c == kPdi) {
            if (isolates == 0)
                continue;
            --isolates;
        } else if (embeddingStart(c)) {
            ++embeddings;
        } else if (c == kPdf) {
            if (embeddings == 0)
                continue;
            --embeddings;
        }
        out += ch;
    }
    out += QString(embeddings, QChar(kPdf));
    out += QString(isolates, QChar(kPdi));
    out += QChar(kPdi);
    return out;
}

QString isolatedQuotes(const QString &message) {
    QString out;
    qsizetype at = 0;
    while (at < message.size()) {
        const qsizetype open = message.indexOf(u'«', at);
        const qsizetype end = open < 0 ? message.size() : open;
        for (qsizetype i = at; i < end; ++i) {
            if (!bidiControl(message[i].unicode()))
                out += message[i];
        }
        if (open < 0)
            break;
        // The quote ends at the last "»" before the next quote opens: a name may hold one.
        const qsizetype next = message.indexOf(u'«', open + 1);
        qsizetype close = message.lastIndexOf(u'»', next < 0 ? -1 : next - 1);
        if (close <= open)
            close = message.indexOf(u'»', open + 1);
        if (close < 0)
            close = message.size();
        out += u'«';
        out += isolated(message.sliced(open + 1, close - open - 1));
        if (close < message.size())
            out += u'»';
        at = close + 1;
    }
    return out;
}

} // namespace cuentas
