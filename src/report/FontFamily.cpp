#include "report/FontFamily.h"

#include <QHash>

#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace cuentas {

namespace {

// Names are added under the lock and read without it, from any thread: a name, once in, stays
// where it is. Never freed, so that no page outlives its names at exit.
struct Table {
    std::mutex mutex;
    QHash<QString, quint16> indices;
    std::array<std::atomic<const QString *>, FontFamily::kMost> names{};

    Table() {
        names[0].store(new QString, std::memory_order_release);
        indices.insert(QString(), 0);
    }
};

Table &table() {
    static Table &shared = *new Table;
    return shared;
}

} // namespace

std::optional<FontFamily> FontFamily::find(const QString &name) {
    Table &t = table();
    const std::lock_guard lock(t.mutex);
    if (const auto known = t.indices.constFind(name); known != t.indices.cend())
        return FontFamily(*known);
    const qsizetype index = t.indices.size();
    if (index >= kMost)
        return std::nullopt;
    t.names[std::size_t(index)].store(new QString(name), std::memory_order_release);
    t.indices.insert(name, quint16(index));
    return FontFamily(quint16(index));
}

FontFamily::FontFamily(const QString &name) {
    const std::optional<FontFamily> found = find(name);
    if (!found)
        throw std::length_error("too many font families");
    m_index = found->m_index;
}

const QString &FontFamily::name() const {
    return *table().names[m_index].load(std::memory_order_acquire);
}

} // namespace cuentas
