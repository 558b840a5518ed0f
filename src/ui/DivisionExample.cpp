/*
 * Draws a column of divisions, fitted to the widget's width. setProblems() stores them and asks
 * for a repaint; paintEvent() gets the font from numberFont() and then lines up all the brackets.
 * The font is worked out anew at each painting, so it follows a change of size or of problems
 * without any cached state.
 */
#include "ui/DivisionExample.h"

#include "ui/UiFont.h"

#include <QPainter>

namespace cuentas {

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 4; // between a number and the bracket

// As the sheet writes them, commas and all.
QString dividendText(const Problem &p) {
    return QString::fromStdString(p.dividendNumber().text());
}

QString divisorText(const Problem &p) {
    return QString::fromStdString(p.divisorNumber().text());
}

} // namespace

DivisionExample::DivisionExample(const QString &name, QWidget *parent)
    : QWidget(parent) {
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void DivisionExample::setProblems(std::vector<Problem> problems) {
    m_problems = std::move(problems);
    update();
}

QFont DivisionExample::numberFont() const {
    QFont font = uiFont(u"Arial", 14, true);
    // Holds the font by reference, so every call measures at the size the loop has reached.
    auto widest = [&] {
        const QFontMetrics metrics(font);
        int width = 0;
        for (const Problem &p : m_problems) {
            // The three gaps are one before the bracket, one after it and one by which the line
            // runs past the divisor: 12 pixels in all.
            width = std::max(width, metrics.horizontalAdvance(dividendText(p)) +
                                        metrics.horizontalAdvance(divisorText(p)) + 3 * kGap);
        }
        return width;
    };
    // A widget 200 wide leaves 184 for the text. The shrinking stops at 7 points even if the text
    // is still wider.
    while (font.pointSize() > 7 && widest() > width() - 2 * kMargin)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

void DivisionExample::paintEvent(QPaintEvent *) {
    // Also keeps the row height below from dividing by zero.
    if (m_problems.empty())
        return;
    QPainter painter(this);
    const QFont font = numberFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));

    // Every bracket at the same place, after the widest dividend, as a column of a sheet.
    int dividendWidth = 0;
    for (const Problem &p : m_problems)
        dividendWidth = std::max(dividendWidth, metrics.horizontalAdvance(dividendText(p)));
    const int bracket = kMargin + dividendWidth + kGap;
    // Whole pixels: three problems in a height of 100 get 33 each, and one pixel stays free at the
    // bottom.
    const int rowHeight = height() / static_cast<int>(m_problems.size());
    for (std::size_t i = 0; i < m_problems.size(); ++i) {
        const Problem &p = m_problems[i];
        const int top = static_cast<int>(i) * rowHeight + (rowHeight - metrics.height()) / 2;
        const QString dividend = dividendText(p);
        const QString divisor = divisorText(p);
        // drawText() takes the baseline, hence the ascent added to the top; the dividend is set
        // back by its own width so that it ends one gap before the bracket.
        painter.drawText(
            QPoint(bracket - kGap - metrics.horizontalAdvance(dividend), top + metrics.ascent()),
            dividend);
        painter.drawText(QPoint(bracket + kGap, top + metrics.ascent()), divisor);
        const int bottom = top + metrics.height();
        painter.drawLine(bracket, top, bracket, bottom);
        painter.drawLine(bracket, bottom, bracket + 2 * kGap + metrics.horizontalAdvance(divisor),
                         bottom);
    }
}

} // namespace cuentas
