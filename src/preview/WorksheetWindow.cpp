/*
 * Adds the pupil's side to a preview: status notes for the pupil and the series, thumbnail names,
 * and commands that print or save one pupil's pages. Two documents matter throughout: document()
 * is what the window shows, and pupilPages() is the sheets that say whose each page is; they may
 * be the same object or, in a solucionario, different ones. Every change of page goes through
 * pageShown, which refreshes the note, the commands and their menus. Since one sheet can take
 * several pages, page numbers pass through sheetOfPage before they index pupils.
 */
#include "preview/WorksheetWindow.h"

#include "core/PupilRuns.h"
#include "preview/MarkingSheetWindow.h"
#include "preview/PupilStatus.h"
#include "report/io/PupilFileNames.h"
#include "sheets/ClassSheets.h"
#include "texts/OutsideText.h"
#include "viewer/ThumbnailModel.h"

#include <QAction>

#include <QLabel>

namespace cuentas {

WorksheetWindow::WorksheetWindow(Document document, QWidget *parent)
    : WorksheetWindow(std::move(document), {}, parent) {}

// The pupil commands are appended to the caller's, so both kinds exist once the base is built.
// pupilCommands only stores the pointer it gets, as the window is not yet constructed at that
// point.
WorksheetWindow::WorksheetWindow(Document document, QList<Command> commands, QWidget *parent)
    : PreviewWindow(std::move(document), commands + pupilCommands(this), parent) {
    addNotes();
}

QList<PreviewWindow::Command> WorksheetWindow::pupilCommands(WorksheetWindow *window) {
    return {
        {QStringLiteral("printPupil"),
         QStringLiteral("Imprimir alumno"),
         QStringLiteral("Imprimir solo las páginas del alumno que se ve"),
         QStringLiteral("document-print"),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_P},
         ToolGroup::Keys,
         Qt::ToolButtonTextUnderIcon,
         [window] {
             window->printPupil();
         }},
        {QStringLiteral("savePupil"),
         QStringLiteral("Guardar alumno"),
         QStringLiteral("Guardar solo las páginas del alumno que se ve"),
         QStringLiteral("document-save"),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_S},
         ToolGroup::Keys,
         Qt::ToolButtonTextUnderIcon,
         [window] {
             window->savePupil();
         }},
    };
}

// Only describes the command: the derived window chooses the tool group and what it runs, and
// finds it again under the name "markingSheet" to switch it on or off.
PreviewWindow::Command WorksheetWindow::markingCommand(ToolGroup group, std::function<void()> run) {
    return {QStringLiteral("markingSheet"),
            QStringLiteral("Corrección"),
            QStringLiteral("La hoja de corrección de la clase: el cociente y el resto de cada "
                           "cuenta, una fila por alumno"),
            QStringLiteral("cuentas-answer-key"),
            {Qt::CTRL | Qt::Key_K},
            group,
            Qt::ToolButtonTextUnderIcon,
            std::move(run)};
}

void WorksheetWindow::showMarkingSheet(const Document &sheets) {
    QString error;
    MarkingSheetWindow *marking = MarkingSheetWindow::open(sheets, choices(), this, &error);
    if (!marking) {
        inform(error);
        return;
    }
    marking->resize(size());
    marking->show();
    marking->activateWindow();
}

// Cuts out the pages of the pupil on view as a document of its own, or gives nothing when the
// pages are of no class. The runs count sheets while the document counts pages, so the run is
// found by sheet and then scaled to pages.
std::optional<Document> WorksheetWindow::shownPupil() const {
    const Document &sheets = pupilPages();
    if (!sheets.series)
        return std::nullopt;
    const PupilRuns runs(*sheets.series);
    // With no current page the number may be negative; it is raised to 0 before the cast, which
    // would turn -1 into a huge index.
    const auto page = std::size_t(std::max(0, sheetOfPage(currentPage())));
    const auto each = std::size_t(pagesASheet());
    for (const PupilRun &run : runs.runs()) {
        // A run covers first up to, but not including, first + count: first 3 and count 3 hold
        // sheets 3, 4 and 5.
        if (page < run.first || page >= run.first + run.count)
            continue;
        Document own;
        own.title =
            document().title + QStringLiteral(" \u00B7 ") + QString::fromStdString(run.pupil.name);
        own.paper = document().paper;
        // With 2 pages a sheet, a run with first 3 and count 3 takes 6 pages starting at page 6,
        // counted from 0.
        own.pages =
            document().pages.sliced(qsizetype(run.first * each), qsizetype(run.count * each));
        // The sheets' own part of the series, so that a page file of them makes their key; the
        // sheets alone name the pages of that key.
        if (document().series) {
            const std::vector<Document> pupils = ClassSheets::byPupil(document());
            // The run's position in the list, from its address. This needs run to stay a reference
            // to the element, not a copy, and byPupil to list the pupils in the order of the runs.
            const auto at = std::size_t(&run - runs.runs().data());
            if (at < pupils.size()) {
                own.series = pupils[at].series;
                // The same object means the window shows the sheets themselves. Otherwise the
                // pages cut out above are kept, and only the series comes from the split.
                if (&sheets == &document())
                    own.pages = pupils[at].pages;
            }
        }
        return own;
    }
    return std::nullopt;
}

void WorksheetWindow::printPupil() {
    if (const std::optional<Document> own = shownPupil())
        printDocument(*own);
}

void WorksheetWindow::savePupil() {
    const std::optional<Document> own = shownPupil();
    if (!own)
        return;
    // pupils has an entry for each sheet, not each pupil, so the sheet number is its index.
    // shownPupil has already made sure that there is a series.
    const SheetPupil &pupil =
        pupilPages().series->pupils[std::size_t(std::max(0, sheetOfPage(currentPage())))];
    saveDocument(*own, suggestedName() + QStringLiteral(" - ") +
                           PupilFileNames::stem(QString::fromStdString(pupil.name)));
}

// Until this runs m_pupil is null and pageShown returns at once. The calls at the end make up for
// the page changes ignored during construction.
void WorksheetWindow::addNotes() {
    m_pupil =
        addStatusNote(QStringLiteral("pupil"), QStringLiteral("De quién es la hoja que se ve"));
    m_series = addStatusNote(
        QStringLiteral("series"),
        QStringLiteral("Con esta serie, el mismo tipo y los mismos datos salen las mismas hojas"));
    namePages(document());
    pageShown(currentPage());
}

// A class's text comes first, as it already includes the series number when there is one; then the
// bare series; then nothing, with the note hidden. Names and page are refreshed too, since they
// depend on the same sheets.
void WorksheetWindow::showSeries(const Document &sheets) {
    const bool known = sheets.series && sheets.series->request.semilla;
    const QString ofClass = PupilStatus::ofClass(sheets);
    m_series->setText(!ofClass.isEmpty() ? ofClass
                      : known ? QStringLiteral("Serie %1").arg(*sheets.series->request.semilla)
                              : QString());
    m_series->setVisible(known || !ofClass.isEmpty());
    namePages(sheets);
    pageShown(currentPage());
}

// Gives the thumbnails a name for each page, repeating a sheet's pupil for all its pages: 3 sheets
// of 2 pages make 6 names. Without a class the list is empty, which replaces the names of a class
// shown before.
void WorksheetWindow::namePages(const Document &sheets) {
    QStringList names;
    if (PupilStatus::pupilCount(sheets) > 0) {
        for (const SheetPupil &pupil : sheets.series->pupils) {
            const QString name = isolated(QString::fromStdString(pupil.name));
            for (int k = 0; k < pagesASheet(); ++k)
                names << name;
        }
    }
    thumbnailModel()->setPageNames(names);
}

void WorksheetWindow::pageShown(int page) {
    // The viewer tells of pages while it is being built, before the notes are there.
    if (!m_pupil)
        return;
    const QString pupil = PupilStatus::ofPage(pupilPages(), sheetOfPage(page));
    m_pupil->setText(pupil);
    m_pupil->setVisible(!pupil.isEmpty());
    for (const char *name : {"printPupil", "savePupil"})
        command(QLatin1String(name))->setEnabled(!pupil.isEmpty());
    const Document &sheets = pupilPages();
    const auto at = std::size_t(std::max(0, sheetOfPage(page)));
    // A pupil text that is not empty implies a series, so the test on its left must stay first: it
    // guards the access to sheets.series.
    showPupilMenus(!pupil.isEmpty() && at < sheets.series->pupils.size()
                       ? &sheets.series->pupils[at]
                       : nullptr);
}

void WorksheetWindow::showPupilMenus(const SheetPupil *pupil) {
    if (pupil) {
        const QString name = QString::fromStdString(pupil->name);
        const QString what = &pupilPages() == &document() ? QStringLiteral("las hojas")
                                                          : QStringLiteral("el solucionario");
        // The texts are set before the early return below, because moving from one pupil to the
        // next changes the name but not whether there are menus.
        command(QStringLiteral("printPupil"))
            ->setText(QStringLiteral("Imprimir solo %1 de %2").arg(what, name));
        command(QStringLiteral("savePupil"))
            ->setText(QStringLiteral("Guardar solo %1 de %2").arg(what, name));
    }
    // The menus are set again only on a change between pages with a pupil and pages without, not
    // on every page turned.
    if (m_pupilMenus == bool(pupil))
        return;
    m_pupilMenus = bool(pupil);
    const auto entries = [&](const char *name) {
        return pupil ? QList<QAction *>{command(QLatin1String(name))} : QList<QAction *>{};
    };
    setCommandMenu(QStringLiteral("print"), QStringLiteral("Imprimir todo"), entries("printPupil"));
    setCommandMenu(QStringLiteral("save"), QStringLiteral("Guardar todo"), entries("savePupil"));
}

} // namespace cuentas
