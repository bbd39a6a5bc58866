#include "streuwerk/physics/TrajectoryInWords.h"

#include "streuwerk/physics/TrajectoryIntegrator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

// Readable texts in the test's failure messages.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace streuwerk {
namespace {

// e²/(4π·ε0) in MeV·fm, and the alpha particle's charge number.
constexpr double kCoulombMeVFm = 1.44;
constexpr double kAlphaCharge = 2.0;

// Rutherford: tan(θ/2) = d / (2b) with the head-on distance d = 2·Z·1.44 MeV·fm / E.
double rutherfordDegrees(int charge, double impactFm, double energyMeV) {
    const double headOn = kAlphaCharge * charge * kCoulombMeVFm / energyMeV;
    return 2.0 * std::atan(headOn / (2.0 * std::fabs(impactFm))) * 180.0 / std::numbers::pi;
}

QString oneDecimal(double x) { return QString::number(x, 'f', 1); }

class TrajectoryInWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.resetToStartValues();
        state.PixelsPerFm = 700.0 / state.ViewWidth;
        state.NucleusX = 500;
        state.NucleusY = 350;
    }

    // A single shot from its start to the end of the view, watched step by step.
    PathRecord shoot(double impactFm, double energyMeV) {
        integrator.startSingleShot(impactFm, energyMeV);
        return fly();
    }

    PathRecord fly() {
        PathWatch watch;
        watch.start(state);
        do {
            integrator.step();
            watch.noteStep(state);
        } while (!integrator.finished());
        return watch.record(state);
    }

    // The smallest distance an exact Coulomb orbit from the particle's
    // start reaches, from its energy and angular momentum per mass:
    // e·r² − k·r − l²/2 = 0.
    double closestApproachFromStart() const {
        const double k = state.TrajectoryCharge * 0.06944;
        const double r0 = std::hypot(state.PosX, state.PosY);
        const double e = 0.5 * (state.VelX * state.VelX + state.VelY * state.VelY) + k / r0;
        const double l = std::fabs(state.PosX * state.VelY - state.PosY * state.VelX);
        return (k + std::sqrt(k * k + 2.0 * e * l * l)) / (2.0 * e) * 1e15;
    }

    ScatteringState state;
    TrajectoryIntegrator integrator{state};
};

TEST_F(TrajectoryInWordsTest, TheDefaultShotIsDeflectedAsRutherfordSaysAndComesAsNearAsItsEnergyAllows) {
    integrator.startSingleShot(200.0, 4.0);
    const double expectedClosest = closestApproachFromStart();
    const PathRecord path = fly();

    const double rutherford = rutherfordDegrees(79, 200.0, 4.0);  // 16.2
    EXPECT_NEAR(path.formulaDegrees, rutherford, 0.01);
    // The path starts 1200 fm before the nucleus and ends 3000 fm after it,
    // so its direction falls a little short of the asymptotic angle.
    EXPECT_NEAR(path.deflectionDegrees, rutherford, 1.5);
    EXPECT_LT(path.deflectionDegrees, rutherford);
    EXPECT_TRUE(path.deflectedUpward);  // above the axis, pushed further up
    EXPECT_NEAR(path.closestFm, expectedClosest, 0.01 * expectedClosest);
    // Close to the ideal (d/2)(1 + 1/sin(θ/2)) of a particle from infinity.
    const double headOn = kAlphaCharge * 79 * kCoulombMeVFm / 4.0;
    const double ideal = headOn / 2.0 * (1.0 + 1.0 / std::sin(rutherford / 2.0 * std::numbers::pi / 180.0));
    EXPECT_NEAR(path.closestFm, ideal, 0.05 * ideal);

    TrajectoryPicture picture;
    picture.viewDrawn = true;
    picture.viewHeightFm = 1600.0;
    picture.circleRadiusFm = 200.0;
    picture.sourceImpactFm = 200;
    picture.lastShot = path;
    const QString text = describeTrajectoryPicture(picture);
    EXPECT_TRUE(text.contains("1600 fm high")) << text.toStdString();
    EXPECT_TRUE(text.contains("a dotted circle of 200 fm radius")) << text.toStdString();
    EXPECT_TRUE(text.contains("Last single shot: impact parameter 200 fm, energy 4.0 MeV, nucleus charge 79."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("deflected upward by " + oneDecimal(path.deflectionDegrees) + " degrees"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("the scattering formula gives 16.2 degrees")) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Closest approach to the nucleus: %1 fm.").arg(std::lround(path.closestFm))))
        << text.toStdString();
    EXPECT_FALSE(text.contains("No path drawn yet")) << text.toStdString();
    EXPECT_TRUE(trajectoryPictureRows(picture).isEmpty());
}

TEST_F(TrajectoryInWordsTest, AHeadOnShotTurnsBackAtTheDistanceWhereItsEnergyIsUsedUp) {
    integrator.startSingleShot(0.0, 4.0);
    const double expectedClosest = closestApproachFromStart();  // k / e without angular momentum
    const PathRecord path = fly();
    EXPECT_DOUBLE_EQ(path.deflectionDegrees, 180.0);
    EXPECT_DOUBLE_EQ(path.formulaDegrees, 180.0);
    EXPECT_NEAR(path.closestFm, expectedClosest, 0.01 * expectedClosest);
    // A little nearer than the 56.9 fm of a particle from infinity.
    EXPECT_LT(path.closestFm, kAlphaCharge * 79 * kCoulombMeVFm / 4.0);

    TrajectoryPicture picture;
    picture.viewDrawn = true;
    picture.lastShot = path;
    const QString text = describeTrajectoryPicture(picture);
    EXPECT_TRUE(text.contains("its direction of flight left the view deflected by 180.0 degrees;"))
        << text.toStdString();
}

TEST_F(TrajectoryInWordsTest, BeforeAnyPathTheWordsSayHowToShootAndWhileFlyingWhereTheParticleIs) {
    TrajectoryPicture picture;
    picture.viewDrawn = true;
    picture.viewHeightFm = 800.0;
    picture.sourceImpactFm = -120;
    const QString empty = describeTrajectoryPicture(picture);
    EXPECT_TRUE(empty.contains("stands at an impact parameter of -120 fm")) << empty.toStdString();
    EXPECT_TRUE(empty.contains("no circle around it")) << empty.toStdString();
    EXPECT_TRUE(empty.contains("No path drawn yet. Press Space to fire")) << empty.toStdString();
    EXPECT_TRUE(empty.contains("Up and Down arrow keys")) << empty.toStdString();

    integrator.startSingleShot(-120.0, 5.5);
    PathWatch watch;
    watch.start(state);
    for (int i = 0; i < 70; ++i) {
        integrator.step();
        watch.noteStep(state);
    }
    picture.inFlight = watch.record(state);
    picture.flightDistanceFm = watch.distanceFm();
    picture.flightReadoutDegrees = integrator.runningAngleDegrees();
    const QString flying = describeTrajectoryPicture(picture);
    EXPECT_TRUE(flying.contains("A particle with an impact parameter of -120 fm and 5.5 MeV is in flight, now " +
                                QString::number(std::lround(std::hypot(state.PosX, state.PosY) * 1e15)) +
                                " fm from the nucleus"))
        << flying.toStdString();
    // The words read the same angle as the picture's running read-out.
    const QString readout = integrator.runningAngleText().mid(18).chopped(2).trimmed();
    EXPECT_TRUE(flying.contains("shows a scattering angle of " + readout + " degrees")) << flying.toStdString();
    EXPECT_FALSE(flying.contains("No path drawn yet")) << flying.toStdString();
}

// The family as the panel shoots it: b = 50·i fm for i = -10..10, limited
// to ±400 fm by the scroll bar.
TEST_F(TrajectoryInWordsTest, AFamilyGivesOneRowPerPathWithItsAngles) {
    TrajectoryPicture picture;
    picture.viewDrawn = true;
    for (int i = -10; i <= 10; ++i) {
        integrator.startFamilyPath(std::clamp(50 * i, -400, 400), 4.0);
        picture.family.push_back(fly());
    }
    const QStringList rows = trajectoryPictureRows(picture);
    ASSERT_EQ(rows.size(), 21);
    EXPECT_TRUE(rows[0].startsWith("Path 1: impact parameter -400 fm, deflected downward by "))
        << rows[0].toStdString();
    EXPECT_EQ(rows[1].mid(7), rows[0].mid(7));  // the three outermost coincide
    EXPECT_TRUE(
        rows[10].startsWith("Path 11: impact parameter 0 fm, deflected by 180.0 degrees, formula 180.0 "
                            "degrees"))
        << rows[10].toStdString();
    EXPECT_TRUE(rows[20].startsWith("Path 21: impact parameter 400 fm, deflected upward by "))
        << rows[20].toStdString();
    for (int i = 0; i < 21; ++i) {
        const PathRecord& path = picture.family[size_t(i)];
        if (path.impactFm == 0.0)
            continue;
        EXPECT_TRUE(rows[i].contains(", formula " + oneDecimal(rutherfordDegrees(79, path.impactFm, 4.0)) +
                                     " degrees, closest approach "))
            << rows[i].toStdString();
        // Mirror images are deflected alike, to the other side; nearer
        // paths are deflected more.
        const PathRecord& mirror = picture.family[size_t(20 - i)];
        EXPECT_NEAR(path.deflectionDegrees, mirror.deflectionDegrees, 1e-9) << i;
        EXPECT_NE(path.deflectedUpward, mirror.deflectedUpward) << i;
        if (std::fabs(path.impactFm) < 400.0) {
            const PathRecord& outer = picture.family[size_t(i < 10 ? i - 1 : i + 1)];
            EXPECT_GT(path.deflectionDegrees, outer.deflectionDegrees) << i;
        }
    }
    const QString text = describeTrajectoryPicture(picture);
    EXPECT_TRUE(
        text.contains("Family of 21 paths at 4.0 MeV, nucleus charge 79, impact parameters from -400 fm to "
                      "400 fm, one row per path."))
        << text.toStdString();
}

}  // namespace
}  // namespace streuwerk
