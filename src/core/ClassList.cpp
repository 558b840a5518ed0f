/*
 * Checks run from the coarsest to the finest: size and encoding of the whole text, a split into
 * numbered lines, a scan of them for zero bytes, then each line read as a name. The first failure
 * ends the run, so a result is either the full list or one error. The lines are views into the
 * caller's text, which must outlive the call; the pupils own copies of their names.
 */
#include "core/ClassList.h"

#include "core/UnseenText.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace cuentas {

namespace {

using Error = ClassList::Error;

// Patterns take at most two int-sized arguments, and a spare b is ignored. The result is cut at
// 255 bytes, so a longer message needs a larger buffer.
std::string format(const char *pattern, int a, int b = 0) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

// The width lambda in name() gives the UTF-8 length of each of these, so a space added here must
// be measured there too.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0;
}

// The bytes exclude the line ending. Numbers start at 1 and count blank lines, so they match what
// an editor shows.
struct Line {
    std::string_view bytes;
    int number;
};

// Lines as LF, CR LF or a lone CR end them; a last line without an end is a line too.
std::vector<Line> lines(std::string_view text) {
    std::vector<Line> out;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        out.push_back({text.substr(start, i - start), number++});
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        out.push_back({text.substr(start), number});
    return out;
}

// The line's name, trimmed, or nothing for a blank line; an Error for a line that is no name.
std::variant<std::monostate, Pupil, Error> name(const Line &line) {
    const auto decoded = codePoints(line.bytes);
    if (!decoded)
        return Error{format("La línea %d de la lista no está en UTF-8: guárdela "
                            "como texto en UTF-8.",
                            line.number),
                     line.number};
    const std::u32string &c = *decoded;
    const auto first = std::find_if_not(c.begin(), c.end(), isSpace);
    // The backward search stops at first, so on a blank line it has nothing to look at.
    const auto last = std::find_if_not(c.rbegin(), std::make_reverse_iterator(first), isSpace);
    if (first == c.end())
        return std::monostate{};
    const std::optional<Unseen> bad = unseenIn(std::u32string_view(c));
    // Columns pasted from a spreadsheet come apart with tabs.
    if (bad && bad->character == U'\t')
        return Error{format("La línea %d de la lista tiene un tabulador: escriba un nombre en "
                            "cada línea, sin columnas.",
                            line.number),
                     line.number};
    if (bad && bad->onlyMarks)
        return Error{format("La línea %d de la lista solo tiene acentos o marcas, sin ninguna "
                            "letra (U+%04X): escriba en ella el nombre.",
                            line.number, static_cast<int>(bad->character)),
                     line.number};
    // Takes whatever the two narrower cases above left, so it must come after them.
    if (bad)
        return Error{format("La línea %d de la lista tiene un carácter de control o "
                            "invisible (U+%04X): escriba en ella solo el nombre.",
                            line.number, static_cast<int>(bad->character)),
                     line.number};
    const int characters = static_cast<int>(last.base() - first);
    if (characters > ClassList::kMaxCharacters)
        return Error{format("El nombre de la línea %d tiene %d caracteres: cada nombre "
                            "puede tener 60 como mucho.",
                            line.number, characters),
                     line.number};
    // Offsets back into the bytes: the trimmed spaces are one byte each, or two for U+00A0.
    const auto width = [](char32_t s) -> std::size_t {
        return s == 0xA0 ? 2 : 1;
    };
    // A U+00A0, "Ana" and a space make 6 bytes: lead is 2 and trail 1, which leaves the 3 bytes
    // from offset 2.
    std::size_t lead = 0, trail = 0;
    for (auto it = c.begin(); it != first; ++it)
        lead += width(*it);
    for (auto it = c.rbegin(); it != last; ++it)
        trail += width(*it);
    return Pupil{std::string(line.bytes.substr(lead, line.bytes.size() - lead - trail)),
                 line.number};
}

} // namespace

ClassList::Result ClassList::parse(std::string_view text) {
    static_assert(kMaxCharacters == 60 && kMaxPupils == 100, "the messages name the limits");
    if (text.size() > kMaxBytes)
        return Error{"El archivo de la lista es demasiado grande (más de 1 MB): no parece "
                     "una lista de nombres.",
                     0};
    // These bytes never occur in UTF-8, so without this test the list would be refused with a less
    // helpful message.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return Error{"La lista está guardada en UTF-16: guárdela como texto en UTF-8.", 0};
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::vector<Line> all = lines(text);
    // A zero byte is no text at all: say so before any line is read as a name.
    for (const Line &line : all) {
        if (line.bytes.find('\0') != std::string_view::npos)
            return Error{format("La línea %d de la lista tiene bytes nulos: el archivo no "
                                "es de texto.",
                                line.number),
                         line.number};
    }
    std::vector<Pupil> pupils;
    for (const Line &line : all) {
        auto read = name(line);
        if (auto *error = std::get_if<Error>(&read))
            return *error;
        auto *pupil = std::get_if<Pupil>(&read);
        if (!pupil)
            continue;
        // Tested after blank lines are skipped and before adding, so 100 names followed by blank
        // lines still pass.
        if (static_cast<int>(pupils.size()) == kMaxPupils)
            return Error{format("La lista tiene más de 100 nombres: el 101.º está "
                                "en la línea %d.",
                                line.number),
                         line.number};
        pupils.push_back(std::move(*pupil));
    }
    // Reached by an empty text, a lone byte-order mark or nothing but blank lines.
    if (pupils.empty())
        return Error{"La lista no tiene ningún nombre: escriba uno en cada línea.", 0};
    return pupils;
}

} // namespace cuentas
