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
// choice that can give no division says why on one line and disables the confirm button; one that
// gives fewer divisions than the sheets asked hold says so there, and the sheets can be made. It
// opens with the last choice confirmed (ChoiceSettings) and hands back its answer; it writes
// nothing else anywhere. Its page options panel is the page dialog's, but the dialog keeps the
// desktop's rules: Enter confirms, Escape cancels, and a reason longer than its line makes the
// dialog taller.
class DesignedSheetDialog : public QDialog, public DesignedOptions {
    Q_OBJECT
public:
    explicit DesignedSheetDialog(QWidget *parent = nullptr);

    std::optional<DesignedAnswer> ask() override;

    // What the fields say now, and what the reason line says: why they give no division, or that
    // they give fewer than the sheets hold; empty otherwise.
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
    void fitReason();

    static constexpr int kReasonHeight = 40;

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
    QComboBox *m_lugarCero = nullptr;
    QSpinBox *m_dividendDecimals = nullptr;
    QSpinBox *m_divisorDecimals = nullptr;
    QComboBox *m_quotientDecimals = nullptr;
    QLabel *m_reason = nullptr;
    int m_reasonExtra = 0; // the height a long reason added
};

} // namespace cuentas
