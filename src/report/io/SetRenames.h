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
// Before the first rename a journal goes into every folder of the set (".cuentas-<mark>.set",
// locked while the set is saved): each target, the file that replaces it, and a link to the
// file it replaces, kept beside it (".<name>.cuentas-<mark>.old"). A rename that fails has the
// ones before it undone from those links, so the old files are back. A program killed between
// two renames leaves its journal: the next save into one of the set's folders finds it, unlocked,
// and puts the old files back (or, when every rename was done, keeps the new ones), before it
// writes anything there.
class SetRenames {
public:
    // The renaming call, which a test may make fail: as rename(2).
    using Rename = std::function<int(const char *from, const char *to)>;

    // Every file renamed into its place, or none: false, with the failing rename's message.
    static bool run(std::vector<SaveFile::Pending> &files, QString *error, const Rename &rename);
    static bool run(std::vector<SaveFile::Pending> &files, QString *error);
    // Puts back what a killed set left in folder.
    static void mend(const QByteArray &folder);
};

} // namespace cuentas
