/*
 * Builds a division sheet as a report of two bands, a page header and a detail band, and runs it
 * to make a Document. The constructor creates the controls once from the sheet's description and
 * hooks two handlers to the report. Each run goes through layOut(), which lends the problems to
 * m_cycle and starts the report; the report calls back for its rows and page starts. m_row is the
 * state they share: the cycle fills it and showRow() copies it to the controls. Feet and series
 * are added once the pages exist.
 */
#include "sheets/SheetForm.h"

#include "core/DesignedLayout.h"
#include "sheets/PupilLine.h"
#include "sheets/SheetFoot.h"
#include "sheets/SheetTitle.h"

namespace cuentas {

namespace {

FontSpec numberFont(const QString &family) {
    return FontSpec{family, 22, true};
}

} // namespace

// The bands are taken from QuickReport1, so the class must declare it before them: members are
// initialised in the order of their declaration.
SheetForm::SheetForm(const SheetSettings &settings)
    : QRBand1(QuickReport1.pageHeader())
    , QRBand2(QuickReport1.detail())
    , m_settings(settings)
    , m_draw(settings)
    , m_cycle(settings.sheet)
    , m_row(sheetDescription(settings.sheet).cycle.columns) {
    const SheetDescription &description = sheetDescription(settings.sheet);
    QuickReport1.setTitle(description.title);
    QRBand1.setHeight(Length::tenths(description.cycle.headerTenths));
    QRBand1.setWidth(kBandWidth);
    QRBand2.setHeight(Length::tenths(description.cycle.detailTenths));
    QRBand2.setWidth(kBandWidth);
    addHeaderControls(description);
    addDetailControls(description.detail);
    if (const DesignedDraw *designed = m_draw.designed()) {
        // What the rows show is read back with the decimals the choice takes.
        m_cycle.setDesigned(designed);
        // Kept for layOut(), which steps the key page numbers in the feet by it.
        m_keyPages = designedKeyPages(*designed, settings.request.form);
        // This replaces the title set from the description above, so it must come later.
        addTitle(QString::fromStdString(choicesTitle(designed->choices())));
    }

    // Both handlers capture this, so the form must stay at its address for as long as the report
    // may call them.
    QuickReport1.setNeedDataHandler([this](bool &MoreData) { QuickReport1NeedData(MoreData); });
    QuickReport1.setStartPageHandler([this] { QuickReport1StartPage(); });
}

SheetForm::~SheetForm() = default;

// The form lives on the heap, so handing the pointer on does not move it and the handlers stay
// valid.
std::unique_ptr<SheetForm> createSheetForm(const SheetSettings &settings) {
    return std::make_unique<SheetForm>(settings);
}

// The empty pupil's line is only a start, as showPupilLine() sets caption and font again on each
// run. The author's caption is filled in when a page starts.
void SheetForm::addHeaderControls(const SheetDescription &description) {
    QRLabel1 = QRBand1.addLabel(QStringLiteral("QRLabel1"), pupilLineBox());
    QRLabel1->setFont(FontSpec{QStringLiteral("Arial"), 10, false});
    QRLabel1->setCaption(pupilLine());

    QRLabel_autor = QRBand1.addLabel(QStringLiteral("QRLabel_autor"), description.autorBox);
    QRLabel_autor->setFont(FontSpec{QStringLiteral("Arial"), 9, false});
    QRLabel_autor->setAlignment(HAlign::Right);
}

void SheetForm::addTitle(const QString &title) {
    QuickReport1.setTitle(title);
    // Left of the author's name, which ends the same line on the right; transparent, so that
    // the author's box, which spans the line, cannot cover it.
    QRLabel_titulo = QRBand1.addLabel(QStringLiteral("QRLabel_titulo"), titleBox());
    // A title of decimals is longer; the others keep the size they have always had.
    const bool decimals = m_draw.designed() && m_draw.designed()->choices().hasDecimals();
    QRLabel_titulo->setFont(
        FontSpec{QStringLiteral("Arial"),
                 decimals ? SheetTitle::pointSize(title) : SheetTitle::kPointSize, true});
    QRLabel_titulo->setWordWrap(false);
    QRLabel_titulo->setBackground(Background::Transparent);
    QRLabel_titulo->setCaption(title);
}

void SheetForm::addDetailControls(const DetailLayout &layout) {
    int number = 1;
    const bool casita = m_settings.request.form == DivisionForm::Casita;
    for (const ColumnLayout &cajaLayout : layout.columns) {
        // The descriptions hold one set of boxes a sheet; columnIn() fits them to the requested
        // form, so everything below must read columnLayout and not cajaLayout.
        const ColumnLayout columnLayout = columnIn(cajaLayout, m_settings.request.form);
        // Columns count from 1: the second one's labels are QRLabel_c2_dividendo and
        // QRLabel_c2_divisor. Shape numbers come from the layout instead, as they follow no such
        // count.
        const QString prefix = QStringLiteral("QRLabel_c%1_").arg(number++);
        Column added;
        added.dividendo =
            QRBand2.addLabel(prefix + QStringLiteral("dividendo"), columnLayout.dividendo);
        added.dividendo->setFont(numberFont(columnLayout.dividendoFamily));
        // In the casita the dividend starts after the line, under the roof it must not hide.
        added.dividendo->setAlignment(casita ? HAlign::Left : HAlign::Right);
        if (casita)
            added.dividendo->setBackground(Background::Transparent);

        added.vertical = QRBand2.addShape(
            QStringLiteral("QRShape%1").arg(columnLayout.verticalShape), columnLayout.vertical);
        added.horizontal = QRBand2.addShape(
            QStringLiteral("QRShape%1").arg(columnLayout.horizontalShape), columnLayout.horizontal);

        // The divisor box covers the horizontal line, so it must let the line show through.
        added.divisor = QRBand2.addLabel(prefix + QStringLiteral("divisor"), columnLayout.divisor);
        added.divisor->setFont(numberFont(QStringLiteral("Trazolin")));
        added.divisor->setBackground(Background::Transparent);
        if (casita)
            added.divisor->setAlignment(HAlign::Right);
        // The order matters: showRow() pairs these columns with the row's strings by index.
        m_columns.push_back(added);
    }

    QRMemo_soluciones = QRBand2.addMemo(QStringLiteral("QRMemo_soluciones"), layout.memo);
    QRMemo_soluciones->setFont(FontSpec{QStringLiteral("Arial"), 10, false});
}

// The level and the date come with the request alone, so that no other way can replace them.
void SheetForm::showPupilLine(const QString &pupil) {
    const PageRequest &page = m_settings.request.page;
    const PupilLine line = PupilLine::of(pupil, QString::fromStdString(page.nivel),
                                         QString::fromStdString(page.fecha));
    // The font is set along with the caption on every run, because a long name may have made the
    // line smaller for the pupil before.
    QRLabel1->setCaption(line.caption);
    QRLabel1->setFont(FontSpec{QStringLiteral("Arial"), line.pointSize, false});
}

// The seed goes in twice: once to draw the problems, once to be named in the feet and kept in the
// series.
Document SheetForm::generate(std::optional<std::uint32_t> semilla) {
    return layOut(m_draw.draw(semilla), semilla);
}

Document SheetForm::layOut(const std::vector<SheetProblems> &problems,
                           std::optional<std::uint32_t> semilla, const SheetRun &run) {
    // The pupil's line, the stored problems and the restarted cycle must all be in place before
    // generate(), which calls the handlers while it runs. The cycle gets only a pointer to the
    // problems, so it is taken back after the run, before the caller's vector can go.
    showPupilLine(run.pupil);
    m_cycle.setStored(&problems);
    m_cycle.startRun();
    Document document = QuickReport1.generate();
    m_cycle.setStored(nullptr);
    // The feet wait until now because "de N" needs the number of pages, known only after the run.
    const int sheets = int(document.pages.size());
    for (int k = 0; k < sheets; ++k) {
        std::optional<int> keyPage = run.firstKeyPage;
        // With no first page given, only a key of several pages a sheet is named, from page 1 on;
        // otherwise the foot names no key page.
        if (!keyPage && m_keyPages > 1)
            keyPage = 1;
        if (keyPage)
            *keyPage += k * m_keyPages;
        // The key page was moved on by m_keyPages for each sheet before: from 21 with 2 pages a
        // sheet, the feet name 21, 23, 25.
        document.pages[k].items.append(SheetFoot::item(k + 1, sheets, semilla, keyPage));
    }
    document.series = Series{m_settings.request, m_cycle.problemas()};
    // The seed is set on the document's request alone; the form's settings stay as they were for
    // the next run.
    document.series->request.semilla = semilla;
    return document;
}

// The cycle decides through MoreData whether a row follows and writes it to m_row, so showRow()
// has to come after it.
void SheetForm::QuickReport1NeedData(bool &MoreData) {
    MoreData = m_cycle.needData(m_row, m_settings.parametros, m_settings.request.page, m_unused);
    showRow();
}

void SheetForm::QuickReport1StartPage() {
    m_cycle.startPage(m_settings.request.page);
    QRLabel_autor->setCaption(QStringLiteral("velarmo"));
}

void SheetForm::showRow() {
    // A blank row hides its brackets whole: a white pen alone would leave their black inside.
    const bool blank = m_row.bracketPen == PenColour::White;
    const QColor ink = blank ? Qt::white : Qt::black;
    // The row is made for the description's cycle.columns and m_columns for its detail.columns, so
    // both counts must agree in the table or the index leaves the row's strings.
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const Column &c = m_columns[i];
        c.dividendo->setCaption(QString::fromStdString(m_row.dividendos[i]));
        c.divisor->setCaption(QString::fromStdString(m_row.divisores[i]));
        // Pen and brush are set for every row, black ones too, as the same shapes serve all rows
        // and would keep the white of a blank one.
        for (ReportShape *bracket : {c.vertical, c.horizontal}) {
            bracket->setPen(ink);
            bracket->setBrush(ink);
        }
    }
    QStringList lines;
    for (const std::string &line : m_row.memo)
        lines.append(QString::fromStdString(line));
    // An empty list is set as well, or the solutions of the row before would stay.
    QRMemo_soluciones->setLines(lines);
}

} // namespace cuentas
