#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace cuentas {

// Several files written as one job: the sheets and their key, or each pupil's files of a class.
// Every target is checked before anything is written (its folder, the kind of file it is, where
// its links lead), and so is that no two targets are the same file, nor a target one of the
// inputs the files were made from (by device and inode, after following links, so that a link,
// a folder link or "./" cannot hide one). Then every file is written whole beside its target
// and flushed to the disk (SaveFile::prepare), which is where a full disk shows; only when all
// are there is each renamed into its place, one after the other (SetRenames): a rename that
// fails has those before it undone, and a set cut short by a kill is put back by the next save
// into its folders. Any failure leaves every target as it was.
//
// It makes no bytes: the caller has every file's bytes before it starts (DocumentFiles::bytes).
class SaveSet {
public:
    struct Output {
        QString path;
        QByteArray bytes;
    };

    // inputs: the files read to make the outputs; none of them is written over.
    static bool write(const QList<Output> &outputs, const QStringList &inputs, QString *error);
};

} // namespace cuentas
