/*
 * One generator for the whole program, built with seed 0; resetOrbivisRandom seeds it with 0
 * again.
 */
#include "orbivis/physics/OrbivisRandom.h"

namespace orbivis {

platform::Random& orbivisRandom() {
    static platform::Random generator{0};
    return generator;
}

void resetOrbivisRandom() { orbivisRandom().setSeed(0); }

}  // namespace orbivis
