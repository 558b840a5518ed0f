#pragma once

#include "report/Document.h"

#include <QByteArray>
#include <QColor>

#include <functional>
#include <vector>

namespace cuentas {

// A page's one-line labels in the sans face set as the lines of a few frames, each line's labels
// placed by tab stops, instead of a frame for each label: a word processor lays out a page of a
// hundred frames in a time that grows with the square of their number over the whole document,
// and a key has several hundred a page. Labels of one size whose boxes share a top make one
// line; lines follow one another in a frame where each keeps clear of the one above.
//
// Each line's height is exact, and a word processor sets the baseline of a line of exact height
// at the face's share of ascent in it (1854 of 1854 + 434 units for Liberation Sans, LibreOffice's
// Arial): so each line is placed to put the baseline where a frame at the label's box puts it,
// one ascent below its top. Rounding to twips is the only difference, and does not add up.
class RtfLines {
public:
    // A label that can be set in a line: one line of text, in the sans face, with nothing painted
    // behind it.
    static bool takes(const PageItem &item);
    void add(const PageItem &item);
    // The frames, in RTF; colour gives a colour's index in the document's table, and the sans face
    // is font 0.
    QByteArray frames(double paperWidth, const std::function<int(const QColor &)> &colour) const;

private:
    struct Label {
        int anchor = 0; // twips: the tab stop
        int left = 0;
        int right = 0;
        HAlign alignment = HAlign::Left;
        bool bold = false;
        QColor colour;
        QString text;
    };
    struct Line {
        int top = 0;        // twips: of the labels' boxes
        int halfPoints = 0; // the labels' size
        std::vector<Label> labels;
        int spaceBefore = 0; // an empty paragraph's height, above the line
        int lineTop = 0;     // where the line's box starts, and its height
        int height = 0;
    };

    std::vector<const PageItem *> m_items;
};

} // namespace cuentas
