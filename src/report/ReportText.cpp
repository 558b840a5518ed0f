#include "report/ReportText.h"

namespace cuentas {

ReportText::ReportText(const QString &name, const QRectF &rect)
    : ReportControl(name, rect) {}

void ReportText::printLines(ItemKind kind, const QStringList &lines, const QPointF &bandOrigin,
                            const QColor &bandColour, Page &page) const {
    const bool opaque = m_background == Background::Opaque;
    const bool empty = lines.isEmpty() || (lines.size() == 1 && lines.first().isEmpty());
    const QRectF pageRect = rect().translated(bandOrigin);
    // An empty box shows only its background: a colour the band lacks, or the band's own over
    // something printed before it.
    if (empty && (!opaque || (m_backgroundColour == bandColour && !coversPrinted(pageRect, page))))
        return;

    PageItem item;
    item.kind = kind;
    item.rect = pageRect;
    item.lines = lines;
    item.font = m_font;
    item.alignment = m_alignment;
    item.wordWrap = m_wordWrap;
    item.opaque = opaque;
    item.background = m_backgroundColour;
    item.textColour = m_textColour;
    page.items.append(item);
}

} // namespace cuentas
