// Draws the program's pictures with QPainter and writes them into the folder given on the command
// line: the chalkboard behind the print menu (256 colours), the two animations as strips of frames
// side by side, the dialog's icon and the program's icon (PNG and SVG from the same strokes).
// Everything is drawn from fixed numbers and one fixed seed, so a run gives the same files.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

namespace {

// Paints five pictures in memory and writes them as PNG files, plus one SVG, into the folder named
// by the single argument. The board passes through toIndexed256 to become a palette image, the
// child and bird frames pass through strip to become one wide row, and the two icons are saved as
// drawn. Shapes are painted back to front, so the order of calls decides what covers what, and a
// pen or brush stays in force until it is replaced or restored. The board's grain, swipes and dust
// share one random generator, so an extra draw from it shifts what comes later.
QColor rgb(int r, int g, int b, int a = 255) {
    return QColor(r, g, b, a);
}

QPen outline(double width = 1.2) {
    return QPen(rgb(45, 32, 28), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- 256 colours: median cut, then the nearest palette entry for every pixel.

struct Box {
    // One entry per image pixel, repeats included, so both the box's weight and its average colour
    // follow the area a colour covers.
    std::vector<QRgb> pixels;
    // The channel with the widest spread: 0 red, 1 green, 2 blue. It goes stale with range when
    // pixels change, until measure runs again.
    int channel = 0;
    int range = 0;
};

// Finds the lowest and highest value of each channel and keeps the widest spread. Reds of 10 to
// 40, greens of 60 to 200 and blues of 30 to 90 spread by 30, 140 and 60, giving channel 1 and
// range 140. On a tie the earlier channel stays.
void measure(Box &box) {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (QRgb c : box.pixels) {
        const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], v[i]);
            hi[i] = std::max(hi[i], v[i]);
        }
    }
    // Starting at -1 lets a box of one colour still record a range of 0. An empty box keeps -1,
    // since its untouched limits give 0 - 255; neither kind passes the split test in toIndexed256.
    box.range = -1;
    for (int i = 0; i < 3; ++i) {
        if (hi[i] - lo[i] > box.range) {
            box.range = hi[i] - lo[i];
            box.channel = i;
        }
    }
}

int channelOf(QRgb c, int channel) {
    return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
}

// Works in four stages: gather the pixels in one box, split boxes until there are 256 or none has
// any spread, average each box into a palette entry, then give every pixel the index of the
// closest entry. Transparency is not kept.
QImage toIndexed256(const QImage &source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::vector<Box> boxes(1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            boxes[0].pixels.push_back(image.pixel(x, y) | 0xff000000u);
    measure(boxes[0]);
    // A round replaces one box by two, so the count grows by one and at most 255 rounds are
    // needed.
    while (boxes.size() < 256) {
        // Split where the spread weighs most, so the wide green areas get their own shades.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            // The weight is the range times the square root of the pixel count. A box of range 40
            // with 10000 pixels weighs 4000 and is split before one of range 100 with 400 pixels,
            // which weighs 2000.
            return double(a.range) * std::sqrt(double(a.pixels.size())) <
                   double(b.range) * std::sqrt(double(b.pixels.size()));
        });
        // If the heaviest box has no spread, no box has, and the palette ends with fewer than 256
        // entries. Past this test the box holds at least two pixels, so neither half can come out
        // empty.
        if (widest->range <= 0)
            break;
        // This reference points into the vector, so work on it must end before the push_back
        // below, which may move the boxes elsewhere.
        Box &box = *widest;
        const int ch = box.channel;
        std::sort(box.pixels.begin(), box.pixels.end(),
                  [ch](QRgb a, QRgb b) { return channelOf(a, ch) < channelOf(b, ch); });
        Box upper;
        // The cut goes by pixel count and not by value, so equal colours can fall on both sides:
        // channel values 5, 5, 5, 9 split into 5, 5 and 5, 9.
        const auto middle = box.pixels.begin() + std::ptrdiff_t(box.pixels.size() / 2);
        upper.pixels.assign(middle, box.pixels.end());
        box.pixels.erase(middle, box.pixels.end());
        // Both halves need fresh limits, because the next search for the heaviest box compares
        // their ranges.
        measure(box);
        measure(upper);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const Box &box : boxes) {
        long long sum[3] = {0, 0, 0};
        for (QRgb c : box.pixels) {
            sum[0] += qRed(c);
            sum[1] += qGreen(c);
            sum[2] += qBlue(c);
        }
        // The floor of 1 avoids a division by zero when the image has no pixels and its only box
        // is empty. The averages are rounded down.
        const auto n = std::max<long long>(1, static_cast<long long>(box.pixels.size()));
        palette.push_back(qRgb(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)));
    }
    QImage indexed(image.size(), QImage::Format_Indexed8);
    // The table must be in place before setPixel, which takes an index into it for this format.
    indexed.setColorTable(palette);
    // Remembers the palette index found for a colour, so the search through the palette runs once
    // per distinct colour and not once per pixel.
    std::map<QRgb, int> nearest;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xff000000u;
            auto found = nearest.find(c);
            if (found == nearest.end()) {
                int best = 0;
                long long bestDistance = -1;
                for (int i = 0; i < palette.size(); ++i) {
                    const long long dr = qRed(c) - qRed(palette[i]);
                    const long long dg = qGreen(c) - qGreen(palette[i]);
                    const long long db = qBlue(c) - qBlue(palette[i]);
                    // A squared distance that counts green most and blue least: an error of 10
                    // costs 300 in red, 400 in green and 200 in blue. Equal distances keep the
                    // lower index.
                    const long long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (bestDistance < 0 || d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                found = nearest.emplace(c, best).first;
            }
            indexed.setPixel(x, y, uint(found->second));
        }
    }
    return indexed;
}

// ---- The chalkboard, 602 × 403.

void drawGrain(QPainter &p, const QRectF &area, bool horizontal, std::mt19937 &random) {
    // Grain is a set of wavy lines running along the area, 2 to 5 units apart. The generator comes
    // in by reference, so a call moves it on and changes what later calls draw.
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    p.save();
    // The wobble can carry a line past the edge of its plank; the clip cuts it there, and the
    // restore at the end lifts the clip again.
    p.setClipRect(area);
    const double length = horizontal ? area.width() : area.height();
    const double across = horizontal ? area.height() : area.width();
    for (double t = 1.5; t < across; t += 2.0 + 3.0 * unit(random)) {
        QPainterPath line;
        const double wobble = 0.8 + 1.5 * unit(random);
        const double phase = 6.28 * unit(random);
        for (double s = 0; s <= length; s += 6) {
            // The divisor, between 40 and 100, is drawn anew for every point, so the line is
            // ragged and not a clean sine: at s = 300 the angle added to the phase lies anywhere
            // from 3 to 7.5 radians.
            const double offset = t + wobble * std::sin(phase + s / (40 + 60 * unit(random)));
            const QPointF point = horizontal ? QPointF(area.left() + s, area.top() + offset)
                                             : QPointF(area.left() + offset, area.top() + s);
            if (s == 0)
                line.moveTo(point);
            else
                line.lineTo(point);
        }
        // Shade runs from 0 to 39, so red lies between 70 and 109 and green between 40 and 59,
        // which keeps the lines brown.
        const int shade = int(40 * unit(random));
        p.setPen(QPen(rgb(70 + shade, 40 + shade / 2, 15, 90), 0.8 + unit(random)));
        p.drawPath(line);
    }
    p.restore();
}

// Writes the text four times at half the alpha, shifted by less than a pixel, so the strokes are
// dense where the copies overlap and soft at the edges. With alpha 80 a single copy has 40, and
// four on top of each other reach about 126. The point given is the left end of the baseline, not
// the top corner. Where the font is not installed Qt picks another, which changes the picture.
void drawChalkText(QPainter &p, const QPointF &at, const QString &text, double pixelSize,
                   int alpha) {
    QFont font(QStringLiteral("Andika"));
    font.setPixelSize(int(pixelSize));
    p.setFont(font);
    const QPointF jitter[] = {{0, 0}, {0.6, 0.4}, {-0.5, 0.5}, {0.3, -0.5}};
    for (const QPointF &d : jitter) {
        p.setPen(rgb(245, 248, 240, alpha / 2));
        p.drawText(at + d, text);
    }
}

// The thinner second stroke, at half the alpha and slightly down and to the right, roughens one
// side of the line as chalk would.
void drawChalkLine(QPainter &p, QPointF a, QPointF b, int alpha) {
    p.setPen(QPen(rgb(245, 248, 240, alpha), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(rgb(245, 248, 240, alpha / 2), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a + QPointF(0.7, 0.8), b + QPointF(0.7, 0.8));
}

// A corner radius of half the height rounds the ends fully. The darker ellipse near the right end
// passes for the cut face: on a stick 44 by 8 starting at x = 176 it spans 214.4 to 219.2.
void drawChalkStick(QPainter &p, const QRectF &r, const QColor &colour) {
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, colour.lighter(115));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1, colour.darker(140));
    p.setPen(QPen(colour.darker(170), 0.8));
    p.setBrush(shade);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(115));
    p.drawEllipse(
        QRectF(r.right() - r.height() * 0.7, r.top() + 0.5, r.height() * 0.6, r.height() - 1));
}

// The coordinates are plain pixels of a fixed 602 by 403 canvas, so changing the size means moving
// every part by hand. The frame goes first, then the slate and its writing, and the ledge with its
// eraser and chalk last, over the lower edge of the slate.
QImage drawBoard() {
    QImage image(602, 403, QImage::Format_RGB32);
    image.fill(rgb(0, 128, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The one source of chance for the whole board. The fixed seed starts the same sequence in
    // every run.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    // Wooden frame, mitred at the corners.
    const QRectF outer(0, 0, 602, 403);
    // Leaves 26 units of frame at the left and right, 24 at the top and 49 at the bottom, where
    // the ledge needs the room.
    const QRectF board(26, 24, 550, 330);
    QLinearGradient wood(0, 0, 602, 403);
    wood.setColorAt(0, rgb(164, 106, 52));
    wood.setColorAt(0.5, rgb(146, 92, 42));
    wood.setColorAt(1, rgb(128, 78, 34));
    p.fillRect(outer, wood);
    // The grain follows the length of each plank. The top and bottom strips take the full width
    // and the side strips only the height of the slate, so no corner gets grain twice.
    drawGrain(p, QRectF(0, 0, 602, board.top()), true, random);
    drawGrain(p, QRectF(0, board.bottom(), 602, 403 - board.bottom()), true, random);
    drawGrain(p, QRectF(0, board.top(), board.left(), board.height()), false, random);
    drawGrain(p, QRectF(board.right(), board.top(), 602 - board.right(), board.height()), false,
              random);
    p.setPen(QPen(rgb(90, 52, 20, 170), 1.2));
    p.drawLine(outer.topLeft(), board.topLeft());
    p.drawLine(outer.topRight(), board.topRight());
    p.drawLine(outer.bottomLeft(), board.bottomLeft());
    p.drawLine(outer.bottomRight(), board.bottomRight());
    p.setPen(QPen(rgb(205, 150, 92), 2));
    p.drawLine(QPointF(1, 1), QPointF(601, 1));
    p.drawLine(QPointF(1, 1), QPointF(1, 402));
    p.setPen(QPen(rgb(80, 46, 18), 2));
    p.drawLine(QPointF(601, 1), QPointF(601, 402));
    p.drawLine(QPointF(1, 402), QPointF(601, 402));

    // The slate: deep green, lighter where the light falls, with old eraser swipes.
    QRadialGradient slate(board.center() + QPointF(-60, -50), 380);
    // The light is centred at (241, 139), up and left of the middle. The lower right corner is
    // about 398 units away, beyond the radius of 380, so it has the darkest green in full.
    slate.setColorAt(0, rgb(52, 110, 74));
    slate.setColorAt(0.6, rgb(38, 90, 58));
    slate.setColorAt(1, rgb(26, 66, 42));
    p.fillRect(board, slate);
    p.save();
    // A swipe may start at the right edge and run 200 units further, with a pen up to 36 wide. The
    // clip keeps it off the wooden frame and holds for the specks and the writing too, until the
    // restore.
    p.setClipRect(board);
    for (int i = 0; i < 26; ++i) {
        const double x = board.left() + unit(random) * board.width();
        const double y = board.top() + unit(random) * board.height();
        const double w = 60 + 140 * unit(random);
        const double h = 12 + 30 * unit(random);
        QPainterPath swipe;
        swipe.moveTo(x, y);
        swipe.cubicTo(x + w * 0.3, y - h, x + w * 0.7, y + h, x + w, y - h * 0.3);
        // An alpha of 6 to 13 hardly shows in one swipe; the cloudy look comes from several lying
        // over each other.
        p.setPen(QPen(rgb(235, 240, 230, 6 + int(8 * unit(random))), 14 + 22 * unit(random),
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(swipe);
    }
    for (int i = 0; i < 900; ++i) {
        const QPointF dot(board.left() + unit(random) * board.width(),
                          board.top() + unit(random) * board.height());
        p.setPen(QPen(rgb(230, 236, 226, 10 + int(25 * unit(random))), 0.6 + unit(random)));
        p.drawPoint(dot);
    }
    // Faint work left from a lesson, below the buttons.
    drawChalkText(p, QPointF(52, 300), QStringLiteral("96"), 30, 80);
    drawChalkLine(p, QPointF(92, 274), QPointF(92, 318), 80);
    drawChalkLine(p, QPointF(92, 304), QPointF(140, 304), 80);
    drawChalkText(p, QPointF(102, 298), QStringLiteral("8"), 26, 80);
    drawChalkText(p, QPointF(100, 332), QStringLiteral("12"), 24, 70);
    drawChalkText(p, QPointF(62, 334), QStringLiteral("0"), 22, 60);
    drawChalkText(p, QPointF(478, 300), QStringLiteral("7 \u00D7 8 = 56"), 19, 70);
    drawChalkText(p, QPointF(484, 326), QStringLiteral("\u00BFy 8 \u00D7 7?"), 16, 55);
    p.restore();
    // Shadow of the frame on the slate.
    QLinearGradient shadowTop(0, board.top(), 0, board.top() + 8);
    shadowTop.setColorAt(0, rgb(0, 0, 0, 110));
    shadowTop.setColorAt(1, rgb(0, 0, 0, 0));
    p.fillRect(QRectF(board.left(), board.top(), board.width(), 8), shadowTop);
    QLinearGradient shadowLeft(board.left(), 0, board.left() + 7, 0);
    shadowLeft.setColorAt(0, rgb(0, 0, 0, 100));
    shadowLeft.setColorAt(1, rgb(0, 0, 0, 0));
    p.fillRect(QRectF(board.left(), board.top(), 7, board.height()), shadowLeft);
    p.setPen(QPen(rgb(70, 40, 15), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(board);

    // The ledge that runs along the bottom, with its top face lit.
    const QRectF ledgeTop(8, 352, 586, 12);
    const QRectF ledgeFront(8, 364, 586, 20);
    // The shadow covers y from 344 to 354 and has to come before the ledge, whose top face starts
    // at 352 and hides its last two units.
    p.fillRect(QRectF(board.left(), 344, board.width(), 10), rgb(0, 0, 0, 60));
    QLinearGradient top(0, ledgeTop.top(), 0, ledgeTop.bottom());
    top.setColorAt(0, rgb(206, 150, 90));
    top.setColorAt(1, rgb(176, 118, 62));
    p.setPen(QPen(rgb(90, 52, 20), 1));
    p.setBrush(top);
    p.drawRect(ledgeTop);
    QLinearGradient front(0, ledgeFront.top(), 0, ledgeFront.bottom());
    front.setColorAt(0, rgb(150, 96, 46));
    front.setColorAt(1, rgb(108, 64, 26));
    p.setBrush(front);
    p.drawRect(ledgeFront);
    // Drawn in by one unit on each side so that the grain does not run over the outline of the
    // ledge.
    drawGrain(p, ledgeFront.adjusted(1, 1, -1, -1), true, random);
    for (int i = 0; i < 160; ++i) {
        const QPointF dust(ledgeTop.left() + unit(random) * ledgeTop.width(),
                           ledgeTop.top() + 2 + unit(random) * (ledgeTop.height() - 3));
        p.setPen(QPen(rgb(245, 245, 240, 60 + int(100 * unit(random))), 0.8 + unit(random)));
        p.drawPoint(dust);
    }

    // The eraser: a wooden back on a grey felt full of chalk.
    const QRectF felt(62, 346, 92, 12);
    const QRectF back(64, 334, 88, 13);
    p.setPen(QPen(rgb(60, 60, 66), 1));
    QLinearGradient feltShade(0, felt.top(), 0, felt.bottom());
    feltShade.setColorAt(0, rgb(150, 150, 156));
    feltShade.setColorAt(1, rgb(96, 96, 104));
    p.setBrush(feltShade);
    p.drawRoundedRect(felt, 2, 2);
    QLinearGradient backShade(0, back.top(), 0, back.bottom());
    backShade.setColorAt(0, rgb(196, 132, 66));
    backShade.setColorAt(1, rgb(140, 84, 36));
    p.setPen(QPen(rgb(90, 50, 18), 1));
    p.setBrush(backShade);
    p.drawRoundedRect(back, 4, 4);
    p.setPen(QPen(rgb(230, 178, 110), 1));
    p.drawLine(QPointF(back.left() + 5, back.top() + 2.5),
               QPointF(back.right() - 5, back.top() + 2.5));
    for (int i = 0; i < 60; ++i) {
        const QPointF dust(felt.left() + unit(random) * felt.width(),
                           felt.top() + unit(random) * felt.height());
        p.setPen(QPen(rgb(250, 250, 250, 120), 1.0 + unit(random)));
        p.drawPoint(dust);
    }

    // Pieces of chalk.
    drawChalkStick(p, QRectF(176, 353, 44, 8), rgb(248, 248, 242));
    drawChalkStick(p, QRectF(226, 355, 18, 7), rgb(248, 248, 242));
    drawChalkStick(p, QRectF(492, 353, 30, 8), rgb(250, 226, 90));
    drawChalkStick(p, QRectF(530, 354, 22, 8), rgb(246, 150, 186));
    return image;
}

// ---- A child typing at a computer, 3 frames of 107 × 98.

void drawArm(QPainter &p, QPointF shoulder, QPointF hand, const QColor &sleeve) {
    // The control point lies near the height of the hand, so the arm drops from the shoulder first
    // and then bends towards the keys.
    QPainterPath arm;
    arm.moveTo(shoulder);
    arm.quadTo(QPointF((shoulder.x() + hand.x()) / 2 - 2, hand.y() - 2), hand);
    p.setBrush(Qt::NoBrush);
    // The outline is the same curve drawn wider underneath: 7.4 against 5.2 leaves a dark rim of
    // 1.1 on either side of the sleeve.
    p.setPen(QPen(rgb(45, 32, 28), 7.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    p.setPen(QPen(sleeve, 5.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    p.setPen(outline(1));
    p.setBrush(rgb(255, 212, 168));
    p.drawEllipse(hand, 3.4, 3.0);
}

// Frames 0 to 2 share one scene and differ in the pupils, the mouth, the text on the screen, the
// hands and the tap marks. The child is painted before the desk, which hides the body below y 66;
// the arms come after the keyboard so that the hands lie on it.
QImage drawChild(int frame) {
    QImage image(107, 98, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor skin = rgb(255, 212, 168);
    const QColor shirt = rgb(224, 64, 52);

    // Chair back.
    p.setPen(outline());
    p.setBrush(rgb(66, 120, 196));
    p.drawRoundedRect(QRectF(9, 38, 42, 34), 7, 7);

    // Body in a striped shirt.
    QPainterPath body;
    body.moveTo(13, 72);
    body.cubicTo(13, 54, 18, 47, 31, 46);
    body.cubicTo(44, 47, 49, 54, 49, 72);
    body.closeSubpath();
    p.setBrush(shirt);
    p.drawPath(body);
    p.save();
    // The stripe is a plain rectangle wider than the body; clipping to the body's path gives it
    // the shape of the shirt.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(255, 206, 70));
    p.drawRect(QRectF(10, 57, 42, 4));
    // Also brings back the outline pen in use before the stripe, which the neck, ears and head
    // rely on. The neck goes before the head, whose chin covers its top.
    p.restore();
    p.setBrush(skin);
    p.drawRoundedRect(QRectF(27.5, 40, 7, 8), 2, 2);

    // Head: round face, brown hair with a fringe, eyes on the screen.
    p.drawEllipse(QPointF(17.5, 31), 3, 4);
    p.drawEllipse(QPointF(44.5, 31), 3, 4);
    p.drawEllipse(QPointF(31, 29), 13.5, 14);
    QPainterPath hair;
    hair.moveTo(17, 29);
    hair.cubicTo(15, 13, 28, 11, 34, 13);
    hair.cubicTo(43, 14, 47, 20, 45, 29);
    hair.cubicTo(42, 22, 38, 21, 35, 23);
    hair.lineTo(33, 19);
    hair.lineTo(30, 23);
    hair.lineTo(27, 19);
    hair.lineTo(24, 23);
    hair.cubicTo(20, 22, 18, 25, 17, 29);
    p.setBrush(rgb(118, 62, 26));
    p.drawPath(hair);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(255, 150, 150, 150));
    p.drawEllipse(QPointF(22, 35), 3, 2);
    p.drawEllipse(QPointF(40, 35), 3, 2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(26.5, 29.5), 3.1, 3.4);
    p.drawEllipse(QPointF(36.5, 29.5), 3.1, 3.4);
    p.setBrush(rgb(40, 30, 30));
    // Shifts both pupils to the right, towards the monitor; the smaller shift in frame 1 brings
    // the gaze nearer the middle.
    const double look = frame == 1 ? 0.6 : 1.3;
    p.drawEllipse(QPointF(26.5 + look, 30), 1.7, 1.9);
    p.drawEllipse(QPointF(36.5 + look, 30), 1.7, 1.9);
    p.setPen(outline(1.1));
    p.setBrush(Qt::NoBrush);
    if (frame == 1) {
        p.setBrush(rgb(170, 40, 40));
        p.drawEllipse(QPointF(31.5, 37.5), 2.4, 1.8);
    } else {
        QPainterPath smile;
        smile.moveTo(27, 36);
        smile.quadTo(31.5, 40.5, 36, 36);
        p.drawPath(smile);
    }

    // Desk with a drawer.
    p.setPen(outline());
    p.setBrush(rgb(226, 176, 112));
    p.drawRect(QRectF(0.5, 66, 106, 5));
    p.setBrush(rgb(188, 128, 72));
    p.drawRect(QRectF(0.5, 71, 106, 26.5));
    p.setBrush(rgb(204, 146, 88));
    p.drawRect(QRectF(8, 76, 40, 12));
    p.setBrush(rgb(90, 56, 30));
    p.drawEllipse(QPointF(28, 82), 2, 2);

    // Computer: a cream monitor with a blue screen on which the typing shows.
    QPolygonF stand;
    stand << QPointF(73, 58) << QPointF(88, 58) << QPointF(92, 66.5) << QPointF(69, 66.5);
    p.setBrush(rgb(200, 194, 172));
    p.drawPolygon(stand);
    p.setBrush(rgb(234, 228, 206));
    p.drawRoundedRect(QRectF(57, 12, 48, 47), 4, 4);
    QLinearGradient glass(0, 17, 0, 50);
    glass.setColorAt(0, rgb(60, 120, 220));
    glass.setColorAt(1, rgb(28, 70, 160));
    p.setBrush(glass);
    p.setPen(QPen(rgb(70, 70, 80), 1));
    p.drawRoundedRect(QRectF(62, 17, 38, 31), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(255, 236, 110));
    p.drawRect(QRectF(65, 20, 14, 2.2));
    p.setBrush(rgb(190, 236, 255));
    const double lineWidths[] = {28, 22, 30, 18, 25};
    // The text grows from 2 to 4 lines over the frames. The table holds 5 widths, so a frame
    // number above 3 would read past its end.
    const int lines = 2 + frame;
    for (int i = 0; i < lines; ++i) {
        const bool last = i == lines - 1;
        // Only the line being typed is shortened: 22 × 0.4 = 8.8 in frame 0, 30 × 0.7 = 21 in
        // frame 1 and the full 18 in frame 2. The white cursor stands one unit behind its end.
        const double width = last ? lineWidths[i] * (0.4 + 0.3 * frame) : lineWidths[i];
        p.drawRect(QRectF(65, 25 + i * 4.5, width, 2));
        if (last) {
            p.setBrush(Qt::white);
            p.drawRect(QRectF(66 + width, 24.5 + i * 4.5, 2.2, 3));
        }
    }
    p.setBrush(rgb(120, 220, 120));
    p.drawEllipse(QPointF(98, 54), 1.4, 1.4);

    // Keyboard, then the hands tapping on it in turn.
    QPolygonF keyboard;
    keyboard << QPointF(22, 62) << QPointF(64, 62) << QPointF(67, 67) << QPointF(19, 67);
    p.setPen(outline(1));
    p.setBrush(rgb(214, 214, 220));
    p.drawPolygon(keyboard);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(150, 150, 160));
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 9; ++k)
            p.drawRect(QRectF(24 + k * 4.5 - row * 1.5, 63.2 + row * 1.9, 3, 1.2));
    // A hand is up at 57.5 and down at 63. The left is up in frame 0, the right in frame 2, and
    // both are down in frame 1.
    const double leftY = frame == 0 ? 57.5 : 63;
    const double rightY = frame == 2 ? 57.5 : 63;
    drawArm(p, QPointF(19, 52), QPointF(32, leftY), shirt);
    drawArm(p, QPointF(44, 52), QPointF(52, rightY), shirt);
    p.setPen(QPen(rgb(60, 60, 60), 0.9, Qt::SolidLine, Qt::RoundCap));
    // The marks go over the hand that is down: the right one in frame 0, the left one in frame 2,
    // and between the two in frame 1.
    const QPointF tap = frame == 1   ? QPointF(42, 62)
                        : frame == 0 ? QPointF(52, 62)
                                     : QPointF(32, 62);
    p.drawLine(tap + QPointF(-5, -4), tap + QPointF(-3, -2.5));
    p.drawLine(tap + QPointF(0, -6), tap + QPointF(0, -4));
    p.drawLine(tap + QPointF(5, -4), tap + QPointF(3, -2.5));
    return image;
}

// ---- A bird in a cage, 8 frames of 77 × 105: hopping and flapping, then singing.

double domeTop(double x) {
    // Gives the height of the cage roof at x, on the upper half of an ellipse centred at (38.5,
    // 34): 10 in the middle and 34 at x = 8.5 and 68.5. The clamp keeps the square root from a
    // negative number when x lies outside that span.
    const double cx = 38.5, rx = 30, ry = 24, base = 34;
    const double u = std::clamp((x - cx) / rx, -1.0, 1.0);
    return base - ry * std::sqrt(1 - u * u);
}

// Ten upright bars, 60 / 9 or about 6.67 units apart, from the roof down to the tray. drawBird
// calls this twice, thin and dark behind the bird, then thicker and brighter in front of it, and
// that places the bird inside.
void drawBars(QPainter &p, const QColor &gold, double width) {
    p.setPen(QPen(gold, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 9; ++i) {
        const double x = 8.5 + i * 60.0 / 9;
        p.drawLine(QPointF(x, domeTop(x) + 0.5), QPointF(x, 90));
    }
}

// The point given is the centre of the note's head. Only the head is tilted; the restore comes
// before the stem so that the stem stays upright.
void drawNote(QPainter &p, QPointF at, int alpha) {
    const QColor ink = rgb(50, 60, 170, alpha);
    p.setPen(QPen(ink, 1.1));
    p.setBrush(ink);
    p.save();
    p.translate(at);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 2.3, 1.6);
    p.restore();
    p.drawLine(at + QPointF(2, -0.5), at + QPointF(2, -8));
    p.drawLine(at + QPointF(2, -8), at + QPointF(4.5, -6));
}

// Takes frames 0 to 7, the size of the hop and wing tables. In 0 to 3 the bird hops and flaps, in
// 4 to 7 it sits and sings. The height of the hop, dy, is added to every part of the bird, so a
// new part needs it too.
QImage drawBird(int frame) {
    QImage image(77, 105, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold = rgb(222, 176, 52);
    const QColor goldDark = rgb(140, 100, 20);

    // Ring to hang it by, and the inside of the cage, faintly lit.
    p.setPen(QPen(goldDark, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(38.5, 5.5), 3.6, 3.6);
    QPainterPath inside;
    inside.moveTo(8.5, 90);
    inside.lineTo(8.5, 34);
    for (double x = 8.5; x <= 68.5; x += 1)
        inside.lineTo(x, domeTop(x));
    inside.lineTo(68.5, 90);
    inside.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(255, 250, 225, 70));
    p.drawPath(inside);
    drawBars(p, goldDark, 1.0);

    // Perch, seed cup and swing ring.
    p.setPen(outline(1));
    p.setBrush(rgb(150, 96, 46));
    p.drawRoundedRect(QRectF(10, 70.5, 57, 3.6), 1.8, 1.8);
    p.setBrush(rgb(70, 140, 220));
    QPolygonF cup;
    cup << QPointF(11, 79) << QPointF(23, 79) << QPointF(21, 87) << QPointF(13, 87);
    p.drawPolygon(cup);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(230, 200, 120));
    p.drawEllipse(QPointF(17, 79), 5, 1.6);

    // The canary.
    const bool singing = frame >= 4;
    // Upwards is negative, as y grows downwards. The wing values are degrees and peak in frame 2
    // together with the hop.
    const double hop[] = {0, -3, -5.5, -3, 0, 0, 0, 0};
    const double wing[] = {0, 25, 50, 25, 0, 6, 0, 6};
    const double dy = hop[frame];
    const QColor yellow = rgb(255, 214, 10);
    const QColor yellowDark = rgb(226, 164, 0);
    p.setPen(QPen(rgb(230, 120, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
    const double footTop = 66 + dy;
    // On the perch the legs run from 66 to 71, just into the wood. In the air they are tucked to 3
    // units: in frame 2 from 60.5 to 63.5.
    const double footBottom = dy < 0 ? footTop + 3 : 71;
    p.drawLine(QPointF(35, footTop), QPointF(34, footBottom));
    p.drawLine(QPointF(40, footTop), QPointF(40, footBottom));
    p.setPen(outline(1));
    QPainterPath tail;
    tail.moveTo(29, 62 + dy);
    tail.lineTo(15, 74 + dy);
    tail.lineTo(20, 76 + dy);
    tail.lineTo(32, 66 + dy);
    tail.closeSubpath();
    p.setBrush(yellowDark);
    p.drawPath(tail);
    p.setBrush(yellow);
    p.drawEllipse(QPointF(37, 60 + dy), 11.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(255, 238, 130));
    p.drawEllipse(QPointF(40, 63 + dy), 6.5, 4.5);
    p.setPen(outline(1));
    p.setBrush(yellow);
    // The beak, eye and cheek are placed from this point, so they follow both the hop and the
    // slight lift of the head while singing.
    const QPointF head(46, 49 + dy + (singing ? -1 : 0));
    p.drawEllipse(head, 7.5, 7.2);
    // Beak, open on every other singing frame.
    p.setBrush(rgb(255, 140, 20));
    // True in frames 4 and 6. The upper half of the beak then lifts its tip, and a lower half is
    // drawn as well.
    const bool open = singing && frame % 2 == 0;
    QPolygonF upper;
    upper << head + QPointF(6.5, -1.8) << head + QPointF(12, open ? -1.5 : 0.6)
          << head + QPointF(6.8, 1.2);
    p.drawPolygon(upper);
    if (open) {
        QPolygonF lower;
        lower << head + QPointF(6.8, 1.6) << head + QPointF(10.5, 3.4) << head + QPointF(6.4, 3.2);
        p.drawPolygon(lower);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(30, 20, 20));
    p.drawEllipse(head + QPointF(2.2, -1.6), 1.5, 1.6);
    p.setBrush(Qt::white);
    p.drawEllipse(head + QPointF(2.7, -2.2), 0.5, 0.5);
    p.setBrush(rgb(255, 160, 120, 140));
    p.drawEllipse(head + QPointF(1, 2.8), 2, 1.3);
    // Wing, lifted about the shoulder while the bird hops.
    p.save();
    // Moving the origin to the shoulder makes the rotation turn the wing about it. The feathers
    // point left, so a positive, clockwise angle raises their tips.
    p.translate(39, 55 + dy);
    p.rotate(wing[frame]);
    QPainterPath feathers;
    feathers.moveTo(0, 0);
    feathers.cubicTo(-4, -2, -14, 0, -17, 6);
    feathers.cubicTo(-12, 6, -10, 8, -6, 7);
    feathers.cubicTo(-3, 6, 0, 4, 0, 0);
    p.setPen(outline(1));
    p.setBrush(yellowDark);
    p.drawPath(feathers);
    p.setPen(QPen(rgb(180, 120, 0), 0.7));
    p.drawLine(QPointF(-6, 3), QPointF(-13, 5));
    p.restore();
    if (singing) {
        // The first note climbs 4 units a frame, from y 40 to 28, and fades from alpha 255 to 120.
        // A second one starts two frames later, at y 44.
        const int step = frame - 4;
        drawNote(p, QPointF(60, 40 - step * 4), 255 - step * 45);
        if (step >= 2)
            drawNote(p, QPointF(55, 44 - (step - 2) * 4), 230);
    }

    // Front bars over the bird, the rings and the tray.
    drawBars(p, gold, 1.2);
    p.setPen(QPen(gold, 2.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath dome;
    dome.moveTo(8.5, 34);
    for (double x = 8.5; x <= 68.5; x += 1)
        dome.lineTo(x, domeTop(x));
    p.drawPath(dome);
    p.drawLine(QPointF(8.5, 34), QPointF(68.5, 34));
    p.setPen(QPen(goldDark, 1));
    p.setBrush(gold);
    p.drawEllipse(QPointF(38.5, 10), 3, 2);
    QLinearGradient tray(0, 89, 0, 100);
    tray.setColorAt(0, rgb(246, 206, 90));
    tray.setColorAt(1, rgb(176, 128, 30));
    p.setBrush(tray);
    p.drawRoundedRect(QRectF(3.5, 89, 70, 10), 2.5, 2.5);
    p.setPen(QPen(rgb(255, 236, 160), 1));
    p.drawLine(QPointF(7, 92), QPointF(70, 92));
    p.setPen(QPen(goldDark, 1));
    p.setBrush(rgb(176, 128, 30));
    p.drawRect(QRectF(9, 99, 9, 5));
    p.drawRect(QRectF(59, 99, 9, 5));
    return image;
}

// Sets the frames side by side from left to right, taking the size from frame 0, so all frames
// must have the same size. Three frames of 107 × 98 make a strip of 321 × 98, and eight of 77 ×
// 105 one of 616 × 105.
QImage strip(QImage (*draw)(int), int frames) {
    const QImage first = draw(0);
    QImage image(first.width() * frames, first.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int i = 0; i < frames; ++i)
        p.drawImage(i * first.width(), 0, draw(i));
    return image;
}

// ---- Icons.

// A stroke list that becomes both a QPainterPath and SVG path data.
struct Strokes {
    // Each method adds the same stroke to path and to svg. Adding to either one directly would
    // make the PNG and the SVG icon differ.
    QPainterPath path;
    QString svg;
    void moveTo(double x, double y) {
        path.moveTo(x, y);
        // The space after each command separates it from the next; iconSvg trims the last one.
        svg += QStringLiteral("M%1 %2 ").arg(x).arg(y);
    }
    void lineTo(double x, double y) {
        path.lineTo(x, y);
        svg += QStringLiteral("L%1 %2 ").arg(x).arg(y);
    }
    void cubicTo(double x1, double y1, double x2, double y2, double x, double y) {
        path.cubicTo(x1, y1, x2, y2, x, y);
        svg += QStringLiteral("C%1 %2 %3 %4 %5 %6 ").arg(x1).arg(y1).arg(x2).arg(y2).arg(x).arg(y);
    }
    // Four cubic curves, one per quarter, starting at the right. The factor 0.5523 is the usual
    // one for a close fit to a circle: with r = 12 the control points stand about 6.63 from the
    // ends of the curve.
    void circle(double cx, double cy, double r) {
        moveTo(cx + r, cy);
        const double k = 0.5523 * r;
        cubicTo(cx + r, cy + k, cx + k, cy + r, cx, cy + r);
        cubicTo(cx - k, cy + r, cx - r, cy + k, cx - r, cy);
        cubicTo(cx - r, cy - k, cx - k, cy - r, cx, cy - r);
        cubicTo(cx + k, cy - r, cx + r, cy - k, cx + r, cy);
    }
};

// The program's icon: a slate with 84 divided by 4 and its quotient 21, in chalk.
Strokes iconChalk() {
    // The points are on a grid of 256 units, which drawIcon scales to its size and iconSvg
    // declares as its viewBox, so a stroke changed here changes both icons.
    Strokes s;
    s.circle(70, 84, 12); // 8
    s.circle(70, 111, 15);
    s.moveTo(118, 70); // 4
    s.lineTo(100, 108);
    s.lineTo(128, 108);
    s.moveTo(120, 86);
    s.lineTo(120, 126);
    s.moveTo(146, 62); // the bracket
    s.lineTo(146, 132);
    s.moveTo(146, 132);
    s.lineTo(214, 132);
    s.moveTo(180, 70); // divisor 4
    s.lineTo(162, 104);
    s.lineTo(192, 104);
    s.moveTo(183, 84);
    s.lineTo(183, 120);
    s.moveTo(158, 154); // quotient 2
    s.cubicTo(158, 140, 182, 138, 182, 152);
    s.cubicTo(182, 164, 160, 172, 156, 188);
    s.lineTo(186, 188);
    s.moveTo(196, 150); // 1
    s.lineTo(206, 142);
    s.lineTo(206, 188);
    return s;
}

// Only the chalk strokes are shared with the SVG. The frame, slate and piece of chalk are written
// out again in iconSvg with the same numbers and colours, so a change to them belongs in both
// places.
QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    p.setPen(QPen(rgb(92, 54, 22), 4));
    p.setBrush(rgb(160, 104, 50));
    p.drawRoundedRect(QRectF(12, 20, 232, 216), 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(34, 92, 58));
    p.drawRoundedRect(QRectF(30, 38, 196, 180), 6, 6);
    p.setPen(QPen(rgb(246, 246, 236), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(iconChalk().path);
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(250, 250, 244));
    p.drawRoundedRect(QRectF(150, 222, 44, 9), 4.5, 4.5);
    return image;
}

// The template has a single marker, %1, for the path data. Another percent sign followed by a
// digit would be taken as a marker too.
QString iconSvg() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
               "viewBox=\"0 0 256 256\">\n"
               "  <rect x=\"12\" y=\"20\" width=\"232\" height=\"216\" rx=\"18\" fill=\"#a06832\" "
               "stroke=\"#5c3616\" stroke-width=\"4\"/>\n"
               "  <rect x=\"30\" y=\"38\" width=\"196\" height=\"180\" rx=\"6\" "
               "fill=\"#225c3a\"/>\n"
               "  <path d=\"%1\" fill=\"none\" stroke=\"#f6f6ec\" stroke-width=\"9\" "
               "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
               "  <rect x=\"150\" y=\"222\" width=\"44\" height=\"9\" rx=\"4.5\" "
               "fill=\"#fafaf4\"/>\n"
               "</svg>\n")
        .arg(iconChalk().svg.trimmed());
}

// The dialog's icon: a sheet of paper with a division on it.
QImage drawSheetIcon() {
    // Drawn directly in pixels, without scaling. The corners of the sheet lie at half units so
    // that its pen of width 1 fills whole pixels and the edges stay sharp.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF paper;
    paper << QPointF(5.5, 1.5) << QPointF(21.5, 1.5) << QPointF(27.5, 7.5) << QPointF(27.5, 30.5)
          << QPointF(5.5, 30.5);
    p.setPen(QPen(rgb(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(paper);
    QPolygonF fold;
    fold << QPointF(21.5, 1.5) << QPointF(21.5, 7.5) << QPointF(27.5, 7.5);
    p.setBrush(rgb(215, 215, 215));
    p.drawPolygon(fold);
    p.setPen(QPen(rgb(20, 20, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10.5, 11), 1.8, 1.8); // 8
    p.drawEllipse(QPointF(10.5, 15.3), 2.2, 2.3);
    p.drawPolyline(QPolygonF() << QPointF(17, 9) << QPointF(14.5, 14.5) << QPointF(18.5, 14.5));
    p.drawLine(QPointF(17.5, 12), QPointF(17.5, 18)); // 4
    p.setPen(QPen(rgb(210, 30, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20.5, 9), QPointF(20.5, 18.5));
    p.drawLine(QPointF(20.5, 18.5), QPointF(26, 18.5));
    p.setPen(QPen(rgb(0, 150, 75), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(8.5, 22.5 + i * 3), QPointF(24.5, 22.5 + i * 3));
    return image;
}

// Qt chooses the format from the ending of the file name and does not create a missing folder. A
// failure is reported and returned, not fatal, so main can go on to the remaining pictures.
bool save(const QImage &image, const QString &path) {
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char **argv) {
    // Must exist before text is drawn, since Qt's fonts depend on it. It also takes the options it
    // knows out of argc and argv, so the count below sees only what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures ASSETS_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = save(toIndexed256(drawBoard()), out.filePath(QStringLiteral("pizarra.png")));
    // The call to save stands before && so that it runs even after an earlier failure; the other
    // way round, one bad file would skip the rest. ok stays false once a save has failed, and the
    // program then ends with 1.
    ok = save(strip(drawChild, 3), out.filePath(QStringLiteral("nino.png"))) && ok;
    ok = save(strip(drawBird, 8), out.filePath(QStringLiteral("pajaro.png"))) && ok;
    ok = save(drawSheetIcon(), out.filePath(QStringLiteral("paginas.png"))) && ok;
    ok = save(drawIcon(256), out.filePath(QStringLiteral("cuentas.png"))) && ok;
    QFile svg(out.filePath(QStringLiteral("cuentas.svg")));
    if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate))
        svg.write(iconSvg().toUtf8());
    else
        ok = false;
    return ok ? 0 : 1;
}
