#pragma once

#include <QString>

#include <optional>

namespace cuentas {

// Whether the system has a printer to print on. Without one, QPrinter silently turns into a PDF
// writer without a file and printing does nothing, so callers ask first and tell the user.
class PrinterCheck {
public:
    static bool anyPrinter();
    // The caption and text of the message shown when there is no printer.
    static QString messageTitle();
    static QString noPrinterMessage();

    // Tests pretend that printers are there or not; nullopt asks the system again.
    static void overrideForTesting(std::optional<bool> available);
};

} // namespace cuentas
