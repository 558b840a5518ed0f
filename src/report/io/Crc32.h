#pragma once

#include <QByteArrayView>

namespace cuentas {

// CRC-32 as in zlib and PNG (polynomial 0xEDB88320, reflected, inverted); "123456789" gives
// 0xCBF43926. Qt only offers a CRC-16.
class Crc32 {
public:
    static quint32 of(QByteArrayView data);
    // The CRC of what crc was taken of followed by data: a file's, a piece at a time.
    static quint32 update(quint32 crc, QByteArrayView data);
};

} // namespace cuentas
