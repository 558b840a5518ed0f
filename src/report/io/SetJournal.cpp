/*
 * Turns a set's journal into text and back, and makes the names that go with it. read() takes the
 * mark from the file's name first, then chooses by the header: readFirst() for version 1, its own
 * loop for version 2. Both fill a local journal and copy it to the caller's only when it is Whole,
 * so any other result leaves *out untouched. Names and paths are written in hex, so a space or a
 * line break inside one cannot split a field or a line.
 */
#include "report/io/SetJournal.h"

#include "report/io/Folder.h"
#include "report/io/SaveFile.h"

#include <algorithm>

namespace cuentas {

namespace {

constexpr QByteArrayView kFirst("cuentas-set 1\n");
constexpr QByteArrayView kHeader("cuentas-set 2\n");
constexpr QByteArrayView kPrefix(".cuentas-");
constexpr QByteArrayView kSuffix(".set");

// Thirteen characters are enough for any 64-bit number in base 36: 36^13 is about 1.7e20, and 2^64
// about 1.8e19. Upper case is refused.
bool isMark(QByteArrayView mark) {
    return !mark.isEmpty() && mark.size() <= 13 &&
           std::all_of(mark.begin(), mark.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// QByteArray::fromHex skips characters that are not hex digits instead of failing, so the text is
// checked first. "612e" gives "a."; an empty text, an odd length or upper case gives nothing.
std::optional<QByteArray> fromHex(const QByteArray &hex) {
    if (hex.isEmpty() || hex.size() % 2 != 0 || !std::all_of(hex.begin(), hex.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        }))
        return std::nullopt;
    return QByteArray::fromHex(hex);
}

std::optional<SetJournal::Place> place(const QList<QByteArray> &fields) {
    if (fields.size() != 3)
        return std::nullopt;
    const std::optional<QByteArray> relative = fromHex(fields[1]);
    const std::optional<QByteArray> absolute = fromHex(fields[2]);
    // A NUL would cut the path short once it is passed on as a C string.
    if (!relative || !absolute || relative->contains('\0') || absolute->contains('\0') ||
        !absolute->startsWith('/'))
        return std::nullopt;
    return SetJournal::Place{*relative, *absolute};
}

std::pair<QByteArray, QByteArray> split(const QByteArray &path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArray(), path};
    return {path.first(slash), path.sliced(slash + 1)};
}

// The first version named whole paths: read where the journal, and every file it names, are
// in one folder, which is taken to be the journal's own wherever it now is.
SetJournal::Reading readFirst(const QByteArray &bytes, const QByteArray &name, SetJournal *out) {
    using Reading = SetJournal::Reading;
    // read() has already refused a name without a mark, so there is one to take here.
    const QByteArray mark = *SetJournal::markOf(name);
    std::optional<QByteArray> folder;
    SetJournal journal;
    journal.version = 1;
    const auto inFolder = [&](const QByteArray &path) -> std::optional<QByteArray> {
        const auto [in, base] = split(path);
        // Nothing is in the folder until a J line has told which folder it is.
        if (!folder || in != *folder || !Folder::entryName(base))
            return std::nullopt;
        return base;
    };
    QList<QList<QByteArray>> files;
    for (const QByteArray &line : bytes.sliced(kFirst.size()).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2 && fields[0] == "J") {
            const std::optional<QByteArray> path = fromHex(fields[1]);
            if (!path)
                return Reading::Foreign;
            const auto [in, base] = split(*path);
            // J lines may repeat, but each must give this journal's own name and the same folder.
            if (base != name || (folder && *folder != in))
                return Reading::Foreign;
            folder = in;
        } else if (fields.size() == 6 && fields[0] == "F") {
            // Kept for a second pass, since the J line that gives the folder may come after the F
            // lines.
            files << fields;
        } else if (!line.isEmpty()) {
            return Reading::Foreign;
        }
    }
    for (const QList<QByteArray> &fields : std::as_const(files)) {
        const std::optional<QByteArray> target = fromHex(fields[1]);
        const std::optional<QByteArray> temporary = fromHex(fields[2]);
        const std::optional<QByteArray> backup =
            fields[3] == "-" ? std::optional<QByteArray>(QByteArray()) : fromHex(fields[3]);
        if (!target || !temporary || !backup)
            return Reading::Foreign;
        const std::optional<QByteArray> targetBase = inFolder(*target);
        const std::optional<QByteArray> temporaryBase = inFolder(*temporary);
        if (!targetBase || !temporaryBase || !SaveFile::hiddenName(*temporaryBase) ||
            !temporaryBase->startsWith(SaveFile::hiddenPrefix(*targetBase)))
            return Reading::Foreign;
        // inFolder() gives nothing for a path elsewhere, and nothing never equals a name, so this
        // refuses a wrong folder as well as a wrong name.
        if (!backup->isEmpty() && inFolder(*backup) != SetJournal::oldName(*targetBase, mark))
            return Reading::Foreign;
        bool device = false, inode = false;
        journal.entries.append({*targetBase, !backup->isEmpty(), *temporaryBase,
                                sys::DeviceId(fields[4].toULongLong(&device)),
                                sys::InodeId(fields[5].toULongLong(&inode))});
        if (!device || !inode)
            return Reading::Foreign;
    }
    if (journal.entries.isEmpty())
        return Reading::Foreign;
    *out = journal;
    return Reading::Whole;
}

} // namespace

// Leaves out "end", so that a journal created from this alone reads as Unfinished until "end" is
// appended.
QByteArray SetJournal::lines() const {
    QByteArray text = kHeader.toByteArray();
    for (const Entry &e : entries)
        text += "F " + e.target.toHex() + (e.keepsOld ? " 1\n" : " 0\n");
    for (const Place &p : others)
        text += (primary ? "S " : "P ") + p.relative.toHex() + ' ' + p.absolute.toHex() + '\n';
    return text;
}

QByteArray SetJournal::text() const {
    return lines() + "end\n" + (done ? "done\n" : "");
}

SetJournal::Reading SetJournal::read(const QByteArray &bytes, const QByteArray &name,
                                     SetJournal *out) {
    if (!markOf(name))
        return Reading::Foreign;
    // Both headers have the same length, so one test serves for the two. An empty file begins both
    // and is Unfinished; a short "hola" begins neither and is Foreign.
    if (bytes.size() < kHeader.size())
        return kHeader.startsWith(bytes) || kFirst.startsWith(bytes) ? Reading::Unfinished
                                                                     : Reading::Foreign;
    if (bytes.startsWith(kFirst))
        return readFirst(bytes, name, out);
    if (!bytes.startsWith(kHeader))
        return Reading::Foreign;
    SetJournal journal;
    // split() gives at least one item even when nothing follows the header, so takeLast() has one
    // to take.
    QList<QByteArray> lines = bytes.sliced(kHeader.size()).split('\n');
    // What follows the last line's end: nothing in a whole journal, part of a line in one cut
    // short.
    const QByteArray cut = lines.takeLast();
    bool ended = false;
    bool others = false, primaryFolder = false;
    for (const QByteArray &line : std::as_const(lines)) {
        const QList<QByteArray> fields = line.split(' ');
        if (ended) {
            // After "end" only a single "done" may come.
            if (line != "done" || journal.done)
                return Reading::Foreign;
            journal.done = true;
        } else if (line == "end") {
            ended = true;
        } else if (fields.size() == 3 && fields[0] == "F" &&
                   (fields[2] == "0" || fields[2] == "1")) {
            const std::optional<QByteArray> target = fromHex(fields[1]);
            // A target must be a plain entry name, not itself a journal's name, and named once:
            // mending renames and removes by these names.
            if (!target || !Folder::entryName(*target) || markOf(*target) ||
                std::any_of(journal.entries.begin(), journal.entries.end(),
                            [&](const Entry &e) { return e.target == *target; }))
                return Reading::Foreign;
            journal.entries.append({*target, fields[2] == "1", {}, 0, 0});
        } else if (fields[0] == "S" || fields[0] == "P") {
            const std::optional<Place> where = place(fields);
            const bool another = fields[0] == "S";
            // A journal has any number of S lines or a single P line, never both. With neither,
            // primary keeps its default, as for a set in one folder.
            if (!where || primaryFolder || (!another && others))
                return Reading::Foreign;
            (another ? others : primaryFolder) = true;
            journal.primary = another;
            journal.others.append(*where);
        } else {
            return Reading::Foreign;
        }
    }
    // "end" counts only with its line break: cut just before it, the word is left in cut and the
    // journal is Unfinished.
    if (!ended)
        return Reading::Unfinished;
    // Only the primary journal may say "done".
    if (!cut.isEmpty() || journal.entries.isEmpty() || (!journal.primary && journal.done))
        return Reading::Foreign;
    *out = journal;
    return Reading::Whole;
}

QByteArray SetJournal::nameFor(const QByteArray &mark) {
    return kPrefix.toByteArray() + mark + kSuffix.toByteArray();
}

std::optional<QByteArray> SetJournal::markOf(const QByteArray &name) {
    if (!name.startsWith(kPrefix) || !name.endsWith(kSuffix))
        return std::nullopt;
    // The prefix ends in "-", which the suffix lacks, so the two cannot overlap and the length is
    // never negative. ".cuentas-1a2b.set" gives "1a2b"; ".cuentas-.set" gives an empty mark, which
    // isMark() refuses.
    const QByteArray mark =
        name.sliced(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    if (!isMark(mark))
        return std::nullopt;
    return mark;
}

// readFirst() and the mending in SetRenames work this name out again from target and mark, so
// another form would no longer match files already on disk.
QByteArray SetJournal::oldName(const QByteArray &target, const QByteArray &mark) {
    return SaveFile::hiddenPrefix(target) + mark + ".old";
}

// SetRenames takes a target as renamed when it is the same file as this name, so the name must
// stay until the set is put back or finished.
QByteArray SetJournal::newName(const QByteArray &target, const QByteArray &mark) {
    return SaveFile::hiddenPrefix(target) + mark + ".new";
}

} // namespace cuentas
