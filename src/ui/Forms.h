#pragma once

#include <memory>

namespace cuentas {

class DesignedSheetDialog;
class TForm_impresion;
class TForm_menu;
class TForm_paginas;

// Owns the forms of the program, made at start-up in that order, the print menu first, and
// living until it ends, and wires them: the print menu presses the command holder's commands,
// which ask the page dialog or the designed sheets' dialog. Nothing else reaches one form from
// another.
class Forms {
public:
    Forms();
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    TForm_impresion &impresion() const { return *m_impresion; }
    TForm_menu &menu() const { return *m_menu; }
    TForm_paginas &paginas() const { return *m_paginas; }
    DesignedSheetDialog &medida() const { return *m_medida; }

private:
    std::unique_ptr<TForm_impresion> m_impresion;
    std::unique_ptr<TForm_menu> m_menu;
    std::unique_ptr<TForm_paginas> m_paginas;
    std::unique_ptr<DesignedSheetDialog> m_medida;
};

} // namespace cuentas
