#include "preview/WorksheetWindow.h"

#include "preview/PupilStatus.h"

#include <QLabel>

namespace cuentas {

WorksheetWindow::WorksheetWindow(Document document, QWidget *parent)
    : PreviewWindow(std::move(document), parent) {
    addNotes();
}

WorksheetWindow::WorksheetWindow(Document document, QList<Command> commands, QWidget *parent)
    : PreviewWindow(std::move(document), std::move(commands), parent) {
    addNotes();
}

void WorksheetWindow::addNotes() {
    m_pupil =
        addStatusNote(QStringLiteral("pupil"), QStringLiteral("De quién es la hoja que se ve"));
    m_series = addStatusNote(
        QStringLiteral("series"),
        QStringLiteral("Con esta serie, el mismo tipo y los mismos datos salen las mismas hojas"));
    pageShown(currentPage());
}

void WorksheetWindow::showSeries(const Document &sheets) {
    const bool known = sheets.series && sheets.series->semilla;
    const QString ofClass = PupilStatus::ofClass(sheets);
    m_series->setText(!ofClass.isEmpty() ? ofClass
                      : known            ? QStringLiteral("Serie %1").arg(*sheets.series->semilla)
                                         : QString());
    m_series->setVisible(known || !ofClass.isEmpty());
    pageShown(currentPage());
}

void WorksheetWindow::pageShown(int page) {
    // The viewer tells of pages while it is being built, before the notes are there.
    if (!m_pupil)
        return;
    const QString pupil = PupilStatus::ofPage(pupilPages(), page);
    m_pupil->setText(pupil);
    m_pupil->setVisible(!pupil.isEmpty());
}

} // namespace cuentas
