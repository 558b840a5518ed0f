#include "TForm_menu.h"

#include "Files.h"
#include "Message.h"
#include "Parameters.h"
#include "ProgramTexts.h"
#include "Version.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace cuentas {

namespace {

struct Item {
    std::string_view name;
    QAction *TForm_menu::*action;
    void (TForm_menu::*handler)();
};

const Item kItems[] = {
    {"m_dividir_inicio", &TForm_menu::m_dividir_inicio, &TForm_menu::m_dividir_inicioClick},
    {"m_dividir1cifra", &TForm_menu::m_dividir1cifra, &TForm_menu::m_dividir1cifraClick},
    {"m_dividir1cifra_dif", &TForm_menu::m_dividir1cifra_dif,
     &TForm_menu::m_dividir1cifra_difClick},
    {"N7", &TForm_menu::N7, &TForm_menu::N7Click},
    {"m_dividir_2cifras", &TForm_menu::m_dividir_2cifras, &TForm_menu::m_dividir_2cifrasClick},
    {"Divisionespor2cifrasdifcil1", &TForm_menu::Divisionespor2cifrasdifcil1,
     &TForm_menu::Divisionespor2cifrasdifcil1Click},
    {"m_dividir_3cifras", &TForm_menu::m_dividir_3cifras, &TForm_menu::m_dividir_3cifrasClick},
    {"m_dividir_mas3cifras", &TForm_menu::m_dividir_mas3cifras,
     &TForm_menu::m_dividir_mas3cifrasClick},
};

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

TForm_menu::TForm_menu(QWidget *parent)
    : QWidget(parent)
    , m_pageOpener([](const QString &fileName) {
        return QDesktopServices::openUrl(
            QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    }) {
    setObjectName(QStringLiteral("Form_menu"));
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    Impresin1 = MainMenu1->addMenu(QStringLiteral("&Impresión"));
    Impresin1->setObjectName(QStringLiteral("Impresin1"));
    const auto kinds = worksheetKinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const WorksheetKind &kind = kinds[i];
        const auto item = std::ranges::find(kItems, kind.item, &Item::name);
        if (item == std::end(kItems))
            throw std::logic_error("worksheet kind without a menu item");
        // The groups: one-digit, two-digit, three and more digits divisors.
        if (i == 3 || i == 6)
            Impresin1->addSeparator();
        QAction *action = Impresin1->addAction(fromUtf8(kind.caption));
        action->setObjectName(fromUtf8(kind.item));
        connect(action, &QAction::triggered, this, item->handler);
        this->*(item->action) = action;
    }

    Ayuda1 = MainMenu1->addMenu(QStringLiteral("&Ayuda"));
    Ayuda1->setObjectName(QStringLiteral("Ayuda1"));
    Autor1 = Ayuda1->addAction(QStringLiteral("&Autor..."));
    Autor1->setObjectName(QStringLiteral("Autor1"));
    connect(Autor1, &QAction::triggered, this, &TForm_menu::Autor1Click);
    Versin1 = Ayuda1->addAction(QStringLiteral("&Versión y contacto..."));
    Versin1->setObjectName(QStringLiteral("Versin1"));
    connect(Versin1, &QAction::triggered, this, &TForm_menu::Versin1Click);
}

const WorksheetKind &TForm_menu::kindOf(std::string_view item) {
    const auto kinds = worksheetKinds();
    const auto found = std::ranges::find(kinds, item, &WorksheetKind::item);
    if (found == kinds.end())
        throw std::logic_error("no worksheet kind for this menu item");
    return *found;
}

void TForm_menu::m_dividir_inicioClick() {
    runWorksheet("m_dividir_inicio");
}
void TForm_menu::m_dividir1cifraClick() {
    runWorksheet("m_dividir1cifra");
}
void TForm_menu::m_dividir1cifra_difClick() {
    runWorksheet("m_dividir1cifra_dif");
}
void TForm_menu::N7Click() {
    runWorksheet("N7");
}
void TForm_menu::m_dividir_2cifrasClick() {
    runWorksheet("m_dividir_2cifras");
}
void TForm_menu::Divisionespor2cifrasdifcil1Click() {
    runWorksheet("Divisionespor2cifrasdifcil1");
}
void TForm_menu::m_dividir_3cifrasClick() {
    runWorksheet("m_dividir_3cifras");
}
void TForm_menu::m_dividir_mas3cifrasClick() {
    runWorksheet("m_dividir_mas3cifras");
}

void TForm_menu::runWorksheet(std::string_view item) {
    const WorksheetKind &kind = kindOf(item);
    if (!m_pageOptions)
        throw std::logic_error("no page options dialog");
    Parameters &p = parametros();
    p.n_paginas = 0;
    const std::optional<PageAnswer> answer =
        m_pageOptions->ask({fromUtf8(kind.example), kind.exampleFontReduction});
    if (!answer)
        return;
    // The dialog has written them already; an answer from elsewhere counts the same.
    p.n_paginas = answer->n_paginas;
    p.largo_zona = answer->largo_zona;
    storeBounds(kind, p);
    try {
        if (!m_previewRunner)
            throw std::runtime_error("no preview");
        m_previewRunner(SheetSettings{kind.sheet, p, answer->soluciones, std::string(kind.id)},
                        kind.preview);
    } catch (...) {
        showMessage(kNoPrinterMessage.toString());
    }
}

QString TForm_menu::authorText() {
    return QStringLiteral(
               "\nProgramador y autor de este programa:\n\n%1.\n\n_22............20_\n\nSpain\n")
        .arg(nombre_autor);
}

QString TForm_menu::versionText() {
    return QStringLiteral("\ncuentas ") + QLatin1String(version::kShown) +
           QStringLiteral(": hojas de divisiones para imprimir.\n\n\nPulsa el botón para ver más "
                          "información.\n");
}

QString TForm_menu::missingPageText() {
    return QStringLiteral("\nAutor: \n") + nombre_autor.toString() +
           QStringLiteral("\n\n_22............20_\n") +
           QStringLiteral("\n\nFalta el archivo 'htm' de información.\n");
}

QString TForm_menu::unopenedPageText(const QString &path) {
    return QStringLiteral("\nNo hay ningún programa para abrir la página de información.\n\n"
                          "Puedes abrirla con tu navegador:\n%1\n")
        .arg(QDir::toNativeSeparators(path));
}

void TForm_menu::Autor1Click() {
    showMessage(authorText());
}

void TForm_menu::Versin1Click() {
    showMessage(versionText());
    if (existe_archivo(kInformationPage.toString())) {
        // Where the desktop cannot open it, the user can, knowing where it is.
        if (m_pageOpener && !m_pageOpener(kInformationPage.toString()))
            showMessage(
                unopenedPageText(QFileInfo(kInformationPage.toString()).absoluteFilePath()));
        return;
    }
    showMessage(missingPageText());
}

} // namespace cuentas
