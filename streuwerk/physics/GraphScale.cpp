/*
 * Builds the graph's logarithmic height scale and its K / sin⁴(θ/2) curve once from the counts,
 * then turns values into pixel heights measured down from the top. The constructor fixes every
 * field, and the height methods share plotHeight_, logHeight_ and halfDecade_.
 */
#include "streuwerk/physics/GraphScale.h"

#include "platform/numbers/Numbers.h"

#include <cmath>
#include <numbers>

namespace streuwerk {

namespace {

double fourthPower(double x) {
    const double square = x * x;
    return square * square;
}

}  // namespace

double sinDegrees(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

GraphScale::GraphScale(const BinCounts& counts, int maxBin, int firstAngle, int clientHeight)
    : hasData_(counts[maxBin] >= 2), plotHeight_(clientHeight - 30) {
    if (hasData_) {
        const double total = double(counts[-maxBin]) + double(counts[maxBin]);
        // For a total of 347, lg is 2.54, and 2.53 truncates to 2, so D = 4. A total of exactly
        // 100 gives D = 3, because the 0.01 stops a power of ten from adding a decade.
        decades_ = int(platform::Trunc(std::log10(total) - 0.01)) + 2;
        // K makes the curve equal the total at firstAngle + 0.4.
        curve_ = total * fourthPower(sinDegrees((firstAngle + 0.4) / 2.0));
    } else {
        decades_ = int(platform::Trunc(std::log10(kEmptyCaseTop) - 0.01)) + 2;
        curve_ = kEmptyCaseTop * fourthPower(sinDegrees(firstAngle / 2.0));
    }
    logHeight_ = decades_ * std::log(10.0);
    halfDecade_ = int(platform::Round(plotHeight_ / (2.0 * decades_)));
}

int GraphScale::gridHeight(int decade) const {
    return plotHeight_ - int(platform::Round(double(plotHeight_) * decade / decades_)) - halfDecade_;
}

int GraphScale::heightOf(double value) const {
    // The value 1 lands at plotHeight − halfDecade, and each decade rises plotHeight / D pixels.
    return plotHeight_ - int(platform::Round(plotHeight_ * std::log(value) / logHeight_)) - halfDecade_;
}

int GraphScale::barTop(double hits) const {
    // Truncates, whereas heightOf rounds.
    return int(platform::Trunc(plotHeight_ - plotHeight_ * std::log(hits) / logHeight_)) - halfDecade_;
}

double GraphScale::curveAt(double thetaDegrees) const { return curve_ / fourthPower(sinDegrees(thetaDegrees / 2.0)); }

double GraphScale::referenceScale(double firstReferenceCount) const { return curveAt(15.0) / firstReferenceCount; }

}  // namespace streuwerk
