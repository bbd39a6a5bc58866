/*
 * Runs the data-file reader on one text and checks the result in a fixed order, stopping at the
 * first fault. The checks are: Qt warnings during reading, a change caused by bytes after the
 * end-of-file mark, a refusal that names no line, an accepted value out of range, and finally a
 * round trip through formatDataFile and parseDataFile. Warnings go into the file-wide qtWarnings
 * through a message handler installed only around the main parse.
 */
#include "DataFileCheck.h"

#include "streuwerk/physics/DataFile.h"
#include "streuwerk/physics/ScatteringState.h"

#include <QRegularExpression>
#include <QtGlobal>
#include <limits>

namespace streuwerk {

namespace {

constexpr char kEndOfFileMark = 26;
// kLargestCount is the int32_t maximum held in 64 bits, so the sum of two counts can be compared
// with it without overflow.
constexpr int64_t kLargestCount = std::numeric_limits<int32_t>::max();

// The first range rule an accepted reading breaks, or an empty text.
QString rangeFault(const SimulationData& data) {
    if (data.totalSimulated < 0 || data.totalSimulated > ScatteringState::kMaxSimulated)
        return QStringLiteral("accepted n = %1").arg(data.totalSimulated);
    for (int bin = SimulationData::kLowestBin; bin <= SimulationData::kHighestBin; ++bin)
        if (data.count(bin) < 0)
            return QStringLiteral("accepted %1 hits at %2°").arg(data.count(bin)).arg(bin);
    for (int k = 1; k <= SimulationData::kHighestBin; ++k) {
        // Both sides are added in 64 bits. For example, counts of 2147483647 and 1 sum to
        // 2147483648, which exceeds kLargestCount instead of wrapping.
        const int64_t bothSides = int64_t(data.count(-k)) + data.count(k);
        if (bothSides > kLargestCount)
            return QStringLiteral("accepted %1 hits together at %2°").arg(bothSides).arg(k);
    }
    return QString();
}

// Every refusal says where: a line between 1 and 362, or a line count.
bool namesALine(const QString& message) {
    // Captures a number after "line" or "lines", or before "lines". The first match between 0 and
    // kDataFileLines passes, so a number above kDataFileLines alone is not enough.
    static const QRegularExpression where(QStringLiteral("\\b[Ll]ines? (\\d+)\\b|\\b(\\d+) lines\\b"));
    for (auto match = where.globalMatch(message); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const int number = (found.captured(1).isEmpty() ? found.captured(2) : found.captured(1)).toInt();
        if (number >= 0 && number <= kDataFileLines)
            return true;
    }
    return false;
}

// Qt's complaints while reading (a text taken for a placeholder, say) are
// faults of the reader, too.
QString qtWarnings;

void collectQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug and info messages are ignored; warnings, critical and fatal messages are collected.
    if (type != QtDebugMsg && type != QtInfoMsg)
        qtWarnings += message;
}

DataFileResult readCollectingWarnings(const QByteArray& text) {
    qtWarnings.clear();
    // The previous handler is restored right after this parse, so the later parses in
    // checkDataFileText do not add to qtWarnings.
    const QtMessageHandler previous = qInstallMessageHandler(collectQtWarning);
    DataFileResult reading = parseDataFile(text);
    qInstallMessageHandler(previous);
    return reading;
}

}  // namespace

DataFileCheck checkDataFileText(const QByteArray& text) {
    DataFileCheck check;
    const DataFileResult reading = readCollectingWarnings(text);
    check.accepted = reading.ok();
    // accepted is set before this return, so a fault from a Qt warning still reports whether the
    // text was read.
    if (!qtWarnings.isEmpty()) {
        check.fault = QStringLiteral("Qt warned while reading: ") + qtWarnings;
        return check;
    }

    // Byte 26 ends the text: what follows it must not matter.
    const qsizetype mark = text.indexOf(kEndOfFileMark);
    if (mark >= 0) {
        const DataFileResult beforeMark = parseDataFile(text.left(mark));
        // On refusal only the error texts are compared, and on acceptance also the data. For
        // example, a text refused before the mark but accepted with the trailing bytes is a fault.
        if (beforeMark.ok() != reading.ok() || beforeMark.error != reading.error ||
            (reading.ok() && beforeMark.data != reading.data)) {
            check.fault = QStringLiteral("the bytes after the end-of-file mark changed the reading");
            return check;
        }
    }

    if (!reading.ok()) {
        if (!namesALine(reading.error))
            check.fault = QStringLiteral("the refusal names no line: '%1'").arg(reading.error);
        return check;
    }
    check.fault = rangeFault(reading.data);
    if (!check.fault.isEmpty())
        return check;

    // The round trip checks both directions: the written text must parse back to equal data, and
    // formatting that data again must give the same bytes.
    const QByteArray written = formatDataFile(reading.data);
    const DataFileResult readBack = parseDataFile(written);
    if (!readBack.ok())
        check.fault = QStringLiteral("its own text was refused: ") + readBack.error;
    else if (readBack.data != reading.data)
        check.fault = QStringLiteral("its own text read back to other values");
    else if (formatDataFile(readBack.data) != written)
        check.fault = QStringLiteral("writing the values read back gave another text");
    return check;
}

}  // namespace streuwerk
