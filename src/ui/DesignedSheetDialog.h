#pragma once

#include "core/ChoiceParsing.h"
#include "ui/DesignedOptions.h"

#include <QDialog>

#include <random>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace cuentas {

class DivisionExample;
class FlatGroupBox;
class PageOptionsPanel;

// The dialog of "Divisiones a medida": what divisions the sheets hold (the divisors by their
// figures or as a list, the dividend's figures, the remainders, zeros in the quotient, the
// decimals of the dividend, of the divisor and of the quotient), then the
// page options as the page dialog asks them. Every change of a choice draws a new example; a
// choice that can give no division says why on one line and disables the confirm button. It
// opens with the last choice confirmed (ChoiceSettings) and hands back its answer; it writes
// nothing else anywhere. Its page options panel is the page dialog's, with its keys.
class DesignedSheetDialog : public QDialog, public DesignedOptions {
    Q_OBJECT
public:
    explicit DesignedSheetDialog(QWidget *parent = nullptr);

    std::optional<DesignedAnswer> ask() override;

    // What the fields say now, and the reason it gives no division (empty when it gives some).
    TypedChoices typed() const;
    QString reason() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildChoices();
    void buildDecimals();
    void placePageOptions();
    void showTyped(const TypedChoices &typed);
    void refresh();
    void confirm();

    std::mt19937::result_type m_exampleSeed = 0;
    std::optional<DesignedAnswer> m_answer;

    PageOptionsPanel *m_panel = nullptr;
    DivisionExample *m_example = nullptr;

    FlatGroupBox *m_choicesBox = nullptr;
    QRadioButton *m_byFigures = nullptr;
    QLineEdit *m_divisorFigures = nullptr;
    QRadioButton *m_byList = nullptr;
    QLineEdit *m_divisorList = nullptr;
    QLineEdit *m_dividendFigures = nullptr;
    QRadioButton *m_exactas = nullptr;
    QRadioButton *m_conResto = nullptr;
    QRadioButton *m_mezcladas = nullptr;
    QCheckBox *m_ceros = nullptr;
    QSpinBox *m_dividendDecimals = nullptr;
    QSpinBox *m_divisorDecimals = nullptr;
    QComboBox *m_quotientDecimals = nullptr;
    QLabel *m_reason = nullptr;
};

} // namespace cuentas
