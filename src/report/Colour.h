#pragma once

#include <QColor>
#include <QRgb>
#include <QRgba64>

namespace cuentas {

// A page item's colour as a small value: eight bits a channel and whether it is set at all, where
// a QColor takes twice the room, and a class's pages hold millions. The program's colours are all
// of eight bits a channel; a page file's wider ones keep their top eight.
class Colour {
public:
    Colour() = default; // not set, as QColor()
    Colour(const QColor &colour)
        : m_rgba(colour.isValid() ? colour.rgba() : 0xFF000000u)
        , m_valid(colour.isValid()) {}
    Colour(Qt::GlobalColor colour)
        : Colour(QColor(colour)) {}

    operator QColor() const { return m_valid ? QColor::fromRgba(m_rgba) : QColor(); }

    bool isValid() const { return m_valid; }
    QRgb rgba() const { return m_rgba; }
    QRgb rgb() const { return m_rgba | 0xFF000000u; }
    int red() const { return qRed(m_rgba); }
    int green() const { return qGreen(m_rgba); }
    int blue() const { return qBlue(m_rgba); }
    int alpha() const { return qAlpha(m_rgba); }
    QRgba64 rgba64() const { return QRgba64::fromArgb32(m_rgba); }

    bool operator==(const Colour &) const = default;
    bool operator==(const QColor &other) const { return *this == Colour(other); }

private:
    QRgb m_rgba = 0xFF000000u;
    bool m_valid = false;
};

} // namespace cuentas
