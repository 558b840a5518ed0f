#pragma once

#include "report/ReportControl.h"

namespace cuentas {

enum class Background { Opaque, Transparent };

// What a label and a memo share: the font, the alignment inside the box, word wrap, the text
// colour and whether the box paints its background before the text.
class ReportText : public ReportControl {
public:
    ReportText(const QString &name, const QRectF &rect);

    const FontSpec &font() const { return m_font; }
    void setFont(const FontSpec &font) { m_font = font; }
    HAlign alignment() const { return m_alignment; }
    void setAlignment(HAlign alignment) { m_alignment = alignment; }
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on) { m_wordWrap = on; }
    Background background() const { return m_background; }
    void setBackground(Background background) { m_background = background; }
    const QColor &backgroundColour() const { return m_backgroundColour; }
    void setBackgroundColour(const QColor &colour) { m_backgroundColour = colour; }
    const QColor &textColour() const { return m_textColour; }

protected:
    // Appends one item of the given kind with these lines, unless it would show nothing.
    void printLines(ItemKind kind, const QStringList &lines, const QPointF &bandOrigin,
                    const QColor &bandColour, Page &page) const;

private:
    FontSpec m_font{QStringLiteral("Arial"), 10, false};
    HAlign m_alignment = HAlign::Left;
    bool m_wordWrap = true;
    Background m_background = Background::Opaque;
    QColor m_backgroundColour = Qt::white;
    QColor m_textColour = Qt::black;
};

} // namespace cuentas
