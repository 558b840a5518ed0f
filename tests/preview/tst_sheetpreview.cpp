/*
 * Runs sheet previews modally and modelessly and checks how they open, close and give control
 * back. SheetPreview::run does not return until its preview is gone, so each test first schedules
 * a callback with whenPreviewShows and then calls run; the callback fires from the event loop
 * inside run, inspects the window and closes it or signals the quit. What a callback records in
 * local variables is checked after run returns.
 */
#include "preview/SheetPreview.h"
#include "preview/SheetsPreviewWindow.h"
#include "tests/support/SampleSettings.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace cuentas;

namespace {

// Asks for visible windows only, so a preview that is closed but not yet deleted does not count as
// open.
QList<SheetsPreviewWindow *> openPreviews() {
    QList<SheetsPreviewWindow *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *preview = qobject_cast<SheetsPreviewWindow *>(w); preview && preview->isVisible())
            found << preview;
    return found;
}

// Calls f once a preview window is showing; gives up after a few seconds.
void whenPreviewShows(std::function<void(SheetsPreviewWindow *)> f, int tries = 500) {
    // The timer fires after this function has returned, so f and tries are captured by value. Each
    // miss starts a new 10 ms wait with one try fewer: 500 tries give about five seconds.
    QTimer::singleShot(10, qApp, [f, tries] {
        const QList<SheetsPreviewWindow *> open = openPreviews();
        if (!open.isEmpty())
            f(open.first());
        else if (tries > 0)
            whenPreviewShows(f, tries - 1);
    });
}

} // namespace

class TestSheetPreview : public QObject {
    Q_OBJECT

private slots:
    void modalReturnsWhenClosed() {
        QWidget main;
        main.show();
        bool closed = false;
        // A QPointer turns null when its window is destroyed, which lets the test tell deleted
        // from merely hidden after run returns.
        QPointer<SheetsPreviewWindow> seen;
        whenPreviewShows([&](SheetsPreviewWindow *preview) {
            seen = preview;
            QCOMPARE(QApplication::activeModalWidget(), preview);
            QVERIFY(preview->windowState() & Qt::WindowMaximized);
            QCOMPARE(preview->windowTitle(),
                     QStringLiteral("Vista previa - Impresion de divisiones"));
            QCOMPARE(preview->document().pages.size(), 2);
            QCOMPARE(preview->job()->settings().request.page.n_paginas, 2);
            closed = true;
            preview->close();
        });
        SheetPreview::run(SampleSettings::request("inicio-1", 2), PreviewMode::Modal, &main);
        QVERIFY(closed);
        QVERIFY(!seen); // the window went, and its sheet with it
    }

    void modelessLeavesTheMainWindowUsable() {
        QWidget main;
        auto *button = new QPushButton(QStringLiteral("Otra"), &main);
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&] { ++clicks; });
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        bool closed = false;
        whenPreviewShows([&](SheetsPreviewWindow *preview) {
            QVERIFY(!preview->isModal());
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(preview->document().pages.size(), 3);
            QTest::mouseClick(button, Qt::LeftButton);
            // The check waits 50 ms in the event loop after the click. The preview is the timer's
            // context object, so the callback is dropped if the window dies first; the pointer is
            // copied because the outer parameter is gone by then.
            QTimer::singleShot(50, preview, [&, preview] {
                QCOMPARE(clicks, 1);
                closed = true;
                preview->close();
            });
        });
        SheetPreview::run(SampleSettings::request("3-cifras", 3), PreviewMode::Modeless, &main);
        // Modeless or not, run must have waited: the flag is set only in the delayed callback,
        // just before the close.
        QVERIFY(closed);
        QCOMPARE(clicks, 1);
        QVERIFY(openPreviews().isEmpty());
    }

    void modelessEndsWhenTheApplicationQuits() {
        bool quitting = false;
        whenPreviewShows([&](SheetsPreviewWindow *) {
            quitting = true;
            // Emits the signal directly instead of quitting, so the preview sees the end of the
            // application while the test program goes on to its next function.
            QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
        });
        SheetPreview::run(SampleSettings::request("3-cifras", 1), PreviewMode::Modeless);
        QVERIFY(quitting);
        QVERIFY(openPreviews().isEmpty());
    }

    void twoModelessPreviewsAtOnce() {
        // The second starts from inside the first one's loop, as a click on the main window would.
        int inner = 0;
        whenPreviewShows([&](SheetsPreviewWindow *first) {
            whenPreviewShows([&, first](SheetsPreviewWindow *) {
                // The callback may be handed the first window, already open when polling began, so
                // it waits for both and then closes whichever is not the first.
                QTRY_COMPARE(openPreviews().size(), 2);
                for (SheetsPreviewWindow *w : openPreviews())
                    if (w != first)
                        w->close();
            });
            SheetPreview::run(SampleSettings::request("3-cifras", 1), PreviewMode::Modeless);
            ++inner;
            // The inner run has returned while the outer one is still waiting: closing the second
            // preview must leave the first open.
            QCOMPARE(openPreviews(), QList<SheetsPreviewWindow *>{first});
            first->close();
        });
        SheetPreview::run(SampleSettings::request("3-cifras", 2), PreviewMode::Modeless);
        QCOMPARE(inner, 1);
        QVERIFY(openPreviews().isEmpty());
    }
};

QTEST_MAIN(TestSheetPreview)
#include "tst_sheetpreview.moc"
