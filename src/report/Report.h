#pragma once

#include "report/Document.h"
#include "report/PageSetup.h"
#include "report/ReportBand.h"

#include <QString>

#include <functional>

namespace cuentas {

// A banded report: a page header band printed at the top of every page and a detail band printed
// once per row of data, on pages of a fixed paper with margins. The report asks its owner for rows
// through two events and turns what the bands hold into a Document; it knows nothing of what the
// rows mean.
//
// One generation, as a map:
//   needData(MoreData = true)            -- the first row, before any page exists
//   while MoreData:
//     if no page is open, or the detail band does not fit: new page, startPage(), page header
//     print the detail band
//     needData(MoreData = false)         -- the next row, or the end
// R rows take R + 1 needData calls. A band is never split: one that does not fit below the last
// one opens a new page. A generation never processes window events, so no other run can start
// inside one.
class Report {
public:
    // MoreData comes in true on the first call of a generation and false on every later one; the
    // handler leaves it true to have the band it has just filled printed.
    using NeedDataHandler = std::function<void(bool &MoreData)>;
    using StartPageHandler = std::function<void()>;

    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    const PageSetup &pageSetup() const { return m_pageSetup; }

    ReportBand &pageHeader() { return m_pageHeader; }
    const ReportBand &pageHeader() const { return m_pageHeader; }
    ReportBand &detail() { return m_detail; }
    const ReportBand &detail() const { return m_detail; }
    // A control of either band by name; nullptr when there is none.
    ReportControl *findControl(const QString &name) const;

    void setNeedDataHandler(NeedDataHandler handler) { m_needData = std::move(handler); }
    void setStartPageHandler(StartPageHandler handler) { m_startPage = std::move(handler); }

    // Runs one generation. Without a needData handler, or when called from inside a generation,
    // the document has no pages. An exception from a handler ends the generation and leaves here.
    Document generate();
    // The page being generated, from 1; 0 outside a generation and before the first page starts.
    int pageNumber() const { return m_pageNumber; }

private:
    QString m_title;
    PageSetup m_pageSetup;
    ReportBand m_pageHeader;
    ReportBand m_detail;
    NeedDataHandler m_needData;
    StartPageHandler m_startPage;
    bool m_generating = false;
    int m_pageNumber = 0;
};

} // namespace cuentas
