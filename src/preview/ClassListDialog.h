#pragma once

#include "core/ClassList.h"
#include "core/PageRequest.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace cuentas {

// "Para la clase": asks for a class's names, pasted into a box or opened from a text file, and
// hands back the pupils once the list is good; a bad list is said in the dialog, which stays
// open with the text as it was. It also asks the level and the date of the pupils' lines,
// showing those the sheets already have (typed in "Divisiones a medida") where they have any. The
// list is kept, in the program's settings on this machine, only while "Recordar la lista" is
// ticked: accepting with it unticked forgets a list kept before. Nothing else keeps or sends the
// names.
class ClassListDialog : public QDialog {
    Q_OBJECT

public:
    // sheets: the page part of the request the class is made from.
    explicit ClassListDialog(QWidget *parent = nullptr, PageRequest sheets = {});

    // The pupils of the accepted list; empty before.
    const std::vector<Pupil> &pupils() const { return m_pupils; }
    // The request's page part with what the accepted list's pupils' lines say after "Nivel:"
    // and "Fecha:": each as typed, or where left blank the sheets' own; blank keeps the dots.
    // What was typed is kept for the next time.
    const PageRequest &sheets() const { return m_sheets; }
    // How the list last opened from a file was read, where the user should know it ("lista
    // leída como texto de Windows"); empty otherwise.
    const QString &note() const { return m_note; }
    // The list kept by "Recordar la lista"; empty when none is.
    static QString rememberedList();

    void accept() override;
    void openFile();
    // Reads a text file into the box; on failure the box is left as it was and the error shown.
    bool openFile(const QString &path);

private:
    void showError(const QString &error);

    QPlainTextEdit *m_names = nullptr;
    QCheckBox *m_remember = nullptr;
    QLabel *m_error = nullptr;
    QLineEdit *m_nivel = nullptr;
    QLineEdit *m_fecha = nullptr;
    std::vector<Pupil> m_pupils;
    PageRequest m_sheets;
    QString m_note;
};

} // namespace cuentas
