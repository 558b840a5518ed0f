#pragma once

#include "report/io/SaveFile.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace cuentas {

// A folder held open, whose entries are reached by their own names only: a name with a slash,
// "." or ".." is no entry, and an entry that is a link is never followed. The operating
// system's calls that a set of files needs (locking, renaming, linking, removing, telling two
// names of one file) are here and nowhere else.
class Folder {
public:
    // Nothing where path is no folder that can be opened (its own links are followed).
    static std::optional<Folder> open(const QByteArray &path);
    Folder(Folder &&other) noexcept;
    Folder &operator=(Folder &&) = delete;
    Folder(const Folder &) = delete;
    ~Folder();

    const QByteArray &path() const { return m_path; }
    SaveFile::FileId id() const { return m_id; }

    // Whether name can stand for an entry of a folder.
    static bool entryName(const QByteArray &name);

    // One save at a time: waits up to waitMs for another program's save to let the folder go.
    // Held until the Folder goes.
    bool lock(int waitMs);

    QList<QByteArray> names() const;
    // Whether the folder has an entry of that name, of any kind.
    bool exists(const QByteArray &name) const;
    // Whether name is a plain file of this user's, not a link.
    bool ownFile(const QByteArray &name) const;
    // Which file a plain file of this user's is, as the file system tells them apart now.
    std::optional<SaveFile::FileId> idOf(const QByteArray &name) const;
    // Whether the two names are one file: the same file, or, where the file system keeps no
    // second names, two single files of the same bytes that a save wrote (a PDF, an RTF or a
    // page file).
    bool sameFile(const QByteArray &a, const QByteArray &b) const;
    // A second name for a file: a link, or a copy where the file system has no links.
    bool keep(const QByteArray &name, const QByteArray &second) const;
    bool rename(const QByteArray &from, const QByteArray &to) const;
    bool remove(const QByteArray &name) const;

    // A small file of this user's made by a save, open and locked: its bytes, or nothing
    // where it is something else, larger than limit, or held by a save still running. The
    // lock lasts as long as the Folder.
    std::optional<QByteArray> takeOwnFile(const QByteArray &name, qsizetype limit);
    // A new file holding text, flushed and locked as long as the Folder.
    bool create(const QByteArray &name, const QByteArray &text);
    // Adds text at the end of a file made by create(), flushed.
    bool append(const QByteArray &name, const QByteArray &text) const;

private:
    Folder(QByteArray path, int fd, SaveFile::FileId id);
    int openEntry(const QByteArray &name, int flags) const;
    QByteArray m_path;
    int m_fd = -1;
    int m_lock = -1;
    SaveFile::FileId m_id;
    QList<std::pair<QByteArray, int>> m_held;
};

} // namespace cuentas
