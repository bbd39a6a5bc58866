/*
 * Drives TrajectoryIntegrator against a ScatteringState the way the timer does. A start call sets
 * position, velocity, time step and steps per tick, then step() runs StepsPerTick times per tick
 * until finished(). The tests check the end position, the running and formula angle texts, mirror
 * symmetry in the impact parameter, the zoom-to-steps table, screen rounding, energy conservation,
 * and that every extreme setting ends.
 */
#include "streuwerk/physics/TrajectoryIntegrator.h"

#include <gtest/gtest.h>
#include <cmath>

namespace streuwerk {
namespace {

class TrajectoryIntegratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.resetToStartValues();
        // PixelsPerFm must be set before any screen position is asked for. For the 1600 fm start
        // view it is 700 / 1600 = 0.4375.
        state.PixelsPerFm = 700.0 / state.ViewWidth;
        state.NucleusX = 500;
        state.NucleusY = 350;
    }

    // Runs the shot tick by tick as the timer does; returns the number of
    // ticks and keeps the running read-out of the last tick.
    int flyToEnd(int maxTicks = 100000) {
        int ticks = 0;
        while (ticks < maxTicks) {
            ++ticks;
            for (int i = 0; i < state.StepsPerTick; ++i)
                integrator.step();
            // The text is read after every tick, so after the loop it holds the read-out of the
            // final tick.
            lastRunningText = integrator.runningAngleText();
            if (integrator.finished())
                break;
        }
        // This equals maxTicks both when the limit is reached and when the shot ends on exactly
        // the last allowed tick.
        return ticks;
    }

    ScatteringState state;
    TrajectoryIntegrator integrator{state};
    QString lastRunningText;
};

TEST_F(TrajectoryIntegratorTest, DefaultShotEndsAfterAboutEightySevenTicksWithFormulaAngle) {
    integrator.startSingleShot(200.0, 4.0);
    EXPECT_EQ(state.StepsPerTick, 7);
    EXPECT_DOUBLE_EQ(state.TimeStep, 5e-22);
    // Positions are in metres. The start lies 1200 fm before the nucleus and at minus the impact
    // parameter in y, so 200 fm becomes -200e-15.
    EXPECT_DOUBLE_EQ(state.PosX, -1.2e-12);
    EXPECT_DOUBLE_EQ(state.PosY, -200e-15);
    const int ticks = flyToEnd();
    EXPECT_GE(ticks, 84);
    EXPECT_LE(ticks, 90);
    // The last running read-out is the position angle at about 3000 fm.
    ASSERT_TRUE(lastRunningText.startsWith("scattering angle: "));
    // mid(18) drops the 18-character prefix "scattering angle: " and chopped(2) drops the degree
    // sign and the trailing space, leaving only the number.
    const double runningAngle = lastRunningText.mid(18).chopped(2).toDouble();
    EXPECT_NEAR(runningAngle, 19.4, 0.3);
    EXPECT_EQ(integrator.formulaAngleText(), QStringLiteral("scattering angle from formla: 16.2° "));
    // The particle left above the axis, deflected upwards (negative y).
    EXPECT_LT(state.PosY, 0.0);
    EXPECT_GT(state.PosX, 0.0);
}

TEST_F(TrajectoryIntegratorTest, HeadOnShotTurnsBackOnTheAxis) {
    integrator.startSingleShot(0.0, 4.0);
    bool sawForward = false;
    bool sawBackward = false;
    for (int tick = 0; tick < 1000 && !integrator.finished(); ++tick) {
        for (int i = 0; i < state.StepsPerTick; ++i)
            integrator.step();
        const QString text = integrator.runningAngleText();
        // The sign of VelX tells the direction at each tick. Moving forward the read-out is
        // exactly 0°; after the turn it is exactly 180°.
        if (state.VelX > 0.0) {
            EXPECT_EQ(text, QStringLiteral("scattering angle: 0° "));
            sawForward = true;
        } else {
            EXPECT_EQ(text, QStringLiteral("scattering angle: 180° "));
            sawBackward = true;
        }
    }
    EXPECT_TRUE(sawForward);
    EXPECT_TRUE(sawBackward);
    EXPECT_TRUE(integrator.finished());
    EXPECT_LT(state.PosX, 0.0);
    EXPECT_EQ(integrator.formulaAngleText(), QStringLiteral("scattering angle from formla: 180° "));
}

TEST_F(TrajectoryIntegratorTest, NegativeImpactMirrorsThePathAndKeepsTheFormulaAngle) {
    integrator.startSingleShot(150.0, 3.0);
    flyToEnd();
    const double upperY = state.PosY;
    const QString upperFormula = integrator.formulaAngleText();
    const QString upperRunning = lastRunningText;

    integrator.startSingleShot(-150.0, 3.0);
    flyToEnd();
    // Flipping the sign of b mirrors only the y coordinate of the whole path. So the end y is the
    // exact negative, and both angle texts come out the same.
    EXPECT_DOUBLE_EQ(state.PosY, -upperY);
    EXPECT_EQ(integrator.formulaAngleText(), upperFormula);
    EXPECT_EQ(lastRunningText, upperRunning);
}

TEST_F(TrajectoryIntegratorTest, StepsPerTickFollowTheZoom) {
    const struct {
        double viewWidth;
        int steps;
    } cases[] = {{100, 1}, {200, 1}, {400, 2}, {800, 4}, {1600, 7}, {3200, 14}, {6400, 28}};
    for (const auto& c : cases)
        EXPECT_EQ(TrajectoryIntegrator::stepsPerTick(c.viewWidth), c.steps) << c.viewWidth;
}

TEST_F(TrajectoryIntegratorTest, ScreenPositionIsRoundedFromTheNucleus) {
    state.PixelsPerFm = 0.4375;  // 700 px over 1600 fm
    state.PosX = -1.2e-12;
    state.PosY = -200e-15;
    // -1200 fm times 0.4375 is -525 px, and -200 fm is -87.5 px, which rounds to -88. Both are
    // then added to the nucleus at (500, 350).
    EXPECT_EQ(integrator.screenPosition(), QPoint(500 - 525, 350 - 88));
    state.PosX = 10e-15;  // 4.375 px
    state.PosY = 2e-15;   // 0.875 px
    // 4.375 px rounds to 4 and 0.875 px rounds to 1, giving (504, 351).
    EXPECT_EQ(integrator.screenPosition(), QPoint(504, 351));
}

TEST_F(TrajectoryIntegratorTest, EnergyIsConservedAlongThePath) {
    // Kinetic plus potential energy per mass: v²/2 + Z·0.06944/r.
    const auto energy = [this] {
        const double r = std::hypot(state.PosX, state.PosY);
        return 0.5 * (state.VelX * state.VelX + state.VelY * state.VelY) + state.TrajectoryCharge * 0.06944 / r;
    };
    integrator.startSingleShot(100.0, 5.0);
    const double start = energy();
    flyToEnd();
    EXPECT_NEAR(energy() / start, 1.0, 2e-3);
}

TEST_F(TrajectoryIntegratorTest, EveryExtremeSettingAndZoomFinishes) {
    const double impacts[] = {-400, 0, 400};
    const double energies[] = {1.0, 7.0};
    const int charges[] = {40, 99};
    const double widths[] = {100, 200, 400, 800, 1600, 3200, 6400};
    for (double width : widths)
        for (double b : impacts)
            for (double e : energies)
                for (int z : charges) {
                    state.ViewWidth = width;
                    state.TrajectoryCharge = int16_t(z);
                    integrator.startSingleShot(b, e);
                    // The 20000-tick cap turns a shot that never ends into a failed expectation
                    // instead of a hang.
                    const int ticks = flyToEnd(20000);
                    EXPECT_LT(ticks, 20000) << width << " " << b << " " << e << " " << z;
                    EXPECT_TRUE(std::isfinite(state.PosX) && std::isfinite(state.PosY));
                    // The family path is then stepped without grouping into ticks, with at most a
                    // million steps.
                    integrator.startFamilyPath(b, e);
                    int steps = 0;
                    while (!integrator.finished() && steps < 1000000) {
                        integrator.step();
                        ++steps;
                    }
                    EXPECT_TRUE(integrator.finished()) << width << " " << b << " " << e << " " << z;
                }
}

}  // namespace
}  // namespace streuwerk
