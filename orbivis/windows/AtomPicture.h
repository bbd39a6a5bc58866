#pragma once

#include <QPixmap>

namespace orbivis {

// The viewer's picture of an atom, on silver: a red nucleus and two
// crossed blue orbits filling a width x height box. The redraw button and
// the About box show it.
QPixmap atomPicture(int width, int height);

}  // namespace orbivis
