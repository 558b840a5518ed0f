#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace cuentas {

// A looping animation in a box: the frames lie side by side in one picture; the current frame is
// drawn at its own size at the box's top-left corner and cut off at the box's edges. It runs only
// while shown.
class AnimatedPicture : public QWidget {
    Q_OBJECT
public:
    AnimatedPicture(const QString &name, const QString &strip, int frames, int intervalMs,
                    QWidget *parent);

    int frameCount() const { return m_frames; }
    int currentFrame() const { return m_frame; }
    QSize frameSize() const;
    bool isRunning() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void advance();

    QPixmap m_strip;
    int m_frames;
    int m_frame = 0;
    QTimer m_timer;
};

} // namespace cuentas
