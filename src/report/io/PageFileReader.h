#pragma once

#include "Document.h"

#include <QByteArrayView>

#include <optional>

namespace cuentas {

// Parses the payload of a page file (see PageFile.h). It reads through a bounded cursor and gives
// up at the first value that is out of range or runs past the end; it never allocates more than
// the remaining bytes could fill.
class PageFileReader {
public:
    PageFileReader(QByteArrayView payload, quint16 version)
        : m_data(payload)
        , m_version(version) {}

    std::optional<Document> document();

private:
    bool readPage(Page &page);
    bool readSeries(std::optional<Series> &series);
    bool readItem(PageItem &item);
    bool readString(QString &s);
    bool readColour(QColor &c);
    bool readBool(bool &b);
    bool readCount(quint32 &count, quint32 max, qsizetype minBytesEach);
    bool readLength(double &v, double min, double max);
    template <typename T> bool readRaw(T &v);

    QByteArrayView m_data;
    quint16 m_version;
    qsizetype m_pos = 0;
};

} // namespace cuentas
