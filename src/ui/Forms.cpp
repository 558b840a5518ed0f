/*
 * Makes the forms, connects them through the menu and undoes the connections at the end.
 */
#include "ui/Forms.h"

#include "ui/DesignedSheetDialog.h"
#include "ui/TForm_impresion.h"
#include "ui/TForm_menu.h"
#include "ui/TForm_paginas.h"

namespace cuentas {

Forms::Forms()
    : m_impresion(std::make_unique<TForm_impresion>())
    , m_menu(std::make_unique<TForm_menu>())
    , m_paginas(std::make_unique<TForm_paginas>())
    , m_medida(std::make_unique<DesignedSheetDialog>()) {
    m_menu->setPageOptions(m_paginas.get());
    m_menu->setDesignedOptions(m_medida.get());
    m_impresion->setCommands(m_menu->commands());
}

Forms::~Forms() {
    // Members are destroyed in reverse order, the two dialogs before the menu that was given them,
    // so the links are cut first.
    m_impresion->setCommands({});
    m_menu->setPageOptions(nullptr);
    m_menu->setDesignedOptions(nullptr);
}

} // namespace cuentas
