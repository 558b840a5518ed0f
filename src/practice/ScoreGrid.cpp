/*
 * Paints the result of each division in a grid, with its text, three stars and the count of
 * figures right first time. All entries are as wide as the widest, and columns derives from that
 * how many fit in a row; heightForWidth and paintEvent both go through it, so the height asked for
 * matches the rows drawn. The painted results are also given as sentences in the accessible name.
 */
#include "practice/ScoreGrid.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace cuentas {

namespace {

constexpr int kPixels = 22;
constexpr double kRow = kPixels * 1.6;
const QColor kGold(230, 160, 0);
const QColor kUnearned(200, 200, 200);

QString divisionText(const Problem &problem) {
    return QString::fromStdString(problem.dividendNumber().text() + " : " +
                                  problem.divisorNumber().text());
}

QString scoreText(const DivisionScore &score) {
    return QStringLiteral("%1 de %2").arg(score.rightFirstTime).arg(score.figures);
}

// Ten points, 36 degrees apart, alternate between the full radius and 0.45 of it, giving five
// tips. The start at -90 degrees points the first tip up, since y grows downwards.
QPainterPath star(QPointF centre, double radius) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

} // namespace

ScoreGrid::ScoreGrid(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("scores"));
    // The widths are measured with this font, so paintEvent has to set the same one on its
    // painter.
    m_font = font();
    m_font.setPixelSize(kPixels);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth, and the height would not follow the
    // number of columns.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString ScoreGrid::sentence(const DivisionScore &score) {
    const int stars = score.stars();
    return QStringLiteral("%1, %2, %3 cifras a la primera")
        .arg(divisionText(score.problem),
             stars == 1 ? QStringLiteral("1 estrella") : QStringLiteral("%1 estrellas").arg(stars),
             scoreText(score));
}

void ScoreGrid::setScores(std::vector<DivisionScore> scores) {
    m_scores = std::move(scores);
    QStringList sentences;
    for (const DivisionScore &score : m_scores)
        sentences << sentence(score);
    setAccessibleName(sentences.join(QStringLiteral(". ")));
    // A different number of scores, or a wider one, changes the size needed, so the layout has to
    // ask again.
    updateGeometry();
    update();
}

// Beyond the two texts it allows 72.6 pixels for the stars and 66 for gaps. Painting uses 19.8 of
// those 66 around the stars, and the rest parts an entry from the next.
double ScoreGrid::entryWidth() const {
    const QFontMetricsF metrics(m_font);
    double widest = 0;
    for (const DivisionScore &score : m_scores)
        widest = std::max(widest, metrics.horizontalAdvance(divisionText(score.problem)) +
                                      metrics.horizontalAdvance(scoreText(score)));
    return widest + 3 * kPixels * 1.1 + 3 * kPixels;
}

// At least 1, even when a single entry is wider than the grid, so callers can divide by it.
int ScoreGrid::columns(int width) const {
    return std::max(1, std::min(int(m_scores.size()), int(width / entryWidth())));
}

int ScoreGrid::heightForWidth(int width) const {
    if (m_scores.empty())
        return 0;
    const int perRow = columns(width);
    // The division is made in double so that a part-filled row counts: 7 scores at 3 a row need 3
    // rows, 105 pixels.
    return int(std::ceil(double(m_scores.size()) / perRow) * kRow);
}

QSize ScoreGrid::sizeHint() const {
    const int width = int(entryWidth() * std::min<std::size_t>(5, m_scores.size()));
    return QSize(width, heightForWidth(width));
}

void ScoreGrid::paintEvent(QPaintEvent *) {
    if (m_scores.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font);
    const int perRow = columns(width());
    const double entry = entryWidth();
    const double left = (width() - perRow * entry) / 2;
    const double radius = kPixels * 0.5;
    for (std::size_t i = 0; i < m_scores.size(); ++i) {
        const DivisionScore &score = m_scores[i];
        // Fills row by row: with 3 a row, index 4 falls in the second column of the second row.
        // From here x moves along the entry, so the stars begin right after each division's own
        // text.
        double x = left + double(i % std::size_t(perRow)) * entry;
        const double top = double(i / std::size_t(perRow)) * kRow;
        const QString division = divisionText(score.problem);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, top, entry, kRow), Qt::AlignLeft | Qt::AlignVCenter, division);
        x += metrics.horizontalAdvance(division) + kPixels * 0.6;
        for (int s = 0; s < 3; ++s) {
            const QPainterPath path = star(QPointF(x + radius, top + kRow / 2), radius);
            painter.fillPath(path, s < score.stars() ? kGold : kUnearned);
            x += kPixels * 1.1;
        }
        painter.setPen(QColor(80, 80, 80));
        painter.drawText(QRectF(x + kPixels * 0.3, top, entry, kRow),
                         Qt::AlignLeft | Qt::AlignVCenter, scoreText(score));
    }
}

} // namespace cuentas
