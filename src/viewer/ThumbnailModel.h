#pragma once

#include "report/Document.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QStringList>

namespace cuentas {

// The pages of a document as small pictures for the thumbnails panel. A picture is painted the
// first time the view asks for it, which a list view with uniform item sizes does only for the
// rows it shows: a document of 99 pages opens without painting 99 pages. A page may be
// captioned with a name beside its number.
class ThumbnailModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ThumbnailModel(QObject *parent = nullptr);

    // The document must outlive the model or be replaced before it goes.
    void setDocument(const Document *document);
    void setDevicePixelRatio(qreal ratio);
    // The document's page at index was made anew: its picture is painted again when next shown.
    void pageChanged(int index);
    // A name for each page beside its number ("3 · Ana"), kept across documents until others
    // are given; shown only while there are as many names as pages.
    void setPageNames(const QStringList &names);
    // The picture's size in logical pixels.
    QSize thumbnailSize() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Pictures painted so far.
    int paintedCount() const { return int(m_pictures.size()); }

private:
    // The page's name; empty when none is given for it.
    QString nameOf(int page) const;
    // The page's picture, and the same framed for the page shown; painted once.
    QIcon picture(int page) const;

    const Document *m_document = nullptr;
    QStringList m_names;
    qreal m_ratio = 1;
    mutable QHash<int, QIcon> m_pictures;
};

} // namespace cuentas
