// libFuzzer entry: every input goes through the data-file reader and the
// shared check; a broken rule aborts, so the fuzzer keeps the input.
#include "DataFileCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    // Not copied and not terminated, so a read past the end is caught.
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size));
    const streuwerk::DataFileCheck check = streuwerk::checkDataFileText(text);
    if (!check.fault.isEmpty()) {
        std::fprintf(stderr, "data-file reader: %s\n", check.fault.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
