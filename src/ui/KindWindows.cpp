/*
 * Holds the fixed table that ties each kind of worksheet to its menu item, preview mode and
 * button, and looks it up by id. The buttons stand in three rows with a pixel between neighbours:
 * the first ends at 47 + 250 = 297 and the next starts at 298. Each row ends at 748, so a changed
 * width moves its neighbours too.
 */
#include "ui/KindWindows.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace cuentas {

namespace {

// clang-format off
constexpr KindWindow kWindows[] = {
    {"inicio-1", "m_dividir_inicio", PreviewMode::Modal, {"xpButton1", 47, 50, 250}},
    {"1-cifra", "m_dividir1cifra", PreviewMode::Modal, {"AdvToolButton1", 298, 50, 210}},
    {"1-cifra-dificil", "m_dividir1cifra_dif", PreviewMode::Modal, {"AdvToolButton2", 509, 50, 239}},
    {"inicio-2", "N7", PreviewMode::Modal, {"AdvToolButton3", 47, 120, 250}},
    {"2-cifras", "m_dividir_2cifras", PreviewMode::Modal, {"AdvToolButton5", 298, 120, 210}},
    {"2-cifras-dificil", "Divisionespor2cifrasdifcil1", PreviewMode::Modal, {"AdvToolButton4", 509, 120, 239}},
    {"3-cifras", "m_dividir_3cifras", PreviewMode::Modeless, {"AdvToolButton6", 47, 193, 350}},
    {"mas-3-cifras", "m_dividir_mas3cifras", PreviewMode::Modal, {"AdvToolButton7", 398, 193, 350}},
};
// clang-format on

} // namespace

std::span<const KindWindow> kindWindows() {
    // The table lives as long as the program, so spans and references into it stay valid.
    return kWindows;
}

const KindWindow &kindWindow(std::string_view id) {
    const auto it = std::ranges::find(kWindows, id, &KindWindow::id);
    if (it == std::end(kWindows))
        throw std::logic_error("no window facts for the kind " + std::string(id));
    return *it;
}

} // namespace cuentas
