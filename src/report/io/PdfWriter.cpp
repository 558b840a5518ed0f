/*
 * Draws pages one after another through a single painter onto a PDF held in memory. The paper size
 * is taken once from the source and serves every page, both for the layout and for the rectangle
 * each is drawn into.
 */
#include "report/io/PdfWriter.h"

#include "report/Fonts.h"
#include "report/Length.h"
#include "report/PageRenderer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace cuentas {

namespace {

// QPageSize is given upright and the orientation turns it: paper of 2970 × 2100 tenths becomes a
// 210 × 297 mm page set to Landscape.
QPageLayout pageLayout(const QSizeF &paper) {
    const bool landscape = paper.width() > paper.height();
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    const QSizeF mm(Length::tenths(portrait.width()).toMm(),
                    Length::tenths(portrait.height()).toMm());
    return QPageLayout(QPageSize(mm, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

QByteArray PdfWriter::toPdf(const Document &document) {
    return toPdf(DocumentPages(document));
}

QByteArray PdfWriter::toPdf(const PageSource &pages) {
    Fonts::load();
    const QSizeF paper = pages.paper();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(pageLayout(paper));
        pdf.setTitle(pages.title());
        pdf.setCreator(QStringLiteral("cuentas"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        // The device's units are dots at its resolution; draw the paper onto all of them.
        const double dotsPerTenth = pdf.resolution() / Length::mm(25.4).toTenths();
        // At 1200 dots per inch a tenth of a millimetre is 1200 / 254, about 4.72 dots, so paper
        // 2100 tenths wide spans some 9921.
        const QRectF target(0, 0, paper.width() * dotsPerTenth, paper.height() * dotsPerTenth);
        const qsizetype count = pages.pageCount();
        for (qsizetype i = 0; i < count; ++i) {
            // Beginning the painter has already opened the first page, so a new one is due only
            // between pages.
            if (i > 0)
                pdf.newPage();
            PageRenderer::drawPage(painter, pages.page(i), paper, target);
        }
        painter.end();
    }
    return bytes;
}

} // namespace cuentas
