#pragma once

#include <QString>

namespace cuentas {

// The system's print service, asked what Qt does not tell: CUPS on POSIX
// (PrintServiceCups.cpp), the spooler on Windows (PrintServiceWindows.cpp).
class PrintService {
public:
    // Whether the service is up and answers, printers or none.
    static bool answers();
    // Its name as the user knows it, for messages.
    static QString name();
};

} // namespace cuentas
