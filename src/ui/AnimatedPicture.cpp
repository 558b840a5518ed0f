/*
 * Plays a strip of frames by drawing one slice of it and letting a timer step to the next. The
 * timer starts in showEvent and stops in hideEvent, so a hidden picture keeps its frame and goes
 * on from there.
 */
#include "ui/AnimatedPicture.h"

#include <QPainter>

namespace cuentas {

// At least one frame is kept, because the count divides the strip's width and is the modulus in
// advance.
AnimatedPicture::AnimatedPicture(const QString &name, const QString &strip, int frames,
                                 int intervalMs, QWidget *parent)
    : QWidget(parent)
    , m_strip(strip)
    , m_frames(qMax(1, frames)) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &AnimatedPicture::advance);
}

QSize AnimatedPicture::frameSize() const {
    // Whole division: a strip 100 wide with 3 frames gives slices of 33.
    return QSize(m_strip.width() / m_frames, m_strip.height());
}

void AnimatedPicture::advance() {
    m_frame = (m_frame + 1) % m_frames;
    update();
}

void AnimatedPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QSize frame = frameSize();
    painter.drawPixmap(QPoint(0, 0), m_strip, QRect(QPoint(m_frame * frame.width(), 0), frame));
}

void AnimatedPicture::showEvent(QShowEvent *) {
    m_timer.start();
}

void AnimatedPicture::hideEvent(QHideEvent *) {
    m_timer.stop();
}

} // namespace cuentas
