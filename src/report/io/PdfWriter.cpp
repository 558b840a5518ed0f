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
    Fonts::load();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(pageLayout(document.paper));
        pdf.setTitle(document.title);
        pdf.setCreator(QStringLiteral("cuentas"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        // The device's units are dots at its resolution; draw the paper onto all of them.
        const double dotsPerTenth = pdf.resolution() / Length::mm(25.4).toTenths();
        const QRectF target(0, 0, document.paper.width() * dotsPerTenth,
                            document.paper.height() * dotsPerTenth);
        for (qsizetype i = 0; i < document.pages.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            PageRenderer::drawPage(painter, document.pages[i], document.paper, target);
        }
        painter.end();
    }
    return bytes;
}

} // namespace cuentas
