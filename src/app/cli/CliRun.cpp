#include "app/cli/CliRun.h"

#include "app/cli/ClassFolder.h"
#include "app/cli/TerminalText.h"
#include "core/DesignedDraw.h"
#include "core/Draws.h"
#include "core/RepeatNotice.h"
#include "key/AnswerKey.h"
#include "key/MarkingSheet.h"
#include "printing/DocumentPrinter.h"
#include "printing/PrinterCheck.h"
#include "report/io/ClassListFile.h"
#include "report/io/DocumentFiles.h"
#include "report/io/FileBytes.h"
#include "report/io/FileName.h"
#include "sheets/SheetJob.h"

#include <QPrinter>
#include <QTextStream>

namespace cuentas {

CliRun::CliRun(const CliOptions &options, bool inputClosed)
    : m_options(options)
    , m_inputClosed(inputClosed) {}

// Every message quotes something from outside (a name, a kind read from a file): see TerminalText.
void CliRun::tell(const QString &message) {
    QTextStream(stderr) << "cuentas-cli: " << TerminalText::line(message) << '\n';
}

int CliRun::exec() {
    const bool done = inputOpen() && findPrinter() && readClass() && makeSheets() && makeFiles() &&
                      addPupilFiles() && addMarkingSheet() && write() && print();
    if (done)
        return 0;
    tell(m_error);
    return kBadArguments;
}

// Qt would silently send a job for a printer that does not exist to the default one, with no
// printer at all to nowhere, and drop one for a printer that refuses jobs: all are checked
// before anything is written.
bool CliRun::findPrinter() {
    if (!m_options.imprimir)
        return true;
    const PrinterCheck::Service service = PrinterCheck::service();
    if (service != PrinterCheck::Service::Ready) {
        m_error = PrinterCheck::serviceMessage(service);
        return false;
    }
    const QString &name = *m_options.imprimir;
    const QPrinterInfo info =
        name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        m_error = name.isEmpty() ? QStringLiteral("No hay impresora predeterminada; indique una.")
                                 : QStringLiteral("No existe la impresora «%1».").arg(name);
        return false;
    }
    // One that refuses jobs is no better; a paused one is told of when the job goes.
    if (!DocumentPrinter::check(info.printerName(), &m_error))
        return false;
    m_printer = info;
    return true;
}

bool CliRun::inputOpen() {
    if (!m_inputClosed || m_options.alumnos != QLatin1String("-"))
        return true;
    m_error = QStringLiteral("No se pudo leer la lista de la entrada estándar: la entrada "
                             "estándar está cerrada.");
    return false;
}

bool CliRun::readClass() {
    const QString &list = m_options.alumnos;
    if (list.isEmpty())
        return true;
    QString note;
    auto pupils = ClassListFile::read(list, &m_error, &note);
    if (!pupils)
        return false;
    // The names may not be the ones meant: the teacher is told how they were read.
    if (!note.isEmpty())
        tell(QStringLiteral("%1: %2.").arg(
            list == QLatin1String("-") ? QStringLiteral("Entrada estándar")
                                       : QStringLiteral("«%1»").arg(FileName::display(list)),
            note));
    m_pupils = std::move(*pupils);
    return true;
}

// What the window's command for the kind runs, with the dialog's answers from the command line;
// with a class, once for each pupil, the series being the class's. Without --semilla the series
// is a new one, drawn as the print menu draws it. Or the sheets of a page file, as they are.
bool CliRun::makeSheets() {
    if (!m_options.entrada.isEmpty()) {
        std::optional<Document> loaded = DocumentFiles::read(m_options.entrada, &m_error);
        if (loaded)
            m_document = std::move(*loaded);
        return loaded.has_value();
    }
    WorksheetRequest request = m_options.request;
    if (!request.semilla) {
        Draws series;
        series.sembrar_aleatorio();
        request.semilla = series.nueva_serie();
    }
    m_document = SheetJob(request, m_pupils).generate(request.semilla);
    // Still written: the teacher asked for these sheets, and is told why they repeat.
    if (const auto &choices = request.choices) {
        const std::string notice =
            repeatNotice(DesignedDraw(*choices), request.page.n_paginas, request.page.largo_zona);
        if (!notice.empty())
            tell(QString::fromStdString(notice));
    }
    return true;
}

// The sheets and their key, made side by side.
bool CliRun::makeFiles() {
    std::optional<KeyPages> key;
    QString keyRefusal;
    if (!m_options.solucionario.isEmpty())
        key = AnswerKey::pagesOf(m_document, m_options.estilo, &keyRefusal);
    const DocumentPages sheets(m_document);
    std::vector<FileBytes::File> files;
    if (!m_options.salida.isEmpty())
        files.push_back({&sheets, m_options.format, m_options.salida});
    if (key)
        files.push_back({&*key, m_options.solucionarioFormat, m_options.solucionario});
    std::optional<QList<SaveSet::Output>> outputs = FileBytes::make(files, &m_error);
    if (!outputs)
        return false;
    if (!m_options.solucionario.isEmpty() && !key) {
        m_error = keyRefusal;
        return false;
    }
    m_outputs = std::move(*outputs);
    return true;
}

bool CliRun::addPupilFiles() {
    if (m_options.porAlumno.isEmpty())
        return true;
    auto perPupil =
        ClassFolder::outputs(m_options.porAlumno, m_pupils, m_document, m_options.estilo, &m_error);
    if (perPupil)
        m_outputs.append(std::move(*perPupil));
    return perPupil.has_value();
}

// The marking sheet, made from the sheets, into its file.
bool CliRun::addMarkingSheet() {
    if (m_options.correccion.isEmpty())
        return true;
    const std::optional<Document> marking = MarkingSheet::of(m_document, &m_error);
    const std::optional<QByteArray> bytes =
        marking ? DocumentFiles::bytes(*marking, m_options.correccionFormat, m_options.correccion,
                                       &m_error)
                : std::nullopt;
    if (bytes)
        m_outputs.append({m_options.correccion, *bytes});
    return bytes.has_value();
}

bool CliRun::write() {
    // The class's list is read too: no pupil's file may take its place.
    QStringList inputs;
    for (const QString &input : {m_options.entrada, m_options.alumnos}) {
        if (!input.isEmpty() && input != QLatin1String("-"))
            inputs << input;
    }
    return SaveSet::write(m_outputs, inputs, &m_error);
}

bool CliRun::print() {
    if (!m_printer)
        return true;
    QPrinter printer(*m_printer, QPrinter::HighResolution);
    DocumentPrinter::prepare(printer, m_document);
    if (!DocumentPrinter::print(m_document, printer, &m_error))
        return false;
    // What the printer said of a job it took, as a paused printer.
    if (!m_error.isEmpty())
        tell(m_error);
    return true;
}

} // namespace cuentas
