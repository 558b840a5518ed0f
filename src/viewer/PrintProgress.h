#pragma once

#include "printing/DocumentPrinter.h"

#include <memory>

class QProgressDialog;
class QWidget;

namespace cuentas {

// The progress window of a print from the preview: for a job of more than a few sheets, the
// standard progress dialog with Cancelar, from the first sheet to the last. A short job shows
// nothing. It only watches: DocumentPrinter does the printing and stops when told to.
class PrintProgress {
public:
    static constexpr int kFewSheets = 3;

    explicit PrintProgress(QWidget *parent);
    ~PrintProgress();
    PrintProgress(const PrintProgress &) = delete;
    PrintProgress &operator=(const PrintProgress &) = delete;

    // For DocumentPrinter::print; valid while this object lives.
    DocumentPrinter::Progress callback();
    bool canceled() const;

private:
    bool step(int done, int total);

    QWidget *m_parent;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace cuentas
