#include "Report.h"

#include <cmath>

namespace cuentas {

namespace {

// Page breaks count band heights and margins to the nearest tenth of a millimetre: the page
// header's 156.104 counts as 156, the two-column detail band's 582.083 as 582.
int wholeTenths(Length length) {
    return static_cast<int>(std::lround(length.toTenths()));
}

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
    const double left = m_pageSetup.leftMargin.toTenths();
    const int top = wholeTenths(m_pageSetup.topMargin);
    const int bottom = wholeTenths(m_pageSetup.paperHeight) - wholeTenths(m_pageSetup.bottomMargin);
    const int headerHeight = wholeTenths(m_pageHeader.height());
    const int detailHeight = wholeTenths(m_detail.height());

    int position = top;
    bool pageHasDetail = false;
    do {
        const bool fits = bottom - position >= detailHeight;
        // A band taller than a whole page prints where it stands rather than open pages for ever.
        if (document.pages.isEmpty() || (!fits && pageHasDetail)) {
            document.pages.append(Page{});
            ++m_pageNumber;
            position = top;
            pageHasDetail = false;
            if (m_startPage)
                m_startPage();
            m_pageHeader.print(QPointF(left, position), document.pages.last());
            position += headerHeight;
        }
        m_detail.print(QPointF(left, position), document.pages.last());
        position += detailHeight;
        pageHasDetail = true;

        moreData = false;
        m_needData(moreData);
    } while (moreData);
    return document;
}

} // namespace cuentas
