#pragma once

#include <QString>

namespace cuentas {

// Whether this desktop has a program to show a web page with. Opening a page through the
// desktop reports success as soon as xdg-open starts, even where it then finds no browser, and
// nothing shows: so the program asks first, the way xdg-open itself decides.
class Browser {
public:
    static bool available();
    // The page opened, or false where there is no browser or it could not start.
    static bool open(const QString &fileName);
};

} // namespace cuentas
