/*
 * Finds the features of the radial curves R, R^2 and r^2 R^2 and reads them out as sentences.
 * radialMaximum steps a single kernel along r. radialFeatures evaluates 20002 radii from 0 to
 * 2(n+1)^2 in one batch, bisects sign changes of R into nodes using RadialFkt (whose values match
 * the batch), and places maxima on a parabola through three samples. describeRadialPicture turns
 * the nodes, the maxima and the closed-form mean radius into sentences.
 */
#include "orbivis/physics/RadialCurve.h"

#include "orbivis/physics/RadialBatch.h"
#include "platform/numbers/Numbers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace orbivis {

// R is taken at the kernel's current Radius; r^2 R^2 is formed as (rR)^2.
double radialCurveValue(const WaveKernel& kernel, RadialCurve curve) {
    const double R = kernel.RadialFkt();
    switch (curve) {
        case RadialCurve::R: return R;
        case RadialCurve::RSquared: return R * R;
        case RadialCurve::r2RSquared: {
            const double rR = R * kernel.Radius;
            return rR * rR;
        }
    }
    return R;
}

// The scan bound is 2(n+1)^2, capped at 400: n = 1 gives 8, and n = 14 would give 450 but is cut
// to 400. The step is size/2000 but never below 0.01, so size 3 steps 0.01 and size 100 steps
// 0.05. r = 0 is always sampled.
RadialScan radialMaximum(WaveKernel kernel, RadialCurve curve, int size) {
    const double rmax = std::min(2.0 * (kernel.n + 1) * (kernel.n + 1), 400.0);
    const double step = std::max(size / 2000.0, 0.01);
    RadialScan scan;
    kernel.Radius = 0.0;
    do {
        double v = radialCurveValue(kernel, curve);
        // For the R curve the largest |R| is sought, since R takes both signs.
        if (curve == RadialCurve::R)
            v = std::fabs(v);
        if (v > scan.maximum)
            scan.maximum = v;
        ++scan.evaluations;
        kernel.Radius = kernel.Radius + step;
    } while (kernel.Radius <= rmax);
    return scan;
}

// <r> = (3n^2 - l(l+1)) / 2 length units; 1s gives 1.5 and 2p gives 5.
double radialExpectation(int n, int l) { return (3.0 * n * n - double(l * (l + 1))) / 2.0; }

namespace {

// Samples of R over 0 .. 2(n+1)^2: nodes are bisected between them, maxima
// placed on the parabola through three of them.
constexpr int kScanSamples = 20000;

// The radius in [low, high] where f changes sign, by bisection.
template <typename F>
double bisect(const F& f, double low, double high) {
    // Needs f of opposite signs at low and high. Stops after 60 halvings or once the interval is
    // narrower than 1e-9.
    const bool lowPositive = f(low) > 0.0;
    for (int i = 0; i < 60 && high - low > 1e-9; ++i) {
        const double middle = 0.5 * (low + high);
        ((f(middle) > 0.0) == lowPositive ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

}  // namespace

// Radii with two decimals and the unit written once at the end, e.g. "1.50 and 4.20 a0".
QString radiusList(const std::vector<double>& radii, const QString& unit) {
    QStringList texts;
    for (double r : radii)
        texts << platform::FixedText(r, 0, 2);
    if (texts.size() > 1) {
        const QString last = texts.takeLast();
        return texts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last + QLatin1Char(' ') + unit;
    }
    return texts.value(0) + QLatin1Char(' ') + unit;
}

// The term letters of l = 0 .. 19 as the term display shows them (j for
// l = 7, no second p or s).
const char* const kTermLetters = "spdfghijklmnoqrtuvwx";

QString termName(int n, int l) {
    // Any l outside 0 to 19 gets '?', so the index stays within the 20 letters.
    const QChar letter = l >= 0 && l < 20 ? QLatin1Char(kTermLetters[l]) : QLatin1Char('?');
    return QString::number(n) + letter;
}

RadialFeatures radialFeatures(const WaveKernel& kernel, RadialCurve curve) {
    RadialFeatures features;
    if (!kernel.valid())
        return features;
    WaveKernel probe = kernel;
    auto R = [&probe](double r) {
        probe.Radius = r;
        return probe.RadialFkt();
    };
    auto curveAt = [curve](double r, double radial) {
        switch (curve) {
            case RadialCurve::R: return std::fabs(radial);
            case RadialCurve::RSquared: return radial * radial;
            case RadialCurve::r2RSquared: return r * r * radial * radial;
        }
        return radial;
    };
    // Unlike radialMaximum, this bound is not capped at 400.
    const double rmax = 2.0 * (kernel.n + 1) * (kernel.n + 1);
    const double step = rmax / kScanSamples;
    // Two samples past kScanSamples, so the last sample the loop examines still has a right
    // neighbour.
    std::vector<double> radius(size_t(kScanSamples) + 2), radial(radius.size());
    for (size_t i = 0; i < radius.size(); ++i)
        radius[i] = double(i) * step;
    // The batch gives the same values as RadialFkt, so the bisection through R starts from the
    // signs the samples showed.
    radialFktBatch(kernel, radius.data(), radial.data(), radial.size());
    double best = -1.0;
    auto noteMaximum = [&](double r, double v) {
        features.maxima.push_back(r);
        if (v > best) {
            best = v;
            features.highestMaximum = r;
        }
    };
    // A curve that falls to the right of r = 0 has a maximum there, as for 1s, where R = e^(-r)
    // falls from 1.
    if (curveAt(0.0, radial[0]) > curveAt(step, radial[1]))
        noteMaximum(0.0, curveAt(0.0, radial[0]));
    for (size_t i = 1; i <= size_t(kScanSamples); ++i) {
        const double r = double(i) * step;
        // A sign change between two samples, or a sample exactly 0 between
        // samples of opposite signs.
        if (radial[i] != 0.0) {
            if (radial[i - 1] != 0.0 && (radial[i - 1] > 0.0) != (radial[i] > 0.0))
                features.nodes.push_back(bisect(R, r - step, r));
            else if (radial[i - 1] == 0.0 && i >= 2 && radial[i - 2] != 0.0 &&
                     (radial[i - 2] > 0.0) != (radial[i] > 0.0))
                features.nodes.push_back(r - step);
        }
        const double before = curveAt(r - step, radial[i - 1]), here = curveAt(r, radial[i]),
                     after = curveAt(r + step, radial[i + 1]);
        // Strictly above the left sample and not below the right one, so a flat top counts once,
        // at its first sample.
        if (here > before && here >= after) {
            // The top of the parabola through the three samples.
            const double curvature = before - 2.0 * here + after;
            // Vertex of the parabola through (-1, before), (0, here), (1, after). With before 1,
            // here 3 and after 2, curvature is -3 and the shift is 1/6 step toward the higher
            // right side. The shift is clamped to one step, and the value recorded is here, not
            // the parabola's top.
            const double shift = curvature != 0.0 ? 0.5 * (before - after) / curvature : 0.0;
            noteMaximum(r + std::clamp(shift, -1.0, 1.0) * step, here);
        }
    }
    return features;
}

QString describeRadialPicture(const WaveKernel& kernel, RadialCurve curve, const QString& unit) {
    if (!kernel.valid())
        return QStringLiteral("No picture: the quantum numbers are not valid.");
    const char* curveName = curve == RadialCurve::R          ? "R"
                            : curve == RadialCurve::RSquared ? "R squared"
                                                             : "r squared R squared";
    QString text = QStringLiteral("Radial function, %1 of the state %2 (n = %3, l = %4) against r in %5. ")
                       .arg(QString::fromLatin1(curveName), termName(kernel.n, kernel.l))
                       .arg(kernel.n)
                       .arg(kernel.l)
                       .arg(unit);
    const RadialFeatures features = radialFeatures(kernel, curve);
    text += features.nodes.empty() ? QStringLiteral("No node. ")
                                   : QStringLiteral("Nodes at r = ") + radiusList(features.nodes, unit) + ". ";
    if (!features.maxima.empty()) {
        // One maximum reads "Maximum at"; with several, a sentence naming the highest follows.
        text += (features.maxima.size() == 1 ? QStringLiteral("Maximum at r = ") : QStringLiteral("Maxima at r = ")) +
                radiusList(features.maxima, unit) + ". ";
        if (features.maxima.size() > 1)
            text += QStringLiteral("The highest at ") + radiusList({features.highestMaximum}, unit) + ". ";
    }
    // The mean radius comes from the closed formula, not from the samples.
    text += QStringLiteral("Mean radius <r> = ") + radiusList({radialExpectation(kernel.n, kernel.l)}, unit) + ".";
    return text;
}

}  // namespace orbivis
