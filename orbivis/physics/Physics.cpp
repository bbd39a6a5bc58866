/*
 * Derives a Coulomb pair's reduced mass, its Bohr-type length unit and its level energies from the
 * SI constants, and formats energies and length units as text.
 */
#include "orbivis/physics/Physics.h"

#include "orbivis/physics/ProgramState.h"
#include "platform/numbers/Numbers.h"

#include <cmath>

namespace orbivis {

double reducedMass(double m1, double m2) { return m1 * m2 / (m2 + m1); }

double lengthUnit(double mu, double q1, double q2) {
    const double hOverE = Constants::PlanckH / Constants::Elementarladung;
    // a = eps0 h^2 / (pi mu e^2 |q1| q2), the hydrogen Bohr radius scaled by the two charges.
    return ((Constants::Epsilon0 / mu) * (hOverE * hOverE)) / Constants::Pi / std::fabs(q1) / q2;
}

double levelEnergy(int n, double mu, double q1, double q2) {
    const double e = Constants::Elementarladung;
    const double t = ((e * q1 * q2 / Constants::Epsilon0) / Constants::PlanckH) / n;
    // The Bohr level energy in joules divided by e, so in eV; hydrogen at n = 1 gives about -13.6.
    return -(t * t) * mu / 8 * e;
}

QString energyText(double energy) { return platform::FixedText(energy, 4, 2); }

QString lengthUnitText(const QString& prefix, double unit) {
    // One digit before the point: for 5.292e-11, log10 is -10.28, which truncates to -10, so k =
    // -11 and the mantissa is 5.2920.
    const int k = int(platform::Trunc(std::log(unit) / std::log(10.0))) - 1;
    const double mantissa = std::exp(std::log(10.0) * (-k)) * unit;
    return prefix + platform::FixedText(mantissa, 2, 4) + QStringLiteral("E") + platform::IntText(k) +
           QStringLiteral(" m");
}

}  // namespace orbivis
