#pragma once

#include "ui/PageOptions.h"

#include <QDialog>

class QLabel;

namespace cuentas {

class PageOptionsPanel;

// The page options dialog: shows the example of a kind of worksheet and asks how many sheets to
// make, the length of the printer's print zone, whether the solutions are printed and what the
// pupil's line says after "Nivel:" and "Fecha:" (in a row of its own under the page dialog's
// controls), and answers ask() with that, as its page options panel reads them and with the panel's
// keys: only its two buttons and the close box end it. Its controls bear their designer names as
// objectName(), which is how tests find them.
class TForm_paginas : public QDialog, public PageOptions {
    Q_OBJECT
public:
    explicit TForm_paginas(QWidget *parent = nullptr);

    std::optional<PageAnswer> ask(const PageExample &example) override;

    static constexpr int kLineRow = 34; // the pupil's line's row, under the rest

    void FormShow();
    void xpButton1Click();
    void xpButton2Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::optional<PageAnswer> m_answer;
    PageOptionsPanel *m_panel = nullptr;
    QLabel *Label_ej = nullptr;
};

} // namespace cuentas
