#include "streuwerk/physics/PathTrace.h"

namespace streuwerk {

namespace {

constexpr double kFmPerMetre = 1e15;
constexpr double kZsPerSecond = 1e21;

}  // namespace

void PathTrace::start(const ScatteringState& state) {
    points_.clear();
    ended_ = false;
    impactFm_ = state.ImpactParameter;
    energyMeV_ = state.AlphaEnergy;
    charge_ = state.TrajectoryCharge;
    timeStepZs_ = state.TimeStep * kZsPerSecond;
    notePoint(state);
}

void PathTrace::noteStep(const ScatteringState& state) { notePoint(state); }

void PathTrace::notePoint(const ScatteringState& state) {
    // The time from the number of steps, so that no rounding adds up.
    const double steps = double(points_.size());
    points_.push_back(PathPoint{steps * timeStepZs_, state.PosX * kFmPerMetre, -state.PosY * kFmPerMetre});
}

}  // namespace streuwerk
