#pragma once

#include "report/io/SystemFiles.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace cuentas {

// What a set of files (SetRenames) writes in each of its folders before its first rename, as
// ".cuentas-<mark>.set", and how it is read back. A journal names only entries of its own
// folder, by their names alone: each target, and whether the file it replaces is kept as
// ".<target>.cuentas-<mark>.old" while the new one has a second name ".<...>.new". The set's
// first folder holds its primary journal, which tells the others' folders (from itself, and
// as they were when saved), and takes "done" once every rename is; each other journal tells
// where the primary's folder is.
//
//   cuentas-set 2
//   F <target, hex> <1 where an old file is kept, else 0>
//   S <another folder, relative, hex> <the same, absolute, hex>     (primary)
//   P <the primary's folder, relative, hex> <absolute, hex>        (others)
//   end
//   done
//
// The journals of the first version named whole paths, each file's and each journal's; they
// are read where everything they name is in the journal's own folder.
struct SetJournal {
    struct Entry {
        QByteArray target;
        bool keepsOld = false;
        // First version only: the new file, and the file the target was renamed from.
        QByteArray temporary;
        sys::DeviceId device = 0;
        sys::InodeId inode = 0;
    };
    struct Place {
        QByteArray relative;
        QByteArray absolute;
    };
    enum class Reading {
        Whole,
        Unfinished, // empty or cut short while it was written: nothing was renamed
        Foreign,    // not one of ours, or naming what is not its folder's own
    };

    int version = 2;
    QList<Entry> entries;
    QList<Place> others; // the primary's: the other folders; the others': the primary's folder
    bool primary = true;
    bool done = false;

    // The journal as written: lines() then "end", and "done" when it is.
    QByteArray text() const;
    QByteArray lines() const;
    // name: the journal's own name in its folder.
    static Reading read(const QByteArray &bytes, const QByteArray &name, SetJournal *out);

    static QByteArray nameFor(const QByteArray &mark);
    // The mark of a journal's name, or nothing for a name that is no journal's.
    static std::optional<QByteArray> markOf(const QByteArray &name);
    static QByteArray oldName(const QByteArray &target, const QByteArray &mark);
    static QByteArray newName(const QByteArray &target, const QByteArray &mark);
};

} // namespace cuentas
