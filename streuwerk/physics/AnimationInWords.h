#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The animated experiment in words, for a screen reader: the set-up with
// the particle in flight, and the flashes on the scintillation screen.
namespace streuwerk {

// The source's activity as the panel offers it (6, 3 or 1 ticks).
QString activityWords(int activityLevel);

// Flashes lit on the scintillation screen since it was last drawn, by the
// ring of the screen's scale they fall in (20 degrees wide, between two of
// its circles) and by the half of the screen.
class FlashTally {
public:
    static constexpr int kRingDegrees = 20;
    static constexpr int kRings = 9;  // 0 to 180 degrees

    enum class Side { Left, Right, Middle };

    // A flash at pixel (x, y) of a screen `width` x `height` pixels, whose
    // scale has width/360 pixels per degree around the centre.
    void add(int x, int y, int width, int height);
    void clear() { *this = FlashTally(); }

    int total() const { return total_; }
    int onSide(Side side) const;
    int inRing(int ring, Side side) const { return counts_[size_t(ring)][size_t(side)]; }
    // The scale's reading at the last flash: its distance from the centre.
    double lastDegrees() const { return lastDegrees_; }
    Side lastSide() const { return lastSide_; }

private:
    std::array<std::array<int, 3>, kRings> counts_{};
    int total_ = 0;
    double lastDegrees_ = 0.0;
    Side lastSide_ = Side::Middle;
};

// What the scintillation screen shows.
struct ScreenPicture {
    int activityLevel = 0;
    bool running = false;
    bool flashesRemain = true;  // the "remain" choice; else each flash vanishes with its particle
    bool flashShowing = false;  // "disappear": the flash of the particle in flight is lit
    FlashTally tally;
};

// The screen's words: scale, activity, the flashes so far by side.
QString describeScreenPicture(const ScreenPicture& picture);
// One row per ring of the scale that holds flashes, with the sides.
QStringList screenPictureRows(const ScreenPicture& picture);

// What the set-up picture shows.
struct SetupPicture {
    int activityLevel = 0;
    bool running = false;
    int particles = 0;      // emitted since the set-up was last drawn
    int reachedScreen = 0;  // of them, those that lit a flash
    bool inFlight = false;
    double flightAngleDegrees = 0.0;  // the particle's scattering angle
    bool flightUpward = false;        // its track bends towards the top
    bool flightReachesScreen = false;
};

// The set-up's words: what it shows, activity, the particle in flight, the
// particles so far.
QString describeSetupPicture(const SetupPicture& picture);

}  // namespace streuwerk
