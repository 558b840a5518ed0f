// Writes a few real page files into the folder given, as the fuzzers' first corpus, and a few
// that the renderer finds harder: a page as full as an answer key's, long wrapped memos at a large
// size, text in many scripts, and sheets with their series for the key. Each is written three
// times: as it is, as payload behind the byte that asks the fuzzer to frame it, and behind the
// byte that has the fuzzer make a document of whatever bytes follow.
#include "core/SheetSettings.h"
#include "report/io/PageFile.h"
#include "sheets/SheetForm.h"
#include "tests/support/OffscreenApplication.h"

#include <QDir>
#include <QFile>

using namespace cuentas;

namespace {

Document sample(int pages, int rows) {
    Document doc;
    doc.title = QStringLiteral("Impresion de divisiones");
    for (int p = 0; p < pages; ++p) {
        Page page;
        PageItem header;
        header.rect = QRectF(113, 132, 1873, 45);
        header.lines = {QStringLiteral("Nombre:...... Nivel:... Fecha:....")};
        header.font = {QStringLiteral("Arial"), 10, false};
        page.items.append(header);
        for (int r = 0; r < rows; ++r) {
            PageItem number;
            number.rect = QRectF(120, 316 + r * 508, 250, 80);
            number.lines = {QString::number(1234 + 97 * r + p)};
            number.font = {QStringLiteral("Trazolin"), 22, true};
            number.alignment = HAlign::Right;
            page.items.append(number);
            PageItem bracket;
            bracket.kind = ItemKind::Rect;
            bracket.rect = QRectF(385, 306 + r * 508, 4, 100);
            page.items.append(bracket);
        }
        PageItem memo;
        memo.kind = ItemKind::Memo;
        memo.rect = QRectF(120, 2700, 1860, 80);
        memo.lines = {QStringLiteral(" ~ 12(3) 4(0) ñ ¯"), QStringLiteral("5(1)")};
        memo.background = QColor();
        page.items.append(memo);
        doc.pages.append(page);
    }
    return doc;
}

// 15 worked divisions of about 20 numbers each, up to 10 digits, at 9 to 14 pt.
Document answerKey() {
    Document doc;
    Page page;
    for (int d = 0; d < 15; ++d) {
        for (int n = 0; n < 20; ++n) {
            PageItem number;
            number.rect = QRectF(100 + (d % 3) * 650, 150 + (d / 3) * 560 + n * 27, 300, 27);
            number.lines = {QString::number(1234567890LL - 7919LL * (d * 20 + n))};
            number.font = {n % 2 ? QStringLiteral("Arial") : QStringLiteral("Trazolin"),
                           9.0 + n % 6, n % 3 == 0};
            number.alignment = HAlign(n % 3);
            page.items.append(number);
        }
    }
    doc.pages.append(page);
    return doc;
}

Document longMemos() {
    Document doc;
    Page page;
    PageItem memo;
    memo.kind = ItemKind::Memo;
    memo.rect = QRectF(100, 100, 300, 2700);
    memo.font = {QStringLiteral("Arial"), 72, true};
    for (int line = 0; line < 40; ++line)
        memo.lines.append(QStringLiteral("a bb ccc dddd ")); // one word to a line at this size
    page.items.append(memo);
    memo.kind = ItemKind::Text;
    memo.rect.translate(1000, 0);
    page.items.append(memo);
    doc.pages.append(page);
    return doc;
}

Document scripts() {
    Document doc;
    Page page;
    PageItem memo;
    memo.kind = ItemKind::Memo;
    memo.rect = QRectF(100, 100, 1900, 2700);
    memo.font = {QStringLiteral("Trazolin"), 14, false};
    memo.lines = {
        QStringLiteral("Ñandú αβγ Жж שלום مرحبا नमस्ते 漢字かな 한글 ๑๒๓"),
        QStringLiteral("a\u0301\u0302\u0303\u0304 \u200F\u202Eabc\u202C \uFB01 😀👍🏽"),
        QStringLiteral("\uFEFF\u00AD\u2028\tfin")};
    page.items.append(memo);
    doc.pages.append(page);
    return doc;
}

// Sheets with the series they were drawn from, as the program writes them: what the key
// fuzzer starts from, and whose key is made.
Document withSeries(const char *kind, int pages) {
    return createSheetForm(
               sheetSettings({.kind = kind, .page = {.n_paginas = pages}, .semilla = 48213u}))
        ->generate(48213u);
}

// Designed sheets with decimals, kept in the newest version: 47,25 : 3,5 and its like.
Document withDecimals() {
    return createSheetForm(
               sheetSettings(
                   {.kind = std::string(kDesignedKind),
                    .page = {.n_paginas = 2},
                    .semilla = 48213u,
                    .choices = DivisionChoices{1, {}, {2, 2}, Restos::Mezcladas, true, 2, 1, 2}}))
        ->generate(48213u);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    // A designed sheet of decimals measures its title in the program's fonts.
    const auto app = startOffscreenApplication(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    int n = 0;
    for (const Document &doc :
         {Document{}, sample(1, 1), sample(1, 5), sample(3, 5), answerKey(), longMemos(), scripts(),
          withSeries("1-cifra", 1), withSeries("mas-3-cifras", 3), withSeries("3-cifras", 2),
          withDecimals()}) {
        const QByteArray bytes = PageFile::toBytes(doc);
        QFile whole(dir.filePath(QStringLiteral("seed-%1.cuentas").arg(n)));
        QFile payload(dir.filePath(QStringLiteral("seed-%1.payload").arg(n)));
        QFile makings(dir.filePath(QStringLiteral("seed-%1.makings").arg(n)));
        if (!whole.open(QIODevice::WriteOnly) || !payload.open(QIODevice::WriteOnly) ||
            !makings.open(QIODevice::WriteOnly))
            return 1;
        whole.write(QByteArray(1, '\0') + bytes);
        payload.write(QByteArray(1, '\1') + bytes.sliced(PageFile::kHeaderSize));
        makings.write(QByteArray(1, '\2') + bytes.sliced(PageFile::kHeaderSize));
        ++n;
    }
    return 0;
}
