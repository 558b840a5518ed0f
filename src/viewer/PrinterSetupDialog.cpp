/*
 * Lets the user choose a printer and the copies, sides and colour of a job, and puts them on the
 * caller's QPrinter. The constructor fills the form from that QPrinter; choosing another row runs
 * showPrinter(), which asks for the printer's state again and rebuilds the sides and colour boxes
 * from what it supports. The QPrinter is written only in accept(), so cancelling leaves it as it
 * was. Rows of the name box and indexes of m_printers must match, since showPrinter() uses one as
 * the other.
 */
#include "viewer/PrinterSetupDialog.h"

#include "printing/PrinterStatus.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace cuentas {

namespace {

// Qt's own state calls a paused printer one with errors: CUPS tells them apart.
QString stateText(const PrinterStatus &status) {
    QString text;
    switch (status.state) {
    case PrinterStatus::State::Ready:
        text = status.printing ? QStringLiteral("Imprimiendo") : QStringLiteral("Preparada");
        break;
    case PrinterStatus::State::Paused:
        text = QStringLiteral("En pausa");
        break;
    case PrinterStatus::State::Refusing:
        text = QStringLiteral("No acepta trabajos");
        break;
    case PrinterStatus::State::Unreachable:
        // The cause takes the place of the details, so this case returns before they are added.
        return QStringLiteral("No se puede usar: %1").arg(status.cause);
    }
    // A ready printer with the details a and b reads "Preparada: a; b".
    if (!status.details.isEmpty())
        text += QStringLiteral(": ") + status.details.join(QStringLiteral("; "));
    return text;
}

// The text is empty for DuplexAuto, and showPrinter() leaves out a mode without text.
QString sidesText(QPrinter::DuplexMode mode) {
    switch (mode) {
    case QPrinter::DuplexNone:
        return QStringLiteral("Una cara");
    case QPrinter::DuplexLongSide:
        return QStringLiteral("Dos caras, por el borde largo");
    case QPrinter::DuplexShortSide:
        return QStringLiteral("Dos caras, por el borde corto");
    case QPrinter::DuplexAuto:
        break;
    }
    return {};
}

QString orDash(const QString &text) {
    return text.trimmed().isEmpty() ? QStringLiteral("—") : text;
}

// Selects the entry whose data is `value`; the first when there is none.
void select(QComboBox *box, int value) {
    // findData() gives -1 for a value that is not listed, and max() turns that into row 0.
    box->setCurrentIndex(std::max(0, box->findData(value)));
}

} // namespace

QList<QPrinterInfo> PrinterSetupDialog::printers() {
    QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    const QString preferred = QPrinterInfo::defaultPrinterName();
    // The partition is stable, so the others keep their order: A, B, C with C as the default
    // become C, A, B.
    std::stable_partition(all.begin(), all.end(), [&](const QPrinterInfo &info) {
        return info.printerName() == preferred;
    });
    return all;
}

PrinterSetupDialog::PrinterSetupDialog(QPrinter *printer, QWidget *parent)
    : QDialog(parent)
    , m_printer(printer)
    , m_printers(printers())
    , m_name(new QComboBox)
    , m_state(new QLabel)
    , m_place(new QLabel)
    , m_model(new QLabel)
    , m_copies(new QSpinBox)
    , m_sides(new QComboBox)
    , m_colour(new QComboBox) {
    setObjectName(QStringLiteral("printerSetup"));
    setWindowTitle(QStringLiteral("Impresora"));
    m_name->setObjectName(QStringLiteral("printerName"));
    m_state->setObjectName(QStringLiteral("printerState"));
    m_place->setObjectName(QStringLiteral("printerPlace"));
    m_model->setObjectName(QStringLiteral("printerModel"));
    m_copies->setObjectName(QStringLiteral("copies"));
    m_sides->setObjectName(QStringLiteral("sides"));
    m_colour->setObjectName(QStringLiteral("colour"));
    for (const QPrinterInfo &info : m_printers) {
        // The bare name is kept as the entry's data because the text may carry "(predeterminada)";
        // the lookup of the current printer and accept() both go by the data.
        const QString name = info.printerName();
        m_name->addItem(info.isDefault() ? QStringLiteral("%1 (predeterminada)").arg(name) : name,
                        name);
    }
    m_copies->setRange(1, 99);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Impresora:"), m_name);
    form->addRow(QStringLiteral("Estado:"), m_state);
    form->addRow(QStringLiteral("Ubicación:"), m_place);
    form->addRow(QStringLiteral("Modelo:"), m_model);
    form->addRow(QStringLiteral("&Copias:"), m_copies);
    form->addRow(QStringLiteral("Ca&ras:"), m_sides);
    form->addRow(QStringLiteral("Co&lor:"), m_colour);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // As big as its contents, which change with the printer chosen.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The printer chosen before, if it is still there; else the default.
    const qsizetype current = m_name->findData(m_printer->printerName());
    m_name->setCurrentIndex(current >= 0 ? int(current) : 0);
    m_copies->setValue(std::max(1, m_printer->copyCount()));
    // Called directly because the signal is connected only afterwards. Connected earlier, it would
    // pass false and could fill the boxes with the printer's defaults instead of the settings
    // already chosen.
    showPrinter(m_name->currentIndex(), current >= 0);
    connect(m_name, &QComboBox::currentIndexChanged, this,
            [this](int row) { showPrinter(row, false); });
    m_name->setFocus();
}

// fromPrinter is true only for the constructor's call, when the QPrinter's own printer is in the
// list. Going to another row and back therefore shows that printer's defaults, while the number of
// copies stays as it is.
void PrinterSetupDialog::showPrinter(int row, bool fromPrinter) {
    // Without printers the row is -1 and value() gives a null info: the state stays blank, and
    // place and model show a dash.
    const QPrinterInfo info = m_printers.value(row);
    m_state->setText(info.isNull() ? QString() : stateText(PrinterStatus::of(info.printerName())));
    m_place->setText(orDash(info.location()));
    m_model->setText(orDash(info.makeAndModel()));

    // What this printer can do, starting from what was chosen for it or else from its defaults.
    m_sides->clear();
    for (QPrinter::DuplexMode mode : info.supportedDuplexModes())
        if (const QString text = sidesText(mode); !text.isEmpty())
            m_sides->addItem(text, int(mode));
    // The box is never left empty, so accept() has a mode to read even when the printer reports
    // none.
    if (m_sides->count() == 0)
        m_sides->addItem(sidesText(QPrinter::DuplexNone), int(QPrinter::DuplexNone));
    // A mode that is not in the box, such as DuplexAuto, ends on the first entry.
    select(m_sides, fromPrinter ? m_printer->duplex() : info.defaultDuplexMode());
    m_sides->setEnabled(m_sides->count() > 1);

    m_colour->clear();
    const QList<QPrinter::ColorMode> colours = info.supportedColorModes();
    // A printer that reports no colour modes is offered colour, so this box has an entry too.
    if (colours.contains(QPrinter::Color) || colours.isEmpty())
        m_colour->addItem(QStringLiteral("Color"), int(QPrinter::Color));
    if (colours.contains(QPrinter::GrayScale))
        m_colour->addItem(QStringLiteral("Blanco y negro"), int(QPrinter::GrayScale));
    select(m_colour, fromPrinter ? m_printer->colorMode() : info.defaultColorMode());
    m_colour->setEnabled(m_colour->count() > 1);
}

void PrinterSetupDialog::accept() {
    const QString name = m_name->currentData().toString();
    // The name is empty when no printer is listed, and the QPrinter then keeps the one it had. The
    // name goes before the other settings, so that they are set with the chosen printer in place.
    if (!name.isEmpty())
        m_printer->setPrinterName(name);
    m_printer->setCopyCount(m_copies->value());
    m_printer->setDuplex(QPrinter::DuplexMode(m_sides->currentData().toInt()));
    m_printer->setColorMode(QPrinter::ColorMode(m_colour->currentData().toInt()));
    QDialog::accept();
}

} // namespace cuentas
