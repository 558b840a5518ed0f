/*
 * Supplies the home folder as the starting folder and one lazily made printer, the same at every
 * call.
 */
#include "viewer/OutputChoices.h"

#include <QDir>
#include <QPrinter>

namespace cuentas {

OutputChoices::OutputChoices()
    : m_folder(QDir::homePath()) {}

// Defined here because the unique_ptr needs the whole QPrinter type to delete it.
OutputChoices::~OutputChoices() = default;

QPrinter &OutputChoices::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

} // namespace cuentas
