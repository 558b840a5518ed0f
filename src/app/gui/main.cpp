// The windowed program: the print menu with its eight worksheet commands.

#include "Application.h"
#include "Forms.h"
#include "Message.h"
#include "SheetPreview.h"
#include "TForm_impresion.h"
#include "TForm_menu.h"

#include <exception>

int main(int argc, char *argv[]) {
    cuentas::Application app(argc, argv);
    try {
        const cuentas::Forms forms;
        cuentas::Form_menu->setPreviewRunner(
            [](const cuentas::SheetSettings &settings, cuentas::PreviewMode mode) {
                cuentas::SheetPreview::run(settings, mode, cuentas::Form_impresion);
            });
        cuentas::Form_impresion->show();
        app.exec();
    } catch (const std::exception &error) {
        cuentas::showMessage(QString::fromUtf8(error.what()), QMessageBox::Critical);
        return 1;
    }
    return 0;
}
