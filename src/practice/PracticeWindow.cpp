/*
 * Runs the practice window: a bar of choices above two pages, one to work divisions and one for
 * the summary. The ways to start a round all end in begin(), which swaps the old PracticeRound for
 * the new one. Keys, the pad and the button meet in typeFigure(), takeBack() and enter(), which
 * change the round and then bring the views up to date. The board and the prueba line are given
 * pointers into the round, so begin() clears them before it replaces the round.
 */
#include "practice/PracticeWindow.h"

#include "core/WorksheetKinds.h"
#include "practice/DigitPad.h"
#include "practice/DivisionBoard.h"
#include "practice/PlaceWords.h"
#include "practice/PruebaLine.h"
#include "practice/RoundDraw.h"
#include "practice/SummaryView.h"
#include "texts/Message.h"
#include "texts/TypedSeries.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace cuentas {

namespace {

// showCount() takes the length of this table as the number of fixed items in the count list.
constexpr int kCounts[] = {5, 10, 20};

// Asked before a round under way gives way to another.
constexpr QStringView kAnotherRound = u"La ronda está a medias. ¿Empezar otra?";

QLabel *bigLabel(const QString &name, int pixels, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    return label;
}

QString fromUtf8(std::string_view text) {
    // A string_view need not end in a zero, so its length is passed along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString countText(int count) {
    return count == 1 ? QStringLiteral("1 división") : QStringLiteral("%1 divisiones").arg(count);
}

bool isFigure(const QKeyEvent *event) {
    // The keypad flag is allowed; any other modifier, as in Ctrl+5, makes it no figure.
    return event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 &&
           !(event->modifiers() & ~Qt::KeypadModifier);
}

// The keys a division takes; anything else keeps its usual meaning.
bool isBoardKey(const QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return isFigure(event);
    }
}

} // namespace

PracticeWindow::PracticeWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_question([](QWidget *where, const QString &text) {
        // No is the default button, so a stray Intro keeps the round.
        return QMessageBox::question(where, QStringLiteral("Practicar"), text,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }) {
    setObjectName(QStringLiteral("Form_practicar"));
    setWindowTitle(QStringLiteral("Practicar divisiones"));
    m_draws.sembrar_aleatorio();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeChoices());
    // Index 0 is the working page and 1 the summary, by order of adding; the tests on
    // currentIndex() rely on it.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(makeWorking());
    m_summary = new SummaryView(this);
    m_pages->addWidget(m_summary);
    layout->addWidget(m_pages, 1);
    QLabel *help = bigLabel(QStringLiteral("help"), 20, this);
    help->setText(helpText());
    layout->addWidget(help);
    // The help is for working a division; the summary has its own words.
    connect(m_pages, &QStackedWidget::currentChanged, help,
            [help](int page) { help->setVisible(page == 0); });

    connect(m_summary->again(), &QPushButton::clicked, this, &PracticeWindow::startNew);
    connect(m_summary->print(), &QPushButton::clicked, this, &PracticeWindow::print);
    connect(m_summary->close(), &QPushButton::clicked, this, &QWidget::close);
    connect(m_summary->review(), &QPushButton::clicked, this, [this] {
        // Style and problems are copied out first because startProblems() replaces the round they
        // come from.
        const DivisionStyle style = m_round->style();
        const std::vector<Problem> again = m_round->helped();
        startProblems(again, style);
        // Set afterwards, as startProblems() writes its own text in this label.
        m_series->setText(QStringLiteral("Repaso"));
    });
}

PracticeWindow::~PracticeWindow() = default;

QString PracticeWindow::helpText() {
    return QStringLiteral("Escribe cada cifra en el recuadro amarillo. Las cifras que bajan las "
                          "pongo yo. El producto y la resta, por donde quieras. \u232B borra la "
                          "cifra roja; Intro, a la siguiente.");
}

QWidget *PracticeWindow::makeChoices() {
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto list = [&](const QString &name, const QString &label, int stretch) {
        auto *choice = new QComboBox(bar);
        choice->setObjectName(name);
        auto *caption = new QLabel(label, bar);
        caption->setBuddy(choice);
        row->addWidget(caption);
        row->addWidget(choice, stretch);
        return choice;
    };
    m_kind = list(QStringLiteral("kind"), QStringLiteral("&Cuentas:"), 1);
    // Each item shows the caption and carries the kind's id as data, which startNew() and
    // startTypedSheet() read back.
    for (const WorksheetKind &kind : worksheetKinds())
        m_kind->addItem(QString::fromStdString(plainCaption(kind.caption)), fromUtf8(kind.id));
    m_style = list(QStringLiteral("style"), QStringLiteral("&Forma:"), 0);
    // The order matters: chosenStyle() takes index 0 as ConResta and anything else as SinResta.
    m_style->addItem(QStringLiteral("con resta"));
    m_style->addItem(QStringLiteral("sin resta"));
    m_count = list(QStringLiteral("count"), QStringLiteral("Ca&ntidad:"), 0);
    for (int count : kCounts)
        m_count->addItem(countText(count), count);
    m_count->setCurrentIndex(1);
    auto *start = new QPushButton(QStringLiteral("&Empezar"), bar);
    start->setObjectName(QStringLiteral("start"));
    connect(start, &QPushButton::clicked, this, &PracticeWindow::restart);
    row->addWidget(start);
    m_withPrueba = new QCheckBox(QStringLiteral("Hacer la prue&ba"), bar);
    m_withPrueba->setObjectName(QStringLiteral("withPrueba"));
    m_withPrueba->setChecked(true);
    m_withPrueba->setToolTip(QStringLiteral("Al terminar cada división, escribir su prueba: "
                                            "divisor por cociente, más el resto"));
    connect(m_withPrueba, &QCheckBox::toggled, this, [this](bool on) {
        // The box can be toggled before the first round. Later it acts on the current division
        // too: if its working is done, the prueba to type or the finished text is shown at once in
        // place of the other.
        if (!m_round)
            return;
        m_round->setPrueba(on);
        if (!m_round->finished() && m_round->current().done())
            showWorkingDone();
        focusWork();
    });
    m_withPrueba->installEventFilter(this);
    row->addWidget(m_withPrueba);
    row->addSpacing(16);
    m_series = new QLabel(bar);
    m_series->setObjectName(QStringLiteral("series"));
    row->addWidget(m_series);

    // A choice made is a new round at once; the figures typed go to the division again, not to
    // the list, and a figure typed while a choice has the focus is the division's too.
    for (QComboBox *choice : {m_kind, m_style, m_count}) {
        // activated comes only from the user's choice, so the setCurrentIndex() calls elsewhere do
        // not start a round by themselves.
        connect(choice, &QComboBox::activated, this, &PracticeWindow::restart);
        choice->installEventFilter(this);
    }
    start->installEventFilter(this);
    return bar;
}

QWidget *PracticeWindow::makeWorking() {
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    m_progress = bigLabel(QStringLiteral("progress"), 20, page);
    top->addWidget(m_progress, 1);
    // The series at a printed sheet's foot, and which sheet: that sheet's divisions.
    auto *seriesLabel = new QLabel(QStringLiteral("Se&rie:"), page);
    m_seriesField = new QLineEdit(page);
    m_seriesField->setObjectName(QStringLiteral("seriesField"));
    m_seriesField->setPlaceholderText(QStringLiteral("la del pie de una hoja"));
    m_seriesField->setToolTip(QStringLiteral("Escribe la serie del pie de una hoja y pulsa Intro "
                                             "para hacer sus cuentas"));
    m_seriesField->setFixedWidth(
        m_seriesField->fontMetrics().horizontalAdvance(QStringLiteral("la del pie de una hoja")) +
        16);
    seriesLabel->setBuddy(m_seriesField);
    auto *sheetLabel = new QLabel(QStringLiteral("&Hoja:"), page);
    m_sheetField = new QSpinBox(page);
    m_sheetField->setObjectName(QStringLiteral("sheetField"));
    m_sheetField->setRange(1, 999);
    sheetLabel->setBuddy(m_sheetField);
    // These two fields have no event filter, so figures typed in them stay there; only Intro
    // starts the sheet.
    connect(m_seriesField, &QLineEdit::returnPressed, this, &PracticeWindow::startTypedSheet);
    // editingFinished also comes when the box loses the focus, as when a new round moves it to the
    // board; the focus test lets only Intro through.
    connect(m_sheetField, &QSpinBox::editingFinished, this, [this] {
        if (m_sheetField->hasFocus())
            startTypedSheet();
    });
    top->addWidget(seriesLabel);
    top->addWidget(m_seriesField);
    top->addWidget(sheetLabel);
    top->addWidget(m_sheetField);
    left->addLayout(top);
    m_board = new DivisionBoard(page);
    m_scroll = new QScrollArea(page);
    m_scroll->setWidget(m_board);
    m_scroll->setWidgetResizable(true);
    // The keys must stay with the board, not with the area that scrolls it.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    left->addWidget(m_scroll, 1);
    m_hint = bigLabel(QStringLiteral("hint"), 30, page);
    m_hint->setAccessibleName(QStringLiteral("Pista"));
    m_hint->setMinimumHeight(44);
    left->addWidget(m_hint);
    m_pruebaLine = new PruebaLine(page);
    left->addWidget(m_pruebaLine);
    auto *end = new QHBoxLayout;
    m_prueba = bigLabel(QStringLiteral("prueba"), 30, page);
    end->addWidget(m_prueba, 1);
    m_next = new QPushButton(QStringLiteral("&Siguiente"), page);
    m_next->setObjectName(QStringLiteral("next"));
    // Without focus of its own, a click here leaves the keyboard with the division.
    m_next->setFocusPolicy(Qt::NoFocus);
    m_next->setMinimumSize(200, 64);
    QFont nextFont = m_next->font();
    nextFont.setPixelSize(22);
    m_next->setFont(nextFont);
    connect(m_next, &QPushButton::clicked, this, &PracticeWindow::enter);
    end->addWidget(m_next);
    left->addLayout(end);
    layout->addLayout(left, 1);

    m_pad = new DigitPad(page);
    layout->addWidget(m_pad, 0, Qt::AlignVCenter);
    connect(m_pad, &DigitPad::figure, this, &PracticeWindow::typeFigure);
    connect(m_pad, &DigitPad::erase, this, &PracticeWindow::takeBack);
    connect(m_pad, &DigitPad::enter, this, &PracticeWindow::enter);
    return page;
}

void PracticeWindow::setDesignedChoice(std::optional<DivisionChoices> choice) {
    // The source goes first; otherwise readDesigned() would replace this choice the next time the
    // window is activated.
    m_designedSource = {};
    m_designed = std::move(choice);
    setDesignedItem();
}

// Reads at once and keeps the source, which is asked again on activation and before each draw of
// the designed kind.
void PracticeWindow::setDesignedSource(DesignedSource source) {
    m_designedSource = std::move(source);
    readDesigned();
}

void PracticeWindow::readDesigned() {
    if (!m_designedSource)
        return;
    m_designed = m_designedSource();
    setDesignedItem();
}

// Keeps the designed item in the list only while there is a designed choice. It is added at the
// end, so the indexes of the other kinds, which m_roundChoices may hold, do not move.
void PracticeWindow::setDesignedItem() {
    const int at = m_kind->findData(fromUtf8(kDesignedKind));
    if (m_designed && at < 0)
        m_kind->addItem(QStringLiteral("Divisiones a medida (la última elección)"),
                        fromUtf8(kDesignedKind));
    else if (!m_designed && at >= 0)
        m_kind->removeItem(at);
}

WorksheetRequest PracticeWindow::requestOf(const std::string &kind, std::uint32_t serie) {
    WorksheetRequest request{kind, PageRequest{}, serie};
    if (kind == kDesignedKind) {
        // The choice may have changed since it was last read, so the newest goes into the request.
        readDesigned();
        request.choices = m_designed;
    }
    return request;
}

void PracticeWindow::startRound(const std::string &kind, DivisionStyle style, int count,
                                std::uint32_t serie) {
    // Drawing comes first because it can throw: the round being worked and its labels then stay as
    // they were.
    RoundProblems drawn = RoundDraw::draw(requestOf(kind, serie), count);
    // findData() gives -1 for a kind not listed, which would blank the list; max() falls back to
    // the first item.
    m_kind->setCurrentIndex(std::max(0, m_kind->findData(QString::fromStdString(kind))));
    m_style->setCurrentIndex(style == DivisionStyle::ConResta ? 0 : 1);
    m_count->setCurrentIndex(std::max(0, m_count->findData(count)));
    m_series->clear();
    m_seriesField->setText(QString::number(serie));
    // Of m_roundSheets and m_showSheet, one is set and the other emptied, and print() chooses by
    // them.
    m_roundSheets = drawn.sheets;
    m_showSheet = {};
    // The lists must be set by now, since begin() records their indexes as the round's choices.
    begin(std::make_unique<PracticeRound>(drawn.problems, style, m_withPrueba->isChecked()));
}

void PracticeWindow::startProblems(const std::vector<Problem> &problems, DivisionStyle style,
                                   std::function<void()> showSheet, const std::string &kind) {
    if (const int at = m_kind->findData(QString::fromStdString(kind)); at >= 0)
        m_kind->setCurrentIndex(at);
    m_style->setCurrentIndex(style == DivisionStyle::ConResta ? 0 : 1);
    m_series->setText(QStringLiteral("Las cuentas de la hoja"));
    m_seriesField->clear();
    m_roundSheets.reset();
    m_showSheet = std::move(showSheet);
    // Made before the count is shown, because the round leaves out problems that cannot be divided
    // and its size may be less than the list's.
    auto round = std::make_unique<PracticeRound>(problems, style, m_withPrueba->isChecked());
    // The sheet's count, which "Otra vez" draws again.
    showCount(round->size());
    begin(std::move(round));
}

void PracticeWindow::startNew() {
    const DivisionStyle style = chosenStyle();
    try {
        startRound(m_kind->currentData().toString().toStdString(), style,
                   m_count->currentData().toInt(), m_draws.nueva_serie());
    } catch (const std::invalid_argument &error) {
        // A designed choice that gives no division says why, as its dialog does.
        showMessage(QString::fromUtf8(error.what()), QMessageBox::Information, this);
    }
}

void PracticeWindow::startTypedSheet() {
    QString error;
    // The series is checked before the question, so a mistyped one never offers to drop the round.
    const std::optional<std::uint32_t> serie = TypedSeries::parse(m_seriesField->text(), &error);
    if (!serie) {
        showMessage(error, QMessageBox::Information, this);
        m_seriesField->selectAll();
        return;
    }
    if (underWay() && !m_question(this, kAnotherRound.toString()))
        return;
    const DivisionStyle style = chosenStyle();
    const std::string kind = m_kind->currentData().toString().toStdString();
    try {
        startSheet(kind, style, *serie, m_sheetField->value());
    } catch (const std::invalid_argument &refused) {
        showMessage(QString::fromUtf8(refused.what()), QMessageBox::Information, this);
    }
}

void PracticeWindow::startSheet(const std::string &kind, DivisionStyle style, std::uint32_t serie,
                                int sheet) {
    // A refused sheet throws here, before the labels or the round change; startTypedSheet() turns
    // that into a message.
    RoundProblems drawn = RoundDraw::sheet(requestOf(kind, serie), sheet);
    m_roundSheets = drawn.sheets;
    m_showSheet = {};
    auto round = std::make_unique<PracticeRound>(drawn.problems, style, m_withPrueba->isChecked());
    showCount(round->size());
    m_series->setText(QStringLiteral("Hoja %1").arg(sheet));
    m_seriesField->setText(QString::number(serie));
    begin(std::move(round));
}

DivisionStyle PracticeWindow::chosenStyle() const {
    return m_style->currentIndex() == 0 ? DivisionStyle::ConResta : DivisionStyle::SinResta;
}

void PracticeWindow::showCount(int count) {
    // Removes an extra count left by an earlier sheet, going backwards so that the remaining
    // indexes hold. With 7 shown before, 12 now makes the list 5, 10, 20, 12; a count of 10 just
    // selects the second item.
    for (int extra = m_count->count() - 1; extra >= int(std::size(kCounts)); --extra)
        m_count->removeItem(extra);
    if (m_count->findData(count) < 0)
        m_count->addItem(countText(count), count);
    m_count->setCurrentIndex(m_count->findData(count));
}

void PracticeWindow::restart() {
    // By now the list already shows the new choice, so a refusal must set it back to the round's.
    if (underWay() && !m_question(this, kAnotherRound.toString())) {
        showRoundChoices();
        focusWork();
        return;
    }
    startNew();
}

void PracticeWindow::showRoundChoices() {
    m_kind->setCurrentIndex(m_roundChoices[0]);
    m_style->setCurrentIndex(m_roundChoices[1]);
    m_count->setCurrentIndex(m_roundChoices[2]);
}

void PracticeWindow::begin(std::unique_ptr<PracticeRound> round) {
    // Nothing shown may point into the round that goes.
    m_pruebaLine->setWork(nullptr);
    m_board->setAttempt(nullptr);
    m_round = std::move(round);
    m_typed = false;
    m_roundChoices[0] = m_kind->currentIndex();
    m_roundChoices[1] = m_style->currentIndex();
    m_roundChoices[2] = m_count->currentIndex();
    m_pages->setCurrentIndex(0);
    // An empty round is finished from the start and has no attempt to show.
    if (m_round->finished()) {
        showSummary();
        return;
    }
    showDivision();
}

// A round counts as under way from the first figure that is not ignored. m_typed is cleared only
// in begin(), so erasing that figure does not undo it; a finished round can go without a question.
bool PracticeWindow::underWay() const {
    return m_round && !m_round->finished() && (m_typed || m_round->index() > 0);
}

void PracticeWindow::showDivision() {
    // Each division has a new attempt, so the board needs its pointer again.
    m_board->setAttempt(&m_round->current());
    m_progress->setText(
        QStringLiteral("División %1 de %2").arg(m_round->index() + 1).arg(m_round->size()));
    setHint(QString());
    m_prueba->clear();
    m_pruebaLine->setWork(nullptr);
    m_next->hide();
    m_board->setFocus();
    followCursor();
}

void PracticeWindow::followCursor() {
    const DivisionAttempt &attempt = m_round->current();
    if (attempt.done())
        return;
    // The margins count from the centre, so a full width and height leave half a place of space
    // around it.
    const QRect place = m_board->placeRect(attempt.cursor()).toAlignedRect();
    m_scroll->ensureVisible(place.center().x(), place.center().y(), place.width(), place.height());
}

void PracticeWindow::typeFigure(int figure) {
    if (!m_round || m_round->finished() || m_pages->currentIndex() != 0)
        return;
    if (m_round->current().done()) {
        PruebaWork *prueba = m_round->prueba();
        if (!prueba || prueba->entry().done())
            return;
        // Read before type(), which may move the cursor, since the words are about the place just
        // filled.
        const int place = prueba->entry().cursor();
        const Typed typed = prueba->entry().type(figure);
        // An ignored figure leaves everything as it was, the hint and m_typed included.
        if (typed == Typed::Ignored)
            return;
        m_typed = true;
        m_pruebaLine->refresh();
        showPruebaTyped(typed, place, figure);
        return;
    }
    DivisionAttempt &attempt = m_round->current();
    const int place = attempt.cursor();
    const Typed typed = attempt.type(figure);
    if (typed == Typed::Ignored)
        return;
    m_typed = true;
    m_board->refresh();
    followCursor();
    showTyped(typed, place, figure);
}

void PracticeWindow::showTyped(Typed typed, int place, int figure) {
    const DivisionAttempt &attempt = m_round->current();
    setHint(QString::fromStdString(PlaceWords::afterTyped(attempt, typed, place, figure)));
    if (attempt.done())
        showWorkingDone();
}

void PracticeWindow::showPruebaTyped(Typed typed, int place, int figure) {
    const PruebaWork &prueba = *m_round->prueba();
    setHint(QString::fromStdString(PlaceWords::afterTyped(prueba, typed, place, figure)));
    if (prueba.entry().done())
        showDivisionDone();
}

// Reached by the last figure of the working and by the prueba box. With a prueba to type, the
// button waits until that is done; without one the finished prueba is written out and the button
// appears.
void PracticeWindow::showWorkingDone() {
    if (PruebaWork *prueba = m_round->prueba()) {
        m_prueba->clear();
        m_pruebaLine->setWork(prueba);
        // setWork() must come before, as focusWork() looks at work() to choose between the line
        // and the board.
        focusWork();
        // Already done when the box is switched off and on again, since the round keeps the typed
        // figures.
        if (prueba->entry().done())
            showDivisionDone();
        else
            m_next->hide();
        return;
    }
    m_pruebaLine->setWork(nullptr);
    focusWork();
    m_prueba->setText(QStringLiteral("Prueba: ") +
                      QString::fromStdString(m_round->current().places().division().pruebaText()));
    showDivisionDone();
}

void PracticeWindow::showDivisionDone() {
    // index() starts at 0, so in a round of 5 the last division has index 4.
    const bool last = m_round->index() + 1 == m_round->size();
    m_next->setText(last ? QStringLiteral("&Ver el resumen") : QStringLiteral("&Siguiente"));
    m_next->show();
}

void PracticeWindow::setHint(const QString &hint) {
    // Its name stays "Pista"; what it says is its description, which a reader follows.
    m_hint->setText(hint);
    m_hint->setAccessibleDescription(hint);
}

void PracticeWindow::takeBack() {
    if (!m_round || m_round->finished())
        return;
    // Once the working is done its figures can no longer be erased, only the prueba's. The hint
    // goes only when something was taken back.
    if (m_round->current().done()) {
        if (PruebaWork *prueba = m_round->prueba(); prueba && prueba->entry().takeBack()) {
            setHint(QString());
            m_pruebaLine->refresh();
        }
        return;
    }
    if (m_round->current().takeBack()) {
        setHint(QString());
        m_board->refresh();
    }
}

void PracticeWindow::enter() {
    // On the summary, Intro is the focused button's.
    if (!m_round || m_round->finished())
        return;
    // next() refuses while the division is unfinished, so Intro halfway does nothing.
    if (!m_round->next())
        return;
    if (m_round->finished())
        showSummary();
    else
        showDivision();
}

void PracticeWindow::showSummary() {
    // The round has no current attempt any more, so neither view may keep showing one.
    m_board->setAttempt(nullptr);
    m_pruebaLine->setWork(nullptr);
    // The last argument follows the two cases of print(): drawn sheets need a printer, the others
    // a way to show their sheet.
    m_summary->show(m_round->summary(), m_round->scores(),
                    m_roundSheets ? bool(m_printer) : bool(m_showSheet));
    m_pages->setCurrentIndex(1);
}

void PracticeWindow::print() {
    if (m_roundSheets && m_printer)
        m_printer(*m_roundSheets);
    else if (m_showSheet)
        m_showSheet();
}

void PracticeWindow::keyPressEvent(QKeyEvent *event) {
    // A key held down types once, as a child means it.
    if (event->isAutoRepeat() && (isBoardKey(event) || event->key() == Qt::Key_Escape))
        return;
    if (isFigure(event)) {
        // Qt numbers the figure keys in a row, so the difference is the figure.
        typeFigure(event->key() - Qt::Key_0);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        takeBack();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter();
        return;
    // Space is taken and does nothing, so a press passed on by eventFilter() does not open a list
    // or press a button.
    case Qt::Key_Space:
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The filter is set in makeChoices() before m_pages exists, so the event type is tested before
// m_pages is touched.
bool PracticeWindow::eventFilter(QObject *watched, QEvent *event) {
    // A figure, Space or Intro on a choice or on "Empezar" while a division is worked is the
    // division's, not a new choice nor a new round.
    if (event->type() == QEvent::KeyPress && m_pages->currentIndex() == 0 && m_round &&
        !m_round->finished()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isBoardKey(key)) {
            // The focus moves first, so the keys that follow go straight to the division;
            // returning true keeps this one from the list or button.
            focusWork();
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Without a window manager nobody else gives the new window the keyboard.
    activateWindow();
    focusWork();
}

// On the summary page the focus stays with its buttons.
void PracticeWindow::focusWork() {
    if (m_pages->currentIndex() != 0)
        return;
    // The prueba being typed has the keys, so that a reader follows its places.
    if (m_pruebaLine->work())
        m_pruebaLine->setFocus();
    else
        m_board->setFocus();
}

void PracticeWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // The event comes on losing activation too; only on gaining it is the designed choice read
    // again, as it may have been changed in another window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        readDesigned();
}

void PracticeWindow::closeEvent(QCloseEvent *event) {
    if (underWay() &&
        !m_question(this, QStringLiteral("La ronda está a medias. ¿Cerrar de todos modos?"))) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace cuentas
