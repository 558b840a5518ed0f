#pragma once

#include <QString>
#include <QStringList>

namespace cuentas {

// What CUPS says of one printer before a job is drawn for it, and whether it took the job after.
// Qt tells neither: its print engine draws a job for a printer that refuses jobs, or whose name
// CUPS cannot put in a request, hands it over when the painter ends, drops CUPS's answer and
// reports success. This class only asks; it sends nothing.
class PrinterStatus {
public:
    enum class State {
        Ready,      // takes jobs and prints them
        Paused,     // takes jobs and keeps them in its queue (cupsdisable)
        Refusing,   // takes no jobs at all (cupsreject)
        Unreachable // CUPS does not answer for it: see cause
    };

    // Asks CUPS about a printer as Qt names it ("name" or "name/instance").
    static PrinterStatus of(const QString &printer);
    // Whether CUPS took the last request made from this thread, which after QPainter::end() on
    // a printer is the job Qt's engine sent: empty if it did, else the cause in Spanish.
    static QString lastRequestError(const QString &printer);

    State state = State::Ready;
    bool printing = false; // Ready, and busy with a job now
    QString cause;         // in Spanish, for Unreachable: "CUPS no la encuentra"
    // What CUPS says besides the state, in Spanish where the words are known (CupsWords): its
    // reasons ("sin papel") and its message for the printer, without repeating the state.
    QStringList details;
};

} // namespace cuentas
