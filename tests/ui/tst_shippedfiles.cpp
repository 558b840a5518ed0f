#include "app/cli/CliOptions.h"
#include "core/WorksheetKinds.h"
#include "preview/SheetsPreviewWindow.h"
#include "tests/ui/UiTestSupport.h"
#include "texts/ProgramTexts.h"
#include "texts/Version.h"
#include "ui/Application.h"
#include "viewer/PreviewWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

using namespace cuentas;

namespace {

QString readAsset(const QString &name) {
    QFile file(QStringLiteral(CUENTAS_ASSETS_DIR) + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What the software centres' entry says about the files it points at.
struct Metainfo {
    QString launchable;
    QString release; // the newest, listed first
    QUrl screenshot;
    QSize screenshotSize;
};

Metainfo readMetainfo() {
    QXmlStreamReader xml(readAsset(QStringLiteral("org.example.cuentas.metainfo.xml")));
    Metainfo info;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"launchable") {
            info.launchable = xml.readElementText();
        } else if (xml.name() == u"release" && info.release.isEmpty()) {
            info.release = attributes.value(QStringLiteral("version")).toString();
        } else if (xml.name() == u"image" && info.screenshot.isEmpty()) {
            info.screenshotSize = QSize(attributes.value(QStringLiteral("width")).toInt(),
                                        attributes.value(QStringLiteral("height")).toInt());
            info.screenshot = QUrl(xml.readElementText());
        }
    }
    return xml.hasError() ? Metainfo{} : info;
}

} // namespace

// The information page and the menu entry that ship with the program say what it does now.
class TestShippedFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void pageNamesEveryButtonAndItsLetter();
    void pageNamesEveryPreviewCommand_data();
    void pageNamesEveryPreviewCommand();
    void pageNamesEveryCommandLineOption();
    void menuEntryCarriesTheTitle();
    void packageNotesCarryTheVersion();
    void metainfoPointsAtTheShippedFiles();

private:
    QString m_page;
};

void TestShippedFiles::initTestCase() {
    m_page = readAsset(QStringLiteral("cuentas.htm"));
    QVERIFY(!m_page.isEmpty());
    QVERIFY(m_page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QVERIFY(!m_page.contains(QChar::ReplacementCharacter));
}

void TestShippedFiles::pageNamesEveryButtonAndItsLetter() {
    for (const WorksheetKind &kind : worksheetKinds()) {
        const QString caption = fromUtf8(kind.caption);
        const qsizetype at = caption.indexOf(u'&');
        QVERIFY(at >= 0);
        const QString cells = QStringLiteral("<td>%1</td><td>%2</td>")
                                  .arg(QString(caption).remove(u'&'), caption.at(at + 1).toUpper());
        QVERIFY2(m_page.contains(cells), qPrintable(cells));
    }
}

void TestShippedFiles::pageNamesEveryPreviewCommand_data() {
    QTest::addColumn<QString>("name");
    for (const char *name : {"print", "printSetup", "save", "load", "newDraw", "close",
                             "showThumbnails", "showSearch"})
        QTest::newRow(name) << QString::fromLatin1(name);
    for (const char *name : {"thumbnailsDock", "searchDock"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// In bold, as the page names the buttons and panels the preview shows.
void TestShippedFiles::pageNamesEveryPreviewCommand() {
    QFETCH(QString, name);
    SheetsPreviewWindow window(nullptr, Document{});
    QString text;
    if (const auto *action = window.findChild<QAction *>(name))
        text = action->text();
    else if (const auto *dock = window.findChild<QDockWidget *>(name))
        text = dock->windowTitle();
    QVERIFY2(!text.isEmpty(), "the preview has it");
    QVERIFY2(m_page.contains(QStringLiteral("<b>%1</b>").arg(text), Qt::CaseInsensitive),
             qPrintable(text));
}

void TestShippedFiles::pageNamesEveryCommandLineOption() {
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    QStringList missing;
    for (const QRegularExpressionMatch &match : option.globalMatch(CliOptions::helpText())) {
        const QRegularExpression named(QRegularExpression::escape(match.captured()) +
                                       QStringLiteral("(?![a-z-])"));
        if (!m_page.contains(named))
            missing << match.captured();
    }
    missing.removeDuplicates();
    QCOMPARE(missing, QStringList());
}

// Docks and task bars show the entry's name: the application title.
void TestShippedFiles::menuEntryCarriesTheTitle() {
    const QString entry = readAsset(QStringLiteral("cuentas.desktop.in"));
    QVERIFY(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    QVERIFY(entry.contains(QStringLiteral("\nName=%1\n").arg(kProgramTitle)));
    QVERIFY(entry.contains(QStringLiteral("\nExec=cuentas\n")));
    // The program finds its page in the folder it starts in.
    QVERIFY(entry.contains(QStringLiteral("\nPath=@CUENTAS_FULL_DATA_DIR@\n")));
}

// A new version needs its release in the metainfo and an entry atop the changelog; no packaging
// tool compares them with the package's version.
void TestShippedFiles::packageNotesCarryTheVersion() {
    QCOMPARE(readMetainfo().release, QLatin1String(version::kFull));
    const QString changelog = readAsset(QStringLiteral("debian/changelog"));
    QVERIFY(changelog.startsWith(QStringLiteral("cuentas (") + QLatin1String(version::kFull) +
                                 QStringLiteral(") ")));
}

void TestShippedFiles::metainfoPointsAtTheShippedFiles() {
    const Metainfo info = readMetainfo();
    // The entry is installed as cuentas.desktop; the windows name it to the desktop too.
    QCOMPARE(info.launchable, QGuiApplication::desktopFileName() + QStringLiteral(".desktop"));
    // The screenshot is published under its name in assets/, at the size the entry states.
    const QString name = info.screenshot.fileName();
    QVERIFY(!name.isEmpty());
    const QImage shot(QStringLiteral(CUENTAS_ASSETS_DIR) + u'/' + name);
    QVERIFY2(!shot.isNull(), qPrintable(name));
    QCOMPARE(shot.size(), info.screenshotSize);
}

CUENTAS_UI_TEST_MAIN(TestShippedFiles)
#include "tst_shippedfiles.moc"
