#pragma once

#include "report/Document.h"

#include <QString>

namespace cuentas {

// Widths of text as the renderer sets it, in ems of the font, whatever its size: the key lays
// out in ems and scales to the size that fits. Needs a QGuiApplication, as the fonts do.
class TextMetrics {
public:
    static double advance(const FontSpec &font, const QString &text);
    // Text boxes are made wider than their text, so that the text keeps inside instead of
    // wrapping: a screen rounds each advance a little (kRounding ems a line), and a word
    // processor reading the RTF may set it in a wider face (kWiderFace of its width more).
    static constexpr double kRounding = 0.2;
    static constexpr double kWiderFace = 0.25;

    // The family of the key's figures: the embedded sans, unkerned, so digits keep to columns.
    static FontFamily figuresFamily();
    // One digit of the embedded sans, regular or bold: 1139 of 2048 units.
    static constexpr double kDigit = 1139.0 / 2048.0;
    // Where the first line's baseline sits below the top of its box: the face's ascent; and how
    // far its descenders reach below the baseline.
    static constexpr double kAscent = 1854.0 / 2048.0;
    static constexpr double kDescent = 434.0 / 2048.0;
};

} // namespace cuentas
