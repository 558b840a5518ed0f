#include "printing/DocumentPrinter.h"

#include "printing/PrinterStatus.h"
#include "report/Fail.h"
#include "report/PageRenderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace cuentas {

QString DocumentPrinter::jobName(const QString &title) {
    QString name = title;
    for (QChar &c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return name;
}

void DocumentPrinter::prepare(QPrinter &printer, const Document &document) {
    prepare(printer, DocumentPages(document));
}

void DocumentPrinter::prepare(QPrinter &printer, const PageSource &pages) {
    printer.setDocName(jobName(pages.title()));
    // Every sheet is A4. The beginners' sheet once asked for a custom 210 × 297 mm paper instead,
    // but Qt turns that size into A4 itself, so the printer sees the same request either way.
    const QPageSize size(QPageSize::A4);
    // A page layout carries its own mode: full page is set after it, or the layout undoes it.
    printer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
}

bool DocumentPrinter::check(const QString &printerName, QString *message) {
    const PrinterStatus status = PrinterStatus::of(printerName);
    QString text;
    switch (status.state) {
    case PrinterStatus::State::Ready:
        break;
    case PrinterStatus::State::Paused:
        text =
            QStringLiteral("La impresora «%1» está en pausa%2: el trabajo espera en su cola.")
                .arg(printerName,
                     status.details.isEmpty()
                         ? QString()
                         : QStringLiteral(" (%1)").arg(status.details.join(QStringLiteral("; "))));
        break;
    case PrinterStatus::State::Refusing:
        text = QStringLiteral("La impresora «%1» no acepta trabajos: no se ha impreso nada.")
                   .arg(printerName);
        break;
    case PrinterStatus::State::Unreachable:
        text = QStringLiteral("No se puede imprimir en «%1»: %2.").arg(printerName, status.cause);
        break;
    }
    if (message)
        *message = text;
    return status.state == PrinterStatus::State::Ready ||
           status.state == PrinterStatus::State::Paused;
}

bool DocumentPrinter::print(const Document &document, QPrinter &printer, QString *message,
                            const Progress &progress) {
    return print(DocumentPages(document), printer, message, progress);
}

bool DocumentPrinter::print(const PageSource &pages, QPrinter &printer, QString *message,
                            const Progress &progress) {
    if (message)
        message->clear();
    const int count = int(pages.pageCount());
    if (count == 0)
        return fail(message, QStringLiteral("No hay páginas que imprimir."));
    int first = 1;
    int last = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // A range that only partly overlaps prints what exists; one past the end, nothing.
        if (printer.fromPage() > count)
            return fail(message,
                        QStringLiteral("Las páginas %1 a %2 no existen: el documento tiene %3.")
                            .arg(printer.fromPage())
                            .arg(std::max(printer.fromPage(), printer.toPage()))
                            .arg(count == 1 ? QStringLiteral("una página")
                                            : QStringLiteral("%1 páginas").arg(count)));
        first = printer.fromPage();
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() : count, first, count);
    }
    // Where the printer cannot make copies itself, the job carries them page by page.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const bool collate = printer.collateCopies();

    // Only a real printer has a state; Qt has turned a printer without a name into a PDF writer.
    const bool queued = printer.outputFormat() == QPrinter::NativeFormat;
    QString notice;
    if (queued && !check(printer.printerName(), &notice))
        return fail(message, notice);
    const int sheets = (last - first + 1) * copies;
    if (progress && !progress(0, sheets))
        return true;

    QPainter painter;
    if (!painter.begin(&printer))
        return fail(
            message,
            QStringLiteral("No se pudo empezar a imprimir en «%1».").arg(printer.printerName()));
    const QRectF paper(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size());
    const QSizeF size = pages.paper();
    int sent = 0;
    bool going = true;
    // The page at hand, kept while its uncollated copies go.
    int held = 0;
    Page page;
    auto emitPage = [&](int number) {
        if (!going)
            return;
        if (sent > 0)
            printer.newPage();
        if (held != number) {
            page = pages.page(number - 1);
            held = number;
        }
        PageRenderer::drawPage(painter, page, size, paper);
        ++sent;
        going = !progress || progress(sent, sheets);
    };
    for (int outer = 0; outer < (collate ? copies : 1); ++outer) {
        for (int number = first; number <= last; ++number) {
            for (int inner = 0; inner < (collate ? 1 : copies); ++inner)
                emitPage(number);
        }
    }
    const bool ended = painter.end();
    // The job reaches CUPS only now, and neither end() nor the printer's state tells whether
    // CUPS took it: the answer is what libcups last heard.
    const QString lost =
        queued ? PrinterStatus::lastRequestError(printer.printerName()) : QString();
    if (!ended || printer.printerState() == QPrinter::Error || !lost.isEmpty())
        return fail(message, QStringLiteral("La impresora «%1» no ha recibido el trabajo%2.")
                                 .arg(printer.printerName(),
                                      lost.isEmpty() ? QString() : QStringLiteral(": ") + lost));
    if (message)
        *message = notice;
    return true;
}

} // namespace cuentas
