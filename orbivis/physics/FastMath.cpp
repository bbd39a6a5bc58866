/*
 * Runs the inline polynomial exponential over an array, one scalar double at a time.
 */
#include "orbivis/physics/FastMath.h"

namespace orbivis {

void fastExponentials(const double* x, double* result, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k)
        polynomialExp<double, int64_t>(x[k], result[k]);
}

}  // namespace orbivis
