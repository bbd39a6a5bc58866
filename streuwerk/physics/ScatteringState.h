#pragma once

#include "platform/numbers/Random.h"

#include <QString>
#include <array>
#include <cstdint>

namespace streuwerk {

// Hits per 1° bin, indexed -181..181; the sign of the index tells the side
// of the beam.
class BinCounts {
public:
    static constexpr int kLowest = -181;
    static constexpr int kHighest = 181;

    int32_t& operator[](int bin) { return bins_[bin - kLowest]; }
    int32_t operator[](int bin) const { return bins_[bin - kLowest]; }
    void clear() { bins_.fill(0); }

private:
    std::array<int32_t, kHighest - kLowest + 1> bins_{};
};

// Left, top, right, bottom in canvas pixels.
struct PixelRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
};

// The program-wide variables of Streuwerk. Every window reads and writes the
// one instance returned by scatteringState(); nothing is passed around.
struct ScatteringState {
    // --- physical constants
    double ElemCharge = 1.6022e-19;  // C
    double Epsilon0 = 8.8542e-12;    // F/m

    // --- trajectory parameters and integration state
    double ImpactParameter = 100.0;  // fm
    double AlphaEnergy = 4.0;        // MeV
    int16_t TrajectoryCharge = 79;   // Z, 40..99
    double CircleRadius = 0.0;       // fm
    double ViewWidth = 1600.0;       // fm mapped onto the client height, 100..6400
    double PixelsPerFm = 0.0;        // px/fm
    int16_t NucleusX = 0;            // px
    int16_t NucleusY = 0;            // px
    double PosX = 0.0;               // m, along the beam, relative to the nucleus
    double PosY = 0.0;               // m, transverse, positive downwards on screen
    double VelX = 0.0;               // m/s
    double VelY = 0.0;               // m/s
    double Distance = 0.0;           // m from the nucleus after the last step
    double Accel = 0.0;              // m/s²
    double TimeStep = 0.0;           // s
    int16_t StepsPerTick = 0;        // integration steps per timer tick
    int16_t LastScreenX = 0;         // px
    int16_t LastScreenY = 0;         // px
    PixelRect MarkerRect;
    PixelRect MarkerSourceRect{1, 1, 7, 7};
    bool MarkerShown = false;
    QString AngleText;  // read-out at the top of the trajectory view
    bool TrajectoryRunning = false;
    bool Dragging = false;
    int16_t DragY = 0;  // px, top of the source shape while dragging
    bool ShotRequested = false;
    uint32_t PenColor = 0;  // 0x00BBGGRR
    int16_t PenWidth = 0;   // px; 0 draws like 1

    // --- simulation parameters and result store
    BinCounts Counts;
    int32_t TotalSimulated = 0;  // at most kMaxSimulated
    int16_t MaxBin = 0;          // signed bin of the largest two-sided sum
    int32_t MaxCount = 0;
    int16_t SimCharge = 79;        // Z of the data in Counts, 39..100
    double CoulombConst = 0.0;     // V·m, 2·Z·e/(4π·ε0)
    double MaxImpact = 4.4e-12;    // m
    double SinOneDegree = 0.0;     // sin(π/180), set at start-up
    double SampledB = 0.0;         // m
    double SimAngle = 0.0;         // degrees
    int16_t ParticlesPerTick = 0;  // at least 2 after the speed test
    bool SimStopped = true;
    bool SpeedTested = false;
    int16_t ChargeKnown = 0;
    std::array<int32_t, 180> Memory1{};  // [0] = n, [k] = Counts[k] + Counts[-k]
    std::array<int32_t, 180> Memory2{};
    int32_t Memory1Charge = 0;
    int32_t Memory2Charge = 0;
    int16_t Memory1ChargeKnown = 0;
    int16_t Memory2ChargeKnown = 0;
    bool Loading = false;

    // --- animation state
    bool AnimationRunning = false;
    int16_t ActivityLevel = 0;  // 6 weak, 3 average, 1 high; 6 once the screen exists
    int16_t FlightTicks = 0;    // 0: no particle in flight
    double DemoAngle = 0.0;     // degrees, then the slope of the track
    double DemoRandom = 0.0;
    int16_t FlashX = 0;
    int16_t FlashY = 0;
    int16_t FlashAzimuth = 0;  // degrees, 0..359
    int16_t SetupCenterX = 0;
    int16_t SetupCenterY = 0;
    int16_t ScreenRadius = 0;
    int16_t TrackLength = 0;

    // --- window placement: free client area of the main window
    int16_t MainClientWidth = 0;
    int16_t MainClientHeight = 0;

    // --- reference measurements for the graph, entries 1..15 at [0..14]
    std::array<double, 15> ReferenceAngles{};  // degrees
    std::array<double, 15> ReferenceCounts{};

    // --- graph
    int16_t FirstAngle = 1;  // the first angle the graph draws

    // --- memory comparison
    int16_t GuessMemory = 0;           // 1 or 2: memory whose charge the student estimates
    int16_t CompareCount = 0;          // angles that entered the last comparison
    std::array<double, 178> Ratios{};  // entries 1..178 at [0..177], in angle order
    double RatioMean = 0.0;            // 0 with fewer than two ratios
    double RatioSpread = 0.0;          // sample standard deviation; 0 with fewer than two ratios

    // The one generator of the program.
    platform::Random RandomGenerator{0};

    static constexpr int32_t kMaxSimulated = 2000000000;

    // Sets every bin from -181 to 181 to 0.
    void clearCounts() { Counts.clear(); }
    // The measurements the graph scales onto its curve.
    void fillReferenceData();
    // Every variable back to its start value (the generator keeps its state).
    void resetToStartValues();
};

// The instance all windows share.
ScatteringState& scatteringState();

// Milliseconds since midnight, the seed of the generator.
uint32_t timeOfDaySeed();

}  // namespace streuwerk
