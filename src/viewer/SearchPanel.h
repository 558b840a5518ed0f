#pragma once

#include "viewer/DocumentSearch.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace cuentas {

// The search panel of the preview: a text field, a Buscar button and the list of hits. Choosing
// a hit (or pressing Enter again, which goes to the next one) tells the window to show it; a
// search that finds nothing tells it to drop the mark of the last one. Escape in the field clears
// the search (and, with nothing left to clear, hands the keyboard back to the window) instead of
// reaching the window's Escape, which closes it.
class SearchPanel : public QWidget {
    Q_OBJECT

public:
    explicit SearchPanel(QWidget *parent = nullptr);

    // The document must outlive the panel or be replaced before it goes; forgets the hits.
    void setDocument(const Document *document);
    // Run before every search: the document's pages that are still to be made are made.
    void setBeforeSearch(std::function<void()> before) { m_beforeSearch = std::move(before); }
    void search(const QString &text);
    void focusField();
    // Forgets the text, the hits and the mark.
    void clear();
    const QList<SearchHit> &hits() const { return m_hits; }

signals:
    void hitChosen(const cuentas::SearchHit &hit);
    void hitsCleared();
    // Escape in an empty field: the user is done with searching.
    void dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runOrNext();
    void choose(int row);

    const Document *m_document = nullptr;
    std::function<void()> m_beforeSearch;
    QLineEdit *m_field = nullptr;
    QPushButton *m_button = nullptr;
    QLabel *m_status = nullptr;
    QListWidget *m_results = nullptr;
    QList<SearchHit> m_hits;
    QString m_searched;
};

} // namespace cuentas
