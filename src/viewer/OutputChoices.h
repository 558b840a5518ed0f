#pragma once

#include <QString>

#include <memory>

class QPrinter;

namespace cuentas {

// What was last chosen to print and save, shared by the preview of some sheets and the preview of
// their key, so that each starts where the other left off: the printer with its setup (copies,
// sides, colour), the folder, and the name the sheets were last saved or opened under. It keeps
// nothing on disk.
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
    // The sheets' file name without its folder and extension; empty until they have one.
    QString sheetsName() const { return m_sheetsName; }
    void setSheetsName(const QString &name) { m_sheetsName = name; }
    // The name the key's Guardar suggests, never the sheets' own: "solucionario", or the
    // sheets' name followed by " - solucionario".
    QString keyName() const;

private:
    std::unique_ptr<QPrinter> m_printer;
    QString m_folder;
    QString m_sheetsName;
};

} // namespace cuentas
