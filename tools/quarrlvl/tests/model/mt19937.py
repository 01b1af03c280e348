# SPDX-License-Identifier: GPL-3.0-or-later
"""std::mt19937 seeded with one number, and libstdc++'s uniform_int_distribution over it, so the
model draws exactly what the game's generator draws for the same seed."""

class MT:
    def __init__(self, seed):
        self.mt = [0]*624; self.i = 624
        self.mt[0] = seed & 0xffffffff
        for i in range(1, 624):
            self.mt[i] = (1812433253 * (self.mt[i-1] ^ (self.mt[i-1] >> 30)) + i) & 0xffffffff
    def next(self):
        if self.i >= 624:
            mt = self.mt
            for k in range(624):
                y = (mt[k] & 0x80000000) | (mt[(k+1) % 624] & 0x7fffffff)
                mt[k] = mt[(k+397) % 624] ^ (y >> 1) ^ (0x9908b0df if y & 1 else 0)
            self.i = 0
        y = self.mt[self.i]; self.i += 1
        y ^= y >> 11; y ^= (y << 7) & 0x9d2c5680; y ^= (y << 15) & 0xefc60000; y ^= y >> 18
        return y & 0xffffffff
    def uniform(self, r):
        """0..r-1 as libstdc++'s uniform_int_distribution draws it from a 32-bit engine."""
        p = self.next() * r; low = p & 0xffffffff
        if low < r:
            thr = ((1 << 32) - r) % r
            while low < thr:
                p = self.next() * r; low = p & 0xffffffff
        return p >> 32
