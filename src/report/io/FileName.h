#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace cuentas {

// File names as the file system holds them: bytes, mostly UTF-8 but not always. Qt 6 decodes a
// name with every invalid byte turned into U+FFFD, and encodes that back as EF BF BD, so a file
// called "divisi\xf3n.pdf" (Latin-1) can be neither opened nor written through QFile. Here each
// byte that is not part of valid UTF-8 becomes the lone surrogate U+DC00 + byte, as Python's
// "surrogateescape" does, and goes back to the same byte: encode(decode(b)) == b for any b.
// Valid UTF-8 decodes as QString::fromUtf8 does, and a name of valid UTF-8 encodes as toUtf8().
class FileName {
public:
    static QString decode(QByteArrayView bytes);
    static QByteArray encode(const QString &name);
    // The name for a message: native separators, an undecodable byte shown as U+FFFD.
    static QString display(const QString &name);
};

} // namespace cuentas
