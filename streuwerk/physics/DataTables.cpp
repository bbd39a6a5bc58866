/*
 * Builds spreadsheet tables from the counting state, a single-shot trace and a family of paths.
 * Each function sets a title, the column names and one row of doubles per bin, step or path.
 * Counting titles come from countingTitle, and for the angular distribution also from memoryTitle
 * for each data memory. A charge shows as "?" unless its known flag is exactly 1. Cells with no
 * value hold NaN (kEmpty).
 */
#include "streuwerk/physics/DataTables.h"

#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/MemoryComparison.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace streuwerk {

namespace {

using platform::FixedText;
using platform::IntText;

// NaN marks a cell with no value, unlike 0, which is a real count.
constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();
// The graph's rows reach 180°, and the polar diagram's bars stop at 179°.
constexpr int kLastGraphAngle = 180;
constexpr int kLastPolarAngle = 179;

// "?" unless the charge may be shown, as the memory captions do.
QString chargeText(int charge, int chargeKnown) { return chargeKnown == 1 ? IntText(charge) : QStringLiteral("?"); }

QString particlesText(int32_t particles) {
    // Only exactly 1 takes the singular; 0 gives "0 alpha particles".
    return IntText(particles) +
           (particles == 1 ? QStringLiteral(" alpha particle") : QStringLiteral(" alpha particles"));
}

// "Polar diagram, 5000 alpha particles, Z = 79".
QString countingTitle(const QString& what, const ScatteringState& state) {
    return what + QStringLiteral(", ") + particlesText(state.TotalSimulated) + QStringLiteral(", Z = ") +
           chargeText(state.SimCharge, state.ChargeKnown);
}

// A memory holds data once it has a number of particles; entering the
// simulation mode sets that to 0 and the comparison refuses it then.
bool memoryHoldsData(const DataMemory& memory) { return memory[0] != 0; }

// ", memory 1 (n = 3100, Z = ?)"; nothing for an empty memory.
QString memoryTitle(int number, const DataMemory& memory, int32_t charge, int16_t chargeKnown) {
    // Index 0 of a memory holds its particle count n, so 0 there means the memory is empty and
    // adds nothing to the title.
    if (!memoryHoldsData(memory))
        return QString();
    return QStringLiteral(", memory ") + IntText(number) + QStringLiteral(" (n = ") + IntText(memory[0]) +
           QStringLiteral(", Z = ") + chargeText(charge, chargeKnown) + QStringLiteral(")");
}

// The memory's hits of both sides at `angle`, empty where it keeps none.
double memoryHits(const DataMemory& memory, int angle) {
    // Angle 0 is excluded because index 0 is n, not hits. Any angle at or past the memory's size
    // gives an empty cell, which the header puts at 180°.
    if (!memoryHoldsData(memory) || angle < 1 || angle >= int(memory.size()))
        return kEmpty;
    return memory[size_t(angle)];
}

}  // namespace

bool holdsCountingResult(const ScatteringState& state) {
    // After entering the simulation mode TotalSimulated is 0 but the bins are kept, so every bin
    // is scanned before deciding there is nothing.
    if (state.TotalSimulated != 0)
        return true;
    for (int bin = BinCounts::kLowest; bin <= BinCounts::kHighest; ++bin) {
        if (state.Counts[bin] != 0)
            return true;
    }
    return false;
}

platform::DataTable angularDistributionTable(const ScatteringState& state, const GraphPicture& drawn) {
    platform::DataTable table;
    table.title = countingTitle(QStringLiteral("Angular distribution"), state) +
                  memoryTitle(1, state.Memory1, state.Memory1Charge, state.Memory1ChargeKnown) +
                  memoryTitle(2, state.Memory2, state.Memory2Charge, state.Memory2ChargeKnown);
    table.columns = {QStringLiteral("angle (degrees)"),
                     QStringLiteral("hits above the beam"),
                     QStringLiteral("hits below the beam"),
                     QStringLiteral("hits, both sides"),
                     QStringLiteral("curve ~ 1/sin^4(theta/2) at angle + 0.4"),
                     QStringLiteral("memory 1 hits"),
                     QStringLiteral("memory 2 hits")};
    // Starting at max(1, firstAngle) keeps bin 0 out. With firstAngle 10, the rows run 10..180,
    // 171 of them.
    for (int angle = std::max(1, drawn.firstAngle); angle <= kLastGraphAngle; ++angle) {
        const double above = state.Counts[angle];
        const double below = state.Counts[-angle];
        const size_t at = size_t(angle);
        // The sum is taken in doubles, so two large int32 counts cannot overflow. A curve point
        // the graph does not show becomes an empty cell.
        table.rows.push_back({double(angle), above, below, above + below,
                              drawn.curveShown[at] ? drawn.curve[at] : kEmpty, memoryHits(state.Memory1, angle),
                              memoryHits(state.Memory2, angle)});
    }
    return table;
}

platform::DataTable polarDiagramTable(const ScatteringState& state) {
    platform::DataTable table;
    table.title = countingTitle(QStringLiteral("Polar diagram"), state);
    table.columns = {QStringLiteral("angle (degrees)"), QStringLiteral("hits above the beam"),
                     QStringLiteral("hits below the beam")};
    // This gives 179 rows, with bin 0 and 180° left out.
    for (int angle = 1; angle <= kLastPolarAngle; ++angle)
        table.rows.push_back({double(angle), double(state.Counts[angle]), double(state.Counts[-angle])});
    return table;
}

platform::DataTable singleShotTable(const PathTrace& trace) {
    platform::DataTable table;
    // The impact parameter is rounded to whole femtometres. An unfinished trace says "still in
    // flight" in its title.
    table.title = QStringLiteral("Path of a single shot, b = ") + IntText(platform::Round(trace.impactFm())) +
                  QStringLiteral(" fm, E = ") + FixedText(trace.energyMeV(), 0, 1) + QStringLiteral(" MeV, Z = ") +
                  IntText(trace.charge()) +
                  (trace.ended() ? QStringLiteral(" (nucleus at 0, y upward)")
                                 : QStringLiteral(" (nucleus at 0, y upward, still in flight)"));
    table.columns = {QStringLiteral("t (zs)"), QStringLiteral("x (fm)"), QStringLiteral("y (fm)")};
    for (const PathPoint& point : trace.points())
        table.rows.push_back({point.timeZs, point.xFm, point.yFm});
    return table;
}

platform::DataTable familyTable(const std::vector<PathRecord>& family) {
    platform::DataTable table;
    table.title = QStringLiteral("Family of ") + IntText(int64_t(family.size())) + QStringLiteral(" paths");
    // Energy and charge come from the first path only. An empty family gets the title "Family of 0
    // paths" and no rows.
    if (!family.empty()) {
        table.title += QStringLiteral(", E = ") + FixedText(family.front().energyMeV, 0, 1) +
                       QStringLiteral(" MeV, Z = ") + IntText(family.front().charge);
    }
    table.columns = {QStringLiteral("impact parameter (fm)"), QStringLiteral("deflection (degrees)"),
                     QStringLiteral("formula angle (degrees)"), QStringLiteral("closest approach (fm)")};
    for (const PathRecord& path : family)
        table.rows.push_back({path.impactFm, path.deflectionDegrees, path.formulaDegrees, path.closestFm});
    return table;
}

}  // namespace streuwerk
