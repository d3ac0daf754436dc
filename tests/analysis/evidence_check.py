"""Recomputes the evidence figures with SciPy, for the test that compares them with the model's.

Reads cases from the file named on the command line, one a line, and prints one value a line:
  chi2 X DF            chi-squared upper tail
  binom2 C N P         twice the smaller binomial tail, at most 1
  hyper X M K S        hypergeometric probability (population M, K marked, sample S)
  geom S P             P(skip >= S)
  norm2 Z              two-sided normal tail
  quantile N P Q       smallest binomial count with cdf >= Q
  game N K LOW         then "draw a b ..." lines and "end": the figures of a one-set game's range
"""
import sys

import numpy as np
from scipy import stats


def holm(p):
    order = sorted(range(len(p)), key=lambda i: p[i])
    out, running = [0.0] * len(p), 0.0
    for rank, i in enumerate(order):
        running = max(running, min(1.0, (len(p) - rank) * p[i]))
        out[i] = running
    return out


def binom2(c, n, p):
    return min(1.0, 2 * min(stats.binom.cdf(c, n, p), stats.binom.sf(c - 1, n, p)))


def game_figures(N, k, low, draws):
    n = len(draws)
    p = k / N
    counts = [0] * N
    last = [-1] * N
    for t, d in enumerate(draws):
        for x in d:
            counts[x - low] += 1
            last[x - low] = t
    e = n * p
    x2 = sum((c - e) ** 2 / e for c in counts) * (N - 1) / (N - k)
    out = [x2, stats.chi2.sf(x2, N - 1)]
    ps = [binom2(c, n, p) for c in counts]
    skips = [n if l < 0 else n - 1 - l for l in last]
    tails = [stats.geom.sf(s, p) for s in skips]
    out += ps + holm(ps) + tails
    # repeats: the normal tail at the sum of n - 1 hypergeometric counts
    s = sum(len(set(a) & set(b)) for a, b in zip(draws, draws[1:]))
    h = stats.hypergeom(N, k, k)
    out.append(2 * stats.norm.sf(abs(s - (n - 1) * h.mean()) / np.sqrt((n - 1) * h.var())))
    # odd/even against the hypergeometric, classes pooled to 5 expected
    odd = sum((low + i) % 2 for i in range(N))
    obs = [0] * (k + 1)
    for d in draws:
        obs[sum(x % 2 for x in d)] += 1
    o, ex, po, pe = [], [], 0.0, 0.0
    for c in range(k + 1):
        po += obs[c]
        pe += n * stats.hypergeom.pmf(c, N, odd, k)
        if pe >= 5:
            o.append(po), ex.append(pe)
            po = pe = 0.0
    o[-1] += po
    ex[-1] += pe
    x2 = sum((a - b) ** 2 / b for a, b in zip(o, ex))
    out += [x2, stats.chi2.sf(x2, len(ex) - 1)]
    # totals: Ljung-Box at lag 1, runs above/below the median
    x = np.array([sum(d) for d in draws], dtype=float)
    dev = x - x.mean()
    r1 = np.sum(dev[:-1] * dev[1:]) / np.sum(dev * dev)
    out.append(stats.chi2.sf(n * (n + 2) / (n - 1) * r1 * r1, 1))
    med = np.median(x)
    signs = [1 if v > med else -1 for v in x if v != med]
    runs = 1 + sum(1 for a, b in zip(signs, signs[1:]) if a != b)
    n1, n2 = signs.count(1), signs.count(-1)
    m = n1 + n2
    mean = 2 * n1 * n2 / m + 1
    var = 2 * n1 * n2 * (2 * n1 * n2 - m) / (m * m * (m - 1))
    out.append(2 * stats.norm.sf(abs((runs - mean) / np.sqrt(var))))
    return out


def main():
    lines = open(sys.argv[1]).read().split("\n")
    i = 0
    while i < len(lines):
        w = lines[i].split()
        i += 1
        if not w:
            continue
        kind, a = w[0], [float(v) for v in w[1:]]
        if kind == "chi2":
            vals = [stats.chi2.sf(a[0], a[1])]
        elif kind == "binom2":
            vals = [binom2(int(a[0]), int(a[1]), a[2])]
        elif kind == "hyper":
            vals = [stats.hypergeom.pmf(int(a[0]), int(a[1]), int(a[2]), int(a[3]))]
        elif kind == "geom":
            vals = [stats.geom.sf(int(a[0]), a[1])]
        elif kind == "norm2":
            vals = [2 * stats.norm.sf(abs(a[0]))]
        elif kind == "quantile":
            vals = [stats.binom.ppf(a[2], int(a[0]), a[1])]
        elif kind == "game":
            draws = []
            while lines[i].split()[0] != "end":
                draws.append([int(v) for v in lines[i].split()[1:]])
                i += 1
            i += 1
            vals = game_figures(int(a[0]), int(a[1]), int(a[2]), draws)
        for v in vals:
            print(repr(float(v)))


main()
