#pragma once

#include "platform/numbers/DataTable.h"
#include "streuwerk/physics/DistributionInWords.h"
#include "streuwerk/physics/PathTrace.h"
#include "streuwerk/physics/ScatteringState.h"
#include "streuwerk/physics/TrajectoryInWords.h"

#include <vector>

// The numbers behind Streuwerk's pictures, as tables for a spreadsheet
// ("Save data as...", "Copy data"). A charge the student is to find out is
// written "?", as the program shows it.
namespace streuwerk {

// The counting experiment has something to tabulate: particles simulated,
// or hits kept in a bin (entering the simulation mode keeps the bins).
bool holdsCountingResult(const ScatteringState& state);

// The angular-distribution graph: one row per 1° bin it draws, from its
// first angle to 180°: the hits on each side of the beam and of both, the
// curve where the graph draws it (at the angle + 0.4°, empty where it lies
// below the angle axis), and the hits of both sides kept in each data
// memory (empty while the memory holds no data, and at 180°, which the
// memories do not keep).
platform::DataTable angularDistributionTable(const ScatteringState& state, const GraphPicture& drawn);

// The polar diagram: the hits on each side of the beam, one row per bin
// it has bars for, 1° to 179°.
platform::DataTable polarDiagramTable(const ScatteringState& state);

// A single shot: the time and the position at its start and after every
// integration step, the nucleus at x = y = 0.
platform::DataTable singleShotTable(const PathTrace& trace);

// A family: one row per path, in the order drawn.
platform::DataTable familyTable(const std::vector<PathRecord>& family);

}  // namespace streuwerk
