// libFuzzer target for the page file reader: whatever the bytes, fromBytes must return a document
// or refuse, never crash, hang or read out of bounds. Half the inputs are wrapped in a valid
// header first, so that the fuzzer gets past the checksum into the payload parser.
#include "PageFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QString error;
    if (data[0] & 1) {
        const QByteArray framed = cuentas::PageFile::frame(bytes);
        const std::optional<cuentas::Document> doc = cuentas::PageFile::fromBytes(framed, &error);
        // What is read must write back to the same bytes.
        if (doc && cuentas::PageFile::toBytes(*doc) != framed)
            __builtin_trap();
    } else {
        cuentas::PageFile::fromBytes(bytes, &error);
    }
    return 0;
}
