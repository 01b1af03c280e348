# SPDX-License-Identifier: GPL-3.0-or-later
"""Files the end-to-end sessions start from: two small level sets, settings and scores."""

import os

from quarrion_session import encode_lines

WIDTH, HEIGHT = 40, 20
RIGHT, NONE = 135, 127  # recorded input codes: 127 + 2 * direction + grab


def level_block(name, rows, time=200, cost=25, cost_add=30, required=5):
    params = "TIME=%03d COST=%02d COSTADD=%02d JUVCVOT=%02d " % (time, cost, cost_add, required)
    return ["LEVEL " + name, params] + rows


def room(hero=(2, 2), diamonds=((3, 2), (4, 2)), exit_cell=(37, 17)):
    """A cave of sand inside granite, with the hero, two diamonds beside him and an exit."""
    grid = [["#"] * WIDTH] + [["#"] + ["."] * (WIDTH - 2) + ["#"] for _ in range(HEIGHT - 2)] + [["#"] * WIDTH]
    grid[hero[1]][hero[0]] = "0"
    for x, y in diamonds:
        grid[y][x] = "+"
    grid[exit_cell[1]][exit_cell[0]] = "E"
    return ["".join(row) for row in grid]


def level_set(description, author, first_name, demo_steps):
    """20 levels and a demo line for level 1: `demo_steps` steps right, then standing still."""
    lines = []
    for n in range(1, 21):
        lines += level_block(first_name if n == 1 else "cave %d" % n, room())
    header = ("LEVEL " + first_name).ljust(39) + description.ljust(30) + author.ljust(31)
    lines[0] = header
    demo = bytes([RIGHT] * demo_steps + [NONE] * 2000)
    return [line.encode() for line in lines] + [demo]


SETS = {
    "beginer": ("First steps in the quarry", "Quarrion team", "Sandy start"),
    "second": ("Deeper caves", "Tobbin himself", "Down below"),
}


def write_sets(session):
    for name, (description, author, first) in SETS.items():
        encode_lines(session.quarrlvl, level_set(description, author, first, demo_steps=6),
                     os.path.join(session.dir, "levels", name + ".lvl"))


def write_settings(session, full_screen=0, sound=1, midi=1, levels="beginer", speed=2):
    lines = ["Quarrion settings", "FullScreen:%d" % full_screen, "Sound:%d" % sound, "Midi:%d" % midi,
             "Levels:" + levels, "speed:%d" % speed]
    encode_lines(session.quarrlvl, [line.encode() for line in lines], session.path("setload.qrn"))


def write_scores(session, entries):
    line = "".join("*" + name.rjust(15) + "#" + score for name, score in entries)
    encode_lines(session.quarrlvl, [line.encode()], session.path("scores.scs"))


def windowed_game(session):
    write_sets(session)
    write_settings(session)
