#pragma once

#include "report/io/SaveFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace cuentas {

// The last step of a set of files written as one (SaveSet): each file, already whole beside its
// target, renamed into its place, so that the set is in place whole or not at all.
//
// One set at a time goes into a folder: each folder of the set is locked, and a save that finds
// one held waits a little, then refuses. Before the first rename a journal goes into every
// folder of the set (SetJournal), naming only that folder's own files, and each file's old one
// and new one get second names beside it (".<name>.cuentas-<mark>.old" and ".new"). A rename
// that fails has the ones before it undone from those, so the old files are back. A program
// killed between two renames leaves its journals: the next save into one of the set's folders,
// wherever it has moved since, finds them and puts the old files back, or, when the set was
// done, keeps the new ones, before it writes anything there. It acts only on the names the
// journal's mark gives and on targets that are one file with them; a journal that names
// anything else, or a set it cannot make whole, is left as it is and said (SaveNotices).
class SetRenames {
public:
    // The renaming call, which a test may make fail: as rename(2).
    using Rename = std::function<int(const char *from, const char *to)>;

    // Every file renamed into its place, or none: false, with the failing rename's message.
    static bool run(std::vector<SaveFile::Pending> &files, QString *error, const Rename &rename);
    static bool run(std::vector<SaveFile::Pending> &files, QString *error);
    // Puts back what a killed set left in folder, and removes a journal cut short.
    static void mend(const QByteArray &folder);
};

} // namespace cuentas
