#pragma once

#include "core/Series.h"
#include "report/Document.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace cuentas {

// Pages handed out one at a time, for a writer or a printer that needs no more than the page it
// is at: a key made page by page keeps no more than that in memory. Pages come in order, each
// asked for once; a source may make each page when it is asked for.
class PageSource {
public:
    virtual ~PageSource() = default;

    virtual QString title() const = 0;
    virtual QSizeF paper() const = 0;
    virtual qsizetype pageCount() const = 0;
    virtual Page page(qsizetype index) const = 0;
    // The problems the pages show, when they are worksheets.
    virtual std::optional<Series> series() const { return std::nullopt; }
};

// A document's pages, as they are.
class DocumentPages : public PageSource {
public:
    explicit DocumentPages(const Document &document)
        : m_document(document) {}

    QString title() const override { return m_document.title; }
    QSizeF paper() const override { return m_document.paper; }
    qsizetype pageCount() const override { return m_document.pages.size(); }
    Page page(qsizetype index) const override { return m_document.pages.at(index); }
    std::optional<Series> series() const override { return m_document.series; }

private:
    const Document &m_document;
};

} // namespace cuentas
