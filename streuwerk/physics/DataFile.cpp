/*
 * Turns the counting result into a text of 362 decimal integers and back, and reads and writes
 * that text on disk. formatDataFile writes totalSimulated, charge, chargeKnown and then the bins
 * -179..179, each ended by CR LF. parseDataFile splits the text with LineReader, turns every line
 * into a WholeNumber through readInteger, and then checks every range and the sum of the two sides
 * of every angle. Only after all checks pass does it copy the values into SimulationData, so a
 * damaged file never yields partly filled data. readDataFile caps what it reads before parsing,
 * and writeDataFile goes through QSaveFile so that the file is replaced only by a complete write.
 */
#include "streuwerk/physics/DataFile.h"

#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/ScatteringState.h"

#include <QFile>
#include <QSaveFile>
#include <limits>
#include <optional>

namespace streuwerk {

namespace {

constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kEndOfFileMark = 26;
constexpr qsizetype kLongestLine = 255;
// A data file is a few kilobytes; anything far larger is not one.
constexpr qint64 kLargestFile = qint64(64) * 1024;
// Bins and the sum of a bin's two sides must both fit int32_t, the type SimulationData and the
// counting state keep them in.
constexpr int64_t kLargestCount = std::numeric_limits<int32_t>::max();

bool isBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == kCarriageReturn || c == kLineFeed; }

// Splits the text into lines by the rules of the old text-file reader.
class LineReader {
public:
    // text_ is held by reference, so the array passed in must outlive the reader. Everything from
    // the first byte 26 onward is ignored, by next() and restIsBlank() alike.
    explicit LineReader(const QByteArray& text) : text_(text) {
        const qsizetype mark = text_.indexOf(kEndOfFileMark);
        end_ = mark < 0 ? text_.size() : mark;
    }

    bool atEnd() const { return position_ >= end_; }

    // Past the end every line is empty.
    QByteArray next() {
        // A line runs to the next CR only. A lone LF stays inside the line, so "5\n6\r\n" gives
        // the line "5\n6", which readInteger rejects and notAnInteger reports as a missing
        // carriage return.
        qsizetype stop = position_;
        while (stop < end_ && text_[stop] != kCarriageReturn)
            ++stop;
        // A line longer than 255 bytes keeps its first 255; the rest is dropped without a message.
        QByteArray line = text_.mid(position_, std::min(stop - position_, kLongestLine));
        position_ = stop;
        // A last line with no CR leaves position_ at end_, so atEnd() turns true after it.
        if (position_ < end_) {
            ++position_;  // the carriage return
            if (position_ < end_ && text_[position_] == kLineFeed)
                ++position_;
        }
        return line;
    }

    // Only blanks, tabs and line ends are left. Bytes are not characters
    // here: 0xA0 or 0x85, blanks in some code pages, are damage.
    bool restIsBlank() const {
        for (qsizetype i = position_; i < end_; ++i)
            if (!isBlankOrLineEnd(text_[i]))
                return false;
        return true;
    }

private:
    const QByteArray& text_;
    qsizetype end_ = 0;
    qsizetype position_ = 0;
};

// A line's number: its value, held up to kBeyondEveryRange in size, and its
// text without leading zeros for the messages.
struct WholeNumber {
    int64_t value = 0;
    QByteArray digits;
};

// Larger than every line's range; a longer number is held at this size.
constexpr int64_t kBeyondEveryRange = 1000000000000000000;  // 10^18

// An optional "-" and decimal digits, nothing else. Leading zeros count for
// nothing, however many: the value decides whether a number fits.
std::optional<WholeNumber> readInteger(const QByteArray& line) {
    // Examples: "-007" skips both zeros, giving value -7 and digits "-7"; "-0" gives 0 with digits
    // "0" and no sign; "" and "-" alone give nullopt.
    const bool negative = line.startsWith('-');
    qsizetype i = negative ? 1 : 0;
    if (i == line.size())
        return std::nullopt;
    for (qsizetype k = i; k < line.size(); ++k)
        if (line[k] < '0' || line[k] > '9')
            return std::nullopt;
    // The i + 1 bound keeps at least one digit, so "000" becomes "0" and not an empty text.
    while (i + 1 < line.size() && line[i] == '0')
        ++i;
    WholeNumber number;
    number.digits = line.mid(i);
    for (; i < line.size(); ++i)
        number.value = number.value >= kBeyondEveryRange / 10 ? kBeyondEveryRange : number.value * 10 + (line[i] - '0');
    if (negative && number.value != 0) {
        number.value = -number.value;
        number.digits.prepend('-');
    }
    return number;
}

QString notAnInteger(const QByteArray& line, int lineNumber) {
    // An LF inside a line means that line ended with LF alone, not with CR.
    if (line.contains(kLineFeed))
        return QStringLiteral("Line %1 of the data file does not end with a carriage return.").arg(lineNumber);
    // One pass: a "%1" in the line's text is no placeholder.
    return QStringLiteral("'%1' is not a valid integer value (line %2 of the data file)")
        .arg(QString::fromLatin1(line), platform::IntText(lineNumber));
}

QString outOfRange(const WholeNumber& number, int lineNumber, int64_t lowest, int64_t highest) {
    return QStringLiteral("%1 in line %2 of the data file lies outside %3..%4")
        .arg(QString::fromLatin1(number.digits), platform::IntText(lineNumber), platform::IntText(lowest),
             platform::IntText(highest));
}

}  // namespace

QByteArray formatDataFile(const SimulationData& data) {
    QByteArray text;
    auto writeLine = [&text](int64_t value) {
        text += platform::IntText(value).toLatin1();
        text += "\r\n";
    };
    writeLine(data.totalSimulated);
    writeLine(data.charge);
    writeLine(data.chargeKnown);
    for (int bin = SimulationData::kLowestBin; bin <= SimulationData::kHighestBin; ++bin)
        writeLine(data.count(bin));
    return text;
}

DataFileResult parseDataFile(const QByteArray& text) {
    DataFileResult reading;
    // Every early return below reports Damaged; only a fully checked text reaches Ok.
    reading.status = DataFileStatus::Damaged;
    LineReader reader(text);
    std::array<WholeNumber, kDataFileLines> numbers;
    for (int line = 1; line <= kDataFileLines; ++line) {
        // A text that runs out early, e.g. "1\r\n2\r\n", reports "ends after 2 lines". An empty
        // line before the end is read as "" and fails as a non-integer instead.
        if (reader.atEnd()) {
            reading.error =
                QStringLiteral("The data file ends after %1 lines; it must hold %2.").arg(line - 1).arg(kDataFileLines);
            return reading;
        }
        const QByteArray lineText = reader.next();
        std::optional<WholeNumber> number = readInteger(lineText);
        if (!number) {
            reading.error = notAnInteger(lineText, line);
            return reading;
        }
        numbers[size_t(line - 1)] = std::move(*number);
    }
    if (!reader.restIsBlank()) {
        reading.error = QStringLiteral("The data file holds more than %1 lines.").arg(kDataFileLines);
        return reading;
    }

    struct Range {
        int line;
        int64_t lowest;
        int64_t highest;
    };
    constexpr int64_t kShortLowest = std::numeric_limits<int16_t>::min();
    constexpr int64_t kShortHighest = std::numeric_limits<int16_t>::max();
    const Range ranges[] = {
        {1, 0, ScatteringState::kMaxSimulated}, {2, kShortLowest, kShortHighest}, {3, kShortLowest, kShortHighest}};
    for (const Range& range : ranges) {
        const WholeNumber& number = numbers[size_t(range.line - 1)];
        if (number.value < range.lowest || number.value > range.highest) {
            reading.error = outOfRange(number, range.line, range.lowest, range.highest);
            return reading;
        }
    }
    for (int line = 4; line <= kDataFileLines; ++line) {
        const WholeNumber& number = numbers[size_t(line - 1)];
        if (number.value < 0 || number.value > kLargestCount) {
            reading.error = outOfRange(number, line, 0, kLargestCount);
            return reading;
        }
    }
    // The views and the memories add the two sides of an angle.
    for (int k = 1; k <= SimulationData::kHighestBin; ++k) {
        // Bin 0 has no partner and is skipped. For k = 3 the lines are 180 and 186. Each value is
        // at most 2^31 - 1, so their int64_t sum cannot overflow.
        const int64_t bothSides =
            numbers[size_t(dataFileLineOfBin(-k) - 1)].value + numbers[size_t(dataFileLineOfBin(k) - 1)].value;
        if (bothSides > kLargestCount) {
            reading.error =
                QStringLiteral("Lines %1 and %2 of the data file hold %3 hits together at %4°, more than %5.")
                    .arg(dataFileLineOfBin(-k))
                    .arg(dataFileLineOfBin(k))
                    .arg(platform::IntText(bothSides), platform::IntText(k), platform::IntText(kLargestCount));
            return reading;
        }
    }

    SimulationData& data = reading.data;
    // The narrowing casts cannot change a value, since every line was range-checked above.
    data.totalSimulated = int32_t(numbers[0].value);
    data.charge = int16_t(numbers[1].value);
    data.chargeKnown = int16_t(numbers[2].value);
    for (int bin = SimulationData::kLowestBin; bin <= SimulationData::kHighestBin; ++bin)
        data.count(bin) = int32_t(numbers[size_t(dataFileLineOfBin(bin) - 1)].value);
    reading.status = DataFileStatus::Ok;
    return reading;
}

DataFileResult readDataFile(const QString& path) {
    DataFileResult result;
    QFile file(path);
    // result still holds NotOpened with an empty error.
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // Reading one byte past the limit tells an oversized file apart without loading all of it:
    // 65537 bytes read means more than 64 KiB.
    const QByteArray text = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError) {
        result.status = DataFileStatus::Damaged;
        result.error = QStringLiteral("The file %1 could not be read: %2").arg(path, file.errorString());
        return result;
    }
    if (text.size() > kLargestFile) {
        result.status = DataFileStatus::Damaged;
        result.error = QStringLiteral("The file %1 is far too large for a data file.").arg(path);
        return result;
    }
    return parseDataFile(text);
}

DataFileResult writeDataFile(const QString& path, const SimulationData& data) {
    DataFileResult result;
    // QSaveFile writes to a temporary file that commit() puts in place. Without a successful
    // commit, the old file of that name stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = QStringLiteral("The file %1 could not be created: %2").arg(path, file.errorString());
        return result;
    }
    const QByteArray text = formatDataFile(data);
    // A short write or a failed commit leaves the status NotOpened, with the error text.
    if (file.write(text) != text.size() || !file.commit()) {
        result.error = QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString());
        return result;
    }
    result.status = DataFileStatus::Ok;
    return result;
}

}  // namespace streuwerk
