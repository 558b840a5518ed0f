#include "app/cli/CliOptions.h"
#include "app/cli/CliRun.h"
#include "app/cli/TerminalText.h"
#include "report/io/DocumentFiles.h"
#include "report/io/FileName.h"
#include "report/io/SaveNotices.h"

#include <QGuiApplication>
#include <QTextStream>

#include <fcntl.h>
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>

using namespace cuentas;

namespace {

// Qt's own notes ("XDG_RUNTIME_DIR not set", font fallbacks) are not for the user of a command:
// standard error carries our one line only. Serious messages still get through.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << TerminalText::line(message) << '\n';
}

int fail(const QString &message) {
    CliRun::tell(message);
    return CliRun::kBadArguments;
}

// A closed standard stream would be the next file opened (Qt's own eventfd among them), and
// read or written as if it were the stream: each is opened on /dev/null instead. Whether the
// input was closed.
bool keepStandardStreams() {
    bool inputClosed = false;
#ifdef Q_OS_WIN
    // Windows' NUL; the streams in binary, so that what is written is what Linux writes, and
    // the console told that the text is UTF-8.
    for (const int stream : {0, 1, 2}) {
        if (_get_osfhandle(stream) != -1)
            continue;
        inputClosed = inputClosed || stream == 0;
        _open("NUL", stream == 0 ? _O_RDONLY : _O_WRONLY);
    }
    for (const int stream : {0, 1, 2})
        _setmode(stream, _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#else
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF)
            continue;
        inputClosed = inputClosed || stream == STDIN_FILENO;
        open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
#endif
    return inputClosed;
}

// The arguments as typed: Windows gives argv in its ANSI code page ("4º B" would lose its º),
// the wide command line whole.
QStringList argumentsOf(int argc, char *argv[]) {
    QStringList arguments;
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i)
        arguments.append(QString::fromWCharArray(wide[i]));
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        arguments.append(FileName::decode(argv[i]));
#endif
    return arguments;
}

} // namespace

int main(int argc, char *argv[]) {
    const bool inputClosed = keepStandardStreams();
#ifdef SIGXFSZ
    // Past a file-size limit a write fails, and is said, instead of ending the program.
    signal(SIGXFSZ, SIG_IGN);
#endif
    DocumentFiles::makeRepeatable();
    const QStringList arguments = argumentsOf(argc, argv);
    // Alone, it says how it is used, as GNU programs do.
    if (arguments.isEmpty()) {
        QTextStream(stderr) << CliOptions::usageText()
                            << "Use --help para ver qué hace y sus opciones.\n";
        return CliRun::kBadArguments;
    }
    QString error;
    const auto options = CliOptions::parse(arguments, &error);
    if (!options)
        return fail(error);

    switch (options->action) {
    case CliAction::Help:
        QTextStream(stdout) << CliOptions::helpText();
        return 0;
    case CliAction::Version:
        QTextStream(stdout) << CliOptions::versionText();
        return 0;
    case CliAction::List:
        QTextStream(stdout) << CliOptions::kindList();
        return 0;
    case CliAction::Run:
        break;
    }

    // What a save leaves alone in a folder is said as every other line.
    SaveNotices::setSink(CliRun::tell);
    // Fonts and PDF need a GUI application, but not a display, whatever the session uses.
    qInstallMessageHandler(quietMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return CliRun(*options, inputClosed).exec();
}
