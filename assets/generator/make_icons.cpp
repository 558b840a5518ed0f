// Draws the preview's own tool icons with QPainter, for desktops whose icon theme lacks one, and
// writes them into the folder given on the command line as NAME-SIZE.png at 16, 24, 32 and 48
// pixels (24 is a tool button, 48 the same on a screen at twice the scale). Each icon is drawn on
// a grid of 24 units, scaled to the size, and is named after the theme icon it stands in for.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor kInk(59, 64, 69);
const QColor kBlue(47, 111, 181);
const QColor kPaleBlue(219, 232, 246);
const QColor kGrey(213, 216, 220);
const QColor kGreen(46, 139, 62);
const QColor kFolder(232, 176, 64);
const QColor kFolderDark(176, 118, 22);

QPen ink(double width = 1.5) {
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with a folded corner and, optionally, lines of text.
void page(QPainter &p, const QRectF &r, int lines) {
    const double fold = r.width() * 0.3;
    QPolygonF sheet;
    sheet << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
          << r.bottomRight() << r.bottomLeft();
    p.setPen(ink(1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(sheet);
    p.setBrush(kGrey);
    p.drawPolygon(QPolygonF() << QPointF(r.right() - fold, r.top())
                              << QPointF(r.right() - fold, r.top() + fold)
                              << QPointF(r.right(), r.top() + fold));
    p.setPen(QPen(kBlue, 1.2, Qt::SolidLine, Qt::FlatCap));
    const double step = (r.height() - fold - 2) / std::max(lines, 1);
    for (int i = 0; i < lines; ++i) {
        const double y = r.top() + fold + 1.5 + i * step;
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

void triangle(QPainter &p, QPointF tip, double dx, double half) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF() << tip << QPointF(tip.x() + dx, tip.y() - half)
                              << QPointF(tip.x() + dx, tip.y() + half));
}

void bar(QPainter &p, double x) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(x - 1.5, 5, 3, 14), 0.8, 0.8);
}

void goFirst(QPainter &p) {
    bar(p, 6);
    triangle(p, QPointF(8, 12), 10, 7);
}
void goPrevious(QPainter &p) {
    triangle(p, QPointF(6.5, 12), 10.5, 7.5);
}
void goNext(QPainter &p) {
    triangle(p, QPointF(17.5, 12), -10.5, 7.5);
}
void goLast(QPainter &p) {
    bar(p, 18);
    triangle(p, QPointF(16, 12), -10, 7);
}

// A lens with its handle; the sign inside is drawn by the caller.
void lens(QPainter &p) {
    p.setPen(QPen(kInk, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.2, 15.2), QPointF(20.5, 20.5));
    p.setPen(ink(2));
    p.setBrush(kPaleBlue);
    p.drawEllipse(QPointF(10, 10), 7, 7);
}

void zoomIn(QPainter &p) {
    lens(p);
    p.setPen(QPen(kBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

void zoomOut(QPainter &p) {
    lens(p);
    p.setPen(QPen(kBlue, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
}

// "1:1" inside the lens: the real size.
void zoomOriginal(QPainter &p) {
    lens(p);
    p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF() << QPointF(5.6, 7.8) << QPointF(7.2, 6.6) << QPointF(7.2, 13.4));
    p.drawPolyline(QPolygonF() << QPointF(11.8, 7.8) << QPointF(13.4, 6.6) << QPointF(13.4, 13.4));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(9.8, 8.4), 0.9, 0.9);
    p.drawEllipse(QPointF(9.8, 11.8), 0.9, 0.9);
}

// The whole page inside the four corners of the view.
void zoomFitBest(QPainter &p) {
    page(p, QRectF(7.5, 4.5, 9, 15), 3);
    p.setPen(QPen(kBlue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const double a = 2.5, b = 21.5, l = 4.5;
    p.drawPolyline(QPolygonF() << QPointF(a, a + l) << QPointF(a, a) << QPointF(a + l, a));
    p.drawPolyline(QPolygonF() << QPointF(b - l, a) << QPointF(b, a) << QPointF(b, a + l));
    p.drawPolyline(QPolygonF() << QPointF(a, b - l) << QPointF(a, b) << QPointF(a + l, b));
    p.drawPolyline(QPolygonF() << QPointF(b - l, b) << QPointF(b, b) << QPointF(b, b - l));
}

// A page cut by the view's sides, with the arrow of its width.
void zoomFitWidth(QPainter &p) {
    p.setPen(ink(1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 3.5, 17, 20));
    p.setPen(QPen(kBlue, 1.2, Qt::SolidLine, Qt::FlatCap));
    for (double y : {6.5, 9.0, 17.5, 20.0})
        p.drawLine(QPointF(6, y), QPointF(18, y));
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(5.5, 13.25), QPointF(18.5, 13.25));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF() << QPointF(4.5, 13.25) << QPointF(8.5, 10.25) << QPointF(8.5, 16.25));
    p.drawPolygon(QPolygonF() << QPointF(19.5, 13.25) << QPointF(15.5, 10.25)
                              << QPointF(15.5, 16.25));
}

void printerBody(QPainter &p) {
    p.setPen(ink(1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 11, 7)); // the paper waiting on top
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(18.3, 11.4), 1.1, 1.1);
}

void documentPrint(QPainter &p) {
    printerBody(p);
    p.setPen(ink(1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.setPen(QPen(kBlue, 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19.3), QPointF(13.5, 19.3));
}

// The printer with a gear: choosing it and its settings.
void printerSetup(QPainter &p) {
    printerBody(p);
    const QPointF c(17, 17);
    QPainterPath gear;
    for (int i = 0; i < 16; ++i) {
        const double angle = i * M_PI / 8 - M_PI / 16;
        const double r = (i % 2 == 0) ? 6.8 : 5.0;
        const QPointF at(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        const QPointF next(c.x() + r * std::cos(angle + M_PI / 8),
                           c.y() + r * std::sin(angle + M_PI / 8));
        if (i == 0)
            gear.moveTo(at);
        else
            gear.lineTo(at);
        gear.lineTo(next);
    }
    gear.closeSubpath();
    gear.addEllipse(c, 2.1, 2.1);
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kBlue);
    p.drawPath(gear);
}

// A diskette.
void documentSave(QPainter &p) {
    p.setPen(ink(1.2));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
    p.setBrush(kGrey);
    p.drawRect(QRectF(7.5, 3.5, 9, 6)); // the shutter
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(13, 4.8, 2, 3.4));
    p.setPen(ink(1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 12.5, 11, 8)); // the label
    p.setPen(QPen(kBlue, 1.1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8.5, 15.3), QPointF(15.5, 15.3));
    p.drawLine(QPointF(8.5, 17.8), QPointF(15.5, 17.8));
}

// An open folder.
void documentOpen(QPainter &p) {
    p.setPen(QPen(kFolderDark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kFolder.darker(115));
    p.drawPolygon(QPolygonF() << QPointF(2.5, 5.5) << QPointF(8.5, 5.5) << QPointF(10.5, 7.5)
                              << QPointF(19.5, 7.5) << QPointF(19.5, 19.5) << QPointF(2.5, 19.5));
    p.setPen(ink(1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 9, 12, 8));
    p.setPen(QPen(kFolderDark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kFolder);
    p.drawPolygon(QPolygonF() << QPointF(5.5, 11.5) << QPointF(22.5, 11.5) << QPointF(19.5, 19.5)
                              << QPointF(2.5, 19.5));
}

// A round arrow: draw again.
void viewRefresh(QPainter &p) {
    const QPointF c(12, 12.5);
    const double r = 7;
    p.setPen(QPen(kGreen, 2.6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.drawArc(box, 90 * 16, 290 * 16); // from the top, anticlockwise round to the upper right
    // The head at the top, pointing right (clockwise on, as the arc's start).
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    const QPointF top(c.x(), c.y() - r);
    p.drawPolygon(QPolygonF() << QPointF(top.x() + 5, top.y())
                              << QPointF(top.x() - 0.5, top.y() - 4.5)
                              << QPointF(top.x() - 0.5, top.y() + 4.5));
}

void windowClose(QPainter &p) {
    p.setPen(QPen(kInk, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

// A window whose left side holds small pages: the thumbnails.
void sidebarShow(QPainter &p) {
    p.setPen(ink(1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 3.5, 19, 17), 1.5, 1.5);
    p.setBrush(kPaleBlue);
    p.drawRect(QRectF(2.5, 3.5, 7, 17));
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.3, 5.5, 3.4, 4.6));
    p.drawRect(QRectF(4.3, 12, 3.4, 4.6));
    p.setPen(QPen(kBlue, 1.2, Qt::SolidLine, Qt::FlatCap));
    for (double y : {8.0, 11.0, 14.0, 17.0})
        p.drawLine(QPointF(12, y), QPointF(19, y));
}

// A lens over a page of text: searching the words of the pages.
void editFind(QPainter &p) {
    page(p, QRectF(3.5, 2.5, 12, 16), 4);
    p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.8, 17.8), QPointF(21.5, 21.5));
    p.setPen(ink(1.9));
    p.setBrush(QColor(219, 232, 246, 200));
    p.drawEllipse(QPointF(14.5, 14.5), 4.6, 4.6);
}

// A dark disc with a white cross: the search field's clear button.
void editClear(QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
}

// A sheet with a division's bracket and a green tick: the worked answers. No theme has one.
void answerKey(QPainter &p) {
    page(p, QRectF(4.5, 2.5, 14, 19), 0);
    p.setPen(QPen(kBlue, 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(11, 8), QPointF(11, 13));
    p.drawLine(QPointF(11, 13), QPointF(16, 13));
    p.drawLine(QPointF(7, 10), QPointF(9.5, 10));
    p.drawLine(QPointF(7, 15.5), QPointF(9.5, 15.5));
    p.setPen(QPen(kGreen, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(12, 18) << QPointF(15, 21) << QPointF(21.5, 13.5));
}

// A pupil as a head and shoulders, for the class.
void pupil(QPainter &p, QPointF head, double r, const QColor &colour) {
    p.setPen(QPen(kInk, 1.1));
    p.setBrush(colour);
    QPainterPath shoulders;
    shoulders.moveTo(head.x() - 2.2 * r, head.y() + 3.6 * r);
    shoulders.cubicTo(head.x() - 2.2 * r, head.y() + 1.2 * r, head.x() + 2.2 * r,
                      head.y() + 1.2 * r, head.x() + 2.2 * r, head.y() + 3.6 * r);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.drawEllipse(head, r, r);
}

// Sheets of its own for each pupil: a sheet, and two pupils before it.
void forClass(QPainter &p) {
    page(p, QRectF(8.5, 1.5, 13, 16), 3);
    pupil(p, QPointF(6.5, 12.5), 2.2, kPaleBlue);
    pupil(p, QPointF(14.5, 15), 2.2, kGreen.lighter(170));
}

// A division's bracket and the framed yellow place where the next figure goes: practising.
void practice(QPainter &p) {
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(12, 3), QPointF(12, 10));
    p.drawLine(QPointF(12, 10), QPointF(21.5, 10));
    p.drawLine(QPointF(3, 6.5), QPointF(9.5, 6.5));
    p.setPen(QPen(kBlue, 1.4));
    p.setBrush(QColor(255, 226, 110));
    p.drawRoundedRect(QRectF(13.5, 12.5, 6.5, 9), 1.2, 1.2);
    p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 13), QPointF(9.5, 13));
    p.drawLine(QPointF(4, 18), QPointF(9.5, 18));
}

struct Icon {
    const char *name;
    void (*draw)(QPainter &);
};

const Icon kIcons[] = {
    {"go-first", goFirst},
    {"go-previous", goPrevious},
    {"go-next", goNext},
    {"go-last", goLast},
    {"zoom-fit-best", zoomFitBest},
    {"zoom-fit-width", zoomFitWidth},
    {"zoom-original", zoomOriginal},
    {"zoom-in", zoomIn},
    {"zoom-out", zoomOut},
    {"document-print", documentPrint},
    {"printer", printerSetup},
    {"document-save", documentSave},
    {"document-open", documentOpen},
    {"view-refresh", viewRefresh},
    {"window-close", windowClose},
    {"sidebar-show", sidebarShow},
    {"edit-find", editFind},
    {"edit-clear", editClear},
    {"cuentas-answer-key", answerKey},
    {"cuentas-class", forClass},
    {"cuentas-practice", practice},
};

QImage render(const Icon &icon, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    icon.draw(p);
    return image;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons ICONS_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const Icon &icon : kIcons) {
        for (int size : {16, 24, 32, 48}) {
            const QString path =
                out.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(icon.name)).arg(size));
            if (!render(icon, size).save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ok = false;
            }
        }
    }
    return ok ? 0 : 1;
}
