#pragma once

#include <QString>

#include <memory>

class QPrinter;

namespace cuentas {

// What was last chosen to print and save, shared by previews that belong together (some sheets'
// and their key's), so that each starts where the other left off: the printer with its setup
// (copies, sides, colour), the folder, and the name a document was last saved or opened under.
// It keeps nothing on disk.
class OutputChoices {
public:
    OutputChoices();
    ~OutputChoices();
    OutputChoices(const OutputChoices &) = delete;
    OutputChoices &operator=(const OutputChoices &) = delete;

    // Made on first use, on the system's default printer.
    QPrinter &printer();

    QString folder() const { return m_folder; }
    void setFolder(const QString &folder) { m_folder = folder; }
    // The file name, without folder and extension, that the window whose choices these are
    // last saved or opened its document under; empty until it has one. The windows that share
    // the choices name their own documents after it.
    QString savedName() const { return m_savedName; }
    void setSavedName(const QString &name) { m_savedName = name; }

private:
    std::unique_ptr<QPrinter> m_printer;
    QString m_folder;
    QString m_savedName;
};

} // namespace cuentas
