/*
 * Moves an alpha particle through the shared ScatteringState. A start method places it left of the
 * nucleus with its speed and time step. step is then called repeatedly until finished() returns
 * true, and the read-out methods turn the state into pixels and angles. All methods work on the
 * same referenced state, so other code sees every step.
 */
#include "streuwerk/physics/TrajectoryIntegrator.h"

#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace streuwerk {

namespace {

// 2·e²/(4π·ε0·m_alpha) in m³/s²: the acceleration is Z times this over r².
constexpr double kCoulombPerCharge = 0.06944;
// J per MeV over the alpha mass, so v = sqrt(2·E·value).
constexpr double kSpeedConstSingle = 24111360000000.0;
constexpr double kSpeedConstFamily = 24111000000000.0;
// 2·e²/(4π·ε0) in J·fm and J per MeV, for the formula angle.
constexpr double kCoulombJouleFm = 4.61428e-13;
constexpr double kJoulePerMeV = 1.6022e-13;

}  // namespace

void TrajectoryIntegrator::placeAtStart(double impactFm, double speed, double timeStep) {
    // The start distance scales with ViewWidth: a ViewWidth of 1600 puts the particle 1.2e-12 m
    // (1200 fm) left of the nucleus.
    state_.PosX = -(state_.ViewWidth / 1600.0) * 1.2e-12;
    // A positive impact parameter gives a negative PosY, which is above the axis because screen y
    // grows downwards.
    state_.PosY = -impactFm * 1e-15;
    state_.VelY = 0.0;
    state_.VelX = speed;
    state_.TimeStep = timeStep;
}

void TrajectoryIntegrator::startSingleShot(double impactFm, double energyMeV) {
    state_.ImpactParameter = impactFm;
    state_.AlphaEnergy = energyMeV;
    // Speed is v = sqrt(2·E·const); a 5 MeV shot starts at sqrt(10·24111360000000) ≈ 1.55e7 m/s.
    placeAtStart(impactFm, std::sqrt(2.0 * energyMeV * kSpeedConstSingle), kSingleShotTimeStep);
    state_.StepsPerTick = stepsPerTick(state_.ViewWidth);
}

void TrajectoryIntegrator::startFamilyPath(double impactFm, double energyMeV) {
    state_.ImpactParameter = impactFm;
    state_.AlphaEnergy = energyMeV;
    // Family paths keep whatever StepsPerTick was left in the state; only single shots set it.
    placeAtStart(impactFm, std::sqrt(2.0 * energyMeV * kSpeedConstFamily), kFamilyTimeStep);
}

void TrajectoryIntegrator::step() {
    ScatteringState& s = state_;
    const double r = std::sqrt(s.PosX * s.PosX + s.PosY * s.PosY);
    s.Distance = r;
    // The acceleration falls off as 1/r², and r = 0 would divide by zero.
    const double a = s.TrajectoryCharge * kCoulombPerCharge / (r * r);
    s.Accel = a;
    // The velocity is updated first, and the new velocity then moves the position (semi-implicit
    // Euler). For a positive charge the acceleration points away from the nucleus along (PosX/r,
    // PosY/r).
    s.VelX += s.PosX / r * a * s.TimeStep;
    s.VelY += s.PosY / r * a * s.TimeStep;
    s.PosX += s.VelX * s.TimeStep;
    s.PosY += s.VelY * s.TimeStep;
}

// The path ends at 2.5 times the horizontal start distance: 3000 fm for a ViewWidth of 1600. It
// reads the Distance stored by the last step.
bool TrajectoryIntegrator::finished() const { return state_.Distance > 3e-12 * state_.ViewWidth / 1600.0; }

QPoint TrajectoryIntegrator::screenPosition() const {
    const ScatteringState& s = state_;
    return QPoint(int(s.NucleusX + platform::Round(s.PosX * 1e15 * s.PixelsPerFm)),
                  int(s.NucleusY + platform::Round(s.PosY * 1e15 * s.PixelsPerFm)));
}

double TrajectoryIntegrator::runningAngleDegrees() const {
    const ScatteringState& s = state_;
    // On the axis, PosX/PosY cannot be formed, so the direction of flight decides between 0° and
    // 180°.
    if (s.PosY == 0.0)
        return s.VelX < 0.0 ? 180.0 : 0.0;
    // phi is measured from the vertical; past the nucleus (PosX > 0) the angle is 90 − phi,
    // otherwise 90 + phi. Example: |PosX| = |PosY| gives phi = 45, so 45° ahead of the nucleus and
    // 135° behind it.
    const double phi = std::atan(std::fabs(s.PosX / s.PosY)) * 180.0 / std::numbers::pi;
    return s.PosX > 0.0 ? 90.0 - phi : phi + 90.0;
}

QString TrajectoryIntegrator::runningAngleText() const {
    const ScatteringState& s = state_;
    // On the axis the read-out is a whole "0" or "180".
    const QString angle = s.PosY != 0.0 ? platform::FixedText(runningAngleDegrees(), 3, 1)
                                        : platform::IntText(platform::Round(runningAngleDegrees()));
    return QStringLiteral("scattering angle: ") + angle + QStringLiteral("° ");
}

double formulaAngleDegrees(const ScatteringState& s) {
    // An exact PosY of zero means b = 0, where tan(θ/2) has no bound.
    if (std::fabs(s.PosY) == 0.0)
        return 180.0;
    // Example: Z = 79, b = 100 fm, E = 5 MeV gives tanHalf = 79·4.61428e-13/2/100/5/1.6022e-13 ≈
    // 0.2275, so θ ≈ 25.6°. fabs gives a negative b the same angle.
    const double tanHalf =
        s.TrajectoryCharge * kCoulombJouleFm / 2.0 / s.ImpactParameter / s.AlphaEnergy / kJoulePerMeV;
    return std::fabs(std::atan(tanHalf) * 360.0 / std::numbers::pi);
}

QString TrajectoryIntegrator::formulaAngleText() const {
    // b = 0: the particle never left the axis.
    const QString angle =
        std::fabs(state_.PosY) > 0.0 ? platform::FixedText(formulaAngleDegrees(state_), 3, 1) : QStringLiteral("180");
    return QStringLiteral("scattering angle from formla: ") + angle + QStringLiteral("° ");
}

int16_t TrajectoryIntegrator::stepsPerTick(double viewWidth) {
    // Example: a ViewWidth of 1600 gives 7 steps per tick and 3200 gives 14; very narrow views
    // still get at least 1.
    return int16_t(std::max<int64_t>(1, platform::Round(7.0 * viewWidth / 1600.0)));
}

}  // namespace streuwerk
