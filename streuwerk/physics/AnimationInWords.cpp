/*
 * Turns the scattering animation's state into English text. FlashTally sorts each flash into a
 * ring, by its distance from the screen's middle, and into a side, by its horizontal offset. The
 * describe functions and screenPictureRows then read those counts along with the picture structs'
 * flags. An empty tally yields a single sentence saying no flash occurred.
 */
#include "streuwerk/physics/AnimationInWords.h"

#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace streuwerk {

namespace {

using platform::IntText;

// The singular is used only for exactly one, so 0 reads "0 flashes".
QString flashesText(int flashes) {
    return IntText(flashes) + (flashes == 1 ? QStringLiteral(" flash") : QStringLiteral(" flashes"));
}

QString runningWords(bool running) {
    return running ? QStringLiteral("the animation is running") : QStringLiteral("the animation is stopped");
}

// Middle, and any value outside the enum, reaches the end of the switch and gets the
// above-or-below wording.
QString sideWords(FlashTally::Side side) {
    switch (side) {
        case FlashTally::Side::Left: return QStringLiteral("left of the middle");
        case FlashTally::Side::Right: return QStringLiteral("right of the middle");
        case FlashTally::Side::Middle: break;
    }
    return QStringLiteral("straight above or below the middle");
}

// "7 left of the middle, 5 right of the middle", sides without flashes
// left out.
QString sidesText(int left, int right, int middle) {
    // Returns an empty string when all three counts are zero, but its callers only pass counts of
    // a non-empty tally or ring.
    QStringList parts;
    if (left > 0)
        parts << IntText(left) + QLatin1Char(' ') + sideWords(FlashTally::Side::Left);
    if (right > 0)
        parts << IntText(right) + QLatin1Char(' ') + sideWords(FlashTally::Side::Right);
    if (middle > 0)
        parts << IntText(middle) + QLatin1Char(' ') + sideWords(FlashTally::Side::Middle);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

// Only the levels 6, 3 and 1 have wording; any other level, including 0, reads "not set".
QString activityWords(int activityLevel) {
    switch (activityLevel) {
        case 6: return QStringLiteral("relatively weak");
        case 3: return QStringLiteral("average");
        case 1: return QStringLiteral("relatively high");
        default: return QStringLiteral("not set");
    }
}

void FlashTally::add(int x, int y, int width, int height) {
    // The distance is scaled so that half the width equals 180 degrees: with width 400, a flash at
    // x 300 on the centre row has dx 100, giving 100*360/400 = 90 degrees. A zero width gives 0
    // rather than dividing by zero.
    const int dx = x - width / 2, dy = y - height / 2;
    const double degrees = width > 0 ? std::hypot(dx, dy) * 360.0 / width : 0.0;
    // Truncation puts the degrees into whole rings, and the clamp files any distance past the last
    // ring, such as a screen corner, in the outermost ring.
    const int ring = std::clamp(int(degrees / kRingDegrees), 0, kRings - 1);
    // Only the sign of dx sets the side; dy affects the ring alone, so a flash on the centre
    // column counts as Middle at any height.
    const Side side = dx < 0 ? Side::Left : dx > 0 ? Side::Right : Side::Middle;
    ++counts_[size_t(ring)][size_t(side)];
    ++total_;
    // The last flash's angle and side are kept for describeScreenPicture's closing sentence.
    lastDegrees_ = degrees;
    lastSide_ = side;
}

int FlashTally::onSide(Side side) const {
    // Sums one side's column over every ring.
    int sum = 0;
    for (const auto& ring : counts_)
        sum += ring[size_t(side)];
    return sum;
}

QString describeScreenPicture(const ScreenPicture& picture) {
    QString text = QStringLiteral(
                       "Scintillation screen seen from the foil: a black strip with circles of equal scattering "
                       "angle every 20 degrees around its middle, labelled from -160 degrees at the left to 160 "
                       "degrees at the right. Activity of the source: ") +
                   activityWords(picture.activityLevel) + QStringLiteral("; ") + runningWords(picture.running) +
                   QStringLiteral(". ") +
                   (picture.flashesRemain ? QStringLiteral("Flashes remain on the screen. ")
                                          : QStringLiteral("Each flash vanishes when its particle's track does. "));
    const FlashTally& tally = picture.tally;
    // An empty tally ends the text here, so the side counts and the last-flash sentence are built
    // only when at least one flash exists.
    if (tally.total() == 0)
        return text + QStringLiteral("No flash since the screen was last cleared.");
    text += flashesText(tally.total()) + QStringLiteral(" since the screen was last cleared: ") +
            sidesText(tally.onSide(FlashTally::Side::Left), tally.onSide(FlashTally::Side::Right),
                      tally.onSide(FlashTally::Side::Middle)) +
            QStringLiteral(". The last one lit ") + IntText(platform::Round(tally.lastDegrees())) +
            QStringLiteral(" degrees from the middle by the scale, ") + sideWords(tally.lastSide());
    // The showing-or-gone remark is added only when flashes vanish; while flashes remain,
    // flashShowing is not read.
    if (!picture.flashesRemain)
        text += picture.flashShowing ? QStringLiteral(", and is showing now") : QStringLiteral(", and is gone");
    return text + QStringLiteral(". One row per ring of the scale.");
}

QStringList screenPictureRows(const ScreenPicture& picture) {
    QStringList rows;
    using Side = FlashTally::Side;
    for (int ring = 0; ring < FlashTally::kRings; ++ring) {
        const int left = picture.tally.inRing(ring, Side::Left), right = picture.tally.inRing(ring, Side::Right),
                  middle = picture.tally.inRing(ring, Side::Middle);
        // Rings without flashes get no row, so the list can be shorter than kRings and is empty
        // for an empty tally.
        if (left + right + middle == 0)
            continue;
        // Ring r is labelled from r*kRingDegrees to (r+1)*kRingDegrees, with the product taken in
        // 64 bits.
        const int64_t nearest = int64_t(ring) * FlashTally::kRingDegrees;
        rows << IntText(nearest) + QStringLiteral(" to ") + IntText(nearest + FlashTally::kRingDegrees) +
                    QStringLiteral(" degrees from the middle: ") + flashesText(left + right + middle) +
                    QStringLiteral(", ") + sidesText(left, right, middle) + QStringLiteral(".");
    }
    return rows;
}

QString describeSetupPicture(const SetupPicture& picture) {
    QString text = QStringLiteral(
                       "Set-up of the experiment, seen slightly from above: the alpha source at the left, the "
                       "aperture, the gold foil in the middle and the ring of the scintillation screen around it, in "
                       "vacuum; 0 degrees at the right, 90 degrees at the top and -90 degrees at the bottom. The "
                       "scattering is exaggerated for the demonstration. Activity of the source: ") +
                   activityWords(picture.activityLevel) + QStringLiteral("; ") + runningWords(picture.running) +
                   QStringLiteral(". ");
    // The flight sentence appears only while a particle is in flight; flightReachesScreen chooses
    // between ending on the screen and passing it with no flash.
    if (picture.inFlight) {
        text += QStringLiteral("A particle is in flight, scattered by ") +
                platform::FixedText(picture.flightAngleDegrees, 0, 1) + QStringLiteral(" degrees: its track bends ") +
                (picture.flightUpward ? QStringLiteral("upward") : QStringLiteral("downward")) +
                (picture.flightReachesScreen ? QStringLiteral(" and ends on the screen. ")
                                             : QStringLiteral(" and runs past the screen, with no flash. "));
    }
    // With no particle counted, the counts sentence is replaced by a single no-particle remark.
    if (picture.particles == 0)
        return text + QStringLiteral("No particle since the set-up was drawn.");
    return text + QStringLiteral("Since the set-up was drawn: ") + IntText(picture.particles) +
           (picture.particles == 1 ? QStringLiteral(" particle, ") : QStringLiteral(" particles, ")) +
           IntText(picture.reachedScreen) + QStringLiteral(" of them lit a flash on the screen.");
}

}  // namespace streuwerk
