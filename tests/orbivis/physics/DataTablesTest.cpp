/*
 * Checks the numeric tables the viewer exports. radialTable is compared, row by row, with the
 * closed forms of the normalised hydrogen radial functions. The test also checks its column
 * headers, title wording and unit, and that an invalid state gives no rows. sphericalTable is
 * compared with |Y_lm|^2 at each whole degree of theta.
 */
#include "orbivis/physics/DataTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orbivis {
namespace {

// Only n, l and m are set; the two doubles stay zero, because the table functions choose their own
// positions.
WaveKernel state(int n, int l, int m = 0) { return WaveKernel{int16_t(n), int16_t(l), int16_t(m), 0.0, 0.0}; }

// The normalised hydrogen functions in a0: R(1s) = 2 e^-r,
// R(2p) = r e^(-r/2) / (2 sqrt 6), R(3s) = 2/(3 sqrt 3) (1 - 2r/3 + 2r^2/27) e^(-r/3).
TEST(DataTables, RadialTableHoldsTheNormalisedRadialFunction) {
    struct Case {
        int n, l;
        double (*R)(double);
    };
    const Case cases[] = {
        {1, 0, [](double r) { return 2.0 * std::exp(-r); }},
        {2, 1, [](double r) { return r * std::exp(-r / 2.0) / (2.0 * std::sqrt(6.0)); }},
        {3, 0,
         [](double r) {
             return 2.0 / (3.0 * std::sqrt(3.0)) * (1.0 - 2.0 * r / 3.0 + 2.0 * r * r / 27.0) * std::exp(-r / 3.0);
         }},
    };
    for (const Case& c : cases) {
        const platform::DataTable table =
            radialTable(state(c.n, c.l), 10, QStringLiteral("a0"), QStringLiteral("Proton - Elektron"), 100);
        ASSERT_EQ(table.rows.size(), 101u);
        EXPECT_EQ(table.columns, QStringList({"r (a0)", "R (a0^-3/2)", "R^2 (a0^-3)", "r^2 R^2 (a0^-1)"}));
        for (const std::vector<double>& row : table.rows) {
            const double r = row[0], expected = c.R(r);
            // The sign of R is a convention; its square is not.
            EXPECT_NEAR(std::fabs(row[1]), std::fabs(expected), 1e-9) << c.n << c.l << " r " << r;
            // Column 2 holds R^2, so it is compared without the sign freedom of column 1.
            EXPECT_NEAR(row[2], expected * expected, 1e-9);
            EXPECT_NEAR(row[3], r * r * expected * expected, 1e-9);
        }
        EXPECT_DOUBLE_EQ(table.rows.back()[0], 10.0);
    }
    const platform::DataTable title =
        radialTable(state(3, 2), 20, QStringLiteral("fm"), QStringLiteral("Proton - Myon"));
    EXPECT_EQ(title.title, "Radial function of 3d (n = 3, l = 2), Proton - Myon, r in fm");
    EXPECT_EQ(title.columns.first(), "r (fm)");
    // l = n is not a valid state, so the table has no rows.
    EXPECT_TRUE(radialTable(state(2, 2), 10, QStringLiteral("a0"), QString()).rows.empty());
}

// |Y00|^2 = 1/(4 pi); |Y10|^2 = 3/(4 pi) cos^2; |Y21|^2 = 15/(8 pi) sin^2 cos^2.
TEST(DataTables, SphericalTableHoldsTheNormalisedSquareOnTheWholeCircle) {
    const double pi = std::numbers::pi;
    struct Case {
        int l, m;
        double (*Y2)(double);
    };
    const Case cases[] = {
        {0, 0, [](double) { return 1.0 / (4.0 * std::numbers::pi); }},
        {1, 0, [](double t) { return 3.0 / (4.0 * std::numbers::pi) * std::cos(t) * std::cos(t); }},
        {2, -1, [](double t) { return 15.0 / (8.0 * std::numbers::pi) * std::pow(std::sin(t) * std::cos(t), 2); }},
    };
    for (const Case& c : cases) {
        // The case (2, -1) is compared with |Y21|^2, because the sign of m does not change the
        // square.
        const platform::DataTable table = sphericalTable(c.l, c.m);
        // 361 rows, from theta 0 to 360 degrees with both ends included; row[0] is in degrees and
        // is converted to radians for the reference.
        ASSERT_EQ(table.rows.size(), 361u);
        for (const std::vector<double>& row : table.rows)
            EXPECT_NEAR(row[1], c.Y2(row[0] * pi / 180.0), 1e-9) << c.l << c.m << " at " << row[0];
    }
    EXPECT_EQ(sphericalTable(1, 0).columns, QStringList({"theta (degrees)", "|Y(1,0)|^2"}));
}

}  // namespace
}  // namespace orbivis
