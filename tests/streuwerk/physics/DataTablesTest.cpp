#include "streuwerk/physics/DataTables.h"

#include "streuwerk/physics/GraphScale.h"
#include "streuwerk/physics/MemoryComparison.h"
#include "streuwerk/physics/TrajectoryIntegrator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

// Readable texts in the test's failure messages.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace streuwerk {
namespace {

double sinDegreesToTheFourth(double degrees) { return std::pow(std::sin(degrees * std::numbers::pi / 180.0), 4); }

// e²/(4π·ε0) in MeV·fm: an alpha particle at r fm from a nucleus of charge
// Z has the potential energy 2·Z·1.44 / r MeV.
constexpr double kCoulombMeVFm = 1.44;

double potentialMeV(int charge, double distanceFm) { return 2.0 * charge * kCoulombMeVFm / distanceFm; }

// Rutherford: tan(θ/2) = d / (2b) with the head-on distance d = 2·Z·1.44 MeV·fm / E.
double rutherfordDegrees(int charge, double impactFm, double energyMeV) {
    const double headOn = potentialMeV(charge, 1.0) / energyMeV;
    return 2.0 * std::atan(headOn / (2.0 * std::fabs(impactFm))) * 180.0 / std::numbers::pi;
}

// Speed of an alpha particle of `energyMeV` in fm per zs (1e6 m/s).
double alphaSpeedFmPerZs(double energyMeV) {
    const double joules = energyMeV * 1.6022e-13;
    const double alphaMassKg = 6.645e-27;
    return std::sqrt(2.0 * joules / alphaMassKg) * 1e15 / 1e21;
}

class DataTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.resetToStartValues();
        state.fillReferenceData();
        state.ChargeKnown = 1;
    }

    // What the graph draws, as its Zeichne scales it.
    GraphPicture drawGraph() {
        if (state.MaxBin < state.FirstAngle)
            state.MaxBin = state.FirstAngle;
        const GraphScale scale(state.Counts, state.MaxBin, state.FirstAngle, kGraphHeight);
        return graphPictureOf(state, scale, kGraphHeight);
    }

    void countSomeHits() {
        state.TotalSimulated = 5000;
        state.Counts[1] = 600;
        state.Counts[-1] = 400;
        state.Counts[2] = 60;
        state.Counts[-2] = 40;
        state.Counts[30] = 3;
        state.Counts[-30] = 2;
        state.Counts[150] = 1;
        state.Counts[-179] = 7;
        state.MaxBin = 1;
    }

    static constexpr int kGraphHeight = 400;
    ScatteringState state;
};

TEST_F(DataTablesTest, TheGraphTableHoldsEachSidesHitsTheCurveAsDrawnAndTheMemories) {
    countSomeHits();
    state.Memory1 = foldIntoMemory(state.Counts, state.TotalSimulated);
    state.Memory1Charge = 79;
    state.Memory1ChargeKnown = 1;
    const GraphPicture picture = drawGraph();
    const platform::DataTable table = angularDistributionTable(state, picture);

    EXPECT_EQ(table.title, "Angular distribution, 5000 alpha particles, Z = 79, memory 1 (n = 5000, Z = 79)");
    EXPECT_EQ(table.columns,
              QStringList({"angle (degrees)", "hits above the beam", "hits below the beam", "hits, both sides",
                           "curve ~ 1/sin^4(theta/2) at angle + 0.4", "memory 1 hits", "memory 2 hits"}));
    ASSERT_EQ(table.rows.size(), 180u);
    int curvesLeftOut = 0;
    for (int angle = 1; angle <= 180; ++angle) {
        SCOPED_TRACE(angle);
        const std::vector<double>& row = table.rows[size_t(angle - 1)];
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[0], angle);
        EXPECT_EQ(row[1], state.Counts[angle]);
        EXPECT_EQ(row[2], state.Counts[-angle]);
        EXPECT_EQ(row[3], state.Counts[angle] + state.Counts[-angle]);
        // The curve passes through the 1000 hits of 1° at 1.4°; elsewhere
        // the ratio of the sines gives it. Below the angle axis the graph
        // draws no point and the cell stays empty.
        if (picture.curveShown[size_t(angle)]) {
            const double curve = 1000.0 * sinDegreesToTheFourth(0.7) / sinDegreesToTheFourth((angle + 0.4) / 2.0);
            EXPECT_NEAR(row[4], curve, 1e-9 * curve);
        } else {
            EXPECT_TRUE(std::isnan(row[4]));
            ++curvesLeftOut;
        }
        // The memories keep 1° to 179°; memory 2 holds nothing.
        if (angle <= 179) {
            EXPECT_EQ(row[5], state.Counts[angle] + state.Counts[-angle]);
        } else {
            EXPECT_TRUE(std::isnan(row[5]));
        }
        EXPECT_TRUE(std::isnan(row[6]));
    }
    EXPECT_EQ(table.rows.front()[4], 1000.0);
    // Near 180° the curve (about 0.02) lies below the axis of 1 hit.
    EXPECT_GT(curvesLeftOut, 0);
    EXPECT_TRUE(std::isnan(table.rows.back()[4]));
}

// The student is to find a hidden charge from the data: no table may show it.
TEST_F(DataTablesTest, AHiddenChargeIsWrittenAsAQuestionMarkInEveryTitle) {
    countSomeHits();
    state.TotalSimulated = 3100;
    state.SimCharge = 57;
    state.Memory1 = foldIntoMemory(state.Counts, 3100);
    state.Memory1Charge = 63;
    state.Memory2 = foldIntoMemory(state.Counts, 2000);
    state.Memory2Charge = 44;
    state.Memory2ChargeKnown = 1;
    struct Case {
        int16_t chargeKnown;
        int16_t memory1ChargeKnown;
        const char* graphTitle;
        const char* polarTitle;
    };
    const Case cases[] = {
        {0, 0,
         "Angular distribution, 3100 alpha particles, Z = ?, memory 1 (n = 3100, Z = ?), memory 2 (n = 2000, Z = 44)",
         "Polar diagram, 3100 alpha particles, Z = ?"},
        {1, 0,
         "Angular distribution, 3100 alpha particles, Z = 57, memory 1 (n = 3100, Z = ?), memory 2 (n = 2000, Z = 44)",
         "Polar diagram, 3100 alpha particles, Z = 57"},
        {0, 1,
         "Angular distribution, 3100 alpha particles, Z = ?, memory 1 (n = 3100, Z = 63), memory 2 (n = 2000, Z = 44)",
         "Polar diagram, 3100 alpha particles, Z = ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graphTitle);
        state.ChargeKnown = c.chargeKnown;
        state.Memory1ChargeKnown = c.memory1ChargeKnown;
        const platform::DataTable graph = angularDistributionTable(state, drawGraph());
        const platform::DataTable polar = polarDiagramTable(state);
        EXPECT_EQ(graph.title, c.graphTitle);
        EXPECT_EQ(polar.title, c.polarTitle);
        for (const QString& text : {graph.title + graph.columns.join(' '), polar.title + polar.columns.join(' ')}) {
            if (c.chargeKnown == 0) {
                EXPECT_FALSE(text.contains("57")) << text.toStdString();
            }
            if (c.memory1ChargeKnown == 0) {
                EXPECT_FALSE(text.contains("63")) << text.toStdString();
            }
        }
    }
}

TEST_F(DataTablesTest, ThePolarTableHoldsTheBinsItDrawsOnEachSideOfTheBeam) {
    countSomeHits();
    const platform::DataTable table = polarDiagramTable(state);
    EXPECT_EQ(table.title, "Polar diagram, 5000 alpha particles, Z = 79");
    EXPECT_EQ(table.columns, QStringList({"angle (degrees)", "hits above the beam", "hits below the beam"}));
    // Its bars run from 1° to 179° on each side.
    ASSERT_EQ(table.rows.size(), 179u);
    for (int angle = 1; angle <= 179; ++angle) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(table.rows[size_t(angle - 1)],
                  std::vector<double>({double(angle), double(state.Counts[angle]), double(state.Counts[-angle])}));
    }
}

TEST_F(DataTablesTest, TheCountingWindowsHaveATableOnceParticlesAreSimulatedOrBinsHoldHits) {
    EXPECT_FALSE(holdsCountingResult(state));
    state.TotalSimulated = 3;  // none of them hit a bin
    EXPECT_TRUE(holdsCountingResult(state));
    // Entering the simulation mode sets n to 0 and keeps the bins.
    state.TotalSimulated = 0;
    state.Counts[-179] = 1;
    EXPECT_TRUE(holdsCountingResult(state));
    state.clearCounts();
    EXPECT_FALSE(holdsCountingResult(state));
}

TEST_F(DataTablesTest, TheShotTableFollowsTheIntegratorStepByStepInFmAndZs) {
    TrajectoryIntegrator integrator(state);
    integrator.startSingleShot(200.0, 4.0);
    PathTrace trace;
    trace.start(state);
    int steps = 0;
    do {
        integrator.step();
        trace.noteStep(state);
        ++steps;
    } while (!integrator.finished());
    EXPECT_TRUE(singleShotTable(trace).title.endsWith("still in flight)"));
    trace.finish();
    const platform::DataTable table = singleShotTable(trace);

    EXPECT_EQ(table.title, "Path of a single shot, b = 200 fm, E = 4.0 MeV, Z = 79 (nucleus at 0, y upward)");
    EXPECT_EQ(table.columns, QStringList({"t (zs)", "x (fm)", "y (fm)"}));
    ASSERT_EQ(table.rows.size(), size_t(steps) + 1);
    // The start: 1200 fm before the nucleus, 200 fm above the beam.
    EXPECT_EQ(table.rows.front()[0], 0.0);
    EXPECT_NEAR(table.rows.front()[1], -1200.0, 1e-9);
    EXPECT_NEAR(table.rows.front()[2], 200.0, 1e-9);
    // The end: where the integrator left the particle, after steps of 5e-22 s.
    const std::vector<double>& last = table.rows.back();
    EXPECT_NEAR(last[0], steps * 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(last[1], state.PosX * 1e15);
    EXPECT_DOUBLE_EQ(last[2], -state.PosY * 1e15);
    // The energy it was given at the start, plus the potential energy
    // there, less that at the end, is its kinetic energy at the end; the
    // last step's length and time (fm, zs) give the speed. Upward, by about
    // the Rutherford angle.
    const std::vector<double>& before = table.rows[table.rows.size() - 2];
    const double dx = last[1] - before[1], dy = last[2] - before[2], dt = last[0] - before[0];
    const double endEnergy = 4.0 + potentialMeV(79, std::hypot(1200.0, 200.0)) -
                             potentialMeV(79, std::hypot(last[1] + before[1], last[2] + before[2]) / 2.0);
    EXPECT_NEAR(std::hypot(dx, dy) / dt, alphaSpeedFmPerZs(endEnergy), 0.002 * alphaSpeedFmPerZs(endEnergy));
    EXPECT_GT(dy, 0.0);
    EXPECT_NEAR(std::atan2(dy, dx) * 180.0 / std::numbers::pi, rutherfordDegrees(79, 200.0, 4.0), 1.5);
}

TEST_F(DataTablesTest, TheFamilyTableHasOneRowPerPathWithTheFormulasAngle) {
    TrajectoryIntegrator integrator(state);
    std::vector<PathRecord> family;
    for (const double impactFm : {-400.0, 0.0, 200.0}) {
        integrator.startFamilyPath(impactFm, 4.0);
        PathWatch watch;
        watch.start(state);
        do {
            integrator.step();
            watch.noteStep(state);
        } while (!integrator.finished());
        family.push_back(watch.record(state));
    }
    const platform::DataTable table = familyTable(family);

    EXPECT_EQ(table.title, "Family of 3 paths, E = 4.0 MeV, Z = 79");
    EXPECT_EQ(table.columns, QStringList({"impact parameter (fm)", "deflection (degrees)", "formula angle (degrees)",
                                          "closest approach (fm)"}));
    ASSERT_EQ(table.rows.size(), 3u);
    for (size_t i = 0; i < family.size(); ++i) {
        SCOPED_TRACE(i);
        const PathRecord& path = family[i];
        EXPECT_EQ(table.rows[i],
                  std::vector<double>({path.impactFm, path.deflectionDegrees, path.formulaDegrees, path.closestFm}));
    }
    // Head-on the particle turns back where all its energy is potential
    // energy: the 4 MeV it was given 1200 fm before the nucleus and the
    // potential energy it had there.
    EXPECT_EQ(table.rows[1][0], 0.0);
    EXPECT_NEAR(table.rows[1][1], 180.0, 0.01);
    EXPECT_EQ(table.rows[1][2], 180.0);
    const double turningFm = potentialMeV(79, 1.0) / (4.0 + potentialMeV(79, 1200.0));
    EXPECT_NEAR(table.rows[1][3], turningFm, 0.5);
    EXPECT_NEAR(table.rows[2][2], rutherfordDegrees(79, 200.0, 4.0), 0.01);
    EXPECT_NEAR(table.rows[0][2], rutherfordDegrees(79, -400.0, 4.0), 0.01);
}

}  // namespace
}  // namespace streuwerk
