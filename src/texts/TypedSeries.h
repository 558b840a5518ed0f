#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace cuentas {

// A series typed by hand, as the foot of a sheet writes it ("Serie 41518") or the number alone:
// the preview's series field and the practice window's read it alike.
class TypedSeries {
public:
    // The series typed, or nothing with why in Spanish.
    static std::optional<std::uint32_t> parse(const QString &typed, QString *error);
};

} // namespace cuentas
