#pragma once

#include <QString>

#include <string_view>

namespace cuentas {

// The core's texts, UTF-8 in a string_view, as Qt shows them.
inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace cuentas
