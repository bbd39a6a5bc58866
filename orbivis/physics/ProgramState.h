#pragma once

#include "orbivis/physics/WaveKernel.h"

#include <QString>
#include <cstdint>
#include <numbers>

namespace orbivis {

// Physical constants, SI units.
struct Constants {
    static constexpr double PlanckH = 6.626176e-34;          // J s
    static constexpr double Elementarladung = 1.602189e-19;  // C
    static constexpr double Epsilon0 = 8.8542e-12;           // F/m
    static constexpr double Elektronenmasse = 9.10953e-31;   // kg
    static constexpr double Myonmasse = 206.7 * Elektronenmasse;
    static constexpr double Protonmasse = 1.67261e-27;  // kg
    static constexpr double Pi = std::numbers::pi;
};

// The viewer's program-wide state: which wave function is shown, how
// large, for which particle pair, and which windows wait for a redraw. Its
// initial values are the program's start values. One instance, state(),
// lives as long as the program: the main window's handlers, menus and
// redraw pass write most of it; each view writes its own redraw request
// (when resized), MaxFenster and the scale it draws with (PixelProEinheit).
// docs/ARCHITECTURE.md lists who writes what.
struct ProgramState {
    // Quantum numbers; while a field is being typed in they hold the raw
    // number, validated when the field is left.
    int16_t n = 1;
    int16_t l = 0;
    int16_t m = 0;

    int16_t GroesseIndex = 2;  // S - 1, S = size of the coordinate systems, 1..400
    double Zoom = 4.0 / 3.0;   // 4 / S
    int16_t FreieHoehe = 0;    // px: main client height less both panels
    int16_t MaxFenster = 0;    // maximised view: 0 none, 1 dots, 2 3-D, 3 colored, 5 radial, 6 spherical

    // Redraw requests.
    uint8_t NeuPunktdichte = 1;
    uint8_t NeuRadial = 1;
    uint8_t Neu3D = 1;
    uint8_t NeuFormel = 1;
    uint8_t NeuKugel = 1;
    uint8_t NeuFarbig = 0;

    uint8_t AutoGroesse = 0;
    uint8_t BitmapsNeu = 0;
    int16_t Bereit = 1;  // 1 between redraw passes, 0 during one

    // Particle pair; charges in elementary charges.
    double Bahnladung = -1.0;
    double Bahnmasse = Constants::Elektronenmasse;  // kg
    double Kernladung = 1.0;
    double Kernmasse = Constants::Protonmasse;  // kg
    double ReduzierteMasse =
        Constants::Elektronenmasse * Constants::Protonmasse / (Constants::Protonmasse + Constants::Elektronenmasse);
    double Laengeneinheit = 5.292e-11;  // m
    QString Einheit = QStringLiteral("a0");
    QString Kernname = QStringLiteral("Proton");
    QString Bahnname = QStringLiteral("Elektron");

    QString Textpuffer;  // name of the formula picture

    // Pixels per length unit of the view drawn last; each view records the
    // scale it draws with here (the polar angle of the plain loops is a
    // local variable of each loop).
    double PixelProEinheit = 0.0;

    int size() const { return GroesseIndex + 1; }
    bool quantumNumbersValid() const { return kernel().valid() && n <= kLargestN; }
    // The kernel for the current quantum numbers.
    WaveKernel kernel() const { return WaveKernel{n, l, m, 0.0, 0.0}; }
};

// The one state of the running viewer.
ProgramState& state();
// Back to the start values (used when the viewer starts).
void resetState();

}  // namespace orbivis
