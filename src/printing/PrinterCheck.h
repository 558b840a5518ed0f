#pragma once

#include <QString>

#include <optional>

namespace cuentas {

// Whether the system has a printer to print on. Without one, QPrinter silently turns into a PDF
// writer without a file and printing does nothing, so callers ask first and tell the user. Qt
// lists no printers both when none is installed and when the print service (CUPS) cannot be
// reached; the service itself tells the two apart, so that the message names the real cause.
class PrinterCheck {
public:
    enum class Service { Ready, NoPrinters, Unreachable };

    static Service service();
    static bool anyPrinter();
    // The text of the window's message when printing cannot start: the program's own words where
    // there is no printer, the real cause where the service is down.
    static QString noPrinterMessage();
    // One line for the command line, for a service that is not Ready.
    static QString serviceMessage(Service service);

    // Tests pretend that printers are there or not; nullopt asks the system again.
    static void overrideForTesting(std::optional<bool> available);
};

} // namespace cuentas
