#pragma once

#include "platform/numbers/Random.h"

namespace orbivis {

// The viewer's one random generator. It is never seeded, so its state is 0
// when the program starts and every run shows the same sequence of
// dot-intensity pictures.
platform::Random& orbivisRandom();

// Back to the start state 0 (run when the viewer starts).
void resetOrbivisRandom();

}  // namespace orbivis
