#pragma once

#include "streuwerk/physics/ScatteringState.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The trajectory view in words, for a screen reader: what was shot, how far
// it was deflected, what the scattering formula says, how near it came.
namespace streuwerk {

// Pixels the keys drag the source: an arrow key, and Page Up or Page Down.
inline constexpr int kSourceKeyStep = 1;
inline constexpr int kSourcePageStep = 10;

// One path of the view, in the numbers a reader of the picture wants.
struct PathRecord {
    double impactFm = 0.0;
    double energyMeV = 0.0;
    int charge = 0;
    double closestFm = 0.0;          // smallest distance from the nucleus along the path
    double deflectionDegrees = 0.0;  // direction of flight at the end, 0 = straight on
    bool deflectedUpward = false;    // towards the top of the view
    double formulaDegrees = 0.0;     // the scattering formula's angle for b, E and Z
};

// Follows one path step by step for its words.
class PathWatch {
public:
    // After the integrator has placed the particle at its start.
    void start(const ScatteringState& state);
    // After every integration step.
    void noteStep(const ScatteringState& state);
    // The path so far: the last step's direction and the formula's angle.
    PathRecord record(const ScatteringState& state) const;
    // Distance from the nucleus after the last step.
    double distanceFm() const { return distanceFm_; }

private:
    double closestFm_ = 0.0;
    double distanceFm_ = 0.0;
};

// What the trajectory view shows, noted when it is drawn.
struct TrajectoryPicture {
    bool viewDrawn = false;
    double viewHeightFm = 0.0;  // the view's extent from top to bottom
    double circleRadiusFm = 0.0;
    int sourceImpactFm = 0;  // where the source shape stands

    // A single shot still flying: its settings, its distance now and the
    // running read-out.
    std::optional<PathRecord> inFlight;
    double flightDistanceFm = 0.0;
    double flightReadoutDegrees = 0.0;

    std::optional<PathRecord> lastShot;   // the last single shot that ended
    double lastShotReadoutDegrees = 0.0;  // the read-out it left: the direction from the nucleus
    std::vector<PathRecord> family;       // the paths of the last family
};

// The view's words: its scale, the source, the shot in flight, the last
// shot against the formula, the family; before any path, how to shoot.
QString describeTrajectoryPicture(const TrajectoryPicture& picture);
// One row per path of the family ("Path 1: impact parameter -400 fm, ...").
QStringList trajectoryPictureRows(const TrajectoryPicture& picture);

}  // namespace streuwerk
