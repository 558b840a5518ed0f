#include "viewer/SearchPanel.h"
#include "viewer/ToolIcon.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

namespace {

QImage picture(const QIcon &icon) {
    return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestToolIcons : public QObject {
    Q_OBJECT

private slots:
    // With no desktop theme (the offscreen platform sets none), the program's own drawings, the
    // search field's clear button among them.
    void ownIconsWithoutATheme() {
        QVERIFY(!ToolIcon::desktopTheme());
        for (const char *name : {"go-first", "go-previous", "edit-find", "edit-clear"}) {
            const QIcon own = ToolIcon::own(QLatin1String(name));
            QVERIFY2(!own.isNull(), name);
            QCOMPARE(picture(ToolIcon::get(QLatin1String(name))), picture(own));
        }
        SearchPanel panel;
        auto *field = panel.findChild<QLineEdit *>(QStringLiteral("searchText"));
        QVERIFY(field->isClearButtonEnabled());
        // Qt's own name for the action of a line edit's clear button.
        auto *clear = field->findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction"));
        QVERIFY(clear);
        QCOMPARE(picture(clear->icon()), picture(ToolIcon::own(QStringLiteral("edit-clear"))));
    }

    // A desktop's theme comes first where it has the icon.
    void aDesktopThemeFirst() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("prueba/24x24/actions")));
        QFile index(dir.filePath(QStringLiteral("prueba/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=prueba\nDirectories=24x24/actions\n\n"
                    "[24x24/actions]\nSize=24\nType=Fixed\n");
        index.close();
        QImage red(24, 24, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(dir.filePath(QStringLiteral("prueba/24x24/actions/go-last.png"))));
        QIcon::setThemeSearchPaths({dir.path()});
        QIcon::setThemeName(QStringLiteral("prueba"));
        QVERIFY(ToolIcon::desktopTheme());
        QCOMPARE(picture(ToolIcon::get(QStringLiteral("go-last"))), red);
        // What the theme lacks is the program's own.
        QCOMPARE(picture(ToolIcon::get(QStringLiteral("zoom-in"))),
                 picture(ToolIcon::own(QStringLiteral("zoom-in"))));
    }
};

QTEST_MAIN(TestToolIcons)
#include "tst_toolicons.moc"
