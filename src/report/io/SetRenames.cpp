#include "report/io/SetRenames.h"

#include "report/Fail.h"
#include "report/io/FileName.h"
#include "report/io/Folder.h"
#include "report/io/SaveError.h"
#include "report/io/SaveNotices.h"
#include "report/io/SetJournal.h"
#include "report/io/SystemFiles.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdlib>
#include <list>

namespace cuentas {

namespace {

// Long enough for another save's renames on a slow network share.
constexpr int kWaitMs = 5000;
// A mend does not wait: a folder held is a save at work, which has mended it already.
constexpr int kNoWait = 0;
constexpr qsizetype kMaxJournal = 1 << 20;

QByteArray realFolder(const QByteArray &folder) {
    char *real = sys::realpath(folder.constData(), nullptr);
    if (!real)
        return folder;
    QByteArray out(real);
    free(real);
    return out;
}

// The way from one real folder to another: "../4B", "alumnos", ".".
QByteArray relativePath(const QByteArray &from, const QByteArray &to) {
    const QList<QByteArray> a = from.split('/');
    const QList<QByteArray> b = to.split('/');
    qsizetype common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common])
        ++common;
    QList<QByteArray> steps;
    for (qsizetype i = common; i < a.size(); ++i) {
        if (!a[i].isEmpty())
            steps << "..";
    }
    for (qsizetype i = common; i < b.size(); ++i) {
        if (!b[i].isEmpty())
            steps << b[i];
    }
    return steps.isEmpty() ? QByteArray(".") : steps.join('/');
}

QString shown(const Folder &folder, const QByteArray &name) {
    return FileName::display(FileName::decode(folder.path() + '/' + name));
}

void leftAlone(const Folder &folder, const QByteArray &journal) {
    SaveNotices::tell(QStringLiteral("Se deja como está «%1»: no es un registro de guardado de "
                                     "cuentas o nombra algo que no es un archivo de su carpeta.")
                          .arg(shown(folder, journal)));
}

void cannotFind(const Folder &folder, const QByteArray &journal, const QByteArray &other) {
    SaveNotices::tell(QStringLiteral("No se puede recomponer del todo el guardado que anota «%1»: "
                                     "no se encuentra la carpeta «%2»; lo que falta se deja "
                                     "como está.")
                          .arg(shown(folder, journal), FileName::display(FileName::decode(other))));
}

void cannotPutBack(const Folder &folder, const QByteArray &journal, const QByteArray &old) {
    SaveNotices::tell(QStringLiteral("No se puede recomponer el guardado que anota «%1»: falta "
                                     "«%2», el archivo anterior; se deja todo como está.")
                          .arg(shown(folder, journal), shown(folder, old)));
}

void keptOld(const Folder &folder, const QByteArray &old) {
    SaveNotices::tell(QStringLiteral("Se deja «%1»: el archivo al que sustituía ha cambiado desde "
                                     "entonces.")
                          .arg(shown(folder, old)));
}

// One folder of a set: where it is, and what its journal says is there.
struct Part {
    const Folder *folder = nullptr;
    SetJournal journal;
};

// Whether each name the journal gives is a plain file of this user's, or nothing.
bool namesFilesOnly(const Part &part, const QByteArray &mark) {
    const Folder &folder = *part.folder;
    const auto fileOrNothing = [&](const QByteArray &name) {
        return folder.ownFile(name) || !folder.exists(name);
    };
    return std::all_of(
        part.journal.entries.begin(), part.journal.entries.end(), [&](const SetJournal::Entry &e) {
            return fileOrNothing(e.target) && fileOrNothing(SetJournal::oldName(e.target, mark)) &&
                   fileOrNothing(SetJournal::newName(e.target, mark));
        });
}

bool renamed(const Part &part, const SetJournal::Entry &e, const QByteArray &mark) {
    return part.folder->sameFile(e.target, SetJournal::newName(e.target, mark));
}

// Whether every file renamed into its place has the old file it replaced still beside it.
std::optional<QByteArray> missingOld(const Part &part, const QByteArray &mark) {
    for (const SetJournal::Entry &e : part.journal.entries) {
        const QByteArray old = SetJournal::oldName(e.target, mark);
        if (e.keepsOld && renamed(part, e, mark) && !part.folder->ownFile(old))
            return old;
    }
    return std::nullopt;
}

// The old files back in their places, and nothing of the new ones left.
void goBack(const Part &part, const QByteArray &mark) {
    const Folder &folder = *part.folder;
    for (const SetJournal::Entry &e : part.journal.entries) {
        const QByteArray old = SetJournal::oldName(e.target, mark);
        if (renamed(part, e, mark)) {
            if (e.keepsOld)
                folder.rename(old, e.target);
            else
                folder.remove(e.target);
        }
        folder.remove(SetJournal::newName(e.target, mark));
        if (e.keepsOld && folder.ownFile(old)) {
            if (folder.sameFile(e.target, old))
                folder.remove(old);
            else
                keptOld(folder, old);
        }
    }
}

// Every file of a whole set in its place: the old files and second names go.
void goForward(const Part &part, const QByteArray &mark) {
    for (const SetJournal::Entry &e : part.journal.entries) {
        if (e.keepsOld)
            part.folder->remove(SetJournal::oldName(e.target, mark));
        part.folder->remove(SetJournal::newName(e.target, mark));
    }
}

// The folders a place may now be: from here, and as it was when the set was saved.
QList<QByteArray> candidates(const Folder &here, const SetJournal::Place &place) {
    return {here.path() + '/' + place.relative, place.absolute};
}

// A set is put back, or forward when its primary journal says every rename was done, in every
// folder of it that is found; the primary goes last, once no folder is missing.
void mendSet(Folder &top, const QByteArray &name, const QByteArray &mark, const SetJournal &primary,
             Part *from) {
    std::list<Folder> opened;
    QList<Part> parts{{&top, primary}};
    QList<QByteArray> missing;
    for (const SetJournal::Place &place : primary.others) {
        bool reached = false;
        std::optional<Part> part;
        for (const QByteArray &path : candidates(top, place)) {
            std::optional<Folder> folder = Folder::open(realFolder(path));
            if (!folder || folder->id() == top.id())
                continue;
            if (from && folder->id() == from->folder->id()) {
                part = *from;
                break;
            }
            if (std::any_of(parts.begin(), parts.end(),
                            [&](const Part &p) { return p.folder->id() == folder->id(); }))
                continue;
            // A save at work there now: the set waits for another save.
            if (!folder->lock(kNoWait))
                return;
            reached = true;
            const std::optional<QByteArray> bytes = folder->takeOwnFile(name, kMaxJournal);
            SetJournal journal;
            const SetJournal::Reading reading =
                bytes ? SetJournal::read(*bytes, name, &journal) : SetJournal::Reading::Foreign;
            if (reading == SetJournal::Reading::Unfinished) {
                folder->remove(name);
            } else if (reading == SetJournal::Reading::Whole && journal.version == 2 &&
                       !journal.primary) {
                opened.push_back(std::move(*folder));
                part = Part{&opened.back(), journal};
                break;
            }
        }
        if (part)
            parts << *part;
        else if (!reached)
            missing << place.absolute;
    }
    // The folder the mend began in, which found the primary: one of those not found where the
    // primary says, moved since.
    if (from && std::none_of(parts.begin(), parts.end(),
                             [&](const Part &p) { return p.folder == from->folder; })) {
        parts << *from;
        if (!missing.isEmpty())
            missing.removeFirst();
    }
    for (const Part &part : std::as_const(parts)) {
        if (!namesFilesOnly(part, mark)) {
            leftAlone(*part.folder, name);
            return;
        }
    }
    if (!primary.done) {
        for (const Part &part : std::as_const(parts)) {
            if (const std::optional<QByteArray> old = missingOld(part, mark)) {
                cannotPutBack(*part.folder, name, *old);
                return;
            }
        }
    }
    for (const Part &part : std::as_const(parts)) {
        if (primary.done)
            goForward(part, mark);
        else
            goBack(part, mark);
        if (part.folder != &top)
            part.folder->remove(name);
        // The new files that were not renamed, without their second names now.
        SaveFile::removeLeftovers(part.folder->path());
    }
    if (missing.isEmpty())
        top.remove(name);
    for (const QByteArray &other : std::as_const(missing))
        cannotFind(top, name, other);
}

// A journal of the first version, its files in its own folder: the set is whole when every
// target is the file that was renamed there.
void mendFirst(const Folder &folder, const QByteArray &name, const QByteArray &mark,
               const SetJournal &journal) {
    const auto renamedThere = [&](const SetJournal::Entry &e) {
        return folder.idOf(e.target) == SaveFile::FileId{e.device, e.inode};
    };
    if (!namesFilesOnly({&folder, journal}, mark))
        return leftAlone(folder, name);
    const bool whole = std::all_of(journal.entries.begin(), journal.entries.end(), renamedThere);
    for (const SetJournal::Entry &e : journal.entries) {
        const QByteArray old = SetJournal::oldName(e.target, mark);
        if (!whole && e.keepsOld && renamedThere(e) && !folder.ownFile(old)) {
            cannotPutBack(folder, name, old);
            return;
        }
    }
    for (const SetJournal::Entry &e : journal.entries) {
        const QByteArray old = SetJournal::oldName(e.target, mark);
        if (whole) {
            if (e.keepsOld)
                folder.remove(old);
            continue;
        }
        if (renamedThere(e)) {
            if (e.keepsOld)
                folder.rename(old, e.target);
            else
                folder.remove(e.target);
        } else if (folder.idOf(e.temporary) == SaveFile::FileId{e.device, e.inode}) {
            folder.remove(e.temporary);
        }
        if (e.keepsOld && folder.ownFile(old)) {
            if (folder.sameFile(e.target, old))
                folder.remove(old);
            else
                keptOld(folder, old);
        }
    }
    folder.remove(name);
}

void mendJournal(Folder &here, const QByteArray &name, const QByteArray &mark) {
    // A save still at work holds its journal locked.
    const std::optional<QByteArray> bytes = here.takeOwnFile(name, kMaxJournal);
    if (!bytes)
        return;
    SetJournal journal;
    switch (SetJournal::read(*bytes, name, &journal)) {
    case SetJournal::Reading::Unfinished:
        here.remove(name);
        return;
    case SetJournal::Reading::Foreign:
        leftAlone(here, name);
        return;
    case SetJournal::Reading::Whole:
        break;
    }
    if (journal.version == 1)
        return mendFirst(here, name, mark, journal);
    if (journal.primary)
        return mendSet(here, name, mark, journal, nullptr);
    // The primary journal tells whether the set was done.
    Part self{&here, journal};
    for (const QByteArray &path : candidates(here, journal.others.front())) {
        std::optional<Folder> folder = Folder::open(realFolder(path));
        if (!folder || folder->id() == here.id())
            continue;
        if (!folder->lock(kNoWait))
            return;
        const std::optional<QByteArray> top = folder->takeOwnFile(name, kMaxJournal);
        SetJournal primary;
        if (top && SetJournal::read(*top, name, &primary) == SetJournal::Reading::Whole &&
            primary.version == 2 && primary.primary)
            return mendSet(*folder, name, mark, primary, &self);
    }
    cannotFind(here, name, journal.others.front().absolute);
}

QByteArray baseOf(const QByteArray &path) {
    return path.sliced(path.lastIndexOf('/') + 1);
}

// A folder of a set being saved, its journal and the files renamed into it.
struct Group {
    Folder folder;
    SetJournal journal;
    QList<std::size_t> files;
};

void removeJournals(std::vector<Group> &groups, const QByteArray &name) {
    // The primary last: while it is there, the others can be found from it.
    for (std::size_t i = groups.size(); i-- > 0;)
        groups[i].folder.remove(name);
}

} // namespace

bool SetRenames::run(std::vector<SaveFile::Pending> &files, QString *error) {
    return run(files, error, sys::rename);
}

bool SetRenames::run(std::vector<SaveFile::Pending> &files, QString *error, const Rename &rename) {
    // No file, or one rename, is whole by itself.
    if (files.empty())
        return true;
    if (files.size() == 1)
        return files.front().commit(error, rename);
    const QByteArray mark = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    const QByteArray name = SetJournal::nameFor(mark);
    std::vector<Group> groups;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const SaveFile::Target &target = files[i].target();
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group &g) { return g.folder.id() == target.folder; });
        if (group == groups.end()) {
            std::optional<Folder> folder = Folder::open(realFolder(files[i].folder()));
            if (!folder)
                return fail(error, SaveError::message(target.path, errno));
            groups.push_back({std::move(*folder), {}, {}});
            group = std::prev(groups.end());
        }
        group->journal.entries.append({target.base, target.existing.has_value(), {}, 0, 0});
        group->files << i;
    }
    // Folders locked in one order, so that two sets over the same folders cannot wait on each
    // other.
    std::vector<Group *> byId;
    for (Group &g : groups)
        byId.push_back(&g);
    std::sort(byId.begin(), byId.end(), [](const Group *a, const Group *b) {
        return std::pair(a->folder.id().device, a->folder.id().inode) <
               std::pair(b->folder.id().device, b->folder.id().inode);
    });
    for (Group *g : byId) {
        if (!g->folder.lock(kWaitMs))
            return fail(error, SaveError::busy(files[g->files.front()].target().path,
                                               FileName::decode(g->folder.path())));
    }

    // The others' journals are unfinished until the primary is there, so that a kill before it
    // leaves nothing that waits for it.
    Group &top = groups.front();
    for (std::size_t i = 1; i < groups.size(); ++i) {
        top.journal.others.append(
            {relativePath(top.folder.path(), groups[i].folder.path()), groups[i].folder.path()});
        groups[i].journal.primary = false;
        groups[i].journal.others.append(
            {relativePath(groups[i].folder.path(), top.folder.path()), top.folder.path()});
    }
    const auto cannot = [&](std::size_t file) {
        const int reason = errno;
        const QString message = SaveError::message(files[file].target().path, reason);
        for (const Group &g : groups)
            goBack({&g.folder, g.journal}, mark);
        removeJournals(groups, name);
        return fail(error, message);
    };
    for (std::size_t i = 1; i < groups.size(); ++i) {
        if (!groups[i].folder.create(name, groups[i].journal.lines()))
            return cannot(groups[i].files.front());
    }
    if (!top.folder.create(name, top.journal.text()))
        return cannot(0);
    for (std::size_t i = 1; i < groups.size(); ++i) {
        if (!groups[i].folder.append(name, "end\n"))
            return cannot(groups[i].files.front());
    }
    // Each file's old one and its new one under second names, to put back or keep whichever
    // the set needs, before anything is renamed.
    for (const Group &g : groups) {
        for (qsizetype k = 0; k < g.files.size(); ++k) {
            const SetJournal::Entry &e = g.journal.entries[k];
            const std::size_t file = g.files[k];
            if ((e.keepsOld && !g.folder.keep(e.target, SetJournal::oldName(e.target, mark))) ||
                !g.folder.keep(baseOf(files[file].temporary()),
                               SetJournal::newName(e.target, mark)))
                return cannot(file);
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].commit(error, rename)) {
            for (const Group &g : groups)
                goBack({&g.folder, g.journal}, mark);
            removeJournals(groups, name);
            return false;
        }
    }
    top.folder.append(name, "done\n");
    for (std::size_t i = groups.size(); i-- > 0;)
        goForward({&groups[i].folder, groups[i].journal}, mark);
    removeJournals(groups, name);
    return true;
}

void SetRenames::mend(const QByteArray &path) {
    std::optional<Folder> here = Folder::open(realFolder(path));
    if (!here || !here->lock(kNoWait))
        return;
    for (const QByteArray &name : here->names()) {
        if (const std::optional<QByteArray> mark = SetJournal::markOf(name))
            mendJournal(*here, name, *mark);
    }
}

} // namespace cuentas
