/*
 * Serves a document's pages to a list view as lazily painted pictures with a number and perhaps a
 * name. The view asks data() for a row; its decoration role goes to picture(), which paints once
 * and keeps the icon in m_pictures under the page's index. Whatever makes a kept picture stale
 * drops it there and tells the view, by a reset for another document or by dataChanged for less.
 * The document is only pointed at, so its owner must report each page made anew through
 * pageChanged().
 */
#include "viewer/ThumbnailModel.h"

#include "report/PageRenderer.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>

namespace cuentas {

namespace {

// The box a picture fits in: A4 comes out 120 × 170, a long strip of paper no taller than this.
constexpr QSizeF kBox(120, 240);

} // namespace

ThumbnailModel::ThumbnailModel(QObject *parent)
    : QAbstractListModel(parent) {}

void ThumbnailModel::setDocument(const Document *document) {
    beginResetModel();
    m_document = document;
    m_pictures.clear();
    endResetModel();
}

void ThumbnailModel::pageChanged(int index) {
    // A page not painted yet has no stale picture, so nothing is signalled. The parameter hides
    // the method index(), hence this->.
    if (m_pictures.remove(index) > 0)
        emit dataChanged(this->index(index), this->index(index), {Qt::DecorationRole});
}

void ThumbnailModel::setDevicePixelRatio(qreal ratio) {
    if (qFuzzyCompare(ratio, m_ratio))
        return;
    m_ratio = ratio;
    m_pictures.clear();
    // With no rows the last index would be index(-1), which is invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}

QSize ThumbnailModel::thumbnailSize() const {
    const QSizeF paper = m_document ? m_document->paper : kA4Size;
    // A strip 1 wide and 1000 high scales to 0.24 × 240 and rounds to 0 × 240; the floor of 1 × 1
    // makes it 1 × 240, since a pixmap with an empty side is null and cannot be painted on.
    return paper.scaled(kBox, Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
}

int ThumbnailModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() || !m_document ? 0 : int(m_document->pages.size());
}

QVariant ThumbnailModel::data(const QModelIndex &index, int role) const {
    if (!m_document || !index.isValid() || index.row() >= m_document->pages.size())
        return {};
    const QString name = nameOf(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return name.isEmpty() ? QString::number(index.row() + 1)
                              : QStringLiteral("%1 · %2").arg(index.row() + 1).arg(name);
    case Qt::DecorationRole:
        return picture(index.row());
    case Qt::ToolTipRole:
        return name.isEmpty() ? QStringLiteral("Página %1").arg(index.row() + 1)
                              : QStringLiteral("Página %1: %2").arg(index.row() + 1).arg(name);
    case Qt::SizeHintRole:
        return thumbnailSize() + QSize(16, 30);
    default:
        return {};
    }
}

void ThumbnailModel::setPageNames(const QStringList &names) {
    if (names == m_names)
        return;
    m_names = names;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole, Qt::ToolTipRole});
}

QString ThumbnailModel::nameOf(int page) const {
    // All or none: three names for four pages leave every page unnamed. It reads m_document
    // unchecked, so the caller must have ruled out null, as data() does.
    return m_names.size() == m_document->pages.size() ? m_names[page] : QString();
}

QIcon ThumbnailModel::picture(int page) const {
    if (const auto it = m_pictures.constFind(page); it != m_pictures.constEnd())
        return *it;
    const QSize size = thumbnailSize();
    // Sized in device pixels, 240 × 340 for a 120 × 170 picture at ratio 2. The ratio is set
    // before any painter opens, so that the drawing below works in logical units.
    QPixmap pixmap(size * m_ratio);
    pixmap.setDevicePixelRatio(m_ratio);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        PageRenderer::drawPage(painter, m_document->pages[page], m_document->paper,
                               QRectF(QPointF(0, 0), QSizeF(size)));
        painter.setPen(Qt::gray);
        painter.drawRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0, 0, -1, -1));
    }
    // The page shown gets a frame in the highlight colour rather than the view's tint, which
    // would colour the whole page.
    QPixmap framed = pixmap;
    {
        QPainter painter(&framed);
        const QColor mark = QGuiApplication::palette().color(QPalette::Highlight);
        painter.setPen(QPen(mark, 4));
        // A pen 4 wide straddles its line, 2 to each side; moved in by 2, the whole frame stays on
        // the picture.
        painter.drawRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2));
    }
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(framed, QIcon::Selected);
    m_pictures.insert(page, icon);
    return icon;
}

} // namespace cuentas
