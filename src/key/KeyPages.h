#pragma once

#include "core/Problems.h"
#include "core/PupilRuns.h"
#include "key/KeySettings.h"
#include "report/PageSource.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace cuentas {

// Whether the layouts made to find the common size are kept for the pages: they take more memory
// than the pages' items, and as long to make again.
enum class KeyLayouts { Remade, Kept };

// A key's pages, each made when it is asked for: only the size common to all its problems and the
// headings are worked out beforehand, so a class's key is written holding one page at a time.
// Each page is the one AnswerKey::build makes in its place.
class KeyPages : public PageSource {
public:
    // pupils: a class's, one a sheet, or none.
    KeyPages(std::vector<SheetProblems> sheets, const KeySettings &settings,
             const std::vector<SheetPupil> &pupils = {}, KeyLayouts layouts = KeyLayouts::Remade);
    KeyPages(const KeyPages &) = delete;
    KeyPages &operator=(const KeyPages &) = delete;
    KeyPages(KeyPages &&) = default;
    KeyPages &operator=(KeyPages &&) = default;

    QString title() const override { return m_title; }
    QSizeF paper() const override { return kA4Size; }
    qsizetype pageCount() const override;
    Page page(qsizetype index) const override;

    // The pages each sheet's problems take, one after another (KeyCells): a class's sheets name
    // the first of theirs.
    int pagesASheet() const { return m_pagesASheet; }
    // The size the figures are set in.
    double pointSize() const { return m_size; }
    // The size for these sheets, laying out one sheet at a time.
    static double pointSize(const std::vector<SheetProblems> &sheets, const KeySettings &settings);

    struct Placed;

private:
    std::vector<SheetProblems> m_sheets;
    KeySettings m_settings;
    QString m_caption;
    QString m_title;
    double m_size = 0;
    int m_pagesASheet = 1;
    std::vector<SheetHeading> m_heads;
    QList<PageItem> m_top; // the heading of a page without a pupil, made once
    // Each page's layouts, when kept, until the page is made.
    std::shared_ptr<std::vector<std::vector<Placed>>> m_kept;
};

} // namespace cuentas
