#include "practice/PracticeWindow.h"

#include "core/WorksheetKinds.h"
#include "practice/DigitPad.h"
#include "practice/DivisionBoard.h"
#include "practice/PlaceWords.h"
#include "practice/RoundDraw.h"
#include "practice/SummaryView.h"
#include "texts/Message.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace cuentas {

namespace {

constexpr int kCounts[] = {5, 10, 20};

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
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

PracticeWindow::PracticeWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_question([](QWidget *where, const QString &text) {
        return QMessageBox::question(where, QStringLiteral("Practicar"), text,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }) {
    setObjectName(QStringLiteral("Form_practicar"));
    setWindowTitle(QStringLiteral("Practicar divisiones"));
    m_draws.sembrar_aleatorio();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeChoices());
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(makeWorking());
    m_summary = new SummaryView(this);
    m_pages->addWidget(m_summary);
    layout->addWidget(m_pages, 1);
    QLabel *help = bigLabel(QStringLiteral("help"), 15, this);
    help->setText(helpText());
    help->setAccessibleName(helpText());
    layout->addWidget(help);

    connect(m_summary->again(), &QPushButton::clicked, this, &PracticeWindow::startNew);
    connect(m_summary->print(), &QPushButton::clicked, this, &PracticeWindow::print);
    connect(m_summary->close(), &QPushButton::clicked, this, &QWidget::close);
}

PracticeWindow::~PracticeWindow() = default;

QString PracticeWindow::helpText() {
    return QStringLiteral(
        "Escribe cada cifra en el recuadro amarillo: el cociente, el producto debajo de su "
        "número y la resta (sin resta, solo lo que queda). El programa baja las cifras del "
        "dividendo, con su flecha. Productos y restas se escriben de derecha a izquierda o de "
        "izquierda a derecha. Retroceso borra la cifra en rojo; Intro pasa a la división "
        "siguiente; Escape cierra.");
}

QWidget *PracticeWindow::makeChoices() {
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_kind = new QComboBox(bar);
    m_kind->setObjectName(QStringLiteral("kind"));
    m_kind->setAccessibleName(QStringLiteral("Cuentas"));
    for (const WorksheetKind &kind : worksheetKinds())
        m_kind->addItem(QString::fromStdString(plainCaption(kind.caption)), fromUtf8(kind.id));
    m_style = new QComboBox(bar);
    m_style->setObjectName(QStringLiteral("style"));
    m_style->setAccessibleName(QStringLiteral("Cómo se escribe"));
    m_style->addItem(QStringLiteral("con resta"));
    m_style->addItem(QStringLiteral("sin resta"));
    m_count = new QComboBox(bar);
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setAccessibleName(QStringLiteral("Cuántas divisiones"));
    for (int count : kCounts)
        m_count->addItem(QStringLiteral("%1 divisiones").arg(count), count);
    m_count->setCurrentIndex(1);
    m_series = new QLabel(bar);
    m_series->setObjectName(QStringLiteral("series"));
    auto *start = new QPushButton(QStringLiteral("&Empezar"), bar);
    start->setObjectName(QStringLiteral("start"));
    connect(start, &QPushButton::clicked, this, &PracticeWindow::startNew);

    // A choice made, the figures typed go to the division again, not to the list.
    for (QComboBox *choice : {m_kind, m_style, m_count})
        connect(choice, &QComboBox::activated, this, [this] { m_board->setFocus(); });

    auto *label = new QLabel(QStringLiteral("&Cuentas:"), bar);
    label->setBuddy(m_kind);
    row->addWidget(label);
    row->addWidget(m_kind, 1);
    row->addWidget(m_style);
    row->addWidget(m_count);
    row->addWidget(start);
    row->addSpacing(16);
    row->addWidget(m_series);
    return bar;
}

QWidget *PracticeWindow::makeWorking() {
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    m_progress = bigLabel(QStringLiteral("progress"), 20, page);
    left->addWidget(m_progress);
    m_board = new DivisionBoard(page);
    m_scroll = new QScrollArea(page);
    m_scroll->setWidget(m_board);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    left->addWidget(m_scroll, 1);
    m_hint = bigLabel(QStringLiteral("hint"), 30, page);
    m_hint->setAccessibleName(QStringLiteral("Pista"));
    m_hint->setMinimumHeight(44);
    left->addWidget(m_hint);
    auto *end = new QHBoxLayout;
    m_prueba = bigLabel(QStringLiteral("prueba"), 30, page);
    end->addWidget(m_prueba, 1);
    m_next = new QPushButton(QStringLiteral("&Siguiente"), page);
    m_next->setObjectName(QStringLiteral("next"));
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
    m_designed = std::move(choice);
    const int at = m_kind->findData(fromUtf8(kDesignedKind));
    if (m_designed && at < 0)
        m_kind->addItem(QStringLiteral("Divisiones a medida (la última elección)"),
                        fromUtf8(kDesignedKind));
    else if (!m_designed && at >= 0)
        m_kind->removeItem(at);
}

void PracticeWindow::startRound(const std::string &kind, DivisionStyle style, int count,
                                std::uint32_t serie) {
    WorksheetRequest request{kind, PageRequest{}, serie};
    if (kind == kDesignedKind)
        request.choices = m_designed;
    RoundProblems drawn = RoundDraw::draw(request, count);
    m_kind->setCurrentIndex(std::max(0, m_kind->findData(QString::fromStdString(kind))));
    m_style->setCurrentIndex(style == DivisionStyle::ConResta ? 0 : 1);
    m_count->setCurrentIndex(std::max(0, m_count->findData(count)));
    m_series->setText(QStringLiteral("Serie %1").arg(serie));
    m_roundSheets = drawn.sheets;
    m_showSheet = {};
    begin(std::make_unique<PracticeRound>(drawn.problems, style));
}

void PracticeWindow::startProblems(const std::vector<Problem> &problems, DivisionStyle style,
                                   std::function<void()> showSheet, const std::string &kind) {
    if (const int at = m_kind->findData(QString::fromStdString(kind)); at >= 0)
        m_kind->setCurrentIndex(at);
    m_style->setCurrentIndex(style == DivisionStyle::ConResta ? 0 : 1);
    m_series->setText(QStringLiteral("Las cuentas de la hoja"));
    m_roundSheets.reset();
    m_showSheet = std::move(showSheet);
    begin(std::make_unique<PracticeRound>(problems, style));
}

void PracticeWindow::startNew() {
    const DivisionStyle style =
        m_style->currentIndex() == 0 ? DivisionStyle::ConResta : DivisionStyle::SinResta;
    try {
        startRound(m_kind->currentData().toString().toStdString(), style,
                   m_count->currentData().toInt(), m_draws.nueva_serie());
    } catch (const std::invalid_argument &error) {
        // A designed choice that gives no division says why, as its dialog does.
        showMessage(QString::fromUtf8(error.what()), QMessageBox::Information, this);
    }
}

void PracticeWindow::begin(std::unique_ptr<PracticeRound> round) {
    m_round = std::move(round);
    m_typed = false;
    m_pages->setCurrentIndex(0);
    if (m_round->finished()) {
        showSummary();
        return;
    }
    showDivision();
}

bool PracticeWindow::underWay() const {
    return m_round && !m_round->finished() && (m_typed || m_round->index() > 0);
}

void PracticeWindow::showDivision() {
    m_board->setAttempt(&m_round->current());
    m_progress->setText(
        QStringLiteral("División %1 de %2").arg(m_round->index() + 1).arg(m_round->size()));
    m_hint->clear();
    m_prueba->clear();
    m_next->hide();
    m_board->setFocus();
    followCursor();
}

void PracticeWindow::followCursor() {
    const DivisionAttempt &attempt = m_round->current();
    if (attempt.done())
        return;
    const QRect place = m_board->placeRect(attempt.cursor()).toAlignedRect();
    m_scroll->ensureVisible(place.center().x(), place.center().y(), place.width(), place.height());
}

void PracticeWindow::typeFigure(int figure) {
    if (!m_round || m_round->finished() || m_round->current().done())
        return;
    DivisionAttempt &attempt = m_round->current();
    const int place = attempt.cursor();
    const Typed typed = attempt.type(figure);
    if (typed == Typed::Ignored)
        return;
    m_typed = true;
    m_board->refresh();
    followCursor();
    showTyped(typed, place);
}

void PracticeWindow::showTyped(Typed typed, int place) {
    const DivisionAttempt &attempt = m_round->current();
    const DivisionPlaces &places = attempt.places();
    QString hint;
    if (typed == Typed::Helped)
        hint = QStringLiteral("Es el %1: %2")
                   .arg(QLatin1Char(places.places()[std::size_t(place)].figure))
                   .arg(QString::fromStdString(PlaceWords::hint(places, place)));
    else if (attempt.hintShown())
        hint = QString::fromStdString(PlaceWords::hint(places, attempt.cursor()));
    else if (typed == Typed::Wrong)
        hint = QStringLiteral("Esa no es: prueba otra vez.");
    m_hint->setText(hint);
    m_hint->setAccessibleDescription(hint);
    if (!attempt.done())
        return;
    const QString prueba =
        QStringLiteral("Prueba: ") + QString::fromStdString(places.division().pruebaText());
    m_prueba->setText(prueba);
    m_prueba->setAccessibleName(prueba);
    const bool last = m_round->index() + 1 == m_round->size();
    m_next->setText(last ? QStringLiteral("&Ver el resumen") : QStringLiteral("&Siguiente"));
    m_next->show();
}

void PracticeWindow::takeBack() {
    if (m_round && !m_round->finished() && m_round->current().takeBack()) {
        m_hint->clear();
        m_board->refresh();
    }
}

void PracticeWindow::enter() {
    if (!m_round)
        return;
    if (m_round->finished()) {
        startNew();
        return;
    }
    if (!m_round->next())
        return;
    if (m_round->finished())
        showSummary();
    else
        showDivision();
}

void PracticeWindow::showSummary() {
    m_board->setAttempt(nullptr);
    m_summary->show(m_round->summary(), m_roundSheets ? bool(m_printer) : bool(m_showSheet));
    m_pages->setCurrentIndex(1);
}

void PracticeWindow::print() {
    if (m_roundSheets && m_printer)
        m_printer(*m_roundSheets);
    else if (m_showSheet)
        m_showSheet();
}

void PracticeWindow::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(event->modifiers() & ~Qt::KeypadModifier)) {
        typeFigure(key - Qt::Key_0);
        return;
    }
    switch (key) {
    case Qt::Key_Backspace:
        takeBack();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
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
