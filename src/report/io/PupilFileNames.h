#pragma once

#include "core/ClassList.h"

#include <QString>

#include <optional>
#include <vector>

namespace cuentas {

// The names of each pupil's two files in a folder of a class's files, "María José Núñez.pdf"
// and "María José Núñez - solucionario.pdf", made safe for every file system a teacher may
// write to (ext4, NTFS, FAT and exFAT on a memory stick, APFS):
// - a character that some file system refuses or a shell reads as something else
//   (/ \ : * ? " < > | and control characters) becomes "_";
// - dots and spaces go from both ends (no hidden files, and Windows drops the last ones);
// - a name Windows keeps for a device (CON, PRN, AUX, NUL, COM0-9, LPT0-9, before any dot)
//   gets a "_" after it;
// - a name is cut, between characters, so that every file name fits 255 bytes;
// - what does not show (Invisible.h) goes, so that names that look alike are one name;
// - the text is in composed form (NFC), as macOS and Windows compare it;
// - two names that a file system would take for one (equal, or equal but for case) get " (2)",
//   " (3)", ...: the first in the list keeps the name, and no pupil's file is another's key.
// It only makes names: it neither looks at the folder nor writes.
class PupilFileNames {
public:
    struct Files {
        QString sheets; // "María José Núñez.pdf"
        QString key;    // "María José Núñez - solucionario.pdf"

        bool operator==(const Files &) const = default;
    };

    // One pair a pupil, in the list's order. Nothing, with one line in Spanish naming the line,
    // for a name of which nothing is left to name a file: "...", "///".
    static std::optional<std::vector<Files>> of(const std::vector<Pupil> &pupils, QString *error);
    // A name made safe, without any suffix; empty when nothing is left.
    static QString stem(const QString &name);
};

} // namespace cuentas
