#include "report/Report.h"

#include "report/BandGeometry.h"

namespace cuentas {

namespace {

// Resets the generation state however the generation ends, exceptions included.
class GenerationScope {
public:
    GenerationScope(bool &generating, int &pageNumber)
        : m_generating(generating)
        , m_pageNumber(pageNumber) {
        m_generating = true;
        m_pageNumber = 0;
    }
    ~GenerationScope() {
        m_generating = false;
        m_pageNumber = 0;
    }
    GenerationScope(const GenerationScope &) = delete;
    GenerationScope &operator=(const GenerationScope &) = delete;

private:
    bool &m_generating;
    int &m_pageNumber;
};

} // namespace

Report::Report() = default;

Report::~Report() = default;

ReportControl *Report::findControl(const QString &name) const {
    if (ReportControl *control = m_pageHeader.findControl(name))
        return control;
    return m_detail.findControl(name);
}

Document Report::generate() {
    Document document;
    document.title = m_title;
    document.paper = QSizeF(m_pageSetup.paperWidth.toTenths(), m_pageSetup.paperHeight.toTenths());
    if (m_generating || !m_needData)
        return document;
    GenerationScope scope(m_generating, m_pageNumber);

    bool moreData = true;
    m_needData(moreData);
    if (!moreData)
        return document;

    // Worked example, A4: the page header ends at 100 + 156 = 256; five 508 bands end at 2796,
    // within the 2970 − 100 = 2870 left by the bottom margin, and a sixth would end at 3304.
    const BandGeometry bands(m_pageSetup, m_pageHeader.height(), m_detail.height());
    int position = bands.headerTop();
    bool pageHasDetail = false;
    do {
        // A band taller than a whole page prints where it stands rather than open pages for ever.
        if (document.pages.isEmpty() || (!bands.fits(position) && pageHasDetail)) {
            // A page's items grow as its bands print; the whole class's sheets stay in memory,
            // so each page gives back the room it did not fill.
            if (!document.pages.isEmpty())
                document.pages.last().items.squeeze();
            document.pages.append(Page{});
            ++m_pageNumber;
            pageHasDetail = false;
            if (m_startPage)
                m_startPage();
            m_pageHeader.print(QPointF(bands.left(), bands.headerTop()), document.pages.last());
            position = bands.detailTop(0);
        }
        m_detail.print(QPointF(bands.left(), position), document.pages.last());
        position += bands.detailHeight();
        pageHasDetail = true;

        moreData = false;
        m_needData(moreData);
    } while (moreData);
    document.pages.last().items.squeeze();
    return document;
}

} // namespace cuentas
