#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random caves, random moves and seeds through `quarrlvl simulate --dump` and world_model.py; every
dump must agree byte for byte. Usage: differential_test.py QUARRLVL SCRATCH_DIR CASES [FIRST]"""
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mt19937 import MT  # noqa: E402
import world_model  # noqa: E402

KEY = 0xE7  # the scramble key of the level files
LETTERS = ' .#o*+FBGOE0'
MOVES = '.gUuDdLlRr'  # input codes 127..136


def encode(lines):
    return b'\xff'.join(bytes(b ^ KEY for b in line.encode('latin-1')) for line in lines) + b'\r\n'


def random_level(r):
    weights = [r.random() for _ in LETTERS]
    if r.random() < 0.7:  # mostly open caves: holes and sand, a little of everything else
        weights = [4 * r.random(), 4 * r.random()] + [0.3 * r.random() for _ in LETTERS[2:]]
    weights[11] = 0.002
    rows = []
    for y in range(20):
        rows.append(''.join('#' if (x in (0, 39) or y in (0, 19)) and r.random() < 0.97
                            else r.choices(LETTERS, weights)[0] for x in range(40)))
    if r.random() < 0.8:
        hx, hy = r.randint(1, 38), r.randint(1, 18)
        rows[hy] = rows[hy][:hx] + '0' + rows[hy][hx + 1:]
    time = r.choice([0, 1, 2, 5, 20, 120, 250, 250, 250])
    params = 'TIME=%03d COST=%02d COSTADD=%02d JUVCVOT=%02d ' % (
        time, r.randint(1, 25), r.randint(1, 30), r.choice([0, 1, 2, 5, 10]))
    return ['LEVEL Random', params] + rows


def run_case(tool, scratch, case):
    r = random.Random(case)
    lines = random_level(r)
    use_set = r.random() < 0.3
    level = 1
    path = os.path.join(scratch, 'case.lv1')
    if use_set:
        level = r.randint(1, 3)
        blocks = []
        for n in range(20):
            blocks += random_level(r) if n < 3 else lines
        demos = [''.join(chr(127 + r.randint(0, 9)) for _ in range(r.randint(0, 300))) for _ in range(20)]
        lines = blocks + demos[:r.randint(0, 20)]
        path = os.path.join(scratch, 'case.lvl')
    with open(path, 'wb') as f:
        f.write(encode(lines))
    moves = ''.join(r.choice(MOVES) for _ in range(r.randint(0, 400)))
    seed = r.randint(0, 2**31)
    steps = r.choice([50, 300, 1000])
    lives = r.randint(1, 4)
    demo = use_set and r.random() < 0.5

    args = [tool, 'simulate', path, '--seed', str(seed), '--steps', str(steps), '--lives', str(lives), '--dump']
    if use_set:
        args += ['--level', str(level)]
    if demo:
        args += ['--demo']
    elif moves:
        args += ['--inputs', moves]
    got = subprocess.run(args, capture_output=True, check=False).stdout.decode('latin-1')
    codes = [] if demo else [127 + MOVES.index(m) for m in moves]
    want = world_model.simulate(lines, MT(seed).uniform, level=level if use_set else None, moves=codes,
                                demo=demo, steps=steps, lives=lives, dump=True)
    if got == want:
        return None
    for i, (a, b) in enumerate(zip(got.splitlines(), want.splitlines())):
        if a != b:
            return 'case %d (%s), line %d:\n  quarrlvl: %s\n  model:    %s' % (case, ' '.join(args[2:]), i + 1, a[:240], b[:240])
    return 'case %d: %d lines from quarrlvl, %d from the model' % (case, len(got.splitlines()), len(want.splitlines()))


def main():
    tool, scratch, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    first = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    os.makedirs(scratch, exist_ok=True)
    failures = [f for f in (run_case(tool, scratch, c) for c in range(first, first + count)) if f]
    for failure in failures[:5]:
        print(failure)
    print('%d passed, %d failed' % (count - len(failures), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
