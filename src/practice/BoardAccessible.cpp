/*
 * Exposes the practice board to screen readers as a widget with one child interface for each place
 * of the current attempt. The factory, once installed, answers for the board's class, and the
 * children are built when they are first asked for. Queries by index or count first compare the
 * board's attempt number with the one the children were made for, and rebuild them if it differs.
 * The places keep only a board pointer and an index, so figures, states and cursor are read live
 * from the attempt.
 */
#include "practice/BoardAccessible.h"

#include "practice/DivisionAttempt.h"
#include "practice/DivisionBoard.h"
#include "practice/PlaceWords.h"

#include <QWindow>

namespace cuentas {

namespace {

// One place of the board; it holds no figure of its own, it reads the board's attempt.
class PlaceAccessible : public QAccessibleInterface {
public:
    PlaceAccessible(DivisionBoard *board, int place)
        : m_board(board)
        , m_place(place) {}

    // A reader may still hold this interface after the board is gone or its attempt has changed,
    // so text, rect and state check here before touching the attempt. The index must also exist in
    // the attempt now shown.
    bool isValid() const override {
        return m_board && m_board->attempt() &&
               m_place < int(m_board->attempt()->places().places().size());
    }
    // A place has no QObject behind it, so Qt can't find it through one; it is reached by the id
    // it gets when registered.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override {
        return m_board ? m_board->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(m_board.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        const DivisionAttempt &attempt = *m_board->attempt();
        switch (kind) {
        case QAccessible::Name: {
            // The figure in the name too: not every reader asks a place for its value.
            const QString step =
                QString::fromStdString(PlaceWords::name(attempt.places(), m_place));
            // A zero char means no figure is shown, and then the name is the step alone.
            const char figure = attempt.shown(m_place);
            return figure ? step + QStringLiteral("; hay un %1").arg(QLatin1Char(figure)) : step;
        }
        case QAccessible::Value: {
            const char figure = attempt.shown(m_place);
            return figure ? QString(QLatin1Char(figure)) : QString();
        }
        case QAccessible::Description:
            return stateWords(attempt.state(m_place));
        default:
            return {};
        }
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        // Rounds outwards so no part of the place is cut: a left of 10.4 and a width of 5.2 become
        // 10 and 6. Accessibility rectangles are in screen coordinates, hence the mapping.
        const QRect local = m_board->placeRect(m_place).toAlignedRect();
        return QRect(m_board->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.focused = isValid() && m_board->attempt()->cursor() == m_place;
        return state;
    }

private:
    static QString stateWords(PlaceState state) {
        switch (state) {
        case PlaceState::Empty:
            return QStringLiteral("por escribir");
        case PlaceState::Right:
            return QStringLiteral("bien");
        case PlaceState::Wrong:
            return QStringLiteral("mal, escríbela otra vez");
        case PlaceState::Helped:
            return QStringLiteral("escrita por el programa, con ayuda");
        case PlaceState::Given:
            return QStringLiteral("bajada por el programa");
        }
        return {};
    }

    // Becomes null when the board is destroyed, which isValid() relies on.
    QPointer<DivisionBoard> m_board;
    int m_place = 0;
};

// Qt passes the class name with its namespace, so the literal must change if the class is renamed
// or moved. Null leaves the object to other factories.
QAccessibleInterface *boardFactory(const QString &className, QObject *object) {
    if (className == QLatin1String("cuentas::DivisionBoard") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<DivisionBoard *>(object));
    return nullptr;
}

} // namespace

BoardAccessible::BoardAccessible(DivisionBoard *board)
    : QAccessibleWidget(board, QAccessible::Client) {}

// The registered children belong to Qt's accessibility cache, which frees them by id; dropping the
// list alone would leave them there.
BoardAccessible::~BoardAccessible() {
    for (QAccessible::Id id : m_children)
        QAccessible::deleteAccessibleInterface(id);
}

void BoardAccessible::install() {
    // The static's initialiser runs once, so repeated calls don't install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

DivisionBoard *BoardAccessible::board() const {
    return static_cast<DivisionBoard *>(widget());
}

// Const because the const queries call it; the members it changes are mutable. Old interfaces are
// deleted before their ids are dropped. Places are appended in order, so a child's index is its
// place number; without an attempt the list stays empty.
void BoardAccessible::update() const {
    if (m_shown == board()->attemptNumber())
        return;
    for (QAccessible::Id id : m_children)
        QAccessible::deleteAccessibleInterface(id);
    m_children.clear();
    m_shown = board()->attemptNumber();
    if (const DivisionAttempt *attempt = board()->attempt())
        for (std::size_t p = 0; p < attempt->places().places().size(); ++p)
            m_children.append(
                QAccessible::registerAccessibleInterface(new PlaceAccessible(board(), int(p))));
}

int BoardAccessible::childCount() const {
    update();
    return int(m_children.size());
}

QAccessibleInterface *BoardAccessible::child(int index) const {
    update();
    if (index < 0 || index >= m_children.size())
        return nullptr;
    return QAccessible::accessibleInterface(m_children[index]);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface *child) const {
    update();
    for (qsizetype i = 0; i < m_children.size(); ++i)
        if (QAccessible::accessibleInterface(m_children[i]) == child)
            return int(i);
    return -1;
}

// The cursor serves directly as a child index, and child() refreshes the list first. A finished
// attempt has no focused child.
QAccessibleInterface *BoardAccessible::focusChild() const {
    const DivisionAttempt *attempt = board()->attempt();
    return attempt && !attempt->done() ? child(attempt->cursor()) : nullptr;
}

} // namespace cuentas
