/*
 * Paints a button wholly by hand from its state: disabled is looked at first, then pressed, then
 * whether the mouse is over it. The caption keeps its "&" in text(), where painting turns it into
 * an underline and accessKey() reads the letter; it is removed wherever the plain words are
 * needed.
 */
#include "ui/GradientButton.h"

#include <QPainter>

namespace cuentas {

namespace {

QColor blend(const QColor &from, const QColor &to, int step, int steps) {
    auto mix = [&](int a, int b) {
        // Step 0 gives a and step steps - 1 gives b, so steps must be at least 2. From 255 to 0 in
        // 16 steps, step 5 gives 255 - 255 * 5 / 15 = 170.
        return a + (b - a) * step / (steps - 1);
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

} // namespace

GradientButton::GradientButton(const QString &name, const QString &caption, const Colours &colours,
                               QWidget *parent)
    : QAbstractButton(parent)
    , m_colours(colours) {
    setObjectName(name);
    setText(caption);
    setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover); // repaint on entering and leaving
}

int GradientButton::accessKey() const {
    const qsizetype at = text().indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= text().size())
        return 0;
    // Upper case, because Qt's letter keys have the codes of the capitals: "&cerrar" gives 67,
    // Qt::Key_C, which can be compared with a key event's key().
    return text().at(at + 1).toUpper().unicode();
}

QSize GradientButton::sizeHint() const {
    const QString plain = QString(text()).remove(QLatin1Char('&'));
    // The centred caption gets 12 pixels free on either side.
    return QSize(fontMetrics().horizontalAdvance(plain) + 24, 50);
}

void GradientButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect area = rect();
    if (!isEnabled()) {
        // Flat and grey, caption and border too: a disabled button must not look like one that
        // only waits for the mouse.
        painter.fillRect(area, kDisabledFace);
        painter.setPen(kDisabledInk);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setFont(font());
        painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
        return;
    }
    if (isDown()) {
        painter.fillRect(area, kPressed);
    } else {
        const bool hover = underMouse();
        const QColor top = hover ? m_colours.gradient : QColor(Qt::white);
        const QColor bottom = hover ? QColor(Qt::white) : m_colours.gradient;
        for (int band = 0; band < kBands; ++band) {
            // Multiplying before dividing makes each band start where the last one ended, whatever
            // the height: at 50 the bands begin at 0, 3, 6 and so on, and the last runs from 46 to
            // 50.
            const int y0 = area.height() * band / kBands;
            const int y1 = area.height() * (band + 1) / kBands;
            painter.fillRect(QRect(0, y0, area.width(), y1 - y0), blend(top, bottom, band, kBands));
        }
    }
    painter.setPen(m_colours.border);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(m_colours.text);
    painter.setFont(font());
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

} // namespace cuentas
