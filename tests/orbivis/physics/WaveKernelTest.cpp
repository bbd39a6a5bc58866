/*
 * Checks WaveKernel's radial and angular factors and the Potenz power helper. They are compared
 * with hand values and with long double reference sums written out here. RadialFkt is matched
 * against e^(-r/n) r^l L_(n-l-1)^(2l+1)(2r/n), and LegendreFkt against the associated Legendre
 * function divided by (2m-1)!!. Tolerances scale with the sum of the absolute terms, so
 * cancellation at large n or near roots does not fail a correct value. Invalid quantum numbers
 * must give zero from both factors.
 */
#include "orbivis/physics/WaveKernel.h"

#include <gtest/gtest.h>

#include <cmath>

using orbivis::Potenz;
using orbivis::WaveKernel;

namespace {

double radial(int n, int l, double r) {
    // r goes in the fourth field of WaveKernel; the cosine x used by angular goes in the fifth.
    WaveKernel k{int16_t(n), int16_t(l), 0, r, 0.0};
    return k.RadialFkt();
}

double angular(int l, int m, double x) {
    // n = l + 1 is the smallest n for which l is valid, since l = n is rejected.
    WaveKernel k{int16_t(l + 1), int16_t(l), int16_t(m), 0.0, x};
    return k.LegendreFkt();
}

// Multiplicative form, exact at each step: binomial(5, 2) runs 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
long double binomial(int n, int k) {
    long double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

long double factorial(int n) {
    long double result = 1;
    for (int i = 2; i <= n; ++i)
        result *= i;
    return result;
}

// Explicit sum of L_k^(a)(x); `scale` receives the sum of the absolute terms.
long double laguerreSum(int k, int a, long double x, long double& scale) {
    long double sum = 0;
    scale = 0;
    for (int i = 0; i <= k; ++i) {
        // Term i is C(k+a, k-i) x^i / i!, added with the alternating sign (-1)^i.
        const long double term = binomial(k + a, k - i) * std::pow(x, (long double)i) / factorial(i);
        sum += (i % 2 ? -term : term);
        // scale sums the absolute terms and is the size that the tolerance is measured against.
        scale += term;
    }
    return sum;
}

// Explicit sum of (1-x^2)^(m/2) d^m/dx^m P_l(x) / (2m-1)!!.
long double legendreSum(int l, int m, long double x, long double& scale) {
    long double sum = 0;
    scale = 0;
    // Only powers of P_l that are at least m survive the m derivatives, so k stops once l - 2k <
    // m.
    for (int k = 0; 2 * k <= l - m; ++k) {
        const int power = l - 2 * k;
        // C(l,k) C(2l-2k,l) / 2^l is the coefficient of x^(l-2k) in P_l, and power!/(power-m)! is
        // what the m derivatives bring down.
        const long double term = binomial(l, k) * binomial(2 * l - 2 * k, l) *
                                 (factorial(power) / factorial(power - m)) *
                                 std::pow(std::fabs(x), (long double)(power - m)) / std::pow(2.0L, l);
        // (-1)^k comes from P_l; the sign flips once more when x < 0 and the power left after
        // differentiating is odd, because |x| is raised.
        const bool negative = (k % 2 == 1) != (x < 0 && (power - m) % 2 == 1);
        sum += negative ? -term : term;
        scale += term;
    }
    long double doubleFactorial = 1;
    // (2m-1)!!, for example 5 * 3 = 15 for m = 3.
    for (int i = 2 * m - 1; i > 1; i -= 2)
        doubleFactorial *= i;
    // (1 - x^2)^(m/2) is sin^m theta.
    const long double sine = std::pow(1.0L - x * x, m / 2.0L);
    scale *= sine / doubleFactorial;
    return sum * sine / doubleFactorial;
}

TEST(WaveKernel, PotenzHandlesIntegralAndRealExponents) {
    struct Case {
        double base, exponent, expected;
    };
    // Expected rules: 0^0 = 1, 0 to a negative power is 0, and a negative base with a non-integral
    // exponent is 0.
    const Case cases[] = {{0, 0, 1},   {0, 3, 0},         {2, -2, 0.25},
                          {-2, 3, -8}, {-2, 0.5, 0},      {0, 0.5, 0},
                          {4, 0.5, 2}, {3, 1, 3},         {1.5, 10, 57.6650390625},
                          {0, -2, 0},  {-3, -1, -1.0 / 3}};
    for (const Case& c : cases)
        EXPECT_NEAR(Potenz(c.base, c.exponent), c.expected, 1e-12) << c.base << "^" << c.exponent;
}

TEST(WaveKernel, RadialFactorOfTheLowestStates) {
    // At r = 0 with l = 0 the value is L_(n-1)^1(0) = n, so 1s, 2s and 3s give 1, 2 and 3; the
    // factor is not normalised.
    EXPECT_DOUBLE_EQ(radial(1, 0, 0), 1.0);
    EXPECT_NEAR(radial(1, 0, 1), 0.36787944117, 1e-10);
    EXPECT_DOUBLE_EQ(radial(2, 0, 0), 2.0);
    // For 2s, L_1^1(x) = 2 - x with x = r, so the node lies at r = 2 and the value is negative
    // beyond it.
    EXPECT_NEAR(radial(2, 0, 2), 0.0, 1e-15);
    EXPECT_LT(radial(2, 0, 3), 0.0);
    EXPECT_DOUBLE_EQ(radial(2, 1, 0), 0.0);
    // For 2p the Laguerre part is 1, so the value is r e^(-r/2): 1.5 e^(-0.75).
    EXPECT_NEAR(radial(2, 1, 1.5), 1.5 * std::exp(-0.75), 1e-14);
    EXPECT_DOUBLE_EQ(radial(3, 0, 0), 3.0);
}

TEST(WaveKernel, AngularFactorOfTheLowestStates) {
    for (double x : {-1.0, -0.3, 0.0, 0.5, 1.0}) {
        const double s = std::sqrt(1 - x * x);
        // No Condon-Shortley sign, and division by (2m-1)!!: P_2^1 = 3x sin stays as it is, while
        // P_2^2 = 3(1-x^2) over 3 gives 1 - x^2; negative m gives the same value as |m|.
        EXPECT_DOUBLE_EQ(angular(0, 0, x), 1.0);
        EXPECT_DOUBLE_EQ(angular(1, 0, x), x);
        EXPECT_NEAR(angular(1, -1, x), s, 1e-15);
        EXPECT_NEAR(angular(2, 0, x), (3 * x * x - 1) / 2, 1e-15);
        EXPECT_NEAR(angular(2, 1, x), 3 * x * s, 1e-15);
        EXPECT_NEAR(angular(2, -2, x), 1 - x * x, 1e-15);
    }
    for (int l = 1; l <= 19; ++l)
        for (int m = 1; m <= l; ++m) {
            // At the poles sin theta is exactly 0, so every m other than 0 must give an exact
            // zero.
            EXPECT_EQ(angular(l, m, 1.0), 0.0);
            EXPECT_EQ(angular(l, -m, -1.0), 0.0);
        }
}

TEST(WaveKernel, RadialFactorAgreesWithTheExplicitLaguerreSum) {
    // Radii up to 310 with n up to 20, where the exponential and the polynomial vary over many
    // orders of magnitude.
    const double radii[] = {0.0, 0.37, 1.0, 2.9, 7.5, 18.0, 44.0, 95.0, 160.0, 310.0};
    for (int n = 1; n <= 20; ++n)
        for (int l = 0; l < n; ++l)
            for (double r : radii) {
                long double scale = 0;
                // The Laguerre argument is x = 2r/n.
                const long double poly = laguerreSum(n - l - 1, 2 * l + 1, 2.0L * r / n, scale);
                const long double factor = std::exp(-(long double)r / n) * std::pow((long double)r, l);
                const long double expected = factor * poly;
                // The added 1e-300 keeps the tolerance positive when factor * scale is zero, as at
                // r = 0 with l > 0.
                const double tolerance = double(1e-10L * factor * scale) + 1e-300;
                EXPECT_NEAR(radial(n, l, r), double(expected), tolerance) << "n=" << n << " l=" << l << " r=" << r;
            }
}

TEST(WaveKernel, AngularFactorAgreesWithTheExplicitLegendreSum) {
    for (int l = 0; l <= 19; ++l)
        for (int m = -l; m <= l; ++m)
            for (int step = 0; step <= 40; ++step) {
                // 41 points from -1 to 1 in steps of 0.05.
                const double x = -1.0 + step * 0.05;
                long double scale = 0;
                // The reference takes |m|, because the factor does not depend on the sign of m.
                const long double expected = legendreSum(l, std::abs(m), x, scale);
                EXPECT_NEAR(angular(l, m, x), double(expected), double(1e-10L * scale) + 1e-300)
                    << "l=" << l << " m=" << m << " x=" << x;
            }
}

TEST(WaveKernel, BrokenQuantumNumbersGiveZeroNotStaleValues) {
    struct Case {
        int n, l, m;
    };
    // n = 0, l = n, |m| > l, l < 0, and m below -l.
    const Case cases[] = {{0, 0, 0}, {2, 2, 0}, {3, 1, 2}, {3, -1, 0}, {1, 0, -1}};
    for (const Case& c : cases) {
        // r and x are non-zero, so a result of zero shows that the state was rejected rather than
        // hitting a zero of the function.
        WaveKernel k{int16_t(c.n), int16_t(c.l), int16_t(c.m), 1.5, 0.3};
        EXPECT_FALSE(k.valid());
        EXPECT_EQ(k.RadialFkt(), 0.0);
        EXPECT_EQ(k.LegendreFkt(), 0.0);
    }
    // The highest state used elsewhere, n = 20, l = 19, m = -19, must stay valid.
    WaveKernel ok{20, 19, -19, 1.0, 0.2};
    EXPECT_TRUE(ok.valid());
}

}  // namespace
