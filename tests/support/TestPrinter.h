#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace cuentas {

// The print tests' printers: the private scheduler that scripts/cups-start runs, reached through
// CUPS_SERVER, its socket, with its log folder beside it. Its printers: PDF (prints), Pausada
// (paused), Parada (paused, with CUPS's English words "Filter failed"), Rechaza (refuses jobs),
// Cupo (refuses the job when it comes) and a>b<c (a name CUPS cannot address). cups-pdf writes each
// job to the owner's ~/PDF, named with the job's number.
class TestPrinter {
public:
    // Why the test printers cannot be used, or empty when they can.
    static QString unavailable();
    // Under CI (CI=true) and in scripts/test (CUENTAS_REQUIRE_PRINTER=1) a missing test printer
    // fails the test; a test run by hand skips it.
    static bool required();

    struct Job {
        int id = 0;
        QString printer;
        bool done = false;
    };
    // Every job the scheduler knows, finished or not.
    static QList<Job> jobs();
    // The jobs that are not in before.
    static QList<Job> jobsSince(const QList<Job> &before);
    static bool waitUntilDone(int id, int milliseconds);
    static void cancel(int id);

    // The job's line in the page log (printer|user|job|date|total|pages|job-name), split.
    static QStringList logged(int id);
    // The file cups-pdf made of the job, or empty.
    static QString outputOf(int id);

    // What a print on each test printer must give: the columns "printer", "printed" (whether the
    // job went out), "message" (the Spanish line said, if any) and "outcome".
    enum class Outcome { Printed, Waiting, NoJob };
    static void addPrinterCases();
    // What differs between the scheduler's jobs now and before from what a print on the
    // printer should have left, or empty. Cancels a waiting job, removes a printed one's file.
    static QString checkOutcome(const QList<Job> &before, const QString &printer, Outcome outcome);
};

} // namespace cuentas

#define CUENTAS_NEED_TEST_PRINTERS()                                                               \
    do {                                                                                           \
        const QString missing = cuentas::TestPrinter::unavailable();                               \
        if (!missing.isEmpty()) {                                                                  \
            if (cuentas::TestPrinter::required())                                                  \
                QFAIL(qPrintable(missing));                                                        \
            QSKIP(qPrintable(missing));                                                            \
        }                                                                                          \
    } while (false)
