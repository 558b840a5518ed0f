// Opens the practice window on a round, worked as far as a script says, to look at it:
//   practice_demo KIND con|sin SERIE SCRIPT
// KIND "decimales" is a designed choice: dividends of 3 figures and 2 decimals by divisors of 1
// figure and 1 decimal; "573:73" (or several, "573:73,2749:9") is a round of those divisions.
// SCRIPT: r types the right figure, w a wrong one, b one too big, l one too small, a figure
// itself, d the working to its end (the prueba then), n presses
// Intro, s works every division left right and shows the summary, p then presses "Imprimir la
// ronda". The window fills the screen.

#include "practice/PracticeWindow.h"
#include "preview/SheetPreview.h"
#include "ui/Application.h"

#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace cuentas;

namespace {

int rightFigure(const PracticeWindow &window) {
    return window.round()->nextFigure();
}

} // namespace

int main(int argc, char *argv[]) {
    Application app(argc, argv);
    if (argc < 5)
        return 2;
    PracticeWindow window;
    window.setRoundPrinter([&window](const WorksheetRequest &sheets) {
        SheetPreview::run(sheets, PreviewMode::Modal, &window);
    });
    const bool conResta = QLatin1String(argv[2]) == QLatin1String("con");
    std::string kind = argv[1];
    if (kind == "decimales") {
        DivisionChoices choice;
        choice.decimales_dividendo = 2;
        choice.decimales_divisor = 1;
        window.setDesignedChoice(choice);
        kind = std::string(kDesignedKind);
    }
    const DivisionStyle style = conResta ? DivisionStyle::ConResta : DivisionStyle::SinResta;
    if (kind.find(':') != std::string::npos) {
        std::vector<Problem> problems;
        for (const QString &division : QString::fromStdString(kind).split(QLatin1Char(','))) {
            const QStringList numbers = division.split(QLatin1Char(':'));
            problems.push_back({numbers.value(0).toInt(), numbers.value(1).toInt()});
        }
        window.startProblems(problems, style);
    } else {
        window.startRound(kind, style, 5, std::uint32_t(std::stoul(argv[3])));
    }
    for (const char *c = argv[4]; *c; ++c) {
        const bool working = !window.round()->finished() && !window.round()->divisionDone();
        switch (*c) {
        case 'r':
            if (working)
                window.typeFigure(rightFigure(window));
            break;
        case 'w':
            if (working)
                window.typeFigure((rightFigure(window) + 5) % 10);
            break;
        case 'b':
            if (working)
                window.typeFigure(std::min(9, rightFigure(window) + 1));
            break;
        case 'l':
            if (working)
                window.typeFigure(std::max(0, rightFigure(window) - 1));
            break;
        case 'd':
            while (!window.round()->finished() && !window.round()->current().done())
                window.typeFigure(rightFigure(window));
            break;
        case 'n':
            window.enter();
            break;
        case 's':
            while (!window.round()->finished()) {
                while (!window.round()->divisionDone())
                    window.typeFigure(rightFigure(window));
                window.enter();
            }
            break;
        case 'p':
            QTimer::singleShot(500, &window, [&window] {
                window.findChild<QPushButton *>(QStringLiteral("printRound"))->click();
            });
            break;
        default:
            if (working && *c >= '0' && *c <= '9')
                window.typeFigure(*c - '0');
            break;
        }
    }
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
