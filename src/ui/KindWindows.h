#pragma once

#include "preview/PreviewMode.h"

#include <span>
#include <string_view>

namespace cuentas {

// Where the print menu window shows a kind's button, in its pixels; every button is 50 high.
struct ButtonPlace {
    std::string_view name; // its objectName, "AdvToolButton4"
    int left, top, width;
};

// How the windows show one kind of worksheet, keyed by the kind's id.
struct KindWindow {
    std::string_view id;   // the kind's, "1-cifra"
    std::string_view item; // the command's menu item, "m_dividir1cifra"
    PreviewMode preview;
    ButtonPlace button;
};

// One for every kind, in the order of the kinds.
std::span<const KindWindow> kindWindows();
// The kind's; every kind has one.
const KindWindow &kindWindow(std::string_view id);

} // namespace cuentas
