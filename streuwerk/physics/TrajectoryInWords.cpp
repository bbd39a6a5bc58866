/*
 * Turns what the trajectory view shows into sentences and table rows for a screen reader. The
 * integration loop feeds PathWatch: start once after the particle is placed, noteStep after every
 * step, and record then takes a PathRecord that includes the tracked closest approach. Records
 * like this fill a TrajectoryPicture. describeTrajectoryPicture and trajectoryPictureRows build
 * their words from that picture through the small text helpers here.
 */
#include "streuwerk/physics/TrajectoryInWords.h"

#include "platform/numbers/Numbers.h"
#include "streuwerk/physics/TrajectoryIntegrator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace streuwerk {

namespace {

// State positions are in metres, and every spoken distance is in femtometres.
constexpr double kFmPerMetre = 1e15;

// Gives whole femtometres, so 412.6 is spoken as "413 fm".
QString fmText(double fm) { return platform::IntText(platform::Round(fm)) + QStringLiteral(" fm"); }

QString degreesText(double degrees) { return platform::FixedText(degrees, 0, 1) + QStringLiteral(" degrees"); }

QString energyText(double meV) { return platform::FixedText(meV, 0, 1) + QStringLiteral(" MeV"); }

// "deflected upward by 15.9 degrees"; straight on and straight back have
// no side.
QString deflectionWords(const PathRecord& path) {
    // Within 0.05° of 0° or 180° the side word is left out, so 179.97° is neither upward nor
    // downward.
    const bool onTheAxis = path.deflectionDegrees < 0.05 || path.deflectionDegrees > 179.95;
    const QString side = onTheAxis              ? QString()
                         : path.deflectedUpward ? QStringLiteral(" upward")
                                                : QStringLiteral(" downward");
    return QStringLiteral("deflected") + side + QStringLiteral(" by ") + degreesText(path.deflectionDegrees);
}

// The singular form is used only for exactly 1, so kSourceKeyStep reads "1 pixel" and
// kSourcePageStep reads "10 pixels".
QString pixelsText(int pixels) {
    return platform::IntText(pixels) + (pixels == 1 ? QStringLiteral(" pixel") : QStringLiteral(" pixels"));
}

// The help text takes its numbers from the step constants, so changing kSourceKeyStep or
// kSourcePageStep changes the spoken text as well.
QString keysWords() {
    return QStringLiteral(
               "Press Space to fire an alpha particle from the source, as a right click on the source does. The Up "
               "and Down arrow keys move the source by ") +
           pixelsText(kSourceKeyStep) + QStringLiteral(", Page Up and Page Down by ") + pixelsText(kSourcePageStep) +
           QStringLiteral(", and so set the impact parameter.");
}

// A radius of zero or less means no circle, and the words say so instead of giving a radius of "0
// fm".
QString viewWords(const TrajectoryPicture& picture) {
    const QString circle = picture.circleRadiusFm > 0.0
                               ? QStringLiteral("a dotted circle of ") + fmText(picture.circleRadiusFm) +
                                     QStringLiteral(" radius around it")
                               : QStringLiteral("no circle around it");
    return QStringLiteral("Trajectory view of alpha particles passing a nucleus, ") + fmText(picture.viewHeightFm) +
           QStringLiteral(" high, with axes in fm, the nucleus in the middle and ") + circle +
           QStringLiteral(". The red source at the left stands at an impact parameter of ") +
           fmText(picture.sourceImpactFm) + QStringLiteral(". ");
}

// Precondition: picture.inFlight holds a record, because it is dereferenced directly.
QString flightWords(const TrajectoryPicture& picture) {
    const PathRecord& path = *picture.inFlight;
    return QStringLiteral("A particle with an impact parameter of ") + fmText(path.impactFm) + QStringLiteral(" and ") +
           energyText(path.energyMeV) + QStringLiteral(" is in flight, now ") + fmText(picture.flightDistanceFm) +
           QStringLiteral(" from the nucleus; the read-out shows a scattering angle of ") +
           degreesText(picture.flightReadoutDegrees) + QStringLiteral(". ");
}

// Puts three angles side by side: the final position as seen from the nucleus, the final direction
// of flight, and the value from the formula.
QString lastShotWords(const PathRecord& path, double readoutDegrees) {
    return QStringLiteral("Last single shot: impact parameter ") + fmText(path.impactFm) + QStringLiteral(", energy ") +
           energyText(path.energyMeV) + QStringLiteral(", nucleus charge ") + platform::IntText(path.charge) +
           QStringLiteral(
               ". Where its path ended, the running scattering angle (its position seen from the "
               "nucleus) was ") +
           degreesText(readoutDegrees) + QStringLiteral("; its direction of flight left the view ") +
           deflectionWords(path) + QStringLiteral("; the scattering formula gives ") +
           degreesText(path.formulaDegrees) +
           QStringLiteral(", as the read-out now shows. Closest approach to the nucleus: ") + fmText(path.closestFm) +
           QStringLiteral(". ");
}

QString familyWords(const std::vector<PathRecord>& family) {
    // Needs a non-empty family, because front() and the minmax iterators are read directly;
    // describeTrajectoryPicture calls this only then. Energy and charge are taken from the first
    // path only.
    const auto [lowest, highest] = std::minmax_element(
        family.begin(), family.end(), [](const PathRecord& a, const PathRecord& b) { return a.impactFm < b.impactFm; });
    return QStringLiteral("Family of ") + platform::IntText(int64_t(family.size())) + QStringLiteral(" paths at ") +
           energyText(family.front().energyMeV) + QStringLiteral(", nucleus charge ") +
           platform::IntText(family.front().charge) + QStringLiteral(", impact parameters from ") +
           fmText(lowest->impactFm) + QStringLiteral(" to ") + fmText(highest->impactFm) +
           QStringLiteral(", one row per path. ");
}

}  // namespace

// The closest approach starts at the starting distance, so a path that only moves away reports the
// point where it began.
void PathWatch::start(const ScatteringState& state) {
    distanceFm_ = std::hypot(state.PosX, state.PosY) * kFmPerMetre;
    closestFm_ = distanceFm_;
}

// Keeps a running minimum over all steps, and distanceFm() returns the latest distance.
void PathWatch::noteStep(const ScatteringState& state) {
    distanceFm_ = std::hypot(state.PosX, state.PosY) * kFmPerMetre;
    closestFm_ = std::min(closestFm_, distanceFm_);
}

PathRecord PathWatch::record(const ScatteringState& state) const {
    PathRecord path;
    // The start methods already store ImpactParameter and AlphaEnergy in fm and MeV, so no
    // conversion is needed here.
    path.impactFm = state.ImpactParameter;
    path.energyMeV = state.AlphaEnergy;
    path.charge = state.TrajectoryCharge;
    path.closestFm = closestFm_;
    // Taking atan2 of |VelY| folds both sides into 0..180. Flying straight back (VelX < 0, VelY =
    // 0) gives 180, and up-left at equal speeds gives 135.
    path.deflectionDegrees = std::atan2(std::fabs(state.VelY), state.VelX) * 180.0 / std::numbers::pi;
    path.deflectedUpward = state.VelY < 0.0;  // y grows downwards on the screen
    path.formulaDegrees = formulaAngleDegrees(state);
    return path;
}

// Sections are added in a fixed order: view, shot in flight, last shot, family. Each section ends
// with ". ", and trimmed() removes the last trailing space.
QString describeTrajectoryPicture(const TrajectoryPicture& picture) {
    if (!picture.viewDrawn)
        return QStringLiteral("The trajectory view is not drawn yet. ") + keysWords();
    QString text = viewWords(picture);
    if (picture.inFlight)
        text += flightWords(picture);
    if (picture.lastShot)
        text += lastShotWords(*picture.lastShot, picture.lastShotReadoutDegrees);
    if (!picture.family.empty())
        text += familyWords(picture.family);
    // The key help is added only when there is no path at all, so it is never mixed with words
    // about paths.
    if (!picture.inFlight && !picture.lastShot && picture.family.empty())
        text += QStringLiteral("No path drawn yet. ") + keysWords();
    return text.trimmed();
}

QStringList trajectoryPictureRows(const TrajectoryPicture& picture) {
    QStringList rows;
    // Numbers start at 1 and follow the family's stored order, not the order of impact parameters.
    int number = 0;
    for (const PathRecord& path : picture.family) {
        rows << QStringLiteral("Path ") + platform::IntText(++number) + QStringLiteral(": impact parameter ") +
                    fmText(path.impactFm) + QStringLiteral(", ") + deflectionWords(path) +
                    QStringLiteral(", formula ") + degreesText(path.formulaDegrees) +
                    QStringLiteral(", closest approach ") + fmText(path.closestFm) + QStringLiteral(".");
    }
    return rows;
}

}  // namespace streuwerk
