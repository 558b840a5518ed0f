#include "viewer/PrintProgress.h"

#include <QProgressDialog>

namespace cuentas {

PrintProgress::PrintProgress(QWidget *parent)
    : m_parent(parent) {}

PrintProgress::~PrintProgress() = default;

DocumentPrinter::Progress PrintProgress::callback() {
    return [this](int done, int total) {
        return step(done, total);
    };
}

bool PrintProgress::canceled() const {
    return m_dialog && m_dialog->wasCanceled();
}

bool PrintProgress::step(int done, int total) {
    if (total <= kFewSheets)
        return true;
    if (!m_dialog) {
        m_dialog = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Cancelar"), 0,
                                                     total, m_parent);
        m_dialog->setObjectName(QStringLiteral("printProgress"));
        m_dialog->setWindowTitle(QStringLiteral("Imprimir"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        // One text for the whole job: a changing one would resize the dialog at every sheet.
        m_dialog->setLabelText(QStringLiteral("Imprimiendo %1 hojas…").arg(total));
        m_dialog->show();
    }
    // A modal progress dialog lets events through here: Cancelar is pressed in this call.
    m_dialog->setValue(done);
    return !m_dialog->wasCanceled();
}

} // namespace cuentas
