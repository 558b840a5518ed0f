/*
 * Searches the document for a text, lists the hits and tells the window, by signals, which one to
 * show. search() fills m_hits and the list together, so a row of the list is the index of its hit,
 * and choose() turns a row into hitChosen. Return searches when the text is new and otherwise
 * moves to the next hit; Escape empties the panel first and dismisses it when there is nothing
 * left to clear.
 */
#include "viewer/SearchPanel.h"

#include "texts/OutsideText.h"
#include "viewer/OwnClearIconStyle.h"
#include "viewer/ToolIcon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cuentas {

namespace {

// A memo's text can be a long solutions line: the list shows its start.
QString shortened(const QString &text) {
    QString line = text.simplified();
    // Up to 40 characters pass whole; 41 or more become the first 38 and the ellipsis.
    return line.size() > 40 ? line.left(38) + QStringLiteral("…") : line;
}

} // namespace

SearchPanel::SearchPanel(QWidget *parent)
    : QWidget(parent)
    , m_field(new QLineEdit)
    , m_button(new QPushButton(QStringLiteral("&Buscar")))
    , m_status(new QLabel)
    , m_results(new QListWidget) {
    setObjectName(QStringLiteral("searchPanel"));
    m_field->setObjectName(QStringLiteral("searchText"));
    m_field->setPlaceholderText(QStringLiteral("Texto a buscar"));
    // Set before the clear button is enabled, so the style is in place when QLineEdit makes that
    // button.
    if (!ToolIcon::desktopTheme())
        m_field->setStyle(new OwnClearIconStyle(m_field));
    m_field->setClearButtonEnabled(true);
    m_button->setObjectName(QStringLiteral("searchButton"));
    m_status->setObjectName(QStringLiteral("searchStatus"));
    m_status->setWordWrap(true);
    m_results->setObjectName(QStringLiteral("searchResults"));

    auto *row = new QHBoxLayout;
    row->addWidget(m_field, 1);
    row->addWidget(m_button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_status);
    layout->addWidget(m_results, 1);

    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::returnPressed, this, &SearchPanel::runOrNext);
    // The button searches again even when the text is unchanged, unlike Return.
    connect(m_button, &QPushButton::clicked, this, [this] { search(m_field->text()); });
    connect(m_results, &QListWidget::currentRowChanged, this, &SearchPanel::choose);
}

// The panel keeps the pointer, so the document must live until another, or null, is set. The hits
// go before the list is cleared: a row change sent by the clearing then finds no hit in choose().
// The text in the field stays.
void SearchPanel::setDocument(const Document *document) {
    m_document = document;
    m_hits.clear();
    m_searched.clear();
    m_results->clear();
    m_status->clear();
}

void SearchPanel::focusField() {
    m_field->setFocus();
    m_field->selectAll();
}

void SearchPanel::clear() {
    m_field->clear();
    // Setting the same document again drops the hits, the list and the status.
    setDocument(m_document);
    emit hitsCleared();
}

bool SearchPanel::eventFilter(QObject *watched, QEvent *event) {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched != m_field || !key)
        return QWidget::eventFilter(watched, event);
    const auto *press = static_cast<QKeyEvent *>(event);
    if (press->key() != Qt::Key_Escape || press->modifiers() != Qt::NoModifier)
        return QWidget::eventFilter(watched, event);
    // Taking the override keeps the key from the window's shortcut; the press that follows does
    // the work.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        if (m_field->text().isEmpty() && m_hits.isEmpty())
            emit dismissed();
        else
            clear();
    }
    return true;
}

void SearchPanel::search(const QString &text) {
    // The field must hold the text searched, or the next Return would search again instead of
    // moving on.
    if (m_field->text() != text)
        m_field->setText(text);
    m_searched = text;
    // Runs before the document is read, so that what it changes there is searched too.
    if (m_beforeSearch)
        m_beforeSearch();
    m_hits = m_document ? DocumentSearch::find(*m_document, text) : QList<SearchHit>{};
    // Blocks the list's signals until the end of the function; the first hit is therefore
    // announced by the explicit choose(0), and just once.
    const QSignalBlocker blocker(m_results);
    m_results->clear();
    for (const SearchHit &hit : m_hits)
        m_results->addItem(
            QStringLiteral("Página %1: %2").arg(hit.page + 1).arg(shortened(hit.text)));
    if (text.trimmed().isEmpty())
        m_status->setText(QStringLiteral("Escriba el texto que quiere buscar."));
    else if (m_hits.isEmpty())
        m_status->setText(QStringLiteral("No se encontró «%1».").arg(isolated(text.trimmed())));
    else
        m_status->setText(m_hits.size() == 1 ? QStringLiteral("1 resultado")
                                             : QStringLiteral("%1 resultados").arg(m_hits.size()));
    if (m_hits.isEmpty()) {
        emit hitsCleared();
        return;
    }
    m_results->setCurrentRow(0);
    choose(0);
}

void SearchPanel::runOrNext() {
    if (m_field->text() != m_searched || m_hits.isEmpty()) {
        search(m_field->text());
        return;
    }
    // After the last hit comes the first: with 3 hits, row 2 gives (2 + 1) % 3 = 0. The check
    // above keeps the divisor from being zero.
    m_results->setCurrentRow((m_results->currentRow() + 1) % int(m_hits.size()));
}

void SearchPanel::choose(int row) {
    // The list reports row -1 when it has no current entry, which is no hit.
    if (row >= 0 && row < m_hits.size())
        emit hitChosen(m_hits[row]);
}

} // namespace cuentas
