#include "app/cli/CliOptions.h"
#include "core/WorksheetKinds.h"
#include "report/io/DocumentFiles.h"
#include "sheets/SheetJob.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestFiles.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/TForm_menu.h"

#include <QAction>
#include <QTemporaryDir>

using namespace cuentas;
using namespace cuentas::testing;

namespace {

// Stands in for the page dialog with a set answer.
class Answer : public PageOptions {
public:
    explicit Answer(PageAnswer answer)
        : m_answer(answer) {}
    std::optional<PageAnswer> ask(const PageExample &) override { return m_answer; }

private:
    PageAnswer m_answer;
};

} // namespace

// The two front ends of one request: the window's command, with a stand-in dialog, and the
// command line, given the same answers and the series the command drew. Both must ask for the
// same request and, through the command line's own generation, write the same pages byte for
// byte: what would let the windows and cuentas-cli drift apart.
class TestRequestPaths : public QObject {
    Q_OBJECT
private slots:
    void sameRequestSameSeries_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<int>("lengthMm");
        QTest::addColumn<bool>("solutions");
        QTest::addColumn<uint>("seed"); // where the commands' series stream starts

        int row = 0;
        for (const WorksheetKind &kind : worksheetKinds()) {
            const QString id = QString::fromLatin1(kind.id.data(), qsizetype(kind.id.size()));
            // Each kind once with the full zone and solutions, once with neither, alternating
            // counts and starts, so that every column varies across the kinds.
            QTest::newRow(qPrintable(id + QStringLiteral(", 297 mm")))
                << id << (row % 2 ? 99 : 3) << 297 << true << uint(row);
            QTest::newRow(qPrintable(id + QStringLiteral(", short zone, no solutions")))
                << id << (row % 2 ? 2 : 1) << (row % 3 ? 150 : -99) << false
                << uint(4294967295u - row);
            ++row;
        }
    }

    void sameRequestSameSeries() {
        QFETCH(QString, kind);
        QFETCH(int, sheets);
        QFETCH(int, lengthMm);
        QFETCH(bool, solutions);
        QFETCH(uint, seed);

        // The window's path: the kind's command, answered, with a recording preview.
        TForm_menu menu;
        Answer answer(PageAnswer{sheets, lengthMm * 10, solutions});
        menu.setPageOptions(&answer);
        PreviewRecorder preview;
        menu.setPreviewRunner(preview.runner());
        menu.series().sembrar_aleatorio(seed);
        const WorksheetKind &k = *findWorksheetKind(kind.toStdString());
        control<QAction>(menu, std::string(kindWindow(k.id).item).c_str())->trigger();
        QCOMPARE(preview.calls.size(), 1);
        const WorksheetRequest windows = preview.calls.first().request;
        QVERIFY(windows.semilla);

        // The command line's path, with the same answers and that series.
        QStringList arguments{QStringLiteral("--tipo"),    kind,
                              QStringLiteral("--hojas"),   QString::number(sheets),
                              QStringLiteral("--largo"),   QString::number(lengthMm),
                              QStringLiteral("--semilla"), QString::number(*windows.semilla)};
        if (!solutions)
            arguments << QStringLiteral("--sin-soluciones");
        QTemporaryDir dir;
        const QString cliFile = dir.filePath(QStringLiteral("cli.cuentas"));
        const QString windowFile = dir.filePath(QStringLiteral("window.cuentas"));
        arguments << QStringLiteral("--salida") << cliFile;
        QString error;
        const std::optional<CliOptions> options = CliOptions::parse(arguments, &error);
        QVERIFY2(options, qPrintable(error));
        QCOMPARE(options->request, windows);

        // The sheets the window's preview would show, and those cuentas-cli writes.
        const Document shown = SheetJob(windows).generate(windows.semilla);
        QCOMPARE(shown.pages.size(), sheets);
        const CliRun run = CliRun::cli(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(DocumentFiles::write(shown, windowFile, &error));
        const std::optional<Document> written = DocumentFiles::read(cliFile, &error);
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(written->series, shown.series);
        QCOMPARE(contents(cliFile), contents(windowFile));
    }
};

CUENTAS_UI_TEST_MAIN(TestRequestPaths)
#include "tst_requestpaths.moc"
