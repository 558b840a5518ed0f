#pragma once

#include <QString>

namespace cuentas {

// CUPS's words in Spanish: the keywords of a printer's state reasons (IPP printer-state-reasons,
// "media-empty-error") and the English sentences the scheduler answers with ("Quota limit
// reached."), whatever the locale the program runs in. It knows the common ones; the others it
// gives back as CUPS said them, marked as CUPS's.
class CupsWords {
public:
    // "sin papel" for "media-empty-error"; empty for "none" and for a reason that says no more
    // than the state itself ("paused"); «keyword» for one it does not know.
    static QString reason(const QString &keyword);
    // "se ha agotado el cupo de trabajos de la impresora" for "Quota limit reached.", without
    // the full stop; empty for a sentence it does not know.
    static QString sentence(const QString &english);
    // sentence() where it is known, else «what CUPS said».
    static QString said(const QString &english);
};

} // namespace cuentas
