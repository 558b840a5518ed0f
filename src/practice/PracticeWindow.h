#pragma once

#include "core/DivisionChoices.h"
#include "core/Draws.h"
#include "core/Problems.h"
#include "core/WorksheetRequest.h"
#include "practice/PracticeRound.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace cuentas {

class DigitPad;
class DivisionBoard;
class PruebaLine;
class SummaryView;

// Practising on screen: a round of divisions of one kind, or of the problems of a sheet shown,
// worked one at a time figure by figure, each figure checked as it is typed.
//   the choices (kind or the designed sheets' last choice, con/sin resta, 5, 10 or 20) and a
//   series -> RoundDraw -> PracticeRound -> for each division a DivisionAttempt on the board,
//   typed on the keyboard or the pad -> the prueba -> the next -> SummaryView
// The program brings the figures down; the help line says so. A choice changed, "Empezar",
// Escape and closing ask first while a round is under way. During a division the keys are the
// board's: Tab and Space go nowhere, a held key counts once. It keeps nothing: no name, no
// results, and it goes to no network.
class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    using RoundPrinter = std::function<void(const WorksheetRequest &sheets)>;
    using Question = std::function<bool(QWidget *parent, const QString &text)>;
    using DesignedSource = std::function<std::optional<DivisionChoices>()>;

    explicit PracticeWindow(QWidget *parent = nullptr);
    ~PracticeWindow() override;

    // Offers the designed sheets' last choice beside the eight kinds.
    void setDesignedChoice(std::optional<DivisionChoices> choice);
    // Where that choice is read, each time a round starts and the window is brought up, so that
    // a teacher's change in the designed dialog is the one drawn.
    void setDesignedSource(DesignedSource source);
    // Prints a round drawn from a kind: the sheets it came from, through their preview.
    void setRoundPrinter(RoundPrinter printer) { m_printer = std::move(printer); }
    // Asks before a round under way is left; the program asks in a message box.
    void setQuestion(Question question) { m_question = std::move(question); }

    // A round of the kind (its id, or "a-medida") from the series.
    void startRound(const std::string &kind, DivisionStyle style, int count, std::uint32_t serie);
    // A round of given problems, in their order: a sheet's, of the kind given (its id, which
    // "Otra vez" then draws). showSheet, when given, is what "Imprimir la ronda" does: the sheet
    // is already in a preview.
    void startProblems(const std::vector<Problem> &problems, DivisionStyle style,
                       std::function<void()> showSheet = {}, const std::string &kind = {});
    // A printed sheet's round: its divisions, all of them, of the kind, series and sheet.
    void startSheet(const std::string &kind, DivisionStyle style, std::uint32_t serie, int sheet);
    // "Otra vez": a new series of the choices shown.
    void startNew();
    // "Empezar" and a choice changed: the same, asking first while a round is under way; a
    // round kept keeps its choices shown.
    void restart();

    // The keys, as the keyboard and the pad give them.
    void typeFigure(int figure);
    void takeBack();
    void enter();

    const PracticeRound *round() const { return m_round.get(); }
    DivisionBoard *board() const { return m_board; }
    bool underWay() const;

    static QString helpText();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeChoices();
    QWidget *makeWorking();
    void begin(std::unique_ptr<PracticeRound> round);
    void showDivision();
    void showTyped(Typed typed, int place, int figure);
    void showPruebaTyped(Typed typed, int place, int figure);
    // The working done: its prueba to type, or the prueba written and the way on.
    void showWorkingDone();
    void showDivisionDone();
    void showSummary();
    void setHint(const QString &hint);
    // The keys to the board, or to the prueba while it is typed.
    void focusWork();
    // The choices the round was started with, shown again.
    void showRoundChoices();
    void readDesigned();
    // The sheets of a kind and series a round is drawn from, with the designed choice read now.
    WorksheetRequest requestOf(const std::string &kind, std::uint32_t serie);
    // The series and sheet typed, as Intro in their fields asks.
    void startTypedSheet();
    DivisionStyle chosenStyle() const;
    // A count not in the list, a sheet's, shown as one more choice.
    void showCount(int count);
    void setDesignedItem();
    // Where a long division is taller than the window, its cursor stays in sight.
    void followCursor();
    void print();

    QComboBox *m_kind = nullptr;
    QComboBox *m_style = nullptr;
    QComboBox *m_count = nullptr;
    QLabel *m_series = nullptr;
    QLineEdit *m_seriesField = nullptr;
    QSpinBox *m_sheetField = nullptr;
    QStackedWidget *m_pages = nullptr;
    DivisionBoard *m_board = nullptr;
    QScrollArea *m_scroll = nullptr;
    DigitPad *m_pad = nullptr;
    QLabel *m_progress = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_prueba = nullptr;
    PruebaLine *m_pruebaLine = nullptr;
    QCheckBox *m_withPrueba = nullptr;
    QPushButton *m_next = nullptr;
    SummaryView *m_summary = nullptr;

    std::optional<DivisionChoices> m_designed;
    DesignedSource m_designedSource;
    int m_roundChoices[3] = {0, 0, 1}; // the kind's, the style's and the count's rows
    std::unique_ptr<PracticeRound> m_round;
    std::optional<WorksheetRequest> m_roundSheets; // the sheets a drawn round came from
    std::function<void()> m_showSheet;
    bool m_typed = false; // a figure typed in this round
    Draws m_draws;
    RoundPrinter m_printer;
    Question m_question;
};

} // namespace cuentas
