#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace streuwerk {

// The counting result as the data file holds it.
struct SimulationData {
    static constexpr int kLowestBin = -179;
    static constexpr int kHighestBin = 179;

    int32_t totalSimulated = 0;                                  // 0..2 000 000 000
    int16_t charge = 79;                                         // position of the charge scroll bar
    int16_t chargeKnown = 1;                                     // 0: the charge is hidden
    std::array<int32_t, kHighestBin - kLowestBin + 1> counts{};  // bins -179..179

    int32_t& count(int bin) { return counts[size_t(bin - kLowestBin)]; }
    int32_t count(int bin) const { return counts[size_t(bin - kLowestBin)]; }
    bool operator==(const SimulationData&) const = default;
};

// Line count of a data file: n, charge, shown flag, 359 bins.
inline constexpr int kDataFileLines = 362;
// The 1-based line that holds a bin: -179 on line 4, 179 on the last.
constexpr int dataFileLineOfBin(int bin) { return bin - SimulationData::kLowestBin + 4; }

// The file's text: one decimal integer per line, each ended by CR LF.
QByteArray formatDataFile(const SimulationData& data);

// How reading, parsing or writing a data file ended. Ok: done (for a
// reading, `data` holds what was read). NotOpened: the file could not be
// opened, or not be written. Damaged: the text is not a data file.
enum class DataFileStatus { Ok, NotOpened, Damaged };

// The result of every data-file operation.
struct DataFileResult {
    DataFileStatus status = DataFileStatus::NotOpened;
    SimulationData data;  // what was read, when ok
    QString error;        // for the person, when not ok (may be empty for NotOpened on reading)
    bool ok() const { return status == DataFileStatus::Ok; }
};

// Reads and checks the whole text before anything is taken from it: exactly
// 362 lines (after them only blanks, tabs and line ends), each an integer
// ("-" and decimal digits; leading zeros do not count), n within
// 0..2 000 000 000, the charge and the shown flag within 16 bits, every bin
// at least 0 and the two sides of every angle together within 32 bits. The
// bins may hold more hits than n: entering the simulation mode sets n to 0
// and keeps them. Lines end at CR; an LF right after a CR is skipped; a
// line's characters past the 255th are skipped; byte 26 ends the text.
// Ok or Damaged.
DataFileResult parseDataFile(const QByteArray& text);

// Reads the file at `path`; a file that cannot be opened gives NotOpened.
DataFileResult readDataFile(const QString& path);

// Writes the file at `path` so that a failed write leaves any file of that
// name as it was: Ok, or NotOpened with the error.
DataFileResult writeDataFile(const QString& path, const SimulationData& data);

}  // namespace streuwerk
