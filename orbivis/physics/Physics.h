#pragma once

#include <QString>

namespace orbivis {

// Quantities of a two-body Coulomb system; charges in elementary charges,
// masses in kg.
double reducedMass(double m1, double m2);
// Length unit (Bohr radius of the pair), m.
double lengthUnit(double reducedMass, double q1, double q2);
// Energy of level n, eV.
double levelEnergy(int n, double reducedMass, double q1, double q2);
// Energy with width 4 and 2 decimals, e.g. "-13.60".
QString energyText(double energy);
// "a0 = 5.2947E-11 m" style text for a length unit; prefix "a0 = " or "r0 = ".
QString lengthUnitText(const QString& prefix, double lengthUnit);

}  // namespace orbivis
