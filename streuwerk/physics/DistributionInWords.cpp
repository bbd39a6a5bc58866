/*
 * Turns the numbers behind the two result pictures into sentences and per-angle rows for a screen
 * reader. graphPictureOf and polarPictureOf first record what the drawing code shows, using
 * GraphScale for heights and the curve and polarScaleMaximum for the polar scale. The describe and
 * rows functions then read only those snapshots, so each snapshot must be taken with the same
 * counts, scale and client height as the drawing. Each describe call gives one summary paragraph,
 * and each rows call gives a list that continues it. The small text helpers pick singular or
 * plural wording for each number.
 */
#include "streuwerk/physics/DistributionInWords.h"

#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/PolarLayout.h"

#include <cmath>

namespace streuwerk {

namespace {

using platform::FixedText;
using platform::IntText;

// The graph's arrays are sized 181, so index 180 is valid.
constexpr int kLastAngle = 180;
// The polar arrays hold 180 entries, so the bins run 1..179 on each side.
constexpr int kLastPolarAngle = 179;

QString particlesText(int32_t particles) {
    return IntText(particles) + (particles == 1 ? QStringLiteral(" particle") : QStringLiteral(" particles"));
}

QString hitsText(int64_t hits) {
    return IntText(hits) + (hits == 1 ? QStringLiteral(" hit") : QStringLiteral(" hits"));
}

QString angleText(int degrees) {
    return IntText(degrees) + (degrees == 1 ? QStringLiteral(" degree") : QStringLiteral(" degrees"));
}

// 22.5 stays 22.5, 15 is read "15".
QString realAngleText(double degrees) {
    // Whole values go through Round and IntText, so 15.0 prints as "15" and not with a decimal.
    const bool whole = degrees == std::floor(degrees);
    return (whole ? IntText(platform::Round(degrees)) : FixedText(degrees, 0, 1)) + QStringLiteral(" degrees");
}

// A value of the logarithmic scale, to three or four figures.
QString scaleValueText(double value) {
    // 250.3 prints as the whole 250; values from 1 up to 100 and values below 1 each take their
    // own FixedText precision.
    if (value >= 100.0)
        return IntText(platform::Round(value));
    if (value >= 1.0)
        return FixedText(value, 0, 1);
    return FixedText(value, 0, 2);
}

QString noBarsWords(int64_t hitsCounted) {
    // Zero hits and too few hits to scale get different sentences, because in both cases the
    // caller shows no bars.
    if (hitsCounted == 0)
        return QStringLiteral("No hits yet, so no bars. ");
    return QStringLiteral("No bars: too few hits to scale them (") + hitsText(hitsCounted) +
           QStringLiteral(" counted in all). ");
}

}  // namespace

GraphPicture graphPictureOf(const ScatteringState& state, const GraphScale& scale, int clientHeight) {
    GraphPicture picture;
    picture.firstAngle = state.FirstAngle;
    picture.barsDrawn = scale.hasData();
    picture.decades = scale.decades();
    // Points at or below this height are left out of the picture.
    const int lowestShown = clientHeight - 29;
    // Bin 0 is skipped even when FirstAngle is 0, so hits[0] stays 0.
    for (int i = std::max(1, int(state.FirstAngle)); i <= kLastAngle; ++i) {
        // The two sides are added in 64 bits, so two large int32 counts cannot wrap.
        picture.hits[size_t(i)] = int64_t(state.Counts[-i]) + state.Counts[i];
        // The curve is sampled at i + 0.4, the offset GraphScale's data case uses to pass the
        // curve through the total at the first angle.
        picture.curve[size_t(i)] = scale.curveAt(i + 0.4);
        picture.curveShown[size_t(i)] = scale.heightOf(picture.curve[size_t(i)]) < lowestShown;
    }
    // One factor scales every reference, so the first measured count lands on the curve at 15°.
    const double referenceScale = scale.referenceScale(state.ReferenceCounts[0]);
    // picture.references holds 11 entries, so only the first 11 of the state's 15 are read;
    // fillReferenceData gives exactly those 11 nonzero counts.
    for (size_t j = 0; j < picture.references.size(); ++j) {
        GraphPicture::Reference& reference = picture.references[j];
        reference.angle = state.ReferenceAngles[j];
        reference.measured = state.ReferenceCounts[j];
        reference.plotted = referenceScale * reference.measured;
        reference.shown = scale.heightOf(reference.plotted) < lowestShown;
    }
    return picture;
}

QString describeGraphPicture(const GraphPicture& picture, int32_t particlesSimulated) {
    const int first = std::max(1, picture.firstAngle);
    QString text = QStringLiteral(
                       "Angular distribution on a logarithmic scale: the hits of both sides added, against the "
                       "scattering angle from ") +
                   IntText(first) + QStringLiteral(" to 180 degrees. ") + particlesText(particlesSimulated) +
                   QStringLiteral(" simulated. ");
    int bars = 0;
    int largestAngle = 0;
    int64_t hitsCounted = 0;
    // Ties keep the smaller angle, because only a strictly larger count moves largestAngle. It
    // starts at index 0, which graphPictureOf never fills.
    for (int i = first; i <= kLastAngle; ++i) {
        const int64_t hits = picture.hits[size_t(i)];
        hitsCounted += hits;
        if (hits >= 1)
            ++bars;
        if (hits > picture.hits[size_t(largestAngle)])
            largestAngle = i;
    }
    // When no bars are drawn, the total hit count picks between the two no-bar sentences.
    if (picture.barsDrawn) {
        text += QStringLiteral("Blue bars at ") + IntText(bars) + QStringLiteral(" angles; the largest bin is ") +
                angleText(largestAngle) + QStringLiteral(" with ") + hitsText(picture.hits[size_t(largestAngle)]) +
                QStringLiteral(". ");
    } else {
        text += noBarsWords(hitsCounted);
    }
    // The curve's anchor is quoted at first + 0.4; for example, a graph starting at 1 reads "1.4
    // degrees".
    text += QStringLiteral(
                "Red curve: proportional to 1 over the sine to the fourth power of half the angle, drawn through ") +
            scaleValueText(picture.curve[size_t(first)]) + QStringLiteral(" at ") + realAngleText(first + 0.4) +
            QStringLiteral(". ");
    int referencesShown = 0;
    for (const GraphPicture::Reference& reference : picture.references)
        referencesShown += reference.shown ? 1 : 0;
    // The sentence appears only when at least one reference point lies above the angle axis.
    if (referencesShown > 0) {
        text += QStringLiteral("Black points: ") + IntText(referencesShown) +
                QStringLiteral(" experimental results, scaled onto the curve at 15 degrees. ");
    }
    text += QStringLiteral("The hits axis runs from 1 to 10 to the power ") + IntText(picture.decades) +
            QStringLiteral(". One row per angle, then the experimental points.");
    return text;
}

QStringList graphPictureRows(const GraphPicture& picture) {
    QStringList rows;
    for (int i = std::max(1, picture.firstAngle); i <= kLastAngle; ++i) {
        QStringList parts;
        // Without bars each row names only the curve, so there is still one row per angle.
        if (picture.barsDrawn) {
            const int64_t hits = picture.hits[size_t(i)];
            parts << (hits == 0 ? QStringLiteral("no hits") : hitsText(hits));
        }
        parts << (picture.curveShown[size_t(i)] ? QStringLiteral("curve ") + scaleValueText(picture.curve[size_t(i)])
                                                : QStringLiteral("curve below the angle axis"));
        rows << angleText(i) + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    }
    // Every reference gets a row, shown or not, giving where it was drawn or that it fell below
    // the axis.
    for (const GraphPicture::Reference& reference : picture.references) {
        rows << QStringLiteral("Experimental point at ") + realAngleText(reference.angle) +
                    QStringLiteral(": measured ") + scaleValueText(reference.measured) +
                    (reference.shown ? QStringLiteral(", drawn at ") + scaleValueText(reference.plotted)
                                     : QStringLiteral(", below the angle axis"));
    }
    return rows;
}

PolarPicture polarPictureOf(const BinCounts& counts, int maxBin) {
    PolarPicture picture;
    // The scale comes from maxBin's one-sided count, and bars need at least 2 hits there, as in
    // GraphScale's data case.
    const int32_t largest = counts[maxBin];
    picture.barsDrawn = largest >= 2;
    for (int a = 1; a <= kLastPolarAngle; ++a)
        picture.hitsCounted += std::max(0, counts[a]) + int64_t(std::max(0, counts[-a]));
    if (!picture.barsDrawn)
        return picture;
    // polarScaleMaximum is called only after the check above ensures at least 2 hits; for example,
    // 347 hits give a disc edge of 400.
    picture.scaleMaximum = polarScaleMaximum(largest);
    for (int a = 1; a <= kLastPolarAngle; ++a) {
        // Index 0 of above and below stays unused.
        picture.above[size_t(a)] = std::max(0, counts[a]);
        picture.below[size_t(a)] = std::max(0, counts[-a]);
    }
    return picture;
}

QString describePolarPicture(const PolarPicture& picture, int32_t particlesSimulated) {
    QString text = QStringLiteral(
                       "Polar diagram of the hits around the nucleus: the beam comes from the left, 0 degrees points "
                       "straight on to the right, positive angles lie above the beam and negative ones below. ") +
                   particlesText(particlesSimulated) + QStringLiteral(" simulated. ");
    if (!picture.barsDrawn)
        return text + noBarsWords(picture.hitsCounted).trimmed();
    int bars = 0;
    int longestAngle = 0;
    int32_t longest = 0;
    for (int a = 1; a <= kLastPolarAngle; ++a) {
        // At each angle the upper side is checked before the lower one. A tie between sides
        // therefore goes to the upper side, and a tie across angles goes to the smaller angle.
        for (const int side : {1, -1}) {
            const int32_t hits = side > 0 ? picture.above[size_t(a)] : picture.below[size_t(a)];
            if (hits > 0)
                ++bars;
            if (hits > longest) {
                longest = hits;
                // The sign records the side; positive means above the beam.
                longestAngle = side * a;
            }
        }
    }
    // The scale comes from maxBin's count alone, so one side of another bin can be longer than
    // scaleMaximum, and the text then says it reaches beyond the disc.
    text +=
        QStringLiteral("Blue bars: ") + IntText(bars) +
        QStringLiteral(" bins hold hits; a bar reaching the edge of the white disc stands for ") +
        hitsText(picture.scaleMaximum) + QStringLiteral(". The longest bar: ") + angleText(std::abs(longestAngle)) +
        (longestAngle > 0 ? QStringLiteral(" above") : QStringLiteral(" below")) + QStringLiteral(" the beam, with ") +
        hitsText(longest) +
        (longest > picture.scaleMaximum ? QStringLiteral(", reaching beyond the white disc. ") : QStringLiteral(". ")) +
        QStringLiteral("One row per angle with a bar.");
    return text;
}

QStringList polarPictureRows(const PolarPicture& picture) {
    QStringList rows;
    if (!picture.barsDrawn)
        return rows;
    // A zero on one side reads "none" while the other side has hits.
    const auto sideText = [](int32_t hits) { return hits == 0 ? QStringLiteral("none") : hitsText(hits); };
    for (int a = 1; a <= kLastPolarAngle; ++a) {
        const int32_t above = picture.above[size_t(a)], below = picture.below[size_t(a)];
        // Angles with no bar on either side get no row.
        if (above == 0 && below == 0)
            continue;
        rows << angleText(a) + QStringLiteral(": ") + sideText(above) + QStringLiteral(" above the beam, ") +
                    sideText(below) + QStringLiteral(" below.");
    }
    return rows;
}

}  // namespace streuwerk
