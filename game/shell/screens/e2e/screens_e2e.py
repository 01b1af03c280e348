#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end flows through the game's screens under Xvfb, driven by real key events.

    screens_e2e.py FLOW GAME_DIR SHOTS_DIR

Each flow starts the game in a scratch copy of GAME_DIR on its own display, walks through the
screens with the keyboard, waits for each screen by looking for its pictures and saves a
screenshot of it into SHOTS_DIR. A game folder without the game fails.
"""

import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source folder

import fixtures  # noqa: E402
import sprite_font  # noqa: E402
from quarrion_session import Failure, Session, decode_lines, play_flow  # noqa: E402

TITLE_ITEMS = {1: (81, 150, 250), 2: (83, 215, 300), 3: (85, 180, 340), 4: (87, 240, 380)}
TITLE = [(88, 100, 150), (91, 18, 50)]
START_LEVEL_STRIPS = {1: (92, 50, 300), 2: (93, 50, 300), 3: (94, 50, 300)}
SELECT_START_LEVEL = (95, 150, 150)
SETUP_ROWS = {1: (101, 232, 70), 2: (115, 160, 200), 3: (103, 150, 250), 4: (105, 150, 300),
              5: (107, 110, 350), 6: (109, 200, 400)}
CREDITS_HEADING = (21, 135, 50)
STATUS_DIAMOND = (125, 10, 3)  # the "D" of "DIAMOND:" once the status line has slid in
KEY_LINE_TOP = 456  # the black band of the key line along the bottom edge
PAUSED_HEADING_Y = 166
MUSIC_FILES = ["~m.mid", "~0.mid", "~1.mid", "~2.mid", "~3.mid", "~4.mid"]


def title(session, cursor=1, shot_name=None):
    return session.wait_for("the title with item %d" % cursor, TITLE + [TITLE_ITEMS[cursor]], shot_name=shot_name)


def intro_of_level_1(session, shot_name="intro"):
    # "level 1": the l at x 100, the digit at 100 + 55 * 6; then the level's facts in sprite text.
    facts = [g for text, y in (("name: Sandy start", 350), ("Required 5 diamonds", 390), ("Time: 200", 430))
             for g in sprite_font.placed(session, text, 50, y)]
    return session.wait_for("the intro of level 1", [(170, 100, 200), (160, 430, 200)] + facts,
                            shot_name=shot_name)


def playing(session, shot_name="play"):
    return session.wait_for("the play screen", [STATUS_DIAMOND], shot_name=shot_name)


def high_scores_shown(shot, session):
    # The diamond border: one of the four diamond frames in each corner cell.
    return all(any(shot.matches(session.picture(i), x, y) for i in range(13, 17)) for x, y in ((0, 0), (608, 448)))


def key_line_shown(shot):
    """The key line: its band black above the text, amber letters across the width on it."""
    if shot.black_share(0, KEY_LINE_TOP, 640, KEY_LINE_TOP + 3) < 0.99:
        return False
    amber = [0, 0]  # left and right half
    for y in range(KEY_LINE_TOP + 3, 478):
        for x in range(0, 640, 2):
            r, g, b = shot.pixel(x, y)
            if r > 180 and g > 130 and b < 150:
                amber[x >= 320] += 1
    return min(amber) > 40


def settings_lines(session):
    return [line.decode() for line in decode_lines(session.quarrlvl, session.path("setload.qrn"))]


def exit_from_title(session, cursor=1):
    # Each key waits for its effect: two presses that reach a busy game within one menu tick act once.
    for item in range(cursor + 1, 5):
        session.key("Down")
        title(session, item)
    session.key("Return")
    if session.wait_for_exit() != 0:
        raise Failure("the game ended with an error")


# Flows ---------------------------------------------------------------------------------------------


def play_and_scores(session):
    title(session, 1, "title")
    session.key("Return")
    session.wait_for("the start-level menu", [SELECT_START_LEVEL, START_LEVEL_STRIPS[1]], shot_name="start-level")
    session.key("Return")
    intro_of_level_1(session)
    playing(session)
    session.key("Right", hold=0.3)
    session.key("Escape")
    session.wait_until("the high-score screen", lambda s: high_scores_shown(s, session), shot_name="high-scores")
    time.sleep(0.3)
    session.key("Escape")
    title(session, 1, "title-again")
    exit_from_title(session)


def newcomer(session):
    """The key line on the title, the start-level menu and the first intro; a short P shows the
    PAUSED card; a tap of an arrow plays on and moves the hero exactly one cell."""
    title(session, 1)
    session.wait_until("the key line on the title", key_line_shown, shot_name="title-keys")
    session.key("Return")
    session.wait_for("the start-level menu", [SELECT_START_LEVEL, START_LEVEL_STRIPS[1]])
    session.wait_until("the key line on the start-level menu", key_line_shown, shot_name="start-level-keys")
    session.key("Return")
    intro_of_level_1(session, shot_name=None)
    session.wait_until("the key line under the intro's facts", key_line_shown, shot_name="intro-keys")
    playing(session)
    paused_card = sprite_font.centred(session, "PAUSED", PAUSED_HEADING_Y)
    session.xdotool("key", "p")  # down and up within a frame or two
    session.wait_for("the PAUSED card", paused_card, shot_name="paused")
    one_diamond = sprite_font.placed(session, "DIAMOND:001", 10, 3)
    session.xdotool("key", "Right")  # far shorter than the eight frames between two world steps
    session.wait_until("the card gone and one diamond collected",
                       lambda s: not session.shows(s, paused_card) and session.shows(s, one_diamond),
                       shot_name="tapped")
    time.sleep(1.0)  # some ten world steps: a second move would collect the second diamond
    if not session.shows(session.screenshot(), one_diamond):
        raise Failure("a tap of the arrow moved the hero more than once")
    session.key("Escape")
    session.wait_until("the high-score screen", lambda s: high_scores_shown(s, session))
    time.sleep(0.3)
    session.key("Escape")
    title(session, 1)
    exit_from_title(session)


def prompt_end(shot):
    """The right end of the red prompt's letters (rows above the blinking "_"), or -1 when not shown."""
    end = -1
    for y in range(422, 442):
        for x in range(639, end, -1):
            r, g, b = shot.pixel(x, y)
            if r > 150 and g < 90 and b < 90:
                end = x
                break
    return end


# A table that a score of 50 (two diamonds of 25) enters at place 6.
GAME_OVER_SCORES = [("Plim", str(s)) for s in (100, 90, 80, 70, 60, 40, 30, 20, 10, 5)]


def game_over(session):
    title(session, 1)
    session.key("Return")
    session.wait_for("the start-level menu", [SELECT_START_LEVEL])
    session.key("Return")
    intro_of_level_1(session)
    playing(session)
    # Walks right until the two diamonds beside the hero are collected.
    session.xdotool("keydown", "Right")
    session.wait_for("two diamonds collected", sprite_font.placed(session, "DIAMOND:002", 10, 3))
    session.xdotool("keyup", "Right")
    for life in range(3):
        session.key("Tab")  # the hero blows himself up
        if life < 2:
            session.wait_for("the intro after a lost life", [(170, 100, 200)], timeout=30)
            playing(session, shot_name=None)
    session.wait_until(
        "the GAME OVER picture",
        lambda s: s.black_share(200, 160, 440, 320) < 0.5 and all(
            s.black_share(*box) > 0.99 for box in ((0, 0, 640, 160), (0, 160, 200, 320), (440, 160, 640, 320))),
        timeout=30, shot_name="game-over")
    session.wait_until("the high-score screen", lambda s: high_scores_shown(s, session), shot_name="name-entry")
    for key in ("shift+t", "o", "b"):
        before = prompt_end(session.screenshot())
        session.key(key, after=0)
        session.wait_until("the letter of " + key, lambda s: prompt_end(s) > before)
    session.save(session.screenshot(), "name-typed")
    session.key("Return", after=0)
    session.wait_until("the name stored", lambda s: prompt_end(s) < 0, shot_name="name-stored")
    session.key("Escape")
    title(session, 1)
    exit_from_title(session)
    line = decode_lines(session.quarrlvl, session.path("scores.scs"))[0].decode()
    entries = line.split("*")[1:]
    expected = [name.rjust(15) + "#" + score for name, score in GAME_OVER_SCORES]
    expected.insert(5, "Tob".rjust(15) + "#50")
    if entries != expected[:10]:
        raise Failure("scores.scs holds %r" % entries)


def prepare_game_over(session):
    fixtures.windowed_game(session)
    fixtures.write_scores(session, GAME_OVER_SCORES)


game_over.prepare = prepare_game_over


def setup(session):
    title(session, 1)
    session.key("Down")
    title(session, 2, "title-setup")
    session.key("Return")
    set_lines = lambda name: [
        g for text, y in zip([name] + list(fixtures.SETS[name][:2]), (110, 140, 170))
        for g in sprite_font.centred(session, text, y)]
    session.wait_for("the setup menu", [SETUP_ROWS[1]] + set_lines("beginer"), shot_name="setup")
    # SPEED GAME: 2, then 3, 1.
    session.key("Down")
    session.wait_for("speed 2", [SETUP_ROWS[2], (119, 450, 200)])
    for value, picture in ((3, 121), (1, 117)):
        session.key("Return")
        session.wait_for("speed %d" % value, [(picture, 450, 200)], shot_name="speed-%d" % value)
    # MUSIC and SOUND off.
    for row, y in ((3, 250), (4, 300)):
        session.key("Down")
        session.wait_for("row %d on" % row, [SETUP_ROWS[row], (111, 420, y)])
        session.key("Return")
        session.wait_for("row %d off" % row, [SETUP_ROWS[row], (113, 420, y)], shot_name="row-%d-off" % row)
    # FULL SCREEN on and off again.
    session.key("Down")
    session.wait_for("full screen off", [SETUP_ROWS[5], (113, 440, 350)])
    session.key("Return")
    wait_for_geometry(session, "1024x768")
    time.sleep(0.5)
    session.save(session.screenshot(), "full-screen")
    session.key("Return")
    wait_for_geometry(session, "640x480")
    session.wait_for("full screen off again", [SETUP_ROWS[5], (113, 440, 350)], shot_name="windowed-again")
    # Alt+Enter is the item's choice, setting included: after it the item turns full screen off
    # again, and the row shows OFF with the window back.
    session.key("alt+Return")
    wait_for_geometry(session, "1024x768")
    time.sleep(0.5)
    session.save(session.screenshot(), "alt-enter-full-screen")
    session.key("Return")
    wait_for_geometry(session, "640x480")
    session.wait_for("the item off after Alt+Enter", [SETUP_ROWS[5], (113, 440, 350)],
                     shot_name="alt-enter-then-item")
    session.key("alt+Return")
    wait_for_geometry(session, "1024x768")
    session.key("alt+Return")
    wait_for_geometry(session, "640x480")
    session.wait_for("the setting off after Alt+Enter twice", [SETUP_ROWS[5], (113, 440, 350)],
                     shot_name="alt-enter-windowed")
    # LEVELS: the second set, then back to the first.
    for row in (4, 3, 2, 1):
        session.key("Up")
        session.wait_for("setup row %d" % row, [SETUP_ROWS[row]])
    session.key("Return")
    session.wait_for("the second set", set_lines("second"), shot_name="levels-second")
    session.key("Return")
    session.wait_for("the first set again", set_lines("beginer"), shot_name="levels-first")
    session.key("Escape")
    title(session, 1, "title-after-setup")
    exit_from_title(session)
    lines = settings_lines(session)
    expected = ["Quarrion settings", "FullScreen:0", "Sound:0", "Midi:0", "Levels:beginer", "speed:1"]
    if lines != expected:
        raise Failure("setload.qrn holds %r" % lines)


def wait_for_geometry(session, size, timeout=15):
    deadline = time.time() + timeout
    while time.time() < deadline:
        geometry = session.xdotool("getwindowgeometry", session.window).decode()
        if "Geometry: " + size in geometry:
            return
        time.sleep(0.1)
    raise Failure("the window did not become %s: %s" % (size, geometry))


def credits(session):
    title(session, 1)
    for item in (2, 3):
        session.key("Down")
        title(session, item)
    session.key("Return")
    first = session.wait_for("the credits", [CREDITS_HEADING], shot_name="credits")
    time.sleep(1.5)
    later = session.wait_for("the credits", [CREDITS_HEADING], shot_name="credits-later")
    if first.rgb[3 * 640 * 160:] == later.rgb[3 * 640 * 160:]:
        raise Failure("the credits do not scroll")
    for name, wait in (("credits-themes", 9), ("credits-addresses", 6)):
        time.sleep(wait)
        session.save(session.screenshot(), name)
    session.key("Escape", hold=0.15)
    title(session, 3, "title-after-credits")
    exit_from_title(session, 3)


def demo(session):
    title(session, 1)
    session.key("Return")
    session.wait_for("the start-level menu", [SELECT_START_LEVEL])
    for item in (2, 3):
        session.key("Right")
        session.wait_for("start-level item %d" % item, [START_LEVEL_STRIPS[item]])
    session.save(session.screenshot(), "start-level-demo")
    session.key("Return")
    intro_of_level_1(session, shot_name="demo-intro")
    playing(session, shot_name="demo-play")
    # The demo line walks the hero six cells right: from (2, 2) to (8, 2), at (256, 64) on screen.
    session.wait_until("the hero walked by the demo",
                       lambda s: any(s.matches(session.picture(i), 256, 64, 0.9) for i in range(63, 75)),
                       shot_name="demo-walked")
    session.key("Escape")
    deadline = time.time() + 20
    while time.time() < deadline:
        shot = session.screenshot()
        if high_scores_shown(shot, session):
            session.save(shot, "failed-demo-high-scores")
            raise Failure("a demo game showed the high-score screen")
        if session.shows(shot, TITLE + [TITLE_ITEMS[1]]):
            session.save(shot, "title-after-demo")
            break
        time.sleep(0.03)
    else:
        raise Failure("no title after the demo")
    exit_from_title(session)


def exit_writes_files(session):
    # No settings file: the first title tick goes full screen.
    wait_for_geometry(session, "1024x768")
    time.sleep(0.5)
    session.save(session.screenshot(), "first-start-full-screen")
    for name in MUSIC_FILES:
        if not os.path.exists(session.path(name)):
            raise Failure("no music file " + name + " while the game runs")
    before = session.screenshot().rgb
    session.key("Up")
    session.wait_until("EXIT highlighted", lambda s: s.rgb != before)  # the title is still otherwise
    session.key("Return")
    if session.wait_for_exit() != 0:
        raise Failure("the game ended with an error")
    lines = settings_lines(session)
    if lines[1:] != ["FullScreen:1", "Sound:1", "Midi:1", "Levels:Beginer", "speed:3"]:
        raise Failure("setload.qrn holds %r" % lines)
    keys = open(session.path("keys.txt"), "rb").read().split(b"\r\n")
    if len(keys) < 20:
        raise Failure("keys.txt holds %d lines" % len(keys))
    scores = decode_lines(session.quarrlvl, session.path("scores.scs"))
    if scores != [b"*           Plim#1000" * 10]:
        raise Failure("scores.scs holds %r" % scores)
    left = [name for name in MUSIC_FILES if os.path.exists(session.path(name))]
    if left:
        raise Failure("music files left after close: %r" % left)


exit_writes_files.prepare = fixtures.write_sets

FLOWS = {f.__name__: f for f in (play_and_scores, newcomer, game_over, setup, credits, demo, exit_writes_files)}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in FLOWS:
        print(__doc__, "flows:", " ".join(FLOWS), file=sys.stderr)
        return 2
    flow, game_dir, shots_dir = FLOWS[sys.argv[1]], sys.argv[2], sys.argv[3]
    if not os.path.exists(os.path.join(game_dir, "Quarrgame")):
        print("no Quarrgame in", game_dir)
        return 1
    try:
        session = Session(flow.__name__, game_dir, shots_dir, getattr(flow, "prepare", fixtures.windowed_game))
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    return play_flow(session, flow, shots_dir)


if __name__ == "__main__":
    sys.exit(main())
