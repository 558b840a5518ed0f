#include "sheets/SheetFoot.h"

#include "report/PageSetup.h"
#include "sheets/SheetLayout.h"

namespace cuentas {

QString SheetFoot::text(int sheet, int sheets, std::optional<std::uint32_t> serie,
                        std::optional<int> keyPage) {
    QString line = QStringLiteral("Hoja %1 de %2").arg(sheet).arg(sheets);
    if (serie)
        line += QStringLiteral(" \u00B7 Serie %1").arg(*serie);
    if (keyPage)
        line += QStringLiteral(" \u00B7 solucionario, p\u00E1g. %1").arg(*keyPage);
    return line;
}

QRectF SheetFoot::box() {
    // Worked example, A4: the last row of the three-problem sheets ends at 279.6 mm, the bottom
    // margin begins at 287 mm; the line fills the 4 mm above the margin, ending where the
    // pupil's line ends.
    const PageSetup page;
    const double left = page.leftMargin.toTenths();
    const double bottom = page.paperHeight.toTenths() - page.bottomMargin.toTenths();
    const double height = Length::mm(4).toTenths();
    const QRectF pupil = pupilLineBox();
    return QRectF(left + pupil.left(), bottom - height, pupil.width(), height);
}

PageItem SheetFoot::item(int sheet, int sheets, std::optional<std::uint32_t> serie,
                         std::optional<int> keyPage) {
    PageItem item;
    item.rect = box();
    item.lines = QStringList{text(sheet, sheets, serie, keyPage)};
    item.font = FontSpec{QStringLiteral("Arial"), 8, false};
    item.alignment = HAlign::Right;
    item.wordWrap = false;
    // Grey: it is for the one who corrects, not a part of the exercise.
    item.textColour = QColor(0x55, 0x55, 0x55);
    return item;
}

bool SheetFoot::isFoot(const PageItem &item) {
    return item.kind == ItemKind::Text && item.rect == box() &&
           item.text().startsWith(QStringLiteral("Hoja "));
}

} // namespace cuentas
