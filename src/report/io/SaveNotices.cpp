/*
 * Passes each distinct message once to a replaceable callback, with one mutex over both the
 * callback and the set of texts already said.
 */
#include "report/io/SaveNotices.h"

#include <QMutex>
#include <QSet>

#include <cstdio>
#include <utility>

namespace cuentas {

namespace {

QMutex &guard() {
    static QMutex mutex;
    return mutex;
}

SaveNotices::Sink &sink() {
    static SaveNotices::Sink current = [](const QString &message) {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        std::fflush(stderr);
    };
    return current;
}

} // namespace

SaveNotices::Sink SaveNotices::setSink(Sink next) {
    const QMutexLocker lock(&guard());
    return std::exchange(sink(), std::move(next));
}

void SaveNotices::tell(const QString &message) {
    static QSet<QString> said;
    Sink to;
    {
        // The callback is copied under the lock and called after it is released, so that a sink
        // calling tell() or setSink() itself does not deadlock.
        const QMutexLocker lock(&guard());
        if (said.contains(message))
            return;
        said.insert(message);
        to = sink();
    }
    if (to)
        to(message);
}

} // namespace cuentas
