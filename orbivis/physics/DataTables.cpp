/*
 * Builds data tables for the viewer: one table of R, R^2 and r^2 R^2 for one state, and one table
 * of |Y|^2 against angle. Both work on a copy of a WaveKernel. They set its Radius or CosTheta,
 * call its function, and scale the values so that a Simpson integral of the density equals one.
 * Invalid input gives a table that has a title and columns but no rows.
 */
#include "orbivis/physics/DataTables.h"

#include "orbivis/physics/RadialCurve.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace orbivis {

namespace {

// Simpson's rule for f over [0, end] with 2 * halfSteps intervals.
template <typename F>
double simpson(const F& f, double end, int halfSteps) {
    // With halfSteps 1, n is 2, h is end / 2 and the result is (f(0) + 4 f(h) + f(end)) h / 3.
    const int n = 2 * halfSteps;
    const double h = end / n;
    double sum = f(0.0) + f(end);
    for (int i = 1; i < n; ++i)
        sum += (i % 2 == 1 ? 4.0 : 2.0) * f(i * h);
    return sum * h / 3.0;
}

// The kernel is taken by value, so setting Radius leaves the caller's kernel unchanged.
double radialValue(WaveKernel kernel, double r) {
    kernel.Radius = r;
    return kernel.RadialFkt();
}

double legendreValue(WaveKernel kernel, double theta) {
    kernel.CosTheta = std::cos(theta);
    return kernel.LegendreFkt();
}

}  // namespace

platform::DataTable radialTable(const WaveKernel& kernel, int size, const QString& unit, const QString& pair,
                                int steps) {
    platform::DataTable table;
    table.title = QStringLiteral("Radial function of %1 (n = %2, l = %3), %4, r in %5")
                      .arg(termName(kernel.n, kernel.l))
                      .arg(kernel.n)
                      .arg(kernel.l)
                      .arg(pair, unit);
    table.columns = {QStringLiteral("r (%1)").arg(unit), QStringLiteral("R (%1^-3/2)").arg(unit),
                     QStringLiteral("R^2 (%1^-3)").arg(unit), QStringLiteral("r^2 R^2 (%1^-1)").arg(unit)};
    if (!kernel.valid() || size <= 0 || steps <= 0)
        return table;
    // R vanishes beyond a few times n^2: the integral to 4 (n + 1)^2 is the
    // whole of it to far below the table's digits.
    const double end = 4.0 * (kernel.n + 1) * (kernel.n + 1);
    // halfSteps 20000 means 40000 intervals; for n = 1, end is 16 and h is 0.0004.
    const double integral = simpson(
        [&kernel](double r) {
            const double rR = r * radialValue(kernel, r);
            return rR * rR;
        },
        end, 20000);
    // A non-positive integral gives norm 0, so every R in the table is 0.
    const double norm = integral > 0.0 ? 1.0 / std::sqrt(integral) : 0.0;
    // The table has steps + 1 rows from 0 to size; size 20 with steps 200 gives r = 0, 0.1, ...,
    // 20.
    for (int k = 0; k <= steps; ++k) {
        const double r = double(size) * k / steps;
        const double R = norm * radialValue(kernel, r);
        table.rows.push_back({r, R, R * R, r * r * R * R});
    }
    return table;
}

platform::DataTable sphericalTable(int l, int m) {
    platform::DataTable table;
    table.title = QStringLiteral("Spherical function |Y(%1,%2)|^2 against theta").arg(l).arg(m);
    table.columns = {QStringLiteral("theta (degrees)"), QStringLiteral("|Y(%1,%2)|^2").arg(l).arg(m)};
    if (l < 0 || std::abs(m) > l)
        return table;
    WaveKernel kernel;
    kernel.n = int16_t(l + 1);
    kernel.l = int16_t(l);
    kernel.m = int16_t(m);
    // |Y|^2 = c P^2 with 2 pi c times the integral of P^2 sin(theta) over
    // 0 .. pi equal to 1.
    const double integral = simpson(
        [&kernel](double theta) {
            const double p = legendreValue(kernel, theta);
            return p * p * std::sin(theta);
        },
        std::numbers::pi, 5000);
    const double c = integral > 0.0 ? 1.0 / (2.0 * std::numbers::pi * integral) : 0.0;
    // Since cos(360 - theta) = cos(theta), the rows past 180 degrees repeat the earlier rows in
    // reverse order.
    for (int degrees = 0; degrees <= 360; ++degrees) {
        const double p = legendreValue(kernel, degrees * std::numbers::pi / 180.0);
        table.rows.push_back({double(degrees), c * p * p});
    }
    return table;
}

}  // namespace orbivis
