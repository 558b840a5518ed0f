#include "sheets/SheetDescription.h"

#include "report/Length.h"

#include <array>

namespace cuentas {

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kTrazolin = QStringLiteral("Trazolin");

// The three-problem sheets share their brackets, divisors and memo; only the dividends' boxes
// and the middle bracket's length set them apart.
DetailLayout threeColumns(const std::array<QRectF, 3> &dividendos, double middleBracketMm) {
    // clang-format off
    return DetailLayout{
        {
            {dividendos[0], kArial,
             4, rectMm(26.46, 4.50, 0.53, 8.73), 1, rectMm(26.46, 12.70, 17.20, 0.53),
             rectMm(27.78, 3.97, 16.93, 9.26)},
            {dividendos[1], kTrazolin,
             5, rectMm(88.64, 4.50, 0.53, 8.73), 6, rectMm(88.64, 12.70, middleBracketMm, 0.53),
             rectMm(89.96, 3.97, 16.14, 9.26)},
            {dividendos[2], kTrazolin,
             3, rectMm(149.49, 4.50, 0.53, 8.73), 2, rectMm(149.49, 12.70, 17.20, 0.53),
             rectMm(150.81, 3.97, 16.67, 9.26)},
        },
        rectMm(2.65, 36.25, 183.89, 12.70),
    };
    // clang-format on
}

// Exact one-digit and one-digit sheets.
const DetailLayout kOneDigit =
    threeColumns({rectMm(2.65, 3.97, 20.90, 9.26), rectMm(63.50, 3.97, 23.55, 9.26),
                  rectMm(124.35, 3.97, 24.08, 9.26)},
                 17.20);

// Two-digit sheet: wider dividends, a longer middle bracket.
const DetailLayout kTwoDigit =
    threeColumns({rectMm(2.12, 3.97, 23.55, 9.26), rectMm(57.15, 3.97, 29.90, 9.26),
                  rectMm(118.53, 3.97, 29.90, 9.26)},
                 21.17);

// clang-format off
// Two-column sheet: two wide problems, the memo lower in its taller band.
const DetailLayout kTwoColumn{
    {
        {rectMm(5.29, 3.97, 37.31, 9.26), kArial,
         2, rectMm(45.51, 4.50, 0.53, 8.73), 1, rectMm(45.51, 12.70, 26.46, 0.53),
         rectMm(48.15, 3.97, 24.87, 9.26)},
        {rectMm(93.13, 3.97, 37.31, 9.53), kTrazolin,
         5, rectMm(132.82, 4.50, 0.53, 8.73), 4, rectMm(132.82, 12.70, 31.75, 0.53),
         rectMm(135.47, 3.97, 26.19, 9.26)},
    },
    rectMm(2.65, 42.60, 183.89, 12.70),
};

// Designed sheets of nine-figure dividends or five-figure divisors: the two-column sheet with its
// dividend boxes reaching further left, towards the band's edge and the first problem's divisor,
// and the first divisor's box as wide as the second's.
const DetailLayout kWideTwoColumn{
    {
        {rectMm(0.53, 3.97, 42.07, 9.26), kArial,
         2, rectMm(45.51, 4.50, 0.53, 8.73), 1, rectMm(45.51, 12.70, 26.46, 0.53),
         rectMm(48.15, 3.97, 26.19, 9.26)},
        {rectMm(85.99, 3.97, 44.45, 9.53), kTrazolin,
         5, rectMm(132.82, 4.50, 0.53, 8.73), 4, rectMm(132.82, 12.70, 31.75, 0.53),
         rectMm(135.47, 3.97, 26.19, 9.26)},
    },
    rectMm(2.65, 42.60, 183.89, 12.70),
};
// clang-format on

// The widest two-column sheet in a band twice as tall, the memo at its foot as before.
const DetailLayout kTallTwoColumn{kWideTwoColumn.columns, rectMm(2.65, 100.81, 183.89, 12.70)};

// In the order of the Sheet enumeration. The author boxes all end 175.95 mm from the band's left
// (175.94 on the two-column sheet), so the right-aligned text ends alike.
const SheetDescription kSheets[] = {
    // TForm_informe_0, exact one-digit: three exact divisions by one digit per row, five rows a
    // sheet. The only report with a title, the print job's name.
    {sheetConstants(Sheet::Informe0), kOneDigit, rectMm(2.12, 9.26, 173.83, 4.50),
     QStringLiteral("Impresion de divisiones")},
    // TForm_informe_1, one-digit: three divisions by one digit per row, the middle one exact.
    {sheetConstants(Sheet::Informe1), kOneDigit, rectMm(2.12, 9.26, 173.83, 4.23), QString()},
    // TForm_informe_2, two-digit: three divisions by two digits per row, the middle one always
    // exact, the outer ones when todas_exactas is 1.
    {sheetConstants(Sheet::Informe2), kTwoDigit, rectMm(2.12, 9.26, 173.83, 4.23), QString()},
    // TForm_informe_3, two-column: two divisions by three and more digits per row, four rows a
    // sheet; which are exact follows the running problem index. There is no QRShape3.
    {sheetConstants(Sheet::Informe3), kTwoColumn, rectMm(105.83, 9.26, 70.11, 4.23), QString()},
    // Designed sheets' widest: two problems a row, dividends of nine figures.
    {sheetConstants(Sheet::WideTwoColumn), kWideTwoColumn, rectMm(105.83, 9.26, 70.11, 4.23),
     QString()},
    // Designed sheets of long workings: the widest, with two rows of twice the room.
    {sheetConstants(Sheet::TallTwoColumn), kTallTwoColumn, rectMm(105.83, 9.26, 70.11, 4.23),
     QString()},
};
static_assert(std::size(kSheets) == kSheetCount);

} // namespace

const SheetDescription &sheetDescription(Sheet sheet) {
    return kSheets[static_cast<int>(sheet)];
}

} // namespace cuentas
