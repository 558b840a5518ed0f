#pragma once

#include "core/LongDivision.h"
#include "key/KeyPages.h"
#include "preview/WorksheetWindow.h"

#include <memory>
#include <vector>

class QComboBox;
class QTimer;

namespace cuentas {

// The preview of a solucionario: the key of the sheets shown in another preview, with a choice
// of style (con resta first) and the preview's own print and save; a key is made from sheets, so
// it has none of its own to load, draw again or work out. It keeps the sheets it was made from,
// so that the style can change, and is renewed when those sheets are drawn again.
//
// A class's key has thousands of pages: its common size is found first, then its first pages
// are made and shown, and the rest in the background, a few milliseconds at a time; a page
// asked for before its turn is made at once, and printing, saving and searching wait for all.
class AnswerKeyWindow : public WorksheetWindow {
    Q_OBJECT

public:
    // Nothing, with a Spanish message, when the sheets keep no problems to work out. The window
    // prints and saves with the sheets' preview's choices, which it shares.
    static AnswerKeyWindow *open(const Document &sheets, std::shared_ptr<OutputChoices> choices,
                                 QWidget *parent, QString *error);

    DivisionStyle style() const;
    void setStyle(DivisionStyle style);
    // The key of other sheets, in the style chosen; false, with a message, if they have none.
    bool showKeyOf(const Document &sheets, QString *error);

protected:
    const Document &pupilPages() const override { return m_sheets; }
    int pagesASheet() const override { return m_pagesASheet; }
    void pageShown(int page) override;
    void completePages() override;
    // "solucionario", or the sheets' name with " - solucionario": never the sheets' own.
    QString suggestedName() const override;

private:
    // The key's pages, made as they are asked for, and which of them are made.
    struct Pending {
        KeyPages pages;
        std::vector<bool> made;
        qsizetype next = 0; // where the background goes on
    };

    AnswerKeyWindow(Document key, std::unique_ptr<Pending> pending, Document sheets,
                    std::shared_ptr<OutputChoices> choices, QWidget *parent);
    // The key of the sheets with its first pages made, the others empty and pending; nothing
    // when the sheets have no key.
    static std::optional<Document> begin(const Document &sheets, DivisionStyle style,
                                         std::unique_ptr<Pending> &pending, QString *error);
    void follow(std::unique_ptr<Pending> pending);
    void makePage(int index);
    void makeMore();
    void rebuild();

    Document m_sheets;
    QComboBox *m_style = nullptr;
    std::unique_ptr<Pending> m_pending;
    QTimer *m_filling = nullptr;
    int m_pagesASheet = 1;
};

} // namespace cuentas
