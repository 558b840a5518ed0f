#include "report/io/FileBytes.h"

#include "report/Fail.h"
#include "report/Fonts.h"
#include "report/ThreadCount.h"

#include <atomic>

namespace cuentas {

namespace {

struct Made {
    std::optional<QByteArray> bytes;
    QString error;
};

} // namespace

std::optional<QList<SaveSet::Output>> FileBytes::make(const std::vector<File> &files,
                                                      QString *error) {
    // The fonts are registered by the application's thread, before any other uses them.
    Fonts::load();
    std::vector<Made> made(files.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++)
            made[i].bytes = DocumentFiles::bytes(*files[i].pages, files[i].format, files[i].path,
                                                 &made[i].error);
    };
    // A thread for each file, as the machine allows.
    const std::size_t threads = threadCount(files.size(), files.size(), 1);
    onThreads(threads, [&](std::size_t) { work(); });

    QList<SaveSet::Output> out;
    out.reserve(qsizetype(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!made[i].bytes) {
            fail(error, made[i].error);
            return std::nullopt;
        }
        out.append({files[i].path, std::move(*made[i].bytes)});
    }
    return out;
}

} // namespace cuentas
