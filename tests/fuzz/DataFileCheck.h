#pragma once

#include <QByteArray>
#include <QString>

namespace streuwerk {

// What the data-file reader made of one text, and the first of its rules
// that did not hold (empty when all held).
struct DataFileCheck {
    bool accepted = false;
    QString fault;
};

// Reads `text` and checks the reader against its own rules: a refused text
// comes with a message; an accepted one keeps every value in its range,
// formatting its values and reading that back gives the same values and the
// same text again, and nothing after an end-of-file mark changes the
// outcome. Shared by the fuzzer and the corpus test.
DataFileCheck checkDataFileText(const QByteArray& text);

}  // namespace streuwerk
