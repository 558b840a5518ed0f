// Not a test: writes the key of a kind as a PDF, for looking at it.
//   key_demo KIND con-resta|sin-resta OUT.pdf|OUT.rtf [SEED|largest] [SHEETS]

#include "AnswerKey.h"
#include "DocumentFiles.h"
#include "ProblemSamples.h"

#include <QGuiApplication>

#include <cstdio>

using namespace cuentas;

int main(int argc, char *argv[]) {
    // Lets the program run without a display. It has to be set before the application object is
    // made, which picks its platform then; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // args[0] is the program, so more than three means that args[1] to args[3] exist. Too few
    // arguments and an unknown kind both end in the usage text.
    const WorksheetKind *kind =
        args.size() > 3 ? findWorksheetKind(args[1].toStdString()) : nullptr;
    if (!kind) {
        std::fputs("uso: key_demo TIPO con-resta|sin-resta SALIDA.pdf [SEMILLA|largest] [HOJAS]\n",
                   stderr);
        return 2;
    }
    const bool largest = args.value(4) == QLatin1String("largest");
    // With largest, the seed is 0 and the number of sheets is ignored. Text that is not a number
    // also becomes 0.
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
