#pragma once

#include "key/WorkingGrid.h"
#include "practice/DivisionAttempt.h"
#include "report/Document.h"

#include <QFont>
#include <QRectF>
#include <QWidget>

#include <vector>

namespace cuentas {

// The division being worked, painted as the key writes it (WorkingGrid): the dividend, the
// bracket, the divisor, and the places written so far, the quotient and each line of the
// working where the key has them. The place waiting for the next figure has a framed cursor; a
// right figure is in ink, a wrong one red, one written for the pupil in another colour, and
// each figure brought down has the arrow from the dividend of the paper habit. The figures grow
// with the board and never go under 28 pt. Its accessible name is the division ("72 entre 3"),
// its description the cursor's step, and each place a child that says its figure and state.
// While a division is shown Tab and Space stay on it, so that a stray one sends no figure
// elsewhere. It checks nothing: the attempt does.
class DivisionBoard : public QWidget {
    Q_OBJECT
public:
    explicit DivisionBoard(QWidget *parent = nullptr);

    // The attempt shown, not owned; null shows an empty board.
    void setAttempt(const DivisionAttempt *attempt);
    // After a figure typed or taken back: the places and the accessible name again.
    void refresh();
    const DivisionAttempt *attempt() const { return m_attempt; }
    // Counts the attempts shown, so that what was made for one is known to be stale.
    int attemptNumber() const { return m_attemptNumber; }

    // Where a place is painted, in the board's pixels, and on the working's grid.
    QRectF placeRect(int place) const;
    QRectF placeEm(int place) const { return m_cells[std::size_t(place)].em; }
    // The dividend's texts as painted, on the working's grid.
    const std::vector<WorkingGrid::Text> &dividendTexts() const { return m_dividendTexts; }
    // Pixels to an em of the figures' font as last painted or laid out.
    double emPixels() const;
    int paintCount() const { return m_paints; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Tab, Shift+Tab and Space, which a division's places keep instead of passing on.
    static bool isStrayKey(const QEvent *event);

    static constexpr double kSmallestPoints = 28;
    static inline const QColor kInk{20, 40, 120};
    static inline const QColor kWrong{200, 0, 0};
    static inline const QColor kHelped{190, 90, 0};

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Cell {
        QRectF em; // in ems from the bracket's left edge and the board's top
        bool bold = false;
        bool fromDividend = false; // brought down from the dividend, not a 0 taken past it
        double ruleLeft = 0;       // a product's first figure: the rule under it, in ems
        double ruleRight = 0;
    };

    void layOut();
    QRectF onBoard(const QRectF &em) const;
    static FontSpec figures(bool bold);
    const QFont &font(bool bold) const;
    void paintFigure(QPainter &painter, const QRectF &em, QChar figure, bool bold) const;
    void paintText(QPainter &painter, const QRectF &em, const QString &text,
                   Qt::Alignment alignment, bool bold) const;
    void paintBroughtDown(QPainter &painter, const Cell &cell) const;
    void updateAccessibleName();
    // Tells a reader of each place whose figure or state changed since it was last told.
    void announcePlaces();

    const DivisionAttempt *m_attempt = nullptr;
    std::vector<Cell> m_cells;                      // one a place
    std::vector<WorkingGrid::Text> m_dividendTexts; // the division's top not added
    std::vector<QRectF> m_dividendBoxes;            // in ems, one a text
    QString m_divisorText;
    QString m_quotientText;
    QString m_rewriting;  // "47,25 : 3,5 → 472,5 : 35" above a rewritten division
    double m_top = 0;     // where the division's top stands, under the rewriting
    double m_reach = 0;   // the bracket's horizontal line's right end
    QRectF m_extent;      // in ems, with a margin
    double m_minus = 0.6; // the minus sign's advance, in ems
    double m_em = 1;      // pixels
    QFont m_fonts[2];     // the figures' regular and bold faces at m_em
    QPointF m_origin;     // the bracket's left edge and the dividend's top, in pixels
    std::vector<std::pair<char, PlaceState>> m_announced; // each place as a reader last had it
    int m_paints = 0;
    int m_attemptNumber = 0;
};

} // namespace cuentas
