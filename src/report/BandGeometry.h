#pragma once

#include "report/Length.h"
#include "report/PageSetup.h"

namespace cuentas {

// Where a report's bands stand on a page: the page header at the top margin, then detail bands
// one under another as long as each ends above the bottom margin. Heights and margins count in
// whole tenths of a millimetre, so that bands meet exactly and every page breaks alike: the page
// header's 156.104 counts as 156, the two-column detail band's 582.083 as 582. Report::generate()
// stacks its bands by it; whoever must find a band on a page (the solucionario) asks it too,
// rather than adding up heights of its own. It knows nothing of what the bands hold.
class BandGeometry {
public:
    BandGeometry(const PageSetup &page, Length headerHeight, Length detailHeight);

    // The bands' left edge, in tenths from the paper's left.
    double left() const { return m_left; }
    // In whole tenths from the paper's top.
    int headerTop() const { return m_headerTop; }
    int headerHeight() const { return m_headerHeight; }
    int detailHeight() const { return m_detailHeight; }
    // The top of a page's detail band, counted from 0, when every band before it is on the page.
    int detailTop(int index) const { return m_headerTop + m_headerHeight + index * m_detailHeight; }
    // Whether a detail band that starts at position ends above the bottom margin.
    bool fits(int position) const { return m_bottom - position >= m_detailHeight; }

private:
    double m_left;
    int m_headerTop;
    int m_headerHeight;
    int m_detailHeight;
    int m_bottom;
};

} // namespace cuentas
