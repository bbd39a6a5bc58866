/*
 * On x86-64 with a GCC-compatible compiler, runs vzeroupper when the processor reports AVX, a
 * check made once and then cached. On other targets the call does nothing.
 */
#include "platform/numbers/VectorState.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PLATFORM_X86_UPPER_STATE 1
#endif

namespace platform {

#ifdef PLATFORM_X86_UPPER_STATE
namespace {
__attribute__((target("avx"))) void zeroUpperHalves() { _mm256_zeroupper(); }
}  // namespace
#endif

void clearUpperVectorState() {
#ifdef PLATFORM_X86_UPPER_STATE
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        zeroUpperHalves();
#endif
}

}  // namespace platform
