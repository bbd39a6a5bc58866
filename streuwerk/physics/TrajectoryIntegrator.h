#pragma once

#include "streuwerk/physics/ScatteringState.h"

#include <QPoint>
#include <QString>

namespace streuwerk {

// Numerical path of an alpha particle in the Coulomb field of a point
// nucleus, in SI units, on the program-wide trajectory variables.
class TrajectoryIntegrator {
public:
    explicit TrajectoryIntegrator(ScatteringState& state) : state_(state) {}

    // Prepares a single shot: impactFm and energyMeV as read from the panel.
    void startSingleShot(double impactFm, double energyMeV);
    // Prepares one path of a family (coarser step, rounded velocity constant).
    void startFamilyPath(double impactFm, double energyMeV);

    // One step: repulsive Coulomb acceleration along the radius; the new
    // velocity moves the particle.
    void step();

    // The particle has left the region the view shows.
    bool finished() const;

    // Canvas pixel of the particle.
    QPoint screenPosition() const;

    // Direction of the particle as seen from the nucleus, 0 = forward.
    QString runningAngleText() const;
    double runningAngleDegrees() const;
    // Deflection given by the scattering formula for b and E of the shot.
    QString formulaAngleText() const;

    // Integration steps per 50 ms tick of a single shot, 1..28.
    static int16_t stepsPerTick(double viewWidth);

    static constexpr double kSingleShotTimeStep = 5e-22;  // s
    static constexpr double kFamilyTimeStep = 1e-21;      // s

private:
    void placeAtStart(double impactFm, double speed, double timeStep);

    ScatteringState& state_;
};

// The angle the scattering formula gives for the path now in the state, in
// degrees: tan(θ/2) = Z·e²/(4π·ε0·b·E); 180 while the particle has never
// left the axis (b = 0).
double formulaAngleDegrees(const ScatteringState& state);

}  // namespace streuwerk
