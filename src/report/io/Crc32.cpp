#include "report/io/Crc32.h"

#include <QtEndian>

#include <array>

namespace cuentas {

namespace {

// Eight tables, so that eight bytes are folded in at a time ("slicing by eight"): a page file of
// a whole class is over 60 MB, and a byte at a time took a quarter of a second of its loading.
using Tables = std::array<std::array<quint32, 256>, 8>;

constexpr Tables makeTables() {
    Tables tables{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (quint32 n = 0; n < 256; ++n) {
        for (std::size_t t = 1; t < 8; ++t)
            tables[t][n] = tables[0][tables[t - 1][n] & 0xFF] ^ (tables[t - 1][n] >> 8);
    }
    return tables;
}

constexpr Tables kTables = makeTables();

} // namespace

quint32 Crc32::of(QByteArrayView data) {
    return update(0, data);
}

quint32 Crc32::update(quint32 crc, QByteArrayView data) {
    quint32 c = crc ^ 0xFFFFFFFFu;
    const char *p = data.data();
    qsizetype left = data.size();
    for (; left >= 8; left -= 8, p += 8) {
        const quint32 low = qFromLittleEndian<quint32>(p) ^ c;
        const quint32 high = qFromLittleEndian<quint32>(p + 4);
        c = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^
            kTables[5][(low >> 16) & 0xFF] ^ kTables[4][low >> 24] ^ kTables[3][high & 0xFF] ^
            kTables[2][(high >> 8) & 0xFF] ^ kTables[1][(high >> 16) & 0xFF] ^
            kTables[0][high >> 24];
    }
    for (; left > 0; --left, ++p)
        c = kTables[0][(c ^ static_cast<quint8>(*p)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

} // namespace cuentas
