#include "key/AnswerKey.h"
#include "report/Fonts.h"
#include "report/io/FileBytes.h"
#include "sheets/SheetForm.h"
#include "tests/support/SampleSettings.h"
#include "tests/support/TestFiles.h"

#include <QTest>

using namespace cuentas;

class tst_FileBytes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::load(); }
    void sameBytesAsOneByOne();
    void firstRefusalInOrder();
};

// Sheets and keys of three kinds, each as PDF and RTF, all at once: the threads share no font or
// metrics, so every file comes out as it does made alone.
void tst_FileBytes::sameBytesAsOneByOne() {
    std::vector<Document> sheets;
    std::vector<KeyPages> keys;
    for (const char *kind : {"1-cifra", "2-cifras-dificil", "mas-3-cifras"}) {
        sheets.push_back(createSheetForm(SampleSettings::of(kind, 3))->generate(48213));
        QString error;
        auto key = AnswerKey::pagesOf(sheets.back(), DivisionStyle::ConResta, &error);
        QVERIFY2(key, qPrintable(error));
        keys.push_back(std::move(*key));
    }
    std::vector<DocumentPages> sheetPages(sheets.begin(), sheets.end());
    std::vector<FileBytes::File> files;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (const auto &[format, suffix] :
             {std::pair{DocumentFormat::Pdf, "pdf"}, std::pair{DocumentFormat::Rtf, "rtf"}}) {
            const QString name = QString::number(k) + QLatin1Char('.') + QLatin1String(suffix);
            files.push_back({&sheetPages[k], format, QStringLiteral("hojas-") + name});
            files.push_back({&keys[k], format, QStringLiteral("clave-") + name});
        }
    }
    QString error;
    const auto made = FileBytes::make(files, &error);
    QVERIFY2(made, qPrintable(error));
    QCOMPARE(made->size(), qsizetype(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto alone =
            DocumentFiles::bytes(*files[i].pages, files[i].format, files[i].path, nullptr);
        QVERIFY(alone);
        QCOMPARE(made->at(qsizetype(i)).path, files[i].path);
        QCOMPARE(withoutDate(made->at(qsizetype(i)).bytes), withoutDate(*alone));
    }
}

// Whichever thread finishes first, the refusal told is that of the first file that has one.
void tst_FileBytes::firstRefusalInOrder() {
    const Document sheets = createSheetForm(SampleSettings::of("1-cifra", 1))->generate(7);
    const Document empty;
    const DocumentPages full(sheets), none(empty);
    QString error;
    QVERIFY(!FileBytes::make({{&full, DocumentFormat::Pdf, QStringLiteral("hojas.pdf")},
                              {&none, DocumentFormat::Pdf, QStringLiteral("primera.pdf")},
                              {&none, DocumentFormat::Rtf, QStringLiteral("segunda.rtf")}},
                             &error));
    QCOMPARE(error, QStringLiteral("No se puede escribir «primera.pdf»: no hay páginas"));
}

QTEST_MAIN(tst_FileBytes)
#include "tst_filebytes.moc"
