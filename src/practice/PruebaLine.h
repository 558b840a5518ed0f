#pragma once

#include <QFont>
#include <QWidget>

namespace cuentas {

class PruebaWork;

// The prueba being typed under the division: "Prueba: 7 × 6 =" with a box for each figure of
// the product, then, once the product is written, "42 + 3 =" with the sum's boxes. The boxes
// are coloured as the board's places are; the cursor's is framed. It has the keys while the
// prueba is typed, and keeps Tab and Space as the board does. Its accessible name is "Prueba"
// and what is written so far, its description the cursor's place.
class PruebaLine : public QWidget {
    Q_OBJECT
public:
    explicit PruebaLine(QWidget *parent = nullptr);

    // The prueba shown, not owned; null shows nothing.
    void setWork(const PruebaWork *work);
    // After a figure typed or taken back.
    void refresh();
    const PruebaWork *work() const { return m_work; }
    // The lines as a reader has them: "7 × 6 = 4_", "42 + 3 = __".
    QString written() const;
    int paintCount() const { return m_paints; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kPixels = 30;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // One line's start and its number: the number's figures from place first on.
    void paintLine(QPainter &painter, double top, const QString &start, const QString &number,
                   int first) const;
    QString lineText(const QString &start, const QString &number, int first) const;

    const PruebaWork *m_work = nullptr;
    QFont m_font;
    int m_paints = 0;
};

} // namespace cuentas
