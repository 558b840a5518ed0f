#pragma once

#include <memory>

namespace cuentas {

class TForm_impresion;
class TForm_menu;
class TForm_paginas;

// The three forms of the program. They are made at start-up and live until it ends; the
// buttons and commands reach one another through these.
extern TForm_impresion *Form_impresion;
extern TForm_menu *Form_menu;
extern TForm_paginas *Form_paginas;

// Owns the three forms; makes them in start-up order, the print menu first, and sets the
// pointers above, which it clears again when it goes.
class Forms {
public:
    Forms();
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

private:
    std::unique_ptr<TForm_impresion> m_impresion;
    std::unique_ptr<TForm_menu> m_menu;
    std::unique_ptr<TForm_paginas> m_paginas;
};

} // namespace cuentas
