/*
 * Asks CUPS about printers and jobs, and reads what a print leaves on disk: the page log and the
 * PDF. A test calls jobs() before it prints and hands that list to checkOutcome(), which finds the
 * new job by its number and compares it with the outcome expected. The scheduler tells whether a
 * job has ended; the log and the file tell whether it was printed.
 */
#include "tests/support/TestPrinter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <cups/cups.h>
#include <pwd.h>
#include <unistd.h>

namespace cuentas {

namespace {

const QStringList kPrinters = {QStringLiteral("PDF"),    QStringLiteral("Pausada"),
                               QStringLiteral("Parada"), QStringLiteral("Rechaza"),
                               QStringLiteral("Cupo"),   QStringLiteral("a>b<c")};

QString server() {
    return qEnvironmentVariable("CUPS_SERVER");
}

// cups-pdf writes into the home that the password file gives the job's owner.
QString outputFolder() {
    // Goes by the user id, so a changed HOME makes no difference while the user has an entry.
    const passwd *pw = getpwuid(getuid());
    return (pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath()) + QStringLiteral("/PDF");
}

} // namespace

QString TestPrinter::unavailable() {
    const QString socket = server();
    if (socket.isEmpty())
        return QStringLiteral("CUPS_SERVER is not set: scripts/test runs a private scheduler "
                              "(scripts/cups-start) for the print tests");
    // A host name such as "localhost" is refused too: only the full path of an existing socket
    // will do.
    if (!QFileInfo(socket).isAbsolute() || !QFileInfo::exists(socket))
        return QStringLiteral("CUPS_SERVER=%1 is not the socket of a private scheduler")
            .arg(socket);
    for (const QString &name : kPrinters) {
        cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
        if (!dest)
            return QStringLiteral("no printer \"%1\" at %2 (%3)")
                .arg(name, socket, QString::fromUtf8(cupsLastErrorString()));
        cupsFreeDests(1, dest);
    }
    return QString();
}

bool TestPrinter::required() {
    return qEnvironmentVariable("CI") == QLatin1String("true") ||
           qEnvironmentVariableIntValue("CUENTAS_REQUIRE_PRINTER") == 1;
}

QList<TestPrinter::Job> TestPrinter::jobs() {
    cups_job_t *list = nullptr;
    // No user filter and all states: finished jobs and those of other users are listed too. If the
    // call fails, the count is not above 0 and the list stays empty.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
    QList<Job> result;
    // Cancelled, aborted and completed are the last job states in order, so done means that the
    // job has ended, not that it was printed.
    for (int i = 0; i < count; ++i)
        result.append(
            {list[i].id, QString::fromUtf8(list[i].dest), list[i].state >= IPP_JSTATE_CANCELED});
    cupsFreeJobs(count, list);
    return result;
}

QList<TestPrinter::Job> TestPrinter::jobsSince(const QList<Job> &before) {
    QList<Job> added;
    // Compared by number alone: an old job that has since changed state is not new.
    for (const Job &job : jobs())
        if (std::none_of(before.begin(), before.end(),
                         [&](const Job &old) { return old.id == job.id; }))
            added.append(job);
    return added;
}

bool TestPrinter::waitUntilDone(int id, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    // Looks at least once, even with 0 milliseconds, which checkOutcome() relies on.
    do {
        for (const Job &job : jobs())
            if (job.id == id && job.done)
                return true;
        QThread::msleep(100);
    } while (timer.elapsed() < milliseconds);
    return false;
}

void TestPrinter::cancel(int id) {
    // The final 1 asks for the job to be purged, not just cancelled.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, nullptr, id, 1);
}

QStringList TestPrinter::logged(int id) {
    // With the socket at /run/x/cups.sock this is /run/x/log/page_log.
    QFile log(QFileInfo(server()).dir().filePath(QStringLiteral("log/page_log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QString &line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('|'));
        // The whole field is compared, so job 1 does not match job 11. A job with several lines
        // gives its last one.
        if (fields.size() >= 3 && fields[2] == QString::number(id))
            found = fields;
    }
    return found;
}

QString TestPrinter::outputOf(int id) {
    const QDir folder(outputFolder());
    // The number must end where the match does: "a-job_12.pdf" belongs to job 12, not to job 1.
    const QRegularExpression name(QStringLiteral("(^|\\D)job_%1(\\D|$)").arg(id));
    for (const QString &file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        if (name.match(file).hasMatch())
            return folder.filePath(file);
    return QString();
}

QString TestPrinter::checkOutcome(const QList<Job> &before, const QString &printer,
                                  Outcome outcome) {
    const QList<Job> added = jobsSince(before);
    // A new job on any printer counts here, not just one on the printer named.
    if (outcome == Outcome::NoJob)
        return added.isEmpty() ? QString()
                               : QStringLiteral("job %1 was made on %2")
                                     .arg(added.first().id)
                                     .arg(added.first().printer);
    if (added.size() != 1 || added.first().printer != printer)
        return QStringLiteral("%1 new jobs, not one on %2").arg(added.size()).arg(printer);
    const int id = added.first().id;
    if (outcome == Outcome::Waiting) {
        // Given time to print, it stays in the queue.
        QThread::msleep(1000);
        // Either sign is enough: the job has ended, or the page log has a line for it.
        const bool printed = waitUntilDone(id, 0) || !logged(id).isEmpty();
        // Cancelled whatever was found, so that it does not stay queued for the tests that follow.
        cancel(id);
        return printed ? QStringLiteral("job %1 was printed").arg(id) : QString();
    }
    if (!waitUntilDone(id, 60000))
        return QStringLiteral("job %1 did not finish").arg(id);
    QElapsedTimer timer;
    timer.start();
    // A job can end before its log line and its file can be seen, so both get up to ten seconds
    // more.
    while ((logged(id).isEmpty() || outputOf(id).isEmpty()) && timer.elapsed() < 10000)
        QThread::msleep(100);
    // Looked up again one by one, so that the message says which of the two is absent.
    if (logged(id).isEmpty())
        return QStringLiteral("job %1 is not in the page log").arg(id);
    if (outputOf(id).isEmpty())
        return QStringLiteral("job %1 left no file in %2").arg(id).arg(outputFolder());
    // Removed so that a later job with the same number is not matched to this file.
    QFile::remove(outputOf(id));
    return QString();
}

} // namespace cuentas
