/*
 * Turns file names from bytes into QString and back without losing the bytes that are not UTF-8.
 * decode() cuts the bytes into valid stretches, measured by sequenceLength(), and single bad
 * bytes, which it stores as lone low surrogates; encode() finds those with isEscape() and restores
 * them. display() swaps the same marks for a replacement character, so its result is for reading
 * and cannot be encoded back.
 */
#include "report/io/FileName.h"

#include <QDir>

namespace cuentas {

namespace {

constexpr char16_t kEscape = 0xDC00;

// A lone low surrogate in the escapes' range; the second half of a pair is a character.
bool isEscape(const QString &name, qsizetype i) {
    const char16_t c = name[i].unicode();
    return c >= kEscape + 0x80 && c <= kEscape + 0xFF && (i == 0 || !name[i - 1].isHighSurrogate());
}

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of bytes, or 0 where there is none:
// no overlong forms, no surrogates, nothing above U+10FFFF (RFC 3629).
qsizetype sequenceLength(QByteArrayView bytes) {
    const auto at = [&](qsizetype i) {
        return static_cast<unsigned char>(bytes[i]);
    };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF; // bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        // Surrogates must fail here or the round trip breaks: ED B3 B3 would be U+DCF3, the escape
        // of the byte F3, so its three bytes are escaped one by one instead.
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The size goes first, so that at(1) is not read beyond a sequence cut short by the end.
    if (bytes.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (!continuation(at(i)))
            return 0;
    }
    return length;
}

} // namespace

QString FileName::decode(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        qsizetype valid = i;
        while (valid < bytes.size()) {
            const qsizetype length = sequenceLength(bytes.sliced(valid));
            if (length == 0)
                break;
            valid += length;
        }
        name += QString::fromUtf8(bytes.sliced(i, valid - i));
        // One bad byte is taken at a time: F3 is stored as U+DCF3, and the search for valid text
        // starts again right after it.
        if (valid < bytes.size())
            name += QChar(char16_t(kEscape + static_cast<unsigned char>(bytes[valid++])));
        i = valid;
    }
    return name;
}

QByteArray FileName::encode(const QString &name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    // Runs one step beyond the last character, to flush the valid stretch that ends the name.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isEscape(name, i))
            continue;
        bytes += QStringView(name).sliced(start, i - start).toUtf8();
        if (i < name.size())
            bytes += char(name[i].unicode() - kEscape);
        start = i + 1;
    }
    return bytes;
}

QString FileName::display(const QString &name) {
    QString shown = QDir::toNativeSeparators(name);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isEscape(shown, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace cuentas
