#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "report/io/SystemFiles.h"

#include <functional>
#include <optional>

namespace cuentas {

// Writes a whole file or nothing: the bytes go to a new file beside the target, which is renamed
// into place only when everything was written and flushed to the disk. A failure leaves the
// target as it was and says why in Spanish (SaveError).
//
// The new file has no name while it is written (O_TMPFILE); it gets one beside the target just
// before the rename, since only a named file can replace another in one step. A program killed
// between the two leaves that hidden file behind (".hojas.pdf.cuentas-…"): the next save into
// the same folder removes it, and any other such file no running save holds (each holds a lock
// on its own until it is renamed). Only files a save made are taken for leftovers: the name
// ends in the mark a save gives, and the file begins as a PDF, an RTF or a page file does; a
// user's ".hojas.pdf.cuentas-notas.txt" stays.
//
// As careful editors do, a name that is a symbolic link saves into the file the link leads to,
// and the link stays a link; a name that is, or leads to, something other than a file (a
// folder, a device, a FIFO, a socket) or a loop of links is refused and left alone. The name is
// taken as bytes (FileName), so any name the file system holds can be written.
//
// write() does it all for one file. For several files that must all be written or none
// (SaveSet), the steps are apart: check() every target, prepare() every file beside its
// target, then commit() each.
class SaveFile {
public:
    static bool write(const QString &path, QByteArrayView data, QString *error);

    // A file, as the file system tells one from another.
    struct FileId {
        sys::DeviceId device = 0;
        sys::InodeId inode = 0;
        bool operator==(const FileId &) const = default;
    };

    // A name checked before anything is written, with the links it goes through followed.
    struct Target {
        QString path;    // as given, for messages
        QByteArray file; // the file written: the name, or where its links lead
        mode_t mode = 0; // of the file written: the existing file's, or what a new one gets
        std::optional<FileId> existing; // the file there now, if any
        FileId folder;                  // the folder the file is in
        QByteArray base;                // the file's own name in that folder

        // Whether writing one would write the other: the same file, or the same new name in
        // the same folder reached by different paths.
        bool sameFileAs(const Target &other) const;
    };

    // Nothing, with the message write() would give, when the name cannot be written.
    static std::optional<Target> check(const QString &path, QString *error);

    // The bytes on the disk beside their target, under a hidden name, not yet in its place.
    // Dropped without commit(), the file goes.
    class Pending {
    public:
        Pending(Pending &&other) noexcept;
        Pending &operator=(Pending &&) = delete;
        Pending(const Pending &) = delete;
        ~Pending();
        // Renames the file into its target's place, through move (as rename(2)) when given.
        bool commit(QString *error);
        bool commit(QString *error, const std::function<int(const char *, const char *)> &move);
        const Target &target() const { return m_target; }
        // The hidden name the file has beside its target until commit().
        const QByteArray &temporary() const { return m_temporary; }
        // The folder the target is in, as a path.
        QByteArray folder() const;

    private:
        friend class SaveFile;
        Pending(Target target, QByteArray temporary, int fd);
        Target m_target;
        QByteArray m_temporary;
        int m_fd = -1;
    };

    static std::optional<Pending> prepare(const Target &target, QByteArrayView data,
                                          QString *error);
    // The start of the hidden names a save of base gives its file before the rename,
    // ".hojas.pdf.cuentas-": base cut short, between characters, where it would make the whole
    // too long for a name (FAT and NTFS refuse half a character).
    static QByteArray hiddenPrefix(const QByteArray &base);
    // Whether a name in a folder is one a save gives its file before the rename:
    // ".hojas.pdf.cuentas-" and a mark of letters and figures.
    static bool hiddenName(QByteArrayView name);
    // Removes what killed saves left in folder: files of a save's hidden names, made by a save,
    // that no running save holds.
    static void removeLeftovers(const QByteArray &folder);
    // Whether bytes begin as a file a save writes: a PDF, an RTF or a page file.
    static bool savedBytes(QByteArrayView head);
};

} // namespace cuentas
