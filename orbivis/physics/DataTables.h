#pragma once

#include "orbivis/physics/WaveKernel.h"
#include "platform/numbers/DataTable.h"

#include <QString>

// The numbers behind the viewer's curves, as tables for a spreadsheet.
namespace orbivis {

// The radial function over the radial window's range 0 .. size (in length
// units) in `steps` steps: r, R, R^2 and r^2 R^2, normalised so that
// r^2 R^2 integrates to 1 over r (R in unit^-3/2). `pair` names the
// particles ("Proton - Elektron").
platform::DataTable radialTable(const WaveKernel& kernel, int size, const QString& unit, const QString& pair,
                                int steps = 500);

// |Y(l,m)|^2 against theta, 0 .. 360 degrees in steps of one degree, as
// the spherical window draws it (the far half mirrors the near one),
// normalised so that it integrates to 1 over the sphere.
platform::DataTable sphericalTable(int l, int m);

}  // namespace orbivis
