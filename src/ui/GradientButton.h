#pragma once

#include <QAbstractButton>
#include <QColor>

namespace cuentas {

// A flat button painted as a vertical gradient in 16 bands: white at the top to its colour at the
// bottom at rest, the reverse under the mouse, one flat colour while pressed; a one-pixel border;
// the caption centred, its access letter ("&") underlined; disabled, flat grey with a grey caption
// and border. It never takes the focus. What its
// letter does is the window's business: QAbstractButton binds Alt+letter, and a window that wants
// more clears that and handles the keys itself.
class GradientButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Colours {
        QColor gradient;
        QColor border = Qt::black;
        QColor text = Qt::black;
    };

    static constexpr int kBands = 16;
    static constexpr QColor kPressed = QColor(255, 174, 136);
    static constexpr QColor kDisabledFace = QColor(224, 224, 224);
    static constexpr QColor kDisabledInk = QColor(150, 150, 150);

    GradientButton(const QString &name, const QString &caption, const Colours &colours,
                   QWidget *parent);

    const Colours &colours() const { return m_colours; }
    // The key of the access letter (Qt::Key_I for "&Inicio"), 0 when the caption has none.
    int accessKey() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Colours m_colours;
};

} // namespace cuentas
