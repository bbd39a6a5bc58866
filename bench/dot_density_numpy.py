#!/usr/bin/python3
"""The dot-density picture of Orbivis rendered with numpy and scipy, as a
yardstick for the C++ view: the same quarter-plane rule (maxima scans,
|psi|^2 of the upper-left quarter, four trials per point with the mirror
pixels), vectorised over the whole quarter, on one thread.

Prints one line per case: "<W>x<H> (n,l,m)=(n,l,m) median_ms=<t>", the
median wall time of `--repeats` complete pictures.
"""

import argparse
import statistics
import time

import numpy as np
from scipy.special import eval_genlaguerre, lpmv

WHITE = np.uint32(0xFFFFFFFF)


def automatic_size(n, l):
    return min(max(3 * n * n - l * (l + 1), 1), 400)


def radial(n, l, r):
    return np.exp(-r / n) * r**l * eval_genlaguerre(n - l - 1, 2 * l + 1, 2.0 * r / n)


def double_factorial(k):
    result = 1.0
    while k > 1:
        result *= k
        k -= 2
    return result


def angular(l, m, cos_theta):
    # P_l^|m| / (2|m|-1)!!, the sign does not matter once squared.
    return lpmv(abs(m), l, cos_theta) / double_factorial(2 * abs(m) - 1)


def render(n, l, m, width, height, rng):
    size = automatic_size(n, l)
    image = np.zeros((height, width), dtype=np.uint32)
    w2, h2 = width // 2, height // 2
    p = min(w2, h2) * (4.0 / size) / 4.0

    rmax = max(min((n + 2) ** 2 + 1, 400), size)
    start = (n - 1) ** 2 - 1 if n > 1 else 0
    scan_r = start + 0.01 * np.arange(int((rmax - start) / 0.01) + 1)
    max_r = np.max(radial(n, l, scan_r) ** 2)
    max_p = np.max(angular(l, m, np.cos(0.03 * np.arange(117))) ** 2)
    normaliser = max_r * max_p * 2.001

    # Column a = W2 - i, row b = H2 - j, in drawing order.
    a = np.arange(w2 + 1, dtype=np.int64)[:, None]
    b = np.arange(h2 + 1, dtype=np.int64)[None, :]
    r = np.sqrt((a * a + b * b).astype(np.float64)) / p
    with np.errstate(divide="ignore"):
        theta = np.where(b == 0, np.pi / 2, np.arctan(a / np.where(b == 0, 1, b)))
    v = (radial(n, l, r) ** 2) * (angular(l, m, np.cos(theta)) ** 2)

    i = (w2 - a) + 0 * b
    j = (h2 - b) + 0 * a
    points = v != 0.0
    v, i, j = v[points], i[points], j[points]
    u = rng.random((4, v.size))
    lit = u * normaliser / v <= 1.0
    for trial, (x, y) in enumerate(((i, j), (width - i, j), (width - i, height - j), (i, height - j))):
        keep = lit[trial] & (x < width) & (y < height)
        image[y[keep], x[keep]] = WHITE
    return image


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--state", action="append", required=True, help="n,l,m")
    parser.add_argument("--size", action="append", required=True, help="WxH")
    parser.add_argument("--repeats", type=int, default=5)
    args = parser.parse_args()
    rng = np.random.default_rng(0)
    for size in args.size:
        width, height = (int(x) for x in size.split("x"))
        for state in args.state:
            n, l, m = (int(x) for x in state.split(","))
            render(n, l, m, width, height, rng)  # warm-up
            times = []
            for _ in range(args.repeats):
                begin = time.perf_counter()
                render(n, l, m, width, height, rng)
                times.append((time.perf_counter() - begin) * 1000.0)
            print(f"{width}x{height} (n,l,m)=({n},{l},{m}) median_ms={statistics.median(times):.2f}", flush=True)


if __name__ == "__main__":
    main()
