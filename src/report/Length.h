#pragma once

#include <QRectF>
#include <QSizeF>

namespace cuentas {

inline constexpr double kTenthsPerInch = 254.0;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kTwipsPerInch = 1440.0;

// A length on paper. The page model counts in tenths of a millimetre; layouts are written in
// millimetres and fonts in points, so the conversions live here and nowhere else.
// Worked example: 22 pt = 22 × 254 / 72 = 77.6 tenths = 7.76 mm.
class Length {
public:
    static constexpr Length tenths(double value) { return Length(value); }
    static constexpr Length mm(double value) { return Length(value * 10.0); }
    static constexpr Length pt(double value) {
        return Length(value * kTenthsPerInch / kPointsPerInch);
    }

    constexpr double toTenths() const { return m_tenths; }
    constexpr double toMm() const { return m_tenths / 10.0; }
    constexpr double toTwips() const { return m_tenths * kTwipsPerInch / kTenthsPerInch; }

    constexpr bool operator==(const Length &) const = default;

private:
    constexpr explicit Length(double tenths)
        : m_tenths(tenths) {}
    double m_tenths = 0;
};

// A box given in millimetres, as the layouts state it, in the page model's tenths.
constexpr QRectF rectMm(double left, double top, double width, double height) {
    return QRectF(Length::mm(left).toTenths(), Length::mm(top).toTenths(),
                  Length::mm(width).toTenths(), Length::mm(height).toTenths());
}

// A4 portrait, the paper of every sheet.
inline constexpr Length kA4Width = Length::mm(210);
inline constexpr Length kA4Height = Length::mm(297);
inline constexpr QSizeF kA4Size(kA4Width.toTenths(), kA4Height.toTenths());

} // namespace cuentas
