// Not a test: writes the key of a kind as a PDF, for looking at it.
//   key_demo KIND con-resta|sin-resta OUT.pdf|OUT.rtf [SEED|largest] [SHEETS]
// or lists the size of every kind's key in both styles: for the largest problems, and the
// smallest over keys of 25 sheets drawn from SEEDS seeds; "fits" is the size every problem
// would fit at, the prueba where it fits best, before the key keeps to its limits.
//   key_demo sizes [SEEDS]

#include "key/AnswerKey.h"
#include "key/KeyCells.h"
#include "key/WorkedDivisionLayout.h"
#include "report/io/DocumentFiles.h"
#include "tests/key/ProblemSamples.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

using namespace cuentas;

namespace {

// The size at which every problem fits, before the key keeps it within its limits.
double unclampedFit(const std::vector<SheetProblems> &sheets, const KeySettings &settings) {
    const KeyCells cells(settings.sheet);
    double size = 100;
    for (const SheetProblems &sheet : sheets) {
        for (std::size_t r = 0; r < sheet.rows.size() && int(r) < cells.rows(); ++r) {
            for (std::size_t c = 0; c < sheet.rows[r].size() && int(c) < cells.columns(); ++c) {
                const CellPlace place{cells.cell(int(r), int(c)), cells.bracketX(int(c))};
                size = std::min(
                    size, WorkedDivisionLayout(sheet.rows[r][c], settings.style).largestFit(place));
            }
        }
    }
    return size;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("sizes")) {
        const int seeds = args.value(2, QStringLiteral("200")).toInt();
        for (const WorksheetKind &kind : worksheetKinds()) {
            for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
                const KeySettings settings = KeySettings::of(kind, 1, style);
                double drawn = AnswerKey::kMaxPoints;
                double drawnFit = 100;
                for (int seed = 1; seed <= seeds; ++seed) {
                    const auto sheets = ProblemSamples::drawn(kind, 25, seed);
                    drawn = std::min(drawn, AnswerKey::pointSize(sheets, settings));
                    drawnFit = std::min(drawnFit, unclampedFit(sheets, settings));
                }
                const auto largest = ProblemSamples::largest(kind);
                std::printf("%-18s %-10s largest %4.1f pt (fits %5.2f), drawn %4.1f pt (fits "
                            "%5.2f)\n",
                            kind.id.data(), qPrintable(AnswerKey::styleName(style)),
                            AnswerKey::pointSize(largest, settings),
                            unclampedFit(largest, settings), drawn, drawnFit);
            }
        }
        return 0;
    }
    const WorksheetKind *kind =
        args.size() > 3 ? findWorksheetKind(args[1].toStdString()) : nullptr;
    if (!kind) {
        std::fputs("uso: key_demo TIPO con-resta|sin-resta SALIDA.pdf [SEMILLA|largest] [HOJAS]\n",
                   stderr);
        return 2;
    }
    const bool largest = args.value(4) == QLatin1String("largest");
    const std::uint32_t seed = largest ? 0 : args.value(4, QStringLiteral("48213")).toUInt();
    const int sheets = args.value(5, QStringLiteral("2")).toInt();
    const auto problems =
        largest ? ProblemSamples::largest(*kind) : ProblemSamples::drawn(*kind, sheets, seed);
    const KeySettings settings = KeySettings::of(
        *kind, seed,
        args[2] == QLatin1String("sin-resta") ? DivisionStyle::SinResta : DivisionStyle::ConResta);
    QString error;
    const Document key = AnswerKey::build(problems, settings);
    if (!DocumentFiles::write(key, args[3], &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s: %.1f pt\n", qPrintable(args[3]), AnswerKey::pointSize(problems, settings));
    return 0;
}
