#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace cuentas {

// A font family's name as a small value: a number in a table of the names met, which lasts as
// long as the program. A class's pages hold millions of items and name three or four families,
// where a name each would take more room than the rest of the item's font.
class FontFamily {
public:
    // The names the table holds at the most; a page file names a few of them (PageFileReader).
    static constexpr int kMost = 4096;

    FontFamily() = default; // no name
    // The family of that name; a name past the table's room is the program's own mistake.
    FontFamily(const QString &name);
    // The same, or nothing when the table is full: for names read from a file.
    static std::optional<FontFamily> find(const QString &name);

    const QString &name() const;
    bool isEmpty() const { return m_index == 0; }

    bool operator==(const FontFamily &) const = default;
    friend size_t qHash(FontFamily family, size_t seed = 0) { return qHash(family.m_index, seed); }

private:
    explicit FontFamily(quint16 index)
        : m_index(index) {}

    quint16 m_index = 0;
};

} // namespace cuentas
