// Opens the dialog of designed sheets, for looking at it by hand; prints the answer.
#include "ui/Application.h"
#include "ui/DesignedSheetDialog.h"

#include <cstdio>

using namespace cuentas;

int main(int argc, char **argv) {
    Application app(argc, argv);
    DesignedSheetDialog dialog;
    const std::optional<DesignedAnswer> answer = dialog.ask();
    if (!answer)
        return 1;
    std::printf("%s, %d hojas\n", choicesTitle(answer->choices).c_str(), answer->page.n_paginas);
    return 0;
}
