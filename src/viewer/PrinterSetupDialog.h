#pragma once

#include <QDialog>
#include <QList>
#include <QPrinterInfo>

class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;

namespace cuentas {

// "Impresora", the preview's printer setup: the printers the system knows, its default first,
// with the state, place and model of the one chosen, and what the job may ask of it: copies and,
// where it can, both sides and black and white. Accepting puts the choice on the preview's
// printer, which Imprimir then starts from. Paper, orientation and margins are not offered:
// every sheet is A4, upright, on the whole sheet.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT

public:
    PrinterSetupDialog(QPrinter *printer, QWidget *parent = nullptr);

    // The printers in the order the dialog lists them: the default first, then the system's order.
    static QList<QPrinterInfo> printers();

    void accept() override;

private:
    void showPrinter(int row, bool fromPrinter);

    QPrinter *m_printer;
    QList<QPrinterInfo> m_printers;
    QComboBox *m_name = nullptr;
    QLabel *m_state = nullptr;
    QLabel *m_place = nullptr;
    QLabel *m_model = nullptr;
    QSpinBox *m_copies = nullptr;
    QComboBox *m_sides = nullptr;
    QComboBox *m_colour = nullptr;
};

} // namespace cuentas
