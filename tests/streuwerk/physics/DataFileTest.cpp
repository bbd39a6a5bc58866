/*
 * Tests the simulation data file: 362 decimal lines, each ended by CR LF, holding the particles
 * simulated, the charge, a flag, then the counts of bins −179 to 179, so that bin b sits on line b
 * + 183. formatDataFile and writeDataFile produce the file; parseDataFile and readDataFile check
 * it and give back data, a status and a message. The tests cover the exact layout, a round trip
 * through a temporary file, the lenient forms that must still be read, refusals with messages
 * naming the line and value, what may follow the last line, leading zeros, numbers beyond 64 bits,
 * and file-level errors. withLine damages one line of a valid file.
 */
#include "streuwerk/physics/DataFile.h"

#include "platform/numbers/Random.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace streuwerk {
namespace {

// Counts as a simulation leaves them: together at most n.
SimulationData sampleData() {
    SimulationData data;
    data.totalSimulated = 1987654321;
    data.charge = 47;
    data.chargeKnown = 0;
    // A fixed seed makes every call return the same data, which the tests rely on when comparing
    // with a fresh sampleData().
    platform::Random random(12345);
    for (int bin = SimulationData::kLowestBin; bin <= SimulationData::kHighestBin; ++bin)
        data.count(bin) = bin == 0 ? 0 : random.below(60000);
    // Bin 1 gets a large, fixed value that the lenient cases check comes through unchanged; bins
    // −179 and 179 get known values for the layout checks.
    data.count(1) = 1000000000;
    data.count(-179) = 3;
    data.count(179) = 1;
    return data;
}

QList<QByteArray> linesOf(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    // A written file ends with a line feed, so splitting leaves an empty last element, which is
    // dropped. Each remaining line keeps its carriage return.
    EXPECT_TRUE(lines.last().isEmpty());
    lines.removeLast();
    return lines;
}

// A valid file's text with line `number` (1-based) replaced.
QByteArray withLine(int number, const QByteArray& replacement) {
    QList<QByteArray> lines = linesOf(formatDataFile(sampleData()));
    // The carriage return is put back so that only the number of that line differs from a valid
    // file.
    lines[number - 1] = replacement + "\r";
    return lines.join('\n') + '\n';
}

TEST(DataFileTest, WritesThreeHundredSixtyTwoPlainDecimalLinesEndedByCrLf) {
    const QByteArray text = formatDataFile(sampleData());
    const QList<QByteArray> lines = linesOf(text);
    ASSERT_EQ(lines.size(), kDataFileLines);
    // Plain means no plus sign, no leading zeros and no "-0".
    const QRegularExpression plainInteger(QStringLiteral("^(0|-?[1-9][0-9]*)\r$"));
    for (const QByteArray& line : lines)
        EXPECT_TRUE(plainInteger.match(QString::fromLatin1(line)).hasMatch()) << line.toStdString();
    EXPECT_EQ(lines[0], "1987654321\r");
    EXPECT_EQ(lines[1], "47\r");
    EXPECT_EQ(lines[2], "0\r");
    EXPECT_EQ(lines[3], "3\r");    // bin -179 first
    EXPECT_EQ(lines[182], "0\r");  // bin 0
    EXPECT_EQ(lines[183], "1000000000\r");
    EXPECT_EQ(lines[361], "1\r");  // bin 179 last
    EXPECT_EQ(dataFileLineOfBin(-179), 4);
    EXPECT_EQ(dataFileLineOfBin(0), 183);
    EXPECT_EQ(dataFileLineOfBin(179), kDataFileLines);
    EXPECT_EQ(text.count("\r\n"), kDataFileLines);
}

TEST(DataFileTest, ARoundTripThroughAFileGivesBackExactlyWhatWasCounted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("messung.dat"));
    const SimulationData data = sampleData();
    ASSERT_TRUE(writeDataFile(path, data).ok());
    const DataFileResult result = readDataFile(path);
    ASSERT_EQ(result.status, DataFileStatus::Ok) << result.error.toStdString();
    EXPECT_EQ(result.data, data);

    // A second save replaces the file.
    SimulationData changed = data;
    changed.chargeKnown = 1;
    changed.count(-3) = 1;
    ASSERT_TRUE(writeDataFile(path, changed).ok());
    EXPECT_EQ(readDataFile(path).data, changed);
}

TEST(DataFileTest, ReadsWhatTheOldReaderAcceptedAroundTheLines) {
    const QByteArray valid = formatDataFile(sampleData());
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"as written", valid},
        {"empty lines after the last", valid + "\r\n\r\n"},
        {"end-of-file mark after the last line", valid + char(26) + "garbage"},
        {"last line without its end", valid.chopped(2)},
        {"charge outside the scroll bar's range", withLine(2, "-32768")},
        {"shown flag other than 0 or 1", withLine(3, "7")},
        {"more hits than particles, as after entering the simulation mode again", withLine(1, "0")},
        {"two sides of an angle at the 32-bit limit", withLine(182, "1147483647")},
    };
    for (const auto& c : cases) {
        const DataFileResult reading = parseDataFile(c.text);
        EXPECT_TRUE(reading.ok()) << c.what << ": " << reading.error.toStdString();
        EXPECT_EQ(reading.data.count(1), 1000000000) << c.what;
    }
    // A charge outside the scroll bar's range is kept as read.
    EXPECT_EQ(parseDataFile(withLine(2, "-32768")).data.charge, -32768);
}

TEST(DataFileTest, RefusesDamagedAndForeignFilesWithAMessageThatNamesTheFault) {
    const QByteArray valid = formatDataFile(sampleData());
    QByteArray lineFeedsOnly = valid;
    lineFeedsOnly.replace("\r\n", "\n");
    const struct {
        const char* what;
        QByteArray text;
        const char* message;
    } cases[] = {
        {"empty file", QByteArray(), "ends after 0 lines"},
        {"one line short", valid.left(valid.lastIndexOf("\r\n", valid.size() - 3) + 2), "ends after 361 lines"},
        {"end-of-file mark inside", valid.left(200) + char(26) + valid.mid(200), "ends after"},
        {"a line too many", valid + "5\r\n", "more than 362 lines"},
        {"line feeds without carriage returns", lineFeedsOnly,
         "Line 1 of the data file does not end with a carriage return"},
        {"letters", withLine(17, "12a"), "'12a' is not a valid integer value (line 17"},
        {"blank in the number", withLine(40, " 12"), "' 12' is not a valid integer value (line 40"},
        {"empty line inside", withLine(100, ""), "'' is not a valid integer value (line 100"},
        {"lone minus", withLine(5, "-"), "'-' is not a valid integer value (line 5"},
        {"real number", withLine(6, "1.5"), "'1.5' is not a valid integer value"},
        // The line's text is no placeholder for the line number.
        {"placeholder", withLine(7, "%1"), "'%1' is not a valid integer value (line 7 of the data file)"},
        {"placeholder of Latin-1 digits", withLine(8, "%\xB3\xB3"), "'%³³' is not a valid integer value (line 8 of"},
        {"negative n", withLine(1, "-1"), "-1 in line 1 of the data file lies outside 0..2000000000"},
        {"n beyond the simulation's maximum", withLine(1, "2000000001"), "line 1"},
        {"n beyond 32 bits", withLine(1, "99999999999"), "line 1"},
        {"charge beyond 16 bits", withLine(2, "65615"), "65615 in line 2"},
        {"shown flag beyond 16 bits", withLine(3, "-40000"), "line 3"},
        {"negative count", withLine(250, "-5"), "-5 in line 250"},
        {"count beyond 32 bits", withLine(4, "2147483648"), "line 4"},
        {"two sides of an angle beyond 32 bits", withLine(182, "1147483648"),
         "Lines 182 and 184 of the data file hold 2147483648 hits together at 1°"},
        {"a number far too long", withLine(10, QByteArray(300, '1')), "line 10"},
    };
    for (const auto& c : cases) {
        const DataFileResult reading = parseDataFile(c.text);
        EXPECT_FALSE(reading.ok()) << c.what;
        EXPECT_TRUE(reading.error.contains(QString::fromUtf8(c.message)))
            << c.what << ": " << reading.error.toStdString();
    }
}

TEST(DataFileTest, AfterTheLastLineOnlyBlanksTabsAndLineEndsPass) {
    const QByteArray valid = formatDataFile(sampleData());
    const struct {
        const char* what;
        QByteArray rest;
        bool accepted;
    } cases[] = {
        {"blanks, tabs and line ends", " \t\r\n\t \r\n\n  ", true},
        {"anything after the end-of-file mark", QByteArray(" \r\n") + char(26) + "\xA0\x85x", true},
        {"no-break space of Latin-1", "\xA0", false},
        {"next-line byte", "\r\n\x85\r\n", false},
        {"vertical tab", "\x0B", false},
        {"form feed", "\r\n\x0C", false},
        {"NUL byte", QByteArray("\r\n\0", 3), false},
        {"a letter among blanks", "  \r\n x \r\n", false},
    };
    for (const auto& c : cases) {
        const DataFileResult reading = parseDataFile(valid + c.rest);
        EXPECT_EQ(reading.ok(), c.accepted) << c.what;
        if (c.accepted)
            EXPECT_EQ(reading.data, sampleData()) << c.what;
        else
            EXPECT_TRUE(reading.error.contains(QStringLiteral("more than 362 lines")))
                << c.what << ": " << reading.error.toStdString();
    }
}

// Leading zeros count for nothing, however many; the value alone decides.
TEST(DataFileTest, LeadingZerosOfAnyLengthGiveTheNumbersValue) {
    // Builds the sign, then zeros, then the digits, to the given total width.
    auto padded = [](const QByteArray& sign, const QByteArray& digits, int width) {
        return sign + QByteArray(width - sign.size() - digits.size(), '0') + digits;
    };
    // Widths around 19, the digit count of the 64-bit limit, up to 255 characters once the extra
    // digits are added, so zero-padding never pushes a number into being refused as text.
    for (int width : {2, 18, 19, 20, 40, 245}) {
        SCOPED_TRACE(width);
        const DataFileResult count = parseDataFile(withLine(250, padded("", "5", width)));
        ASSERT_TRUE(count.ok()) << count.error.toStdString();
        EXPECT_EQ(count.data.count(250 - 4 + SimulationData::kLowestBin), 5);

        const DataFileResult total = parseDataFile(withLine(1, padded("", "2000000000", width + 9)));
        ASSERT_TRUE(total.ok()) << total.error.toStdString();
        EXPECT_EQ(total.data.totalSimulated, 2000000000);

        const DataFileResult charge = parseDataFile(withLine(2, padded("-", "32768", width + 5)));
        ASSERT_TRUE(charge.ok()) << charge.error.toStdString();
        EXPECT_EQ(charge.data.charge, -32768);

        // "-0" padded with zeros reads as 0, which is a valid count.
        const DataFileResult negativeZero = parseDataFile(withLine(4, padded("-", "0", width)));
        ASSERT_TRUE(negativeZero.ok()) << negativeZero.error.toStdString();
        EXPECT_EQ(negativeZero.data.count(SimulationData::kLowestBin), 0);

        // A number beyond its range is named by its value, not refused as text.
        const DataFileResult beyond = parseDataFile(withLine(4, padded("", "2147483648", width + 10)));
        EXPECT_FALSE(beyond.ok());
        EXPECT_EQ(beyond.error, QStringLiteral("2147483648 in line 4 of the data file lies outside 0..2147483647"));
    }
}

TEST(DataFileTest, NumbersBeyondSixtyFourBitsAreOutOfRangeNotMalformed) {
    const struct {
        int line;
        QByteArray number;
        const char* message;
    } cases[] = {
        {1, "1234567890123456789012345",
         "1234567890123456789012345 in line 1 of the data file lies outside 0..2000000000"},
        {2, "-0099999999999999999999", "-99999999999999999999 in line 2 of the data file lies outside -32768..32767"},
        {3, "9223372036854775808", "9223372036854775808 in line 3 of the data file lies outside -32768..32767"},
        {200, "1000000000000000000", "1000000000000000000 in line 200 of the data file lies outside 0..2147483647"},
        {201, "-999999999999999999", "-999999999999999999 in line 201 of the data file lies outside 0..2147483647"},
    };
    for (const auto& c : cases) {
        const DataFileResult reading = parseDataFile(withLine(c.line, c.number));
        EXPECT_FALSE(reading.ok()) << c.number.toStdString();
        EXPECT_EQ(reading.error, QString::fromLatin1(c.message));
    }
    // The 256th character and those after it are skipped, as ever.
    const DataFileResult cut = parseDataFile(withLine(4, QByteArray(255, '0') + "7"));
    ASSERT_TRUE(cut.ok()) << cut.error.toStdString();
    EXPECT_EQ(cut.data.count(SimulationData::kLowestBin), 0);
}

// A missing file cannot be opened; a file of 80000 short lines is refused as damaged and too
// large; writing into a folder that does not exist reports NotOpened and leaves no file behind.
TEST(DataFileTest, FileErrorsAreToldApart) {
    QTemporaryDir dir;
    EXPECT_EQ(readDataFile(dir.filePath(QStringLiteral("missing.dat"))).status, DataFileStatus::NotOpened);

    const QString large = dir.filePath(QStringLiteral("large.dat"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 20000; ++i)
        file.write("0\r\n0\r\n0\r\n0\r\n");
    file.close();
    const DataFileResult result = readDataFile(large);
    EXPECT_EQ(result.status, DataFileStatus::Damaged);
    EXPECT_TRUE(result.error.contains(QStringLiteral("too large")));

    const QString noFolder = dir.filePath(QStringLiteral("no/such/folder/messung.dat"));
    const DataFileResult written = writeDataFile(noFolder, sampleData());
    EXPECT_EQ(written.status, DataFileStatus::NotOpened);
    const QString failure = written.error;
    EXPECT_TRUE(failure.contains(QStringLiteral("could not be"))) << failure.toStdString();
    EXPECT_FALSE(QFile::exists(noFolder));
}

}  // namespace
}  // namespace streuwerk
