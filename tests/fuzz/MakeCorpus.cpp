// Writes the seed corpus of the data-file fuzzer into the folder given as
// the only argument (tests/fuzz/corpus):
//   cmake --build <build> --target datafile_make_corpus
//   <build>/tests/fuzz/datafile_make_corpus tests/fuzz/corpus
// "written-" files come from the program's own writer, "valid-" files are
// texts it does not write but the reader accepts, "damaged-" files must be
// refused. Findings of the fuzzer are kept beside them under other names.
#include "streuwerk/physics/CountingSimulation.h"
#include "streuwerk/physics/DataFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

namespace streuwerk {
namespace {

// The int32_t maximum; extremes fills each pair of opposite bins so that their sum reaches exactly
// this value.
constexpr int32_t kLargestCount = std::numeric_limits<int32_t>::max();

// What a run of the counting experiment leaves: a few seconds of batches.
SimulationData simulated(int charge, int16_t chargeKnown) {
    ScatteringState state;
    state.resetToStartValues();
    // Start values are set first, then the Coulomb constant is computed for the given charge from
    // that state.
    state.CoulombConst = CountingSimulation::coulombConstFor(charge, state);
    state.ParticlesPerTick = 25600;
    CountingSimulation simulation(state);
    // The eight batch arguments are the fixed values 36000000, 36001000, and so on up to 36007000.
    for (int batch = 0; batch < 8; ++batch)
        simulation.runBatch(uint32_t(36000000 + 1000 * batch));
    SimulationData data;
    data.totalSimulated = state.TotalSimulated;
    data.charge = int16_t(charge);
    data.chargeKnown = chargeKnown;
    // Counts are copied bin by bin from kLowestBin to kHighestBin, the range SimulationData holds.
    for (int bin = SimulationData::kLowestBin; bin <= SimulationData::kHighestBin; ++bin)
        data.count(bin) = state.Counts[bin];
    return data;
}

// Every field at the end of its range; one angle's two sides at 32 bits.
SimulationData extremes(bool highest) {
    SimulationData data;
    // 2000000000 is the largest total written here. The two charge fields go to opposite 16-bit
    // limits, so they are never at the same end.
    data.totalSimulated = highest ? 2000000000 : 0;
    data.charge = highest ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int16_t>::min();
    data.chargeKnown = highest ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int16_t>::max();
    for (int k = 1; k <= SimulationData::kHighestBin; ++k) {
        // In the highest case each pair sums to kLargestCount: for k = 1 one side is 1073741823 +
        // 1 = 1073741824 and the other is 1073741823. In the lowest case the sides are k and
        // kLargestCount - k, so the sum still reaches the limit.
        const int32_t oneSide = highest ? kLargestCount / 2 + (k % 2) : k;
        data.count(-k) = oneSide;
        data.count(k) = kLargestCount - oneSide;
    }
    // Bin 0 has no opposite bin, so in the highest case it alone takes the whole maximum.
    data.count(0) = highest ? kLargestCount : 0;
    return data;
}

std::vector<std::pair<QString, SimulationData>> writtenSeeds() {
    // Same simulation as the typical seed but with totalSimulated 0, so the counts exceed the
    // particle total.
    SimulationData afterModeEntry = simulated(79, 1);
    afterModeEntry.totalSimulated = 0;  // entering the simulation mode keeps the counts
    return {
        {QStringLiteral("written-empty-counts"), SimulationData()},
        {QStringLiteral("written-typical-simulation"), simulated(79, 1)},
        {QStringLiteral("written-hidden-charge"), simulated(47, 0)},
        {QStringLiteral("written-extreme-highest"), extremes(true)},
        {QStringLiteral("written-extreme-lowest"), extremes(false)},
        {QStringLiteral("written-more-hits-than-particles"), afterModeEntry},
    };
}

// The writer's text with line `number` (1-based) replaced.
QByteArray withLine(const QByteArray& text, int number, const QByteArray& replacement) {
    // Splitting on '\n' only leaves each line's '\r' in place. The replacement gets its '\r' back
    // so the line still ends in CR LF. number must lie between 1 and the number of lines.
    QList<QByteArray> lines = text.split('\n');
    lines[number - 1] = replacement + '\r';
    return lines.join('\n');
}

std::vector<std::pair<QString, QByteArray>> variedSeeds() {
    const QByteArray typical = formatDataFile(simulated(79, 1));
    QByteArray zeroPadded;
    // The empty piece after the final '\n' is skipped. Each other line, counting its '\r', is
    // padded on the left with zeros to 30 bytes; for example, "123\r" gets 26 zeros.
    for (const QByteArray& line : typical.split('\n'))
        if (!line.isEmpty())
            zeroPadded += QByteArray(30 - line.size(), '0') + line + '\n';
    QByteArray lineFeedsOnly = typical;
    lineFeedsOnly.replace("\r\n", "\n");
    // The backward search starts at size - 3, before the final CR LF, so it finds the break that
    // ends the line before the last. Adding 2 gives the start of the last line, and left() cuts
    // exactly that line off.
    const qsizetype lastLineStart = typical.lastIndexOf("\r\n", typical.size() - 3) + 2;
    return {
        {QStringLiteral("valid-leading-zeros"), zeroPadded},
        {QStringLiteral("valid-blanks-and-end-mark-after-last-line"),
         typical + " \t\r\n\r\n" + char(26) + "anything\xA0"},
        {QStringLiteral("valid-last-line-unended"), typical.chopped(2)},
        {QStringLiteral("damaged-empty"), QByteArray()},
        {QStringLiteral("damaged-one-line-short"), typical.left(lastLineStart)},
        {QStringLiteral("damaged-one-line-too-many"), typical + "5\r\n"},
        {QStringLiteral("damaged-line-feeds-only"), lineFeedsOnly},
        {QStringLiteral("damaged-end-mark-inside"), typical.left(900) + char(26) + typical.mid(900)},
        {QStringLiteral("damaged-no-break-space-after-last-line"), typical + "\xA0"},
        {QStringLiteral("damaged-next-line-byte-after-last-line"), typical + "\x85\r\n"},
        {QStringLiteral("damaged-letter-in-number"), withLine(typical, 17, "12a")},
        {QStringLiteral("damaged-blank-before-number"), withLine(typical, 40, " 12")},
        {QStringLiteral("damaged-plus-sign"), withLine(typical, 41, "+12")},
        {QStringLiteral("damaged-hexadecimal"), withLine(typical, 42, "$1F")},
        {QStringLiteral("damaged-placeholder-in-line"), withLine(typical, 43, "%1")},
        {QStringLiteral("damaged-superscript-placeholder-in-line"), withLine(typical, 44, "%\xB3\xB3")},
        {QStringLiteral("damaged-n-beyond-maximum"), withLine(typical, 1, "2000000001")},
        {QStringLiteral("damaged-charge-beyond-16-bits"), withLine(typical, 2, "65615")},
        {QStringLiteral("damaged-negative-count"), withLine(typical, 250, "-5")},
        {QStringLiteral("damaged-two-sides-beyond-32-bits"), withLine(typical, 182, "2147483647")},
        {QStringLiteral("damaged-number-beyond-64-bits"), withLine(typical, 300, "000123456789012345678901234567")},
    };
}

}  // namespace
}  // namespace streuwerk

int main(int argc, char** argv) {
    using namespace streuwerk;
    // Exit code 2 for wrong usage, 1 when any file could not be created or written, and 0
    // otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder together with any missing parents.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const auto& [name, data] : writtenSeeds()) {
        // Written seeds go through writeDataFile, so their bytes are exactly the program's own
        // output.
        const DataFileResult written = writeDataFile(folder.filePath(name + QStringLiteral(".dat")), data);
        if (!written.ok()) {
            std::fprintf(stderr, "%s\n", written.error.toLocal8Bit().constData());
            ++failures;
        }
    }
    for (const auto& [name, text] : variedSeeds()) {
        QFile file(folder.filePath(name + QStringLiteral(".dat")));
        // WriteOnly truncates an existing file. A short write counts as a failure just like a
        // failed open, and the loop goes on so every file is tried.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
