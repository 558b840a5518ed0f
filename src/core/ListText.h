#pragma once

#include "core/ClassList.h"

#include <optional>
#include <string>
#include <string_view>

namespace cuentas {

// A class's list as schools have it, made the text ClassList reads (UTF-8, one name a line):
//   - UTF-16 with its byte-order mark, either order, is turned into UTF-8; where it is damaged
//     (a byte left over, half a pair of surrogates), damage says so, with the line;
//   - a list that is not UTF-8 is read as Windows-1252 when every byte above ASCII is a letter
//     of it or one of the few signs a name may hold (’ ´ · and the no-break space), as an old
//     editor or a spreadsheet on Windows saves it;
//   - a spreadsheet export, cells parted by ";" or tabs (quoted as spreadsheets quote), whose
//     first line names the columns "Nombre" and "Apellidos" in either order, gives each line
//     "Nombre Apellidos"; the heading becomes a blank line, so that the lines keep their numbers.
//     A quoted cell may hold the separator, a doubled quote, and line breaks, which become a
//     space; such a row's name stands on its first line, and its other lines are blank.
// Anything else is handed on as it came, for ClassList to refuse or read as it always has. It
// keeps nothing.
class ListText {
public:
    enum class Encoding { Utf8, Utf16, Windows1252 };

    std::string text;
    Encoding encoding = Encoding::Utf8;
    bool columns = false;                   // read from a spreadsheet's "Nombre" and "Apellidos"
    std::optional<ClassList::Error> damage; // bytes no encoding makes text of, and no text

    static ListText of(std::string_view bytes);
};

} // namespace cuentas
