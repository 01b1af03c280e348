# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end check of the SDL platform under its own Xvfb display: the scene program's window
at scale 1 and 2, the picture it presents, Alt+Enter into desktop full screen and back to where
the window had been moved (with openbox), Escape closing it. Screenshots go to the folder given."""

import os
import subprocess
import sys
import time

SCREEN_W, SCREEN_H = 1024, 768


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def poll(what, probe, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        value = probe()
        if value:
            return value
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0",
                             "%dx%dx24" % (SCREEN_W, SCREEN_H)], pass_fds=[write],
                            stderr=subprocess.DEVNULL)
    os.close(write)
    display = b""
    while not display.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            fail("Xvfb did not start")
        display += chunk
    os.close(read)
    return xvfb, ":" + display.decode().strip()


def xdotool(env, *args):
    result = subprocess.run(["xdotool"] + list(args), env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    return result.stdout.decode().strip() if result.returncode == 0 else ""


def geometry(env, window):
    out = xdotool(env, "getwindowgeometry", "--shell", window)
    values = dict(line.split("=") for line in out.splitlines() if "=" in line)
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")) if values else None


def screenshot(env, path):
    """The screen as a pixel reader and the bounding box of its pure red pixels."""
    subprocess.run(["import", "-window", "root", path], env=env, check=True)
    ppm = subprocess.run(["/usr/bin/convert", path, "ppm:-"], stdout=subprocess.PIPE, check=True).stdout
    parts = ppm.split(maxsplit=4)
    width = int(parts[1])
    rgb = parts[4]
    red = [i // 3 for i in range(0, len(rgb) - 2, 3) if rgb[i:i + 3] == b"\xff\x00\x00"]
    box = (min(i % width for i in red), min(i // width for i in red),
           max(i % width for i in red) + 1, max(i // width for i in red) + 1) if red else None
    return (lambda x, y: tuple(rgb[3 * (y * width + x):3 * (y * width + x) + 3])), box


def problem(env, scale_x, scale_y, path):
    """What is wrong with the scene on the screen now, or None. The scene is found by its red
    disc (20..120, 200..300 in the picture), so window decorations do not matter."""
    pixel, red = screenshot(env, path)
    if red is None:
        return "no red disc on the screen"
    left, top, right, bottom = red
    whole_x = left > 0 and right < SCREEN_W
    if (whole_x and abs((right - left) - 100 * scale_x) > 2) or abs((bottom - top) - 100 * scale_y) > 2:
        return "the disc is %dx%d, not %dx%d" % (right - left, bottom - top, 100 * scale_x, 100 * scale_y)
    # Where the picture's origin is, from the disc's edges (clipped ones excluded).
    x = left - 20 * scale_x if whole_x or left > 0 else right - 120 * scale_x
    y = top - 200 * scale_y

    def at(px, py):  # a point of the 640x480 picture on the screen; None when off the screen
        sx, sy = int(x + px * scale_x), int(y + py * scale_y)
        return pixel(sx, sy) if 0 <= sx < SCREEN_W and 0 <= sy < SCREEN_H else None

    if at(300, 470.5) not in ((0, 255, 0), None):
        return "the line is %s, not green" % (at(300, 470.5),)
    if at(100, 420) != (0, 0, 0):
        return "the background is %s, not black" % (at(100, 420),)
    inked = sum(at(150 + i, 300 + j) == (255, 255, 255) for i in range(0, 150, 2) for j in range(0, 30, 2))
    if inked < 20:
        return "no white text at (150, 300)"
    return None


def check(env, scale_x, scale_y, shots, name):
    """Waits until the scene stands on the screen as drawn; the last screenshot is kept."""
    path = os.path.join(shots, name + ".png")
    end = time.time() + 10
    while True:
        wrong = problem(env, scale_x, scale_y, path)
        if wrong is None:
            return
        if time.time() > end:
            fail("%s: %s (see %s)" % (name, wrong, path))
        time.sleep(0.1)


def main():
    scene, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0",
               SDL_AUDIODRIVER="dummy")
    wm = None
    try:
        # Scale 2: a 1280x960 client area, larger than the screen, centred on it.
        game = subprocess.Popen([scene, "--scale", "2"], env=env)
        window = poll("the scale 2 window", lambda: xdotool(env, "search", "--name", "^Platform scene$"))
        poll("1280x960", lambda: (geometry(env, window) or (0, 0, 0, 0))[2:] == (1280, 960))
        check(env, 2, 2, shots, "scale2")
        game.kill()
        game.wait()

        wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        game = subprocess.Popen([scene], env=env, stdout=subprocess.PIPE)
        window = poll("the window", lambda: xdotool(env, "search", "--name", "^Platform scene$"))
        before = poll("640x480", lambda: (lambda g: g if g and g[2:] == (640, 480) else None)(geometry(env, window)))
        xdotool(env, "windowactivate", "--sync", window)
        check(env, 1, 1, shots, "windowed")
        # Moved by the player: leaving full screen comes back here, not to the centre.
        xdotool(env, "windowmove", "--sync", window, "40", "30")
        placed = poll("moved", lambda: (lambda g: g if g and g[:2] != before[:2] else None)(geometry(env, window)))

        xdotool(env, "key", "--window", window, "alt+Return")
        poll("full screen", lambda: (geometry(env, window) or (0, 0, 0, 0))[2:] == (SCREEN_W, SCREEN_H))
        check(env, SCREEN_W / 640, SCREEN_H / 480, shots, "fullscreen")

        xdotool(env, "key", "--window", window, "alt+Return")
        poll("windowed again where it was", lambda: geometry(env, window) == placed)
        check(env, 1, 1, shots, "windowed-again")

        xdotool(env, "key", "--window", window, "Escape")
        try:
            out, _ = game.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            fail("Escape did not close the window")
        if game.returncode != 0 or b"closing" not in out:
            fail("closing: exit %s, output %r" % (game.returncode, out))
    finally:
        for p in (locals().get("game"), wm, xvfb):
            if p and p.poll() is None:
                p.kill()
                p.wait()
    print("ok")


if __name__ == "__main__":
    main()
