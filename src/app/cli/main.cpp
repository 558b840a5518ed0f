#include "app/cli/ClassFolder.h"
#include "app/cli/CliOptions.h"
#include "app/cli/TerminalText.h"
#include "core/DesignedDraw.h"
#include "core/Draws.h"
#include "core/RepeatNotice.h"
#include "core/SheetSettings.h"
#include "key/AnswerKey.h"
#include "key/MarkingSheet.h"
#include "printing/DocumentPrinter.h"
#include "printing/PrinterCheck.h"
#include "report/io/ClassListFile.h"
#include "report/io/DocumentFiles.h"
#include "report/io/FileBytes.h"
#include "report/io/FileName.h"
#include "report/io/SaveSet.h"
#include "sheets/RedrawnSheets.h"
#include "sheets/SheetJob.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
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
#include <optional>

using namespace cuentas;

namespace {

constexpr int kBadArguments = 2;

// Qt's own notes ("XDG_RUNTIME_DIR not set", font fallbacks) are not for the user of a command:
// standard error carries our one line only. Serious messages still get through.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << TerminalText::line(message) << '\n';
}

// Every message quotes something from outside (a name, a kind read from a file): see TerminalText.
void tell(const QString &message) {
    QTextStream(stderr) << "cuentas-cli: " << TerminalText::line(message) << '\n';
}

int fail(const QString &message) {
    tell(message);
    return kBadArguments;
}

// Qt would silently send a job for a printer that does not exist to the default one, with no
// printer at all to nowhere, and drop one for a printer that refuses jobs: all are checked
// before anything is written.
std::optional<QPrinterInfo> findPrinter(const QString &name, QString *error) {
    const PrinterCheck::Service service = PrinterCheck::service();
    if (service != PrinterCheck::Service::Ready) {
        *error = PrinterCheck::serviceMessage(service);
        return std::nullopt;
    }
    const QPrinterInfo info =
        name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        *error = name.isEmpty() ? QStringLiteral("No hay impresora predeterminada; indique una.")
                                : QStringLiteral("No existe la impresora «%1».").arg(name);
        return std::nullopt;
    }
    // One that refuses jobs is no better; a paused one is told of when the job goes.
    if (!DocumentPrinter::check(info.printerName(), error))
        return std::nullopt;
    return info;
}

bool printDocument(const Document &document, const QPrinterInfo &info, QString *error) {
    QPrinter printer(info, QPrinter::HighResolution);
    DocumentPrinter::prepare(printer, document);
    return DocumentPrinter::print(document, printer, error);
}

// What the window's command for the kind runs, with the dialog's answers from the command line;
// with a class, once for each pupil, the series being the class's. Without --semilla the series
// is a new one, drawn as the print menu draws it.
Document generate(const CliOptions &options, const std::vector<Pupil> &pupils) {
    WorksheetRequest request = options.request;
    if (!request.semilla) {
        Draws series;
        series.sembrar_aleatorio();
        request.semilla = series.nueva_serie();
    }
    return SheetJob(request, pupils).generate(request.semilla);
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

int run(const CliOptions &options, bool inputClosed) {
    QString error;
    if (inputClosed && options.alumnos == QLatin1String("-"))
        return fail(QStringLiteral("No se pudo leer la lista de la entrada estándar: la entrada "
                                   "estándar está cerrada."));
    std::optional<QPrinterInfo> printer;
    if (options.imprimir) {
        printer = findPrinter(*options.imprimir, &error);
        if (!printer)
            return fail(error);
    }
    std::vector<Pupil> pupils;
    if (!options.alumnos.isEmpty()) {
        QString note;
        auto list = ClassListFile::read(options.alumnos, &error, &note);
        if (!list)
            return fail(error);
        // The names may not be the ones meant: the teacher is told how they were read.
        if (!note.isEmpty())
            tell(QStringLiteral("%1: %2.").arg(
                options.alumnos == QLatin1String("-")
                    ? QStringLiteral("Entrada estándar")
                    : QStringLiteral("«%1»").arg(FileName::display(options.alumnos)),
                note));
        pupils = std::move(*list);
    }
    Document document;
    if (!options.entrada.isEmpty()) {
        std::optional<Document> loaded = DocumentFiles::read(options.entrada, &error);
        if (!loaded)
            return fail(error);
        document = std::move(*loaded);
        if (RedrawnSheets::renew(document))
            tell(RedrawnSheets::renewedNotice());
    } else {
        document = generate(options, pupils);
        // Still written: the teacher asked for these sheets, and is told why they repeat.
        if (const auto &choices = options.request.choices) {
            const std::string notice =
                repeatNotice(DesignedDraw(*choices), options.request.page.n_paginas,
                             options.request.page.largo_zona);
            if (!notice.empty())
                tell(QString::fromStdString(notice));
        }
    }
    // Every file is made, and every target checked, before any is written: a key that cannot
    // be made, a target that cannot be written, two names for one file or a name for the input
    // leave every file as it was. The sheets and their key are made side by side.
    std::optional<KeyPages> key;
    QString keyRefusal;
    if (!options.solucionario.isEmpty())
        key = AnswerKey::pagesOf(document, options.estilo, &keyRefusal);
    const DocumentPages sheets(document);
    std::vector<FileBytes::File> files;
    if (!options.salida.isEmpty())
        files.push_back({&sheets, options.format, options.salida});
    if (key)
        files.push_back({&*key, options.solucionarioFormat, options.solucionario});
    std::optional<QList<SaveSet::Output>> outputs = FileBytes::make(files, &error);
    if (!outputs)
        return fail(error);
    if (!options.solucionario.isEmpty() && !key)
        return fail(keyRefusal);
    if (!options.porAlumno.isEmpty()) {
        auto perPupil =
            ClassFolder::outputs(options.porAlumno, pupils, document, options.estilo, &error);
        if (!perPupil)
            return fail(error);
        outputs->append(std::move(*perPupil));
    }
    // The marking sheet, made from the sheets, into its file.
    if (!options.correccion.isEmpty()) {
        const std::optional<Document> marking = MarkingSheet::of(document, &error);
        const std::optional<QByteArray> bytes =
            marking ? DocumentFiles::bytes(*marking, options.correccionFormat, options.correccion,
                                           &error)
                    : std::nullopt;
        if (!bytes)
            return fail(error);
        outputs->append({options.correccion, *bytes});
    }
    // The class's list is read too: no pupil's file may take its place.
    QStringList inputs;
    for (const QString &input : {options.entrada, options.alumnos}) {
        if (!input.isEmpty() && input != QLatin1String("-"))
            inputs << input;
    }
    if (!SaveSet::write(*outputs, inputs, &error))
        return fail(error);
    if (printer) {
        if (!printDocument(document, *printer, &error))
            return fail(error);
        if (!error.isEmpty())
            tell(error);
    }
    return 0;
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
        return kBadArguments;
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

    // Fonts and PDF need a GUI application, but not a display, whatever the session uses.
    qInstallMessageHandler(quietMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return run(*options, inputClosed);
}
