# SPDX-License-Identifier: GPL-3.0-or-later
"""A game session under its own Xvfb display, for the screens' end-to-end tests.

The game runs from a scratch copy of the game folder (so the files it writes land there), with
real key events sent through xdotool and screenshots of its window taken with ImageMagick. Screens
are recognised by looking for the game's own pictures at the places the screens draw them.
"""

import os
import shutil
import subprocess
import tempfile
import time


class Failure(Exception):
    pass


def run(args, **kwargs):
    return subprocess.run(args, check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kwargs)


def encode_lines(quarrlvl, lines, path):
    """Stores plain lines as a scrambled data file."""
    plain = path + ".plain"
    with open(plain, "wb") as f:
        f.write(b"".join(line + b"\r\n" for line in lines))
    run([quarrlvl, "encode", plain, path])
    os.remove(plain)


def decode_lines(quarrlvl, path):
    out = run([quarrlvl, "decode", path]).stdout
    return out.replace(b"\r\n", b"\n").split(b"\n")[:-1] if out else []


class Picture:
    """A picture of the game folder as RGBA pixels."""

    def __init__(self, path):
        size = run(["/usr/bin/identify", "-format", "%w %h", path]).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgba = run(["/usr/bin/convert", path, "-depth", "8", "rgba:-"]).stdout


class Screenshot:
    """One capture of the game window: 8-bit RGB rows."""

    def __init__(self, ppm):
        # P6 <w> <h> <max> then the pixels.
        parts = ppm.split(maxsplit=4)
        self.width, self.height = int(parts[1]), int(parts[2])
        self.rgb = parts[4]
        self.ppm = ppm

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def matches(self, picture, x, y, share=0.95):
        """Whether the picture's opaque pixels stand at (x, y) on the screen."""
        opaque = same = 0
        for py in range(picture.height):
            sy = y + py
            if sy < 0 or sy >= self.height:
                continue
            for px in range(picture.width):
                sx = x + px
                i = 4 * (py * picture.width + px)
                if picture.rgba[i + 3] == 0 or sx < 0 or sx >= self.width:
                    continue
                opaque += 1
                same += tuple(picture.rgba[i:i + 3]) == self.pixel(sx, sy)
        return opaque > 0 and same >= share * opaque

    def black_share(self, left, top, right, bottom):
        black = total = 0
        for yy in range(top, bottom):
            row = self.rgb[3 * (yy * self.width + left):3 * (yy * self.width + right)]
            total += right - left
            black += sum(1 for i in range(0, len(row), 3) if row[i:i + 3] == b"\0\0\0")
        return black / total

    def save(self, path):
        run(["/usr/bin/convert", "ppm:-", "png:" + path], input=self.ppm)


class Session:
    def __init__(self, name, game_dir, shots_dir, prepare=None, args=()):
        self.name = name
        self.shots_dir = shots_dir
        os.makedirs(shots_dir, exist_ok=True)
        self.scratch = tempfile.mkdtemp(prefix="quarrion-e2e-%s-" % name)
        self.dir = os.path.join(self.scratch, "game")
        self.quarrlvl = os.path.join(game_dir, "quarrlvl")
        self.procs = []
        self.pictures = {}
        self.window = None
        self.game = None
        # Lays out the game folder, starts the display and the game; close() undoes it all, and
        # a start that fails undoes what it did before raising.
        try:
            self._copy_game_folder(game_dir)
            if prepare:
                prepare(self)
            self._start_display()
            self._start_game(args)
        except BaseException:
            self.close()
            raise

    # Set-up -------------------------------------------------------------------------------------

    def _copy_game_folder(self, game_dir):
        os.makedirs(self.dir)
        for item in ("Quarrgame", "quarrlvl", "pictures", "sounds"):
            source = os.path.join(game_dir, item)
            target = os.path.join(self.dir, item)
            if os.path.isdir(source):
                shutil.copytree(source, target)
            else:
                shutil.copy2(source, target)
        os.makedirs(os.path.join(self.dir, "levels"))

    def _start_display(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-noreset", "-screen", "0", "1024x768x24"],
                                pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(xvfb)
        os.close(write_fd)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read_fd)
        self.env = dict(os.environ)
        home = os.path.join(self.scratch, "home")
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env.update({
            "DISPLAY": ":" + number.decode().strip(),
            "HOME": home, "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, "config"), "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "SDL_VIDEODRIVER": "x11", "SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0",
            "SDL_AUDIODRIVER": "dummy",
        })
        self.procs.append(subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))
        # A window mapped while the window manager is still starting may never be shown: wait for
        # openbox's own window first (the display has no other).
        deadline = time.time() + 30
        while not self.xdotool("search", "--classname", "."):
            if time.time() > deadline:
                raise Failure("openbox did not start")
            time.sleep(0.05)

    def _start_game(self, args):
        self.game = subprocess.Popen([os.path.join(self.dir, "Quarrgame"), *args], cwd=self.dir, env=self.env,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        deadline = time.time() + 30
        unmapped_since = None
        while time.time() < deadline:
            if self.game.poll() is not None:
                raise Failure("the game ended at start-up: " + self.game.stdout.read().decode(errors="replace"))
            found = self.xdotool("search", "--onlyvisible", "--name", "^Quarrion$").split()
            if found:
                self.window = found[0].decode()
                break
            hidden = self.xdotool("search", "--name", "^Quarrion$").split()
            if hidden:
                # Still unmapped a while after it was created: the map request went astray.
                unmapped_since = unmapped_since or time.time()
                if time.time() - unmapped_since > 3:
                    self.xdotool("windowmap", hidden[0].decode())
            time.sleep(0.1)
        if not self.window:
            names = subprocess.run(["xdotool", "search", "--name", "."], env=self.env, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL).stdout.split()
            raise Failure("no game window on %s; windows: %s" % (self.env["DISPLAY"], [
                self.xdotool("getwindowname", w.decode()).strip() for w in names]))
        self.xdotool("windowactivate", "--sync", self.window)

    def close(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        for proc in reversed(self.procs):
            proc.terminate()
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
        shutil.rmtree(self.scratch, ignore_errors=True)

    # Input --------------------------------------------------------------------------------------

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL).stdout

    def key(self, name, hold=0.06, after=0.15):
        """Presses and releases one key; held a little so that every menu tick can see it."""
        self.xdotool("keydown", name)
        time.sleep(hold)
        self.xdotool("keyup", name)
        time.sleep(after)

    # Looking at the screen ----------------------------------------------------------------------

    def picture(self, index):
        if index not in self.pictures:
            self.pictures[index] = Picture(os.path.join(self.dir, "pictures", "%03d.png" % index))
        return self.pictures[index]

    def screenshot(self, timeout=10):
        # A window that is being mapped or switching display mode may refuse a capture for a moment.
        deadline = time.time() + timeout
        while True:
            ppm = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"], env=self.env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
            if ppm.startswith(b"P6"):
                return Screenshot(ppm)
            if time.time() > deadline:
                raise Failure("no screenshot")
            time.sleep(0.1)

    def shows(self, shot, pictures):
        return all(shot.matches(self.picture(i), x, y) for i, x, y in pictures)

    def wait_for(self, what, pictures, timeout=20, shot_name=None):
        """Polls the window until it shows every (picture, x, y); saves that screenshot."""
        return self.wait_until(what, lambda shot: self.shows(shot, pictures), timeout, shot_name)

    def wait_until(self, what, test, timeout=20, shot_name=None):
        """Polls the window until test(screenshot) holds; saves that screenshot, or the last one as failed."""
        deadline = time.time() + timeout
        shot = None
        while time.time() < deadline:
            shot = self.screenshot()
            if test(shot):
                if shot_name:
                    self.save(shot, shot_name)
                return shot
            time.sleep(0.05)
        if shot:
            self.save(shot, "failed-" + (shot_name or what.replace(" ", "-")))
        raise Failure("timed out waiting for " + what)

    def save(self, shot, name):
        shot.save(os.path.join(self.shots_dir, "%s-%s.png" % (self.name, name)))

    def wait_for_exit(self, timeout=20):
        try:
            return self.game.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end")

    def path(self, name):
        return os.path.join(self.dir, name)


def play_flow(session, flow, shots_dir):
    """Runs one flow on a started session and closes it; 0 when it passed, 1 with its story when not."""
    try:
        flow(session)
    except Failure as failure:
        print("FAILED:", failure, "(screenshots in %s)" % shots_dir)
        if session.game.poll() is not None:
            print(session.game.stdout.read().decode(errors="replace"))
        return 1
    finally:
        session.close()
    print("ok; screenshots in", shots_dir)
    return 0
