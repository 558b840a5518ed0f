#include "core/WorksheetKinds.h"
#include "preview/SheetPreview.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/Forms.h"
#include "ui/TForm_menu.h"
#include "viewer/PreviewWindow.h"

#include <QAction>
#include <QApplication>

using namespace cuentas;
using namespace cuentas::testing;

namespace {

// Waits for the preview a command opens, notes what it shows and closes it, so that the
// command's call can return.
class PreviewCloser : public QObject {
public:
    PreviewCloser() {
        connect(&m_timer, &QTimer::timeout, this, &PreviewCloser::tick);
        m_timer.start(20);
    }
    int pages = -1;
    QString title;
    bool modal = false;

private:
    void tick() {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *preview = qobject_cast<PreviewWindow *>(widget);
            if (preview && preview->isVisible()) {
                pages = int(preview->document().pages.size());
                title = preview->windowTitle();
                modal = preview->isModal();
                m_timer.stop();
                preview->close();
                return;
            }
        }
    }
    QTimer m_timer;
};

} // namespace

// The commands with the real preview behind them: from the button to the shown pages.
class TestCommandPreview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_fixture = std::make_unique<FormsFixture>(); }
    void init() {
        m_fixture->reset();
        m_fixture->menu()->setPreviewRunner([](const WorksheetRequest &request, PreviewMode mode) {
            SheetPreview::run(request, mode);
        });
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void confirmedCountShowsItsPages_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        for (const WorksheetKind &kind : worksheetKinds())
            QTest::newRow(kind.id.data()) << QString::fromLatin1(kind.id.data(), kind.id.size())
                                          << (kind.sheet == Sheet::Informe3 ? 3 : 2)
                                          << (kind.sheet == Sheet::Informe3 ? 3 : 2);
        // The count field takes a sign: such a run has no rows, and its preview no pages.
        QTest::newRow("negative count") << QStringLiteral("1-cifra") << -1 << 0;
        QTest::newRow("negative count, modeless") << QStringLiteral("3-cifras") << -5 << 0;
    }
    void confirmedCountShowsItsPages() {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(int, pages);
        const WorksheetKind &k = *findWorksheetKind(kind.toStdString());
        PreviewCloser closer;
        DialogDriver driver(confirmDialog(QString::number(count)));
        m_fixture->item(std::string(kindWindow(k.id).item).c_str())
            ->trigger(); // returns only once the preview has closed, modal or not
        QVERIFY(driver.done() && !driver.closedByDriver());
        QCOMPARE(closer.pages, pages);
        QCOMPARE(closer.modal, kindWindow(k.id).preview == PreviewMode::Modal);
        QCOMPARE(closer.title.endsWith(QStringLiteral("Impresion de divisiones")),
                 k.sheet == Sheet::Informe0);
    }

private:
    std::unique_ptr<FormsFixture> m_fixture;
};

CUENTAS_UI_TEST_MAIN(TestCommandPreview)
#include "tst_commandpreview.moc"
