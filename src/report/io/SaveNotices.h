#pragma once

#include <QString>

#include <functional>

namespace cuentas {

// What a save found in a folder and left alone (another program's file, a set it could not put
// back whole), said to the person once in the program's life: on standard error, or where a
// window shows it.
class SaveNotices {
public:
    using Sink = std::function<void(const QString &)>;
    // Where notices go from now on (standard error at first); gives back where they went.
    static Sink setSink(Sink sink);
    // One line in Spanish; nothing when it was said already.
    static void tell(const QString &message);
};

} // namespace cuentas
