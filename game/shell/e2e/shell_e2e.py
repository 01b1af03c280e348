#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end runs of the game program under Xvfb: the test run of a single level, closing the
window in the middle of a blocking screen, the title at a scale; and, on SDL's dummy drivers,
starts that cannot go on (a refused test level, a missing or damaged picture, sound or level set).

    shell_e2e.py FLOW GAME_DIR SHOTS_DIR

Each flow plays in a scratch copy of GAME_DIR on its own display with real key events and saves
screenshots into SHOTS_DIR; a game folder without the game fails. The session helpers are the
screens' (PYTHONPATH names their folder).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source folder

import fixtures  # noqa: E402
import sprite_font  # noqa: E402
from quarrion_session import Failure, Session, decode_lines, encode_lines, play_flow  # noqa: E402

EXIT_CLOSED = 28
HERO_PICTURES = range(63, 75)
STATUS_DIAMOND = (125, 10, 3)  # the "D" of "DIAMOND:" once the status line has slid in
STATUS_TIME = (141, 10, 455)  # the "T" of "TIME:" on the bottom line


def tunnel_level(line_count=22):
    """The hero at (2, 2) with two diamonds beside him, a tunnel to a closed exit at (25, 2)."""
    rows = fixtures.room(hero=(2, 2), diamonds=((3, 2), (4, 2)), exit_cell=(25, 2))
    row = list(rows[2])
    for x in range(5, 25):
        row[x] = " "
    rows[2] = "".join(row)
    lines = fixtures.level_block("tunnel", rows, time=200, cost=25, required=5)
    lines += ["#" * 40] * (line_count - len(lines))
    return [line.encode() for line in lines[:line_count]]


def write_test_level(session, name, line_count=22):
    path = session.path(name)
    encode_lines(session.quarrlvl, tunnel_level(line_count), path)
    return path


def settings_lines(session):
    return [line.decode() for line in decode_lines(session.quarrlvl, session.path("setload.qrn"))]


def test_run(session):
    """Plays the level: the hero digs to the diamonds and walks the tunnel until the view scrolls;
    I hides and shows the status lines; Escape ends the program, which saves music as on."""
    session.wait_for("the play screen", [STATUS_DIAMOND], shot_name="test-run-start")
    session.xdotool("keydown", "Right")
    try:
        # The camera jumps when the hero reaches column 17 and the view glides 256 pixels left;
        # the hero walks on to column 24, before the closed exit at column 25.
        shot = session.wait_until(
            "the hero before the exit",
            lambda s: any(s.matches(session.picture(i), 24 * 32 - 256, 64, 0.9) for i in HERO_PICTURES),
            timeout=30)
    finally:
        session.xdotool("keyup", "Right")
    shot = session.wait_for("the view scrolled to the exit", [(EXIT_CLOSED, 25 * 32 - 256, 64)],
                            shot_name="test-run-tunnel")
    diamonds = sprite_font.placed(session, "DIAMOND:002", 10, 3)
    if not session.shows(shot, diamonds):
        raise Failure("the status line does not show two diamonds")
    # I slides the status lines out and back in.
    session.key("i")
    # The top line stops at y = -20, its lowest three rows still showing; the bottom one leaves.
    session.wait_for("the top status line out", [(STATUS_DIAMOND[0], STATUS_DIAMOND[1], -20)])
    time.sleep(0.2)
    shot = session.screenshot()
    session.save(shot, "test-run-status-hidden")
    if any(session.shows(shot, [(STATUS_TIME[0], STATUS_TIME[1], y)]) for y in range(455, 480)):
        raise Failure("the bottom status line did not leave the screen")
    session.key("i")
    session.wait_for("the status lines back", [STATUS_TIME, STATUS_DIAMOND])
    session.key("Escape")
    if session.wait_for_exit() != 0:
        raise Failure("the test run did not end cleanly")
    if settings_lines(session)[3] != "Midi:1":
        raise Failure("setload.qrn holds %r" % settings_lines(session))
    keys = open(session.path("keys.txt"), "rb").read().split(b"\r\n")[:-1]
    if keys != [b"none"] * 20:  # a test run records nothing
        raise Failure("keys.txt holds %r" % keys[:3])


def prepare_test_run(session):
    fixtures.write_sets(session)
    fixtures.write_settings(session, midi=0, speed=1)
    write_test_level(session, "~.lv1")


test_run.prepare = prepare_test_run
test_run.args = ("~.lv1",)


def close_during_intro(session):
    """The window's close button works while the level intro holds the loop, and the close
    saves the settings."""
    session.wait_for("the title", [(88, 100, 150), (81, 150, 250)])
    session.key("Return")
    session.wait_for("the start-level menu", [(95, 150, 150)])
    session.key("Return")
    session.wait_for("the intro of level 1", [(170, 100, 200), (160, 430, 200)], shot_name="intro")
    started = time.time()
    session.xdotool("key", "alt+F4")  # openbox closes the window the way its close button does
    if session.wait_for_exit(timeout=10) != 0:
        raise Failure("the game ended with an error")
    if time.time() - started > 2.5:
        raise Failure("the close waited for the intro to finish")
    if settings_lines(session)[1:] != ["FullScreen:0", "Sound:1", "Midi:1", "Levels:beginer", "speed:2"]:
        raise Failure("setload.qrn holds %r" % settings_lines(session))


close_during_intro.prepare = fixtures.windowed_game


def shows_scaled(shot, picture, x, y, scale, hidden=(0, 0), step=1, share=0.95):
    """Whether the picture stands at (x, y) of the 640x480 picture shown `scale` times larger, in
    a shot of a window whose top-left `hidden` pixels lie off the screen; every step-th pixel."""
    opaque = same = 0
    for py in range(0, picture.height, step):
        for px in range(0, picture.width, step):
            i = 4 * (py * picture.width + px)
            sx, sy = scale * (x + px) - hidden[0], scale * (y + py) - hidden[1]
            if picture.rgba[i + 3] == 0 or not (0 <= sx < shot.width and 0 <= sy < shot.height):
                continue
            opaque += 1
            same += tuple(picture.rgba[i:i + 3]) == shot.pixel(sx, sy)
    return opaque > 0 and same >= share * opaque


def scaled_title(session):
    """Scale:2 in the settings: a 1280x960 window with the title drawn twice as large."""
    deadline = time.time() + 15
    geometry = ""
    while time.time() < deadline and "Geometry: 1280x960" not in geometry:
        geometry = session.xdotool("getwindowgeometry", session.window).decode()
        time.sleep(0.1)
    if "Geometry: 1280x960" not in geometry:
        raise Failure("the window is not 1280x960: %s" % geometry)
    # Centred on the 1024x768 screen, the window's top left lies off it by about what its position
    # says (the frame of the window manager moves it a little): the title word tells exactly.
    position = geometry.split("Position: ")[1].split()[0].split(",")
    near = (-int(position[0]), -int(position[1]))
    word = session.picture(88)

    def hidden_part(shot):
        return next(((hx, hy) for hx in range(max(0, near[0] - 40), near[0] + 40)
                     for hy in range(max(0, near[1] - 40), near[1] + 40)
                     if shows_scaled(shot, word, 100, 150, 2, (hx, hy), step=9)), None)

    shot = session.wait_until("the title word at scale 2", lambda s: hidden_part(s) is not None)
    hidden = hidden_part(shot)
    session.wait_until("the title at scale 2",
                       lambda s: all(shows_scaled(s, session.picture(i), x, y, 2, hidden)
                                     for i, x, y in ((91, 18, 50), (88, 100, 150), (81, 150, 250))),
                       shot_name="title-scale-2")
    session.key("Up")
    time.sleep(0.3)
    session.key("Return")
    if session.wait_for_exit() != 0:
        raise Failure("the game ended with an error")
    if settings_lines(session)[6] != "Scale:2":
        raise Failure("setload.qrn holds %r" % settings_lines(session))


def prepare_scaled_title(session):
    fixtures.write_sets(session)
    lines = ["Quarrion settings", "FullScreen:0", "Sound:1", "Midi:1", "Levels:beginer", "speed:2", "Scale:2"]
    encode_lines(session.quarrlvl, [line.encode() for line in lines], session.path("setload.qrn"))


scaled_title.prepare = prepare_scaled_title


def copy_game(game_dir, scratch):
    """A runnable copy of the game folder (the program, the level tool, pictures and sounds) with
    the fixture sets, as a Folder the fixtures can write into."""
    game = os.path.join(scratch, "game")
    os.makedirs(os.path.join(game, "levels"))
    for item in ("Quarrgame", "quarrlvl"):
        shutil.copy2(os.path.join(game_dir, item), game)
    for item in ("pictures", "sounds"):
        shutil.copytree(os.path.join(game_dir, item), os.path.join(game, item))

    class Folder:
        dir = game
        quarrlvl = os.path.join(game, "quarrlvl")
        path = staticmethod(lambda name: os.path.join(game, name))

    fixtures.write_sets(Folder)
    return Folder


def run_headless(folder, scratch, *args):
    """The game on SDL's dummy drivers, with no display to put a message box on."""
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME=scratch,
               XDG_DATA_HOME=os.path.join(scratch, "data"))
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    return subprocess.run([os.path.join(folder.dir, "Quarrgame"), *args], cwd=folder.dir, env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)


def refused_test_level(game_dir, shots_dir):
    """A 21-line file ends the program at once, before its loop, saving nothing."""
    scratch = tempfile.mkdtemp(prefix="quarrion-e2e-refused-")
    try:
        folder = copy_game(game_dir, scratch)
        short = write_test_level(folder, "short.lv1", line_count=21)
        started = time.time()
        result = run_headless(folder, scratch, short)
        if result.returncode == 0:
            raise Failure("a 21-line test level was played")
        if b"22 expected" not in result.stderr:
            raise Failure("no reason given: %r" % result.stderr)
        if os.path.exists(folder.path("setload.qrn")):
            raise Failure("the refused start saved the settings")
        if time.time() - started > 10:
            raise Failure("the refused start took %.1f s" % (time.time() - started))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def damage(path, content):
    if os.path.isdir(path):
        shutil.rmtree(path)
    elif os.path.exists(path):
        os.remove(path)
    if content is not None:
        with open(path, "wb") as f:
            f.write(content)


def truncated(path):
    with open(path, "rb") as f:
        return f.read()[:60]


# What is broken, how, and whether the start wrote music files that must be gone again.
BROKEN_FILES = (
    ("a missing picture", "pictures/172.png", lambda path: None, True),
    ("a damaged picture", "pictures/088.png", truncated, True),
    ("a missing sound", "sounds/14.wav", lambda path: None, True),
    ("a damaged sound", "sounds/05.wav", lambda path: b"RIFF\x10\x00\x00\x00WAVEnot a wave", True),
    ("a missing level set", "levels", lambda path: None, False),
)


def broken_files(game_dir, shots_dir):
    """A missing or damaged picture, sound or level set stops the start: exit status 1, the message
    names the file, nothing is saved, and no music file of the start is left behind."""
    for what, name, content, music_cleared in BROKEN_FILES:
        scratch = tempfile.mkdtemp(prefix="quarrion-e2e-broken-")
        try:
            folder = copy_game(game_dir, scratch)
            path = folder.path(name)
            damage(path, content(path))
            result = run_headless(folder, scratch)
            message = result.stderr.decode(errors="replace")
            if result.returncode != 1:
                raise Failure("%s: exit status %d" % (what, result.returncode))
            if "The game cannot start" not in message or name.split("/")[-1] not in message:
                raise Failure("%s: the message does not name the file: %r" % (what, message))
            if os.path.exists(folder.path("setload.qrn")):
                raise Failure("%s: the failed start saved the settings" % what)
            if music_cleared and any(n.endswith(".mid") for n in os.listdir(folder.dir)):
                raise Failure("%s: music files left behind: %s" % (what, os.listdir(folder.dir)))
        finally:
            shutil.rmtree(scratch, ignore_errors=True)


FLOWS = {f.__name__: f for f in (test_run, close_during_intro, scaled_title)}
PLAIN_FLOWS = {f.__name__: f for f in (refused_test_level, broken_files)}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in {**FLOWS, **PLAIN_FLOWS}:
        print(__doc__, "flows:", " ".join([*FLOWS, *PLAIN_FLOWS]), file=sys.stderr)
        return 2
    name, game_dir, shots_dir = sys.argv[1:]
    if not os.path.exists(os.path.join(game_dir, "Quarrgame")):
        print("no Quarrgame in", game_dir)
        return 1
    if name in PLAIN_FLOWS:
        try:
            PLAIN_FLOWS[name](game_dir, shots_dir)
        except Failure as failure:
            print("FAILED:", failure)
            return 1
        print("ok")
        return 0
    flow = FLOWS[name]
    session = Session(name, game_dir, shots_dir, flow.prepare, getattr(flow, "args", ()))
    return play_flow(session, flow, shots_dir)


if __name__ == "__main__":
    sys.exit(main())
