/*
 * Turns the numbers behind each picture into English sentences. angularFeatures samples
 * P_l^|m|(cos theta) every 0.01 degree from 0 to 180, bisects its sign changes into nodal cones
 * and keeps the samples with the largest square as the strongest directions. describePlanePicture
 * joins these with radialFeatures' nodes and highest maximum, and for the colored picture adds a
 * radial scan of |psi|^2 against its normaliser. describeSphericalPicture uses only the angular
 * part, and describeFormula reads a fixed table of written-out wave functions. Each helper sets a
 * WaveKernel's CosTheta or Radius before calling LegendreFkt or RadialFkt, so it works on a kernel
 * of its own.
 */
#include "orbivis/physics/PictureWords.h"

#include "orbivis/physics/RadialCurve.h"
#include "platform/numbers/Numbers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace orbivis {

namespace {

// Samples of theta per degree for the angular scan.
constexpr int kSamplesPerDegree = 100;

// Angles are written with one decimal, e.g. "54.7".
QString degreesText(double degrees) { return platform::FixedText(degrees, 0, 1); }

// Joins the angles as prose: two angles give "54.7 and 125.3 degrees", three give "a, b and c
// degrees", and one gives "54.7 degrees".
QString angleList(const std::vector<double>& angles) {
    QStringList texts;
    for (double angle : angles)
        texts << degreesText(angle);
    if (texts.size() > 1) {
        const QString last = texts.takeLast();
        return texts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last + QStringLiteral(" degrees");
    }
    return texts.value(0) + QStringLiteral(" degrees");
}

// This kernel is used only for its angular factor; n = l + 1 is the smallest n that goes with l.
WaveKernel angularKernel(int l, int m) {
    WaveKernel kernel;
    kernel.n = int16_t(l + 1);
    kernel.l = int16_t(l);
    kernel.m = int16_t(m);
    return kernel;
}

// Writes cos theta into the kernel before calling LegendreFkt. The kernel itself is changed, so
// callers pass one they own.
double legendreAt(WaveKernel& kernel, double degrees) {
    kernel.CosTheta = std::cos(degrees * std::numbers::pi / 180.0);
    return kernel.LegendreFkt();
}

// "the state 3d, m = 1 (n = 3, l = 2, m = 1)"
QString stateWords(const WaveKernel& kernel) {
    // Each QString::arg call fills the lowest-numbered placeholder left, so the single m fills
    // both %2 places.
    return QStringLiteral("the state %1, m = %2 (n = %3, l = %4, m = %2)")
        .arg(termName(kernel.n, kernel.l))
        .arg(kernel.m)
        .arg(kernel.n)
        .arg(kernel.l);
}

// Where the angular factor is zero and largest, as sentences about lines
// through the nucleus in the plane of the picture.
QString angularSentences(const AngularFeatures& angular, const QString& zeroWord) {
    // l = 0 returns one sentence. Otherwise sentences are appended in a fixed order (cones, xy
    // plane, z axis), each ending in a space that the callers trim.
    QString text;
    if (angular.isotropic)
        return QStringLiteral("The same in every direction. ");
    std::vector<double> cones;
    bool xyPlane = false;
    for (double zero : angular.zeros) {
        // A zero within 0.005 degrees of 90 is treated as the xy plane rather than as a cone.
        if (std::fabs(zero - 90.0) < 0.005)
            xyPlane = true;
        else
            cones.push_back(zero);
    }
    if (!cones.empty())
        text += zeroWord + QStringLiteral(" along the lines at theta = ") + angleList(cones) +
                QStringLiteral(" from the z axis (nodal cones). ");
    if (xyPlane)
        text += zeroWord + QStringLiteral(" along the horizontal axis (the xy plane is a nodal plane). ");
    // The z axis is named separately because angularFeatures keeps only zeros strictly between 0
    // and 180; for m != 0 the zeros at the poles come from this flag.
    if (angular.zAxisIsNodal)
        text += zeroWord + QStringLiteral(" along the z axis. ");
    return text;
}

// |psi|^2 along the direction theta at radius r, as the pictures sample it.
double density(WaveKernel kernel, double r, double degrees) {
    // The kernel is taken by value, so setting Radius and CosTheta leaves the picture's kernel
    // untouched. The phase factor e^(i m phi) has modulus 1 and does not enter the product.
    kernel.Radius = r;
    const double radial = kernel.RadialFkt();
    const double angular = legendreAt(kernel, degrees);
    return radial * radial * angular * angular;
}

// The radii in [0, reach] where the colored picture is coloured along the
// direction `degrees` (at least a tenth of the normaliser), as intervals.
QString colouredRanges(const PlanePicture& picture, double degrees, double reach) {
    // Takes 4001 radii from 0 to reach inclusive; with reach 10 the step is 0.0025 length units. A
    // run of coloured samples opens at its first radius and closes at the first uncoloured sample
    // or at the end. start = -1 means no run is open, since radii are never negative.
    const int samples = 4000;
    const double step = reach / samples;
    QStringList ranges;
    double start = -1.0;
    for (int i = 0; i <= samples; ++i) {
        const double r = i * step;
        const bool coloured = 10.0 * density(picture.kernel, r, degrees) >= picture.normaliser;
        if (coloured && start < 0.0)
            start = r;
        if ((!coloured || i == samples) && start >= 0.0) {
            // A run closed by an uncoloured sample ends one step back, at its last coloured
            // radius; a run closed at the final sample keeps that sample.
            const double end = coloured ? r : r - step;
            ranges << QStringLiteral("from r = %1 to %2")
                          .arg(platform::FixedText(start, 0, 2), platform::FixedText(end, 0, 2));
            start = -1.0;
        }
    }
    // If no sample along this direction is coloured, the result is an empty text and nothing is
    // appended.
    if (ranges.isEmpty())
        return QString();
    return QStringLiteral("Along theta = %1 degrees the picture is coloured (at least 10 percent of the maximum) ")
               .arg(degreesText(degrees)) +
           ranges.join(QStringLiteral(", ")) + QLatin1Char(' ') + picture.unit + QStringLiteral(", black elsewhere. ");
}

}  // namespace

// An invalid l or m leaves the defaults: no zeros, no directions, and both flags false.
AngularFeatures angularFeatures(int l, int m) {
    AngularFeatures features;
    if (l < 0 || std::abs(m) > l)
        return features;
    features.isotropic = l == 0;
    features.zAxisIsNodal = m != 0;
    WaveKernel kernel = angularKernel(l, m);
    // 18000 steps of 0.01 degree give 18001 samples, both poles included.
    const int samples = 180 * kSamplesPerDegree;
    const double step = 1.0 / kSamplesPerDegree;
    std::vector<double> values(size_t(samples) + 1);
    for (int i = 0; i <= samples; ++i)
        values[size_t(i)] = legendreAt(kernel, i * step);
    double largest = 0.0;
    for (double v : values)
        largest = std::max(largest, v * v);
    for (int i = 1; i <= samples; ++i) {
        const double before = values[size_t(i - 1)], here = values[size_t(i)];
        // Looks for a sign change between two nonzero neighbours. The interval ending at 180 is
        // skipped and sample 0 is never tested, so every zero kept lies strictly between the
        // poles.
        if (i < samples && (before > 0.0) != (here > 0.0) && before != 0.0 && here != 0.0) {
            double low = (i - 1) * step, high = i * step;
            const bool lowPositive = before > 0.0;
            // 50 halvings shrink the 0.01-degree interval far below the 0.01-degree accuracy the
            // results are given to.
            for (int k = 0; k < 50; ++k) {
                const double middle = 0.5 * (low + high);
                ((legendreAt(kernel, middle) > 0.0) == lowPositive ? low : high) = middle;
            }
            features.zeros.push_back(0.5 * (low + high));
        } else if (here == 0.0 && i < samples) {
            features.zeros.push_back(i * step);  // a zero on a sample (90 degrees)
        }
    }
    // For l = 0 no strongest direction is listed; describePlanePicture uses theta 0 in its place.
    if (features.isotropic)
        return features;
    std::vector<double> squares(values.size());
    std::transform(values.begin(), values.end(), squares.begin(), [](double v) { return v * v; });
    // A sample counts if it is no lower than either neighbour and within a relative 1e-6 of the
    // largest square. The poles are compared against -1 on their open side. For l = 1, m = 0 the
    // square is cos^2 theta, giving 0 and 180; for l = 1, m = 1 it is sin^2 theta, giving 90.
    // Equal neighbours at the top are both kept.
    for (size_t i = 0; i < squares.size(); ++i) {
        // Local maxima that reach the largest value (within rounding).
        const double before = i > 0 ? squares[i - 1] : -1.0;
        const double after = i + 1 < squares.size() ? squares[i + 1] : -1.0;
        if (squares[i] >= before && squares[i] >= after && squares[i] > largest * (1.0 - 1e-6))
            features.strongest.push_back(double(i) * step);
    }
    return features;
}

// An invalid l or m gives a refusal sentence; l = 0 stops after the circle sentence.
QString describeSphericalPicture(int l, int m) {
    if (l < 0 || std::abs(m) > l)
        return QStringLiteral("No picture: the quantum numbers are not valid.");
    QString text = QStringLiteral(
                       "Polar diagram of the spherical function squared, |Y(%1,%2)|^2, in a plane through the z axis "
                       "(z up): the curve's distance from the centre is the value in that direction. ")
                       .arg(l)
                       .arg(m);
    const AngularFeatures angular = angularFeatures(l, m);
    if (angular.isotropic)
        return text + QStringLiteral("The curve is a circle: the same value in every direction.");
    text += QStringLiteral("Largest at theta = ") + angleList(angular.strongest) +
            QStringLiteral(" from the z axis (the curve's longest lobes). ");
    text += angularSentences(angular, QStringLiteral("Zero"));
    return text.trimmed();
}

// Builds the description in order: the picture's size, then radial and angular zeros, then where
// it is highest, and for the colored picture the coloured radii along the strongest direction.
QString describePlanePicture(const PlanePicture& picture) {
    const WaveKernel& kernel = picture.kernel;
    if (!kernel.valid())
        return QStringLiteral("No picture: the quantum numbers are not valid.");
    // The picture's kind picks the opening phrase here and, further on, the words used for zero
    // and for highest.
    const char* what = picture.kind == PlanePicture::Kind::DotIntensity ? "Dot intensity picture"
                       : picture.kind == PlanePicture::Kind::Colored
                           ? "Colored picture in ten-percent classes of the maximum"
                           : "3-D relief";
    const QString unit = picture.unit;
    QString text =
        QStringLiteral(
            "%1 of |psi|^2 for %2, over a plane through the z axis (z up) with the nucleus at the centre; "
            "%3 %4 across and %5 %4 high. ")
            .arg(QString::fromLatin1(what), stateWords(kernel), platform::FixedText(2.0 * picture.halfWidth, 0, 1),
                 unit, platform::FixedText(2.0 * picture.halfHeight, 0, 1));
    // The distance to a corner is the largest radius the picture shows; nodes and maxima beyond it
    // lie outside.
    const double reach = std::hypot(picture.halfWidth, picture.halfHeight);
    const char* zeroWord = picture.kind == PlanePicture::Kind::Relief ? "Flat (zero)" : "Dark (zero)";
    std::vector<double> spheres;
    // Nodal spheres come from sign changes of R, limited to those inside the picture; in the plane
    // they appear as circles.
    for (double node : radialFeatures(kernel, RadialCurve::R).nodes)
        if (node <= reach)
            spheres.push_back(node);
    if (!spheres.empty())
        text += QString::fromLatin1(zeroWord) + QStringLiteral(" on the circles r = ") + radiusList(spheres, unit) +
                QStringLiteral(" (nodal spheres). ");
    const AngularFeatures angular = angularFeatures(kernel.l, kernel.m);
    text += angularSentences(angular, QString::fromLatin1(zeroWord));

    // |psi|^2 = R^2 Y^2: largest where both factors are.
    const double densest = radialFeatures(kernel, RadialCurve::RSquared).highestMaximum;
    // An isotropic state has no strongest direction, so the coloured scan runs along theta 0, the
    // z axis.
    const double direction = angular.isotropic ? 0.0 : angular.strongest.front();
    const char* highest = picture.kind == PlanePicture::Kind::DotIntensity ? "The dots are densest"
                          : picture.kind == PlanePicture::Kind::Colored    ? "The colours are highest"
                                                                           : "The relief is highest";
    // A highest R^2 maximum below r = 1e-9 is the nucleus itself, e.g. 1s, whose R^2 falls from r
    // = 0.
    if (densest < 1e-9)
        text += QString::fromLatin1(highest) + QStringLiteral(" at the nucleus. ");
    else if (angular.isotropic)
        text += QString::fromLatin1(highest) + QStringLiteral(" on the circle r = ") + radiusList({densest}, unit) +
                QStringLiteral(". ");
    else
        text += QString::fromLatin1(highest) + QStringLiteral(" at r = ") + radiusList({densest}, unit) +
                QStringLiteral(" in the directions theta = ") + angleList(angular.strongest) +
                QStringLiteral(" from the z axis. ");
    // The maximum is still named, and then flagged as lying beyond the corner.
    if (densest > reach)
        text += QStringLiteral("That lies outside the picture: a larger size shows it. ");
    // Only the colored picture has a normaliser setting its classes, so only it gets the coloured
    // ranges.
    if (picture.kind == PlanePicture::Kind::Colored)
        text += colouredRanges(picture, direction, reach);
    return text.trimmed();
}

namespace {

// One formula picture in words: the normalisation 1 / (denominator times
// the square root of (factor pi r0^power)) with its numerator, then the
// factors that depend on r and theta.
struct FormulaWords {
    int n, l, m;  // m >= 0; -m differs only in the phase factor
    const char* numerator;
    // Written before the root as "(denominator times root)"; an empty text leaves the root on its
    // own.
    const char* denominator;
    // Written before pi inside the root; an empty text leaves pi on its own.
    const char* piFactor;
    // The power of r0 under the root: 3 for l = 0, rising by 2 with each step in l, in every row.
    int r0Power;
    // The r and theta factors, appended after ", times "; empty for 1s.
    const char* factors;
};

// One row for each n, l and |m| with n from 1 to 4, 20 rows in all; describeFormula looks up a row
// by these three numbers.
constexpr FormulaWords kFormulas[] = {
    {1, 0, 0, "1", "", "", 3, ""},
    {2, 0, 0, "1", "2", "2", 3, "(1 minus r over 2 r0)"},
    {2, 1, 0, "1", "8", "2", 5, "cos theta, times r"},
    {2, 1, 1, "1", "16", "2", 5, "sin theta, times r"},
    {3, 0, 0, "1", "3", "3", 3, "(1 minus 2 r over 3 r0, plus 2 r squared over 27 r0 squared)"},
    {3, 1, 0, "2 times the square root of 2", "27", "", 5, "cos theta, times r, times (1 minus r over 6 r0)"},
    {3, 1, 1, "2", "27", "", 5, "sin theta, times r, times (1 minus r over 6 r0)"},
    {3, 2, 0, "1", "81", "6", 7, "(3 cos squared theta minus 1), times r squared"},
    {3, 2, 1, "2", "81", "2", 7, "sin theta cos theta, times r squared"},
    {3, 2, 2, "2", "81", "2", 7, "sin squared theta, times r squared"},
    {4, 0, 0, "1", "768", "", 3,
     "(96 minus 72 r over r0, plus 12 r squared over r0 squared, minus r cubed over 2 r0 cubed)"},
    {4, 1, 0, "1", "7680", "5", 5,
     "(1200 minus 300 r over r0, plus 15 r squared over r0 squared), times cos theta, times r"},
    {4, 1, 1, "1", "7680", "10", 5,
     "(1200 minus 300 r over r0, plus 15 r squared over r0 squared), times sin theta, times r"},
    {4, 2, 0, "1", "1105920", "", 7,
     "(4320 minus 360 r over r0), times (3 cos squared theta minus 1), times r squared"},
    {4, 2, 1, "1", "184320", "6", 7, "(4320 minus 360 r over r0), times sin theta cos theta, times r squared"},
    {4, 2, 2, "1", "368640", "6", 7, "(4320 minus 360 r over r0), times sin squared theta, times r squared"},
    {4, 3, 0, "1", "3072", "5", 9, "(5 cos cubed theta minus 3 cos theta), times r cubed"},
    {4, 3, 1, "1", "2048", "15", 9, "sin theta times (5 cos squared theta minus 1), times r cubed"},
    {4, 3, 2, "1", "1024", "6", 9, "sin squared theta cos theta, times r cubed"},
    {4, 3, 3, "1", "6144", "", 9, "sin cubed theta, times r cubed"},
};

// Powers 2 and 3 are read as words; 5 gives " to the power 5".
QString powerWords(int power) {
    if (power == 2)
        return QStringLiteral(" squared");
    if (power == 3)
        return QStringLiteral(" cubed");
    return QStringLiteral(" to the power %1").arg(power);
}

}  // namespace

// For n of 5 and more the note is returned before any other check, even when the quantum numbers
// do not fit together.
QString describeFormula(int n, int l, int m) {
    if (n >= 5)
        return QStringLiteral(
            "The note: Wellenfunktion nicht explizit gespeichert (the wave function is not stored "
            "explicitly for n of 5 and more).");
    // The table holds |m| only; the sign of m shows only in the phase factor added below.
    const auto* entry = std::find_if(std::begin(kFormulas), std::end(kFormulas),
                                     [&](const FormulaWords& f) { return f.n == n && f.l == l && f.m == std::abs(m); });
    // No row is found when l >= n, |m| > l or n < 1.
    if (entry == std::end(kFormulas))
        return QStringLiteral("No formula: the quantum numbers are not valid.");
    // Row 2,1,0 gives the root "the square root of (2 pi r0 to the power 5)" and the normalisation
    // "(8 times the square root of (2 pi r0 to the power 5))", followed by ", times cos theta,
    // times r, times e to the power minus r over 2 r0".
    const QString root =
        QStringLiteral("the square root of (%1pi r0%2)")
            .arg(*entry->piFactor ? QString::fromLatin1(entry->piFactor) + QLatin1Char(' ') : QString(),
                 powerWords(entry->r0Power));
    const QString normalisation =
        *entry->denominator ? QStringLiteral("(%1 times %2)").arg(QString::fromLatin1(entry->denominator), root) : root;
    QString text = QStringLiteral("psi %1,%2,%3 equals %4 over %5")
                       .arg(n)
                       .arg(l)
                       .arg(m)
                       .arg(QString::fromLatin1(entry->numerator), normalisation);
    if (*entry->factors)
        text += QStringLiteral(", times ") + QString::fromLatin1(entry->factors);
    // For n = 1 the exponent reads "minus r over r0", with no 1.
    text += n == 1 ? QStringLiteral(", times e to the power minus r over r0")
                   : QStringLiteral(", times e to the power minus r over %1 r0").arg(n);
    // m = -2 adds "e to the power minus 2 i phi"; m = 1 adds "e to the power i phi".
    if (m != 0)
        text += QStringLiteral(", times e to the power %1%2i phi")
                    .arg(m < 0 ? QStringLiteral("minus ") : QString(),
                         std::abs(m) == 1 ? QString() : QString::number(std::abs(m)) + QLatin1Char(' '));
    return text + QStringLiteral(". Here r0 is the length unit.");
}

}  // namespace orbivis
