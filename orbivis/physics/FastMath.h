#pragma once

#include <emmintrin.h>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Exact-enough math on groups of four doubles for the enclosures: square
// roots with the library's bits and a fast exponential with a bounded error.
// Everything is inline, so that it is compiled for the instruction set of
// the function that uses it.
namespace orbivis {

inline constexpr std::size_t kVectorLanes = 4;  // points side by side
// The lanes as one value of the compiler's vector extension, so the
// arithmetic below runs on whole vector registers: the operations are the
// IEEE ones of the scalar code, lane by lane.
using Lanes = double __attribute__((vector_size(8 * kVectorLanes)));
using IntLanes = int32_t __attribute__((vector_size(4 * kVectorLanes)));
using BitLanes = int64_t __attribute__((vector_size(8 * kVectorLanes)));

// Correctly rounded square roots, as std::sqrt gives them.
// (Vectors go in and out by reference: passing them by value would depend
// on the instruction set.)
// The halves are taken apart and put together by shuffles, not through
// memory: a wide load of two narrow stores stalls the processor.
inline void squareRoot(const Lanes& x, Lanes& root) {
    static_assert(kVectorLanes == 4);
    const __m128d low = _mm_sqrt_pd(__builtin_shufflevector(x, x, 0, 1));
    const __m128d high = _mm_sqrt_pd(__builtin_shufflevector(x, x, 2, 3));
    root = __builtin_shufflevector(low, high, 0, 1, 2, 3);
}

// e^x for x >= -708 by x = k ln 2 + t, |t| <= ln 2 / 2, and the Taylor
// polynomial of degree 13 in t (its remainder is below 2^-60); 2^k is
// built from its bits.
template <typename T, typename Bits>
inline void polynomialExp(const T& x, T& result) {
    constexpr double kLog2e = 1.4426950408889634, kShifter = 6755399441055744.0;  // 1.5 * 2^52
    constexpr double kLn2High = 0.6931471803691238, kLn2Low = 1.9082149292705877e-10;
    const T shifted = x * kLog2e + kShifter;
    const T k = shifted - kShifter;
    const T t = (x - k * kLn2High) - k * kLn2Low;
    // The polynomial by pairs of terms and powers of t (a shorter chain of
    // dependent operations than one term after the other).
    const T t2 = t * t;
    const T t4 = t2 * t2;
    const T t8 = t4 * t4;
    const T q0 = t + 1.0, q1 = t * (1.0 / 6.0) + 0.5;
    const T q2 = t * (1.0 / 120.0) + 1.0 / 24.0, q3 = t * (1.0 / 5040.0) + 1.0 / 720.0;
    const T q4 = t * (1.0 / 362880.0) + 1.0 / 40320.0, q5 = t * (1.0 / 39916800.0) + 1.0 / 3628800.0;
    const T q6 = t * (1.0 / 6227020800.0) + 1.0 / 479001600.0;
    const T r0 = q1 * t2 + q0, r1 = q3 * t2 + q2, r2 = q5 * t2 + q4;
    const T s0 = r1 * t4 + r0, s1 = q6 * t4 + r2;
    const T p = s1 * t8 + s0;
    // The low bits of `shifted` hold k.
    Bits kBits;
    std::memcpy(&kBits, &shifted, sizeof kBits);
    kBits = ((kBits - std::bit_cast<int64_t>(kShifter)) + 1023) << 52;
    T scale;
    std::memcpy(&scale, &kBits, sizeof scale);
    result = p * scale;
}

// e^x for -700 <= x <= 0 by a polynomial; within 4 units in the last place
// of std::exp (checked by the tests over that range).
void fastExponentials(const double* x, double* result, std::size_t count);

}  // namespace orbivis
