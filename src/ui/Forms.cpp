#include "Forms.h"

#include "TForm_impresion.h"
#include "TForm_menu.h"
#include "TForm_paginas.h"

namespace cuentas {

TForm_impresion *Form_impresion = nullptr;
TForm_menu *Form_menu = nullptr;
TForm_paginas *Form_paginas = nullptr;

Forms::Forms()
    : m_impresion(std::make_unique<TForm_impresion>()) {
    Form_impresion = m_impresion.get();
    m_menu = std::make_unique<TForm_menu>();
    Form_menu = m_menu.get();
    m_paginas = std::make_unique<TForm_paginas>();
    Form_paginas = m_paginas.get();
    Form_menu->setPageOptions(Form_paginas);
}

Forms::~Forms() {
    Form_menu->setPageOptions(nullptr);
    m_paginas.reset();
    Form_paginas = nullptr;
    m_menu.reset();
    Form_menu = nullptr;
    m_impresion.reset();
    Form_impresion = nullptr;
}

} // namespace cuentas
