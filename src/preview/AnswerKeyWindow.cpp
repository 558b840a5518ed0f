#include "preview/AnswerKeyWindow.h"

#include "key/AnswerKey.h"
#include "preview/PupilStatus.h"

#include "texts/OutsideText.h"
#include <QAction>

#include <QComboBox>
#include <QLabel>
#include <QToolBar>

namespace cuentas {

AnswerKeyWindow *AnswerKeyWindow::open(const Document &sheets,
                                       std::shared_ptr<OutputChoices> choices, QWidget *parent,
                                       QString *error) {
    std::optional<Document> key = AnswerKey::of(sheets, DivisionStyle::ConResta, error);
    if (!key)
        return nullptr;
    return new AnswerKeyWindow(std::move(*key), sheets, std::move(choices), parent);
}

AnswerKeyWindow::AnswerKeyWindow(Document key, Document sheets,
                                 std::shared_ptr<OutputChoices> choices, QWidget *parent)
    : WorksheetWindow(std::move(key),
                      {markingCommand(ToolGroup::Sheets, [this] { showMarkingSheet(m_sheets); })},
                      parent)
    , m_sheets(std::move(sheets))
    , m_style(new QComboBox) {
    shareChoices(std::move(choices));
    setObjectName(QStringLiteral("answerKeyWindow"));
    m_style->setObjectName(QStringLiteral("keyStyle"));
    m_style->setAccessibleName(QStringLiteral("Estilo"));
    m_style->setToolTip(QStringLiteral("Cómo se escribe cada cuenta resuelta"));
    m_style->addItem(QStringLiteral("Con resta"), int(DivisionStyle::ConResta));
    m_style->addItem(QStringLiteral("Sin resta"), int(DivisionStyle::SinResta));
    auto *label = new QLabel(QStringLiteral("Estilo:"));
    label->setContentsMargins(8, 0, 4, 0);
    label->setBuddy(m_style);
    QToolBar *bar = toolBar();
    // After the commands, before the gap that keeps Cerrar apart.
    QAction *before = bar->findChild<QAction *>(QStringLiteral("toolGap"));
    bar->insertWidget(before, label);
    bar->insertWidget(before, m_style);
    connect(m_style, &QComboBox::currentIndexChanged, this, &AnswerKeyWindow::rebuild);
    showSeries(m_sheets);
    command(QStringLiteral("markingSheet"))->setEnabled(PupilStatus::pupilCount(m_sheets) > 0);
    // A key's title is its own: "Solucionario · …".
    setWindowTitle(isolated(document().title));
}

QString AnswerKeyWindow::suggestedName() const {
    const QString sheets = choices()->savedName();
    return sheets.isEmpty() ? QStringLiteral("solucionario")
                            : sheets + QStringLiteral(" - solucionario");
}

DivisionStyle AnswerKeyWindow::style() const {
    return DivisionStyle(m_style->currentData().toInt());
}

void AnswerKeyWindow::setStyle(DivisionStyle style) {
    m_style->setCurrentIndex(m_style->findData(int(style)));
}

bool AnswerKeyWindow::showKeyOf(const Document &sheets, QString *error) {
    std::optional<Document> key = AnswerKey::of(sheets, style(), error);
    if (!key)
        return false;
    m_sheets = sheets;
    showSeries(m_sheets);
    command(QStringLiteral("markingSheet"))->setEnabled(PupilStatus::pupilCount(m_sheets) > 0);
    replaceDocument(std::move(*key), 0);
    setWindowTitle(isolated(document().title));
    return true;
}

void AnswerKeyWindow::rebuild() {
    // The same sheets: the one who corrects stays on the page being read.
    std::optional<Document> key = AnswerKey::of(m_sheets, style(), nullptr);
    if (key) {
        replaceDocument(std::move(*key), currentPage());
        setWindowTitle(isolated(document().title));
    }
}

} // namespace cuentas
