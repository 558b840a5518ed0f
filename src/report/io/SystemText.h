#pragma once

#include <QString>

namespace cuentas {

// The system's facts about files in the program's words. strerror() speaks the language of the
// machine's locale (English on most), and Qt's errorString() is English, so the common errno
// values have their Spanish text here and nowhere else.
class SystemText {
public:
    // "Permiso denegado" for EACCES; empty for 0 and for a value without a text here.
    static QString error(int errorNumber);
    // What a file-system node is that is neither a file nor a folder, with its article:
    // "un dispositivo", "una tubería (FIFO)", "un socket". mode: st_mode from stat().
    static QString nodeKind(unsigned mode);
};

} // namespace cuentas
