#include "core/ListText.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace cuentas {

namespace {

void appendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// UTF-16 after its mark, or nothing where a surrogate is unpaired or a byte is left over; then
// *line is the line it happens in.
std::optional<std::string> fromUtf16(std::string_view bytes, bool bigEndian, int *line) {
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
    };
    std::string out;
    *line = 1;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        if (i + 2 > bytes.size())
            return std::nullopt;
        char32_t c = unit(i);
        if (c >= 0xDC00 && c <= 0xDFFF)
            return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 4 > bytes.size())
                return std::nullopt;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        if (c == U'\n')
            ++*line;
        appendUtf8(out, c);
    }
    return out;
}

// Whether the bytes are UTF-8 as far as their lead and continuation bytes go; ClassList checks
// the rest (overlong forms, surrogates) and says where.
bool looksUtf8(std::string_view bytes) {
    std::size_t following = 0;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (following > 0) {
            if ((b & 0xC0) != 0x80)
                return false;
            --following;
        } else if (b >= 0xF0 && b <= 0xF4) {
            following = 3;
        } else if (b >= 0xE0 && b <= 0xEF) {
            following = 2;
        } else if (b >= 0xC2 && b <= 0xDF) {
            following = 1;
        } else if (b >= 0x80) {
            return false;
        }
    }
    return following == 0;
}

// The Windows-1252 character of a byte above ASCII that may stand in a name, or 0.
char32_t windowsLetter(unsigned char b) {
    switch (b) {
    case 0x83:
        return 0x0192; // ƒ
    case 0x8A:
        return 0x0160; // Š
    case 0x8C:
        return 0x0152; // Œ
    case 0x8E:
        return 0x017D; // Ž
    case 0x91:
        return 0x2018; // ‘
    case 0x92:
        return 0x2019; // ’
    case 0x9A:
        return 0x0161; // š
    case 0x9C:
        return 0x0153; // œ
    case 0x9E:
        return 0x017E; // ž
    case 0x9F:
        return 0x0178; // Ÿ
    case 0xA0:         // no-break space
    case 0xAA:         // ª
    case 0xB4:         // ´
    case 0xB5:         // µ
    case 0xB7:         // ·, as in Catalan's l·l
    case 0xBA:         // º
        return b;
    default:
        break;
    }
    // Latin-1's letters, the same code points, less × and ÷.
    return b >= 0xC0 && b != 0xD7 && b != 0xF7 ? b : 0;
}

std::optional<std::string> fromWindows1252(std::string_view bytes) {
    std::string out;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80) {
            out += byte;
            continue;
        }
        const char32_t c = windowsLetter(b);
        if (c == 0)
            return std::nullopt;
        appendUtf8(out, c);
    }
    return out;
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n')
            continue;
        std::string_view line = text.substr(start, i - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        out.push_back(line);
        start = i + 1;
    }
    return out;
}

// A spreadsheet's rows, cells parted by separator, each cell trimmed and unquoted, as exports
// quote them: a quoted cell may hold the separator, a doubled quote for a quote, and line
// breaks, each run of them a space. A row knows how many of the text's lines it takes.
struct Row {
    std::vector<std::string> cells{std::string()};
    int lines = 1;
};

std::vector<Row> rows(std::string_view text, char separator) {
    std::vector<Row> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        Row &row = out.back();
        std::string &cell = row.cells.back();
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else if (c == '\n' || c == '\r') {
                row.lines += c == '\n';
                if (!cell.ends_with(' '))
                    cell += ' ';
            } else {
                cell += c;
            }
        } else if (c == '"' && cell.find_first_not_of(" ") == std::string::npos) {
            cell.clear();
            quoted = true;
        } else if (c == separator) {
            row.cells.emplace_back();
        } else if (c == '\n') {
            out.emplace_back();
        } else if (c != '\r' || (i + 1 < text.size() && text[i + 1] != '\n')) {
            cell += c;
        }
    }
    for (Row &row : out) {
        for (std::string &cell : row.cells) {
            const std::size_t first = cell.find_first_not_of(" ");
            const std::size_t last = cell.find_last_not_of(" ");
            cell =
                first == std::string::npos ? std::string() : cell.substr(first, last - first + 1);
        }
    }
    return out;
}

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

// "Nombre Apellidos" a line, when the first line that is not blank heads those columns.
std::optional<std::string> fromColumns(std::string_view text) {
    const std::vector<std::string_view> all = lines(text);
    const auto heading = std::ranges::find_if(all, [](std::string_view line) {
        return line.find_first_not_of(" \t") != std::string_view::npos;
    });
    if (heading == all.end())
        return std::nullopt;
    const char separator = heading->find(';') != std::string_view::npos ? ';' : '\t';
    const std::vector<Row> table = rows(text, separator);
    const auto top = std::ranges::find_if(table, [](const Row &row) {
        return std::ranges::any_of(row.cells, [](const std::string &cell) {
            return cell.find_first_not_of("\t") != std::string::npos;
        });
    });
    std::optional<std::size_t> nombre, apellidos;
    for (std::size_t i = 0; i < top->cells.size(); ++i) {
        const std::string name = lowered(top->cells[i]);
        if (name == "nombre" && !nombre)
            nombre = i;
        else if (name == "apellidos" && !apellidos)
            apellidos = i;
    }
    if (!nombre || !apellidos)
        return std::nullopt;
    std::string out;
    bool first = true;
    for (auto row = table.begin(); row != table.end(); ++row) {
        // A row of several lines gives its name on the first, so that the lines keep their
        // numbers.
        for (int line = 0; line < row->lines; ++line) {
            if (!first)
                out += '\n';
            first = false;
            if (line > 0 || row <= top)
                continue;
            const auto cell = [&](std::size_t i) {
                return i < row->cells.size() ? row->cells[i] : std::string();
            };
            std::string name = cell(*nombre);
            const std::string surname = cell(*apellidos);
            if (!name.empty() && !surname.empty())
                name += ' ';
            out += name + surname;
        }
    }
    return out;
}

} // namespace

ListText ListText::of(std::string_view bytes) {
    ListText list;
    const bool littleMark = bytes.starts_with("\xFF\xFE");
    if (littleMark || bytes.starts_with("\xFE\xFF")) {
        int line = 0;
        const std::optional<std::string> text = fromUtf16(bytes.substr(2), !littleMark, &line);
        if (!text) {
            list.encoding = Encoding::Utf16;
            char message[128];
            std::snprintf(message, sizeof message,
                          "La lista en UTF-16 est\u00E1 da\u00F1ada en la l\u00EDnea %d: tiene "
                          "un car\u00E1cter a medias.",
                          line);
            list.damage = ClassList::Error{message, line};
            return list;
        }
        list.text = *text;
        list.encoding = Encoding::Utf16;
    } else {
        if (bytes.starts_with("\xEF\xBB\xBF"))
            bytes.remove_prefix(3);
        list.text = bytes;
        if (!looksUtf8(bytes)) {
            if (std::optional<std::string> text = fromWindows1252(bytes)) {
                list.text = std::move(*text);
                list.encoding = Encoding::Windows1252;
            }
        }
    }
    if (std::optional<std::string> names = fromColumns(list.text)) {
        list.text = std::move(*names);
        list.columns = true;
    }
    return list;
}

} // namespace cuentas
