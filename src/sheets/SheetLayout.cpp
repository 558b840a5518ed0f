#include "SheetLayout.h"

#include "Length.h"

namespace cuentas {

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kTrazolin = QStringLiteral("Trazolin");

// clang-format off
// Exact one-digit and one-digit sheets: the same three columns.
const DetailLayout kOneDigit{
    {
        {rectMm(2.65, 3.97, 20.90, 9.26), kArial,
         4, rectMm(26.46, 4.50, 0.53, 8.73), 1, rectMm(26.46, 12.70, 17.20, 0.53),
         rectMm(27.78, 3.97, 16.93, 9.26)},
        {rectMm(63.50, 3.97, 23.55, 9.26), kTrazolin,
         5, rectMm(88.64, 4.50, 0.53, 8.73), 6, rectMm(88.64, 12.70, 17.20, 0.53),
         rectMm(89.96, 3.97, 16.14, 9.26)},
        {rectMm(124.35, 3.97, 24.08, 9.26), kTrazolin,
         3, rectMm(149.49, 4.50, 0.53, 8.73), 2, rectMm(149.49, 12.70, 17.20, 0.53),
         rectMm(150.81, 3.97, 16.67, 9.26)},
    },
    rectMm(2.65, 36.25, 183.89, 12.70),
};

// Two-digit sheet: wider dividends, a longer middle bracket.
const DetailLayout kTwoDigit{
    {
        {rectMm(2.12, 3.97, 23.55, 9.26), kArial,
         4, rectMm(26.46, 4.50, 0.53, 8.73), 1, rectMm(26.46, 12.70, 17.20, 0.53),
         rectMm(27.78, 3.97, 16.93, 9.26)},
        {rectMm(57.15, 3.97, 29.90, 9.26), kTrazolin,
         5, rectMm(88.64, 4.50, 0.53, 8.73), 6, rectMm(88.64, 12.70, 21.17, 0.53),
         rectMm(89.96, 3.97, 16.14, 9.26)},
        {rectMm(118.53, 3.97, 29.90, 9.26), kTrazolin,
         3, rectMm(149.49, 4.50, 0.53, 8.73), 2, rectMm(149.49, 12.70, 17.20, 0.53),
         rectMm(150.81, 3.97, 16.67, 9.26)},
    },
    rectMm(2.65, 36.25, 183.89, 12.70),
};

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
// clang-format on

} // namespace

const DetailLayout &detailLayout(Sheet sheet) {
    switch (sheet) {
    case Sheet::Informe0:
    case Sheet::Informe1:
        return kOneDigit;
    case Sheet::Informe2:
        return kTwoDigit;
    case Sheet::Informe3:
        return kTwoColumn;
    }
    return kOneDigit;
}

QRectF autorBox(Sheet sheet) {
    // Every box ends 175.95 mm from the band's left, so the right-aligned text ends alike.
    switch (sheet) {
    case Sheet::Informe0:
        return rectMm(2.12, 9.26, 173.83, 4.50);
    case Sheet::Informe1:
    case Sheet::Informe2:
        return rectMm(2.12, 9.26, 173.83, 4.23);
    case Sheet::Informe3:
        return rectMm(105.83, 9.26, 70.11, 4.23);
    }
    return rectMm(2.12, 9.26, 173.83, 4.23);
}

QRectF pupilLineBox() {
    return rectMm(1.32, 3.18, 187.33, 4.50);
}

QString pupilLine() {
    return QStringLiteral("Nombre:") + QString(74, QLatin1Char('.')) + QStringLiteral(" Nivel:") +
           QString(21, QLatin1Char('.')) + QStringLiteral(" Fecha:") +
           QString(38, QLatin1Char('.'));
}

} // namespace cuentas
