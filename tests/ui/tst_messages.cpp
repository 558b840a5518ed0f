/*
 * Checks the messages the program shows: those behind two labels of the impresion form, the one
 * for an exception that escapes an event handler, and a real box. A MessageRecorder, created
 * before the action under test, collects the messages so that their number, text and icon can be
 * compared. The forms come from one FormsFixture that lasts for the whole run.
 */
#include "tests/support/ModalDialogs.h"
#include "tests/ui/UiTestSupport.h"
#include "texts/Message.h"
#include "texts/Version.h"
#include "ui/Files.h"
#include "ui/Forms.h"
#include "ui/TForm_impresion.h"
#include "ui/TForm_menu.h"
#include "ui/VerticalLabel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace cuentas;
using namespace cuentas::testing;

namespace {

const QString kAuthor = QStringLiteral(
    "\nProgramador y autor de este programa:\n\nVelarmo.\n\n_22............20_\n\nSpain\n");
const QString kMissing = QStringLiteral(
    "\nAutor: \nVelarmo\n\n_22............20_\n\n\nFalta el archivo 'htm' de información.\n");

// Receives an event whose handler fails.
class Failing : public QObject {
public:
    // Throws for QEvent::User alone; other events take QObject's usual path.
    bool event(QEvent *event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Algo salió mal");
        return QObject::event(event);
    }
};

// Stands in the given folder while it lives.
class CurrentFolder {
public:
    // The old folder is read in the initializer, before setCurrent replaces it. The current folder
    // belongs to the whole process, so the destructor has to put it back for the tests that
    // follow.
    explicit CurrentFolder(const QString &path)
        : m_previous(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// Presses and releases at one point, given in the widget's own coordinates.
void click(QWidget *widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 100));
}

} // namespace

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_fixture = std::make_unique<FormsFixture>(); }
    void cleanupTestCase() { m_fixture.reset(); }

    void authorMessage();
    void versionMessage_data();
    void versionMessage();
    void fileCheck();
    void plainBoxCarriesTheTitle();
    void escapedErrorIsShownAndTheProgramGoesOn();

private:
    // No init() renews the forms between tests, so each test finds them as the one before left
    // them.
    std::unique_ptr<FormsFixture> m_fixture;
};

void TestMessages::authorMessage() {
    MessageRecorder recorder;
    click(m_fixture->impresion()->LMDLabel1);
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages.first().text, kAuthor);
    QCOMPARE(recorder.messages.first().icon, QMessageBox::NoIcon);
    // A press that ends outside the label is no click.
    QTest::mousePress(m_fixture->impresion()->LMDLabel1, Qt::LeftButton, {}, QPoint(10, 100));
    QTest::mouseRelease(m_fixture->impresion()->LMDLabel1, Qt::LeftButton, {}, QPoint(60, 100));
    QCOMPARE(recorder.messages.size(), 1);
}

void TestMessages::versionMessage_data() {
    QTest::addColumn<int>("page");   // 0 none, 1 a file, 2 a folder of that name
    QTest::addColumn<bool>("opens"); // whether the desktop has a program for it
    QTest::newRow("page present") << 1 << true;
    QTest::newRow("page present, nothing to open it") << 1 << false;
    QTest::newRow("page missing") << 0 << true;
    // A folder passes a bare test for existence, so this row needs the check to ask for a file.
    QTest::newRow("folder named like the page") << 2 << true;
}

// The page, the current folder, the opener and the recorder must all be in place before the click,
// which runs the whole chain: first the version note, then the page by its relative name, or a
// second message.
void TestMessages::versionMessage() {
    QFETCH(int, page);
    QFETCH(bool, opens);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (page == 1) {
        // The file closes at the end of this block, so its content is written before the click.
        QFile file(folder.filePath(QStringLiteral("cuentas.htm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
    } else if (page == 2) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cuentas.htm")));
    }
    // Declared after `folder` and so destroyed before it: the process leaves the temporary folder
    // before that is removed.
    const CurrentFolder inFolder(folder.path());
    QStringList opened;
    // Takes the desktop's place: it notes the name it is asked to open and answers as the row
    // says.
    m_fixture->menu()->setPageOpener([&](const QString &name) {
        opened << name;
        return opens;
    });
    MessageRecorder recorder;

    click(m_fixture->impresion()->LMDLabel2);

    QVERIFY(!recorder.messages.isEmpty());
    const QString note = recorder.messages.first().text;
    QVERIFY(note.startsWith(u'\n'));
    QVERIFY(note.endsWith(QStringLiteral("\n\n\nPulsa el botón para ver más información.\n")));
    // One break at the start, three before the last sentence and one at the end make 5; a note of
    // two lines would give 6.
    QCOMPARE(note.count(u'\n'), 5); // one line of note
    QVERIFY(note.contains(QStringLiteral("cuentas ") + QLatin1String(version::kShown)));
    if (page == 1) {
        QCOMPARE(opened, QStringList{QStringLiteral("cuentas.htm")});
        // The version note alone if the page opened; a second message if the opener answered
        // false.
        QCOMPARE(recorder.messages.size(), opens ? 1 : 2);
        if (!opens) {
            // Where to find it, to open it by hand.
            const QString path = QDir::toNativeSeparators(
                QDir::current().absoluteFilePath(QStringLiteral("cuentas.htm")));
            QCOMPARE(recorder.messages[1].text,
                     QStringLiteral("\nNo hay ningún programa para abrir la página de "
                                    "información.\n\nPuedes abrirla con tu navegador:\n") +
                         path + u'\n');
        }
    } else {
        // No page and a folder of that name are treated alike: a second message, and the opener is
        // not called.
        QCOMPARE(recorder.messages.size(), 2);
        QCOMPARE(recorder.messages[1].text, kMissing);
        QVERIFY(opened.isEmpty());
    }
}

void TestMessages::fileCheck() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.htm"));
    QVERIFY(!existe_archivo(path));
    QFile file(path);
    // Opening for writing creates the file, which stays empty: its size plays no part in the
    // check.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(existe_archivo(path));
    QVERIFY(!existe_archivo(folder.path()));
}

// Without a hook a real box appears: plain text, the application's title, Qt's buttons in
// Spanish.
void TestMessages::plainBoxCarriesTheTitle() {
    ShownMessage box;
    // Has to be set up before showMessage, whose modal box holds up the code after it until it is
    // closed.
    ModalDialogs::onNextMessage(box);
    showMessage(QStringLiteral("\nHola\n"));
    QCOMPARE(box.title, QStringLiteral("Tavoleta"));
    QCOMPARE(box.text, QStringLiteral("\nHola\n"));
    // The button's text may carry an & for its access key, which is no part of the word.
    QCOMPARE(box.okButton.remove(u'&'), QStringLiteral("Aceptar"));
}

void TestMessages::escapedErrorIsShownAndTheProgramGoesOn() {
    MessageRecorder recorder;
    Failing failing;
    QEvent event(QEvent::User);
    // sendEvent calls the handler directly, so the exception has to be caught on the way;
    // otherwise it would come out here and end the test.
    QCoreApplication::sendEvent(&failing, &event);
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages.first().text, QStringLiteral("Algo salió mal"));
    QCOMPARE(recorder.messages.first().icon, QMessageBox::Critical);
    // Events are still delivered.
    click(m_fixture->impresion()->LMDLabel1);
    QCOMPARE(recorder.messages.size(), 2);
}

CUENTAS_UI_TEST_MAIN(TestMessages)
#include "tst_messages.moc"
