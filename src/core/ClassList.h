#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cuentas {

// One pupil of a class: the name as written (UTF-8, trimmed) and the line of the list it came from.
struct Pupil {
    std::string name;
    int line = 0;

    bool operator==(const Pupil &) const = default;
};

// A list of a class's names, read from the bytes of a text file or of what was pasted: one name a
// line, in UTF-8; blank lines and the spaces and tabs around a name are left out; a byte-order
// mark at the start is accepted, and lines may end in LF, CR LF or CR. It does not read files,
// keep the names anywhere or change how they are written: "María  José" keeps both spaces.
//
// A list holds 1 to kMaxPupils names of 1 to kMaxCharacters characters (code points) each, with
// no control characters, no line or paragraph separators and nothing invisible (Invisible.h),
// which would show a name, or a file named after it, other than it is, or two pupils alike.
// Anything else is refused with one line in Spanish that names the line at fault, and no names.
class ClassList {
public:
    static constexpr int kMaxPupils = 100;
    static constexpr int kMaxCharacters = 60;
    // Far above 100 names of 60 four-byte characters with blank lines between them; what is
    // larger is not a list of names, and is refused before it is read through.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    struct Error {
        std::string message; // UTF-8, one line
        int line = 0;        // 0 where no one line is at fault (an empty list, a huge file)
    };
    using Result = std::variant<std::vector<Pupil>, Error>;

    static Result parse(std::string_view text);
};

} // namespace cuentas
