/*
 * Runs pdftotext and pdfinfo and parses what they print. words() goes through the XML as a stream
 * and counts the pages as it meets them, so each word gets the page it stands in; pageCount()
 * needs only one line of pdfinfo's report.
 */
#include "tests/support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace cuentas {

QList<PdfText::Word> PdfText::words(const QString &pdf, bool *ok) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
          process.exitCode() == 0;
    if (!*ok)
        return {};
    // A point is 1/72 inch and an inch is 254 tenths of a millimetre, so a page 595 points wide
    // measures about 2099.
    constexpr double kTenthsPerPoint = 254.0 / 72.0;
    QList<Word> words;
    // The first page element raises it to 0.
    int page = -1;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            // Taken before readElementText(), which moves the reader on to the word's end tag.
            const auto a = xml.attributes();
            const double x0 = a.value(QLatin1String("xMin")).toDouble();
            const double y0 = a.value(QLatin1String("yMin")).toDouble();
            const double x1 = a.value(QLatin1String("xMax")).toDouble();
            const double y1 = a.value(QLatin1String("yMax")).toDouble();
            words.append(
                {page, xml.readElementText(),
                 QRectF(QPointF(x0, y0) * kTenthsPerPoint, QPointF(x1, y1) * kTenthsPerPoint)});
        }
    }
    *ok = !xml.hasError();
    // After an XML error the words read so far are still returned, with *ok false.
    return words;
}

int PdfText::pageCount(const QString &pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(60000))
        return -1;
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // The multiline option lets ^ match at the start of each line, as "Pages:" need not come
    // first. Output without that line gives -1.
    const auto match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(out);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace cuentas
