#pragma once

#include "streuwerk/physics/ScatteringState.h"

#include <vector>

namespace streuwerk {

// One point of a path: the time since the start and where the particle was,
// relative to the nucleus, with y upward as on the view's vertical axis (the
// integrator's y grows downward, like the screen's).
struct PathPoint {
    double timeZs = 0.0;  // zeptoseconds, 1 zs = 1e-21 s
    double xFm = 0.0;
    double yFm = 0.0;
};

// The positions of one path as the integrator steps, for its table.
class PathTrace {
public:
    // After the integrator has placed the particle at its start: forgets the
    // last path and notes its settings and its first point.
    void start(const ScatteringState& state);
    // After every integration step.
    void noteStep(const ScatteringState& state);
    // The path has reached the end of the view.
    void finish() { ended_ = true; }

    const std::vector<PathPoint>& points() const { return points_; }
    bool ended() const { return ended_; }
    double impactFm() const { return impactFm_; }
    double energyMeV() const { return energyMeV_; }
    int charge() const { return charge_; }
    double timeStepZs() const { return timeStepZs_; }

private:
    void notePoint(const ScatteringState& state);

    std::vector<PathPoint> points_;
    bool ended_ = false;
    double impactFm_ = 0.0;
    double energyMeV_ = 0.0;
    int charge_ = 0;
    double timeStepZs_ = 0.0;
};

}  // namespace streuwerk
