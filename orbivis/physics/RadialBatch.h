#pragma once

#include "orbivis/physics/WaveKernel.h"

#include <cstddef>

// The kernel evaluated for many radii at once with the plain kernel's bits,
// and the scans for the largest radial and angular factors.
namespace orbivis {

// RadialFkt at radius[k] for k < count: the same operations in the same
// order as WaveKernel::RadialFkt, so every result has its bits, with
// several Laguerre recurrences running side by side.
void radialFktBatch(const WaveKernel& kernel, const double* radius, double* result, std::size_t count);

// Largest R^2 over r = start, start + 0.01, ... (the radius accumulated
// step by step) until r > rmax; `evaluations` counts the kernel calls.
double radialSquareMaximum(const WaveKernel& kernel, double start, double rmax, long& evaluations);

// Largest square of the angular factor over theta = 0, 0.03, ... up to 3.5;
// `finalAngle` receives the first angle beyond 3.5, where the scan stops.
double angularSquareMaximum(WaveKernel kernel, long& evaluations, double* finalAngle = nullptr);

}  // namespace orbivis
