# SPDX-License-Identifier: GPL-3.0-or-later
"""A second, independent model of the world rules, written apart from the C++ world and kept
deliberately plain: differential_test.py runs random caves through both and compares the dumps of
quarrlvl simulate line by line. Input: the plain lines of a level file; rng(n) draws 0..n-1."""
import sys

W, H = 40, 20
HOLE, GRANITE, STONE, SAND, DIAMOND, WALL, LAVA, EXIT, HERO, BLASTHOLE, BLASTDIAMOND = 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12
STONEF, DIAMONDF = 21, 24
MW, MWA, MWS, MWD = 81, 82, 83, 86
STONEM, DIAMONDM, LAVANEW, VACATED, HEROVAC = 92, 94, 98, 99, 199
HOD = [61, 62, 63, 64]
HOH = [71, 72, 73, 74]

class Cell:
    __slots__ = ('kind', 'frame', 'life', 'dx', 'dy')
    def __init__(self):
        self.kind = 0; self.frame = 0; self.life = 0; self.dx = 0; self.dy = 0
    def copy_from(self, o):
        self.kind, self.frame, self.life, self.dx, self.dy = o.kind, o.frame, o.life, o.dx, o.dy

class Granite:
    kind = GRANITE
OUT = Granite()

# creature table: kind -> (hero test cells, ahead, moved, turn test, moved&turned, blocked)
U, D, L, R = (0, -1), (0, 1), (-1, 0), (1, 0)
UR, UL, DR, DL = (1, -1), (-1, -1), (1, 1), (-1, 1)
CREATURE = {
    61: ((U, R), U, 101, UR, 104, 63),
    62: ((D, L), D, 102, DL, 103, 64),
    63: ((L, D), L, 103, UL, 101, 62),
    64: ((R, U), R, 104, DR, 102, 61),
    71: ((U, L), U, 111, UL, 113, 74),
    72: ((D, R), D, 112, DR, 114, 73),
    73: ((L, D), L, 113, DL, 112, 71),
    74: ((R, U), R, 114, UR, 111, 72),
}
HEADING = {61: 1, 62: 2, 63: 3, 64: 4, 71: 1, 72: 2, 73: 3, 74: 4}
SANDMASK = {3: 2, 6: 3, 7: 7, 9: 1, 11: 6, 12: 4, 13: 5, 14: 8, 15: 9}

class World:
    def __init__(self, rng):
        self.rng = rng
        self.cave = [[Cell() for y in range(H)] for x in range(W)]
        self.f = dict(LevelNumber=0, TimeLeft=0, Cost=0, CostAdd=0, Required=0, Collected=0, Score=0, Lives=0,
                      LifePoints=0, HeroX=0, HeroY=0, HeroAlive=0, EndCounter=0, LavaActive=0, LavaGrown=0,
                      TimeTick=0, HeroAnimStep=0, MagicWallSounding=0, StepIndex=0, MenuDirection=0, Grab=0)
        self.sounds = []
        self.mark10 = False
        self.demo = [0] * 3000
        self.demo_mode = False
        self.test_run = False
        self.outcome = None

    def c(self, x, y):
        if 0 <= x < W and 0 <= y < H:
            return self.cave[x][y]
        return OUT
    def kind(self, x, y):
        return self.c(x, y).kind
    def empty(self, x, y):
        return self.kind(x, y) == HOLE
    def inside(self, x, y):
        return 0 <= x < W and 0 <= y < H

    def set_slide(self, x, y, d):
        if not self.inside(x, y): return
        c = self.cave[x][y]
        if d == 1: c.dy = 32
        elif d == 2: c.dy = -32
        elif d == 3: c.dx = 32
        elif d == 4: c.dx = -32
    def next_rotation(self, x, y, f):
        if not self.inside(x, y): return
        self.cave[x][y].frame = 0 if f + 1 == 4 else f + 1

    # loading
    def fill_rows(self, lines, first):
        for y in range(H):
            row = lines[first + y]
            for x in range(W):
                ch = row[x] if x < len(row) else None
                c = self.cave[x][y]
                if ch == ' ': c.kind, c.frame = HOLE, 0
                elif ch == '#': c.kind, c.frame = GRANITE, self.rng(4)
                elif ch == '*': c.kind, c.frame = STONE, self.rng(4)
                elif ch == '.': c.kind, c.frame = SAND, 0
                elif ch == '+': c.kind, c.frame = DIAMOND, self.rng(4)
                elif ch == 'o': c.kind, c.frame = WALL, 0
                elif ch == 'G':
                    c.kind, c.frame = LAVA, 2
                    self.f['LavaActive'] = 1; self.f['LavaGrown'] = 0
                    self.sounds += ['-10', '-12']; self.mark10 = False
                elif ch == 'E': c.kind, c.frame = EXIT, 0
                elif ch == '0':
                    c.kind, c.frame = HERO, 0; self.f['HeroX'] = x; self.f['HeroY'] = y
                elif ch == 'F': c.kind, c.frame = 61, 0
                elif ch == 'B': c.kind, c.frame = 71, 0
                elif ch == 'O': c.kind, c.frame = MW, 0
    def params(self, line):
        def num(a, b):
            return int(line[a - 1:b])
        self.f['TimeLeft'] = num(6, 8); self.f['Cost'] = num(15, 16); self.f['CostAdd'] = num(26, 27); self.f['Required'] = num(37, 38)
    def load_level(self, lines, n):
        f = self.f
        f['LavaActive'] = 0
        b = (n - 1) * 22
        self.fill_rows(lines, b + 2)
        self.params(lines[b + 1])
        f['Collected'] = 0; f['HeroAlive'] = 1; f['EndCounter'] = 0; f['StepIndex'] = 0
        if len(lines) >= n + 440:
            d = [ord(ch) for ch in lines[n + 439]][:3000]
            self.demo[:len(d)] = d
    def load_test_level(self, lines):
        f = self.f
        f['LevelNumber'] = 0; f['LavaActive'] = 0
        self.fill_rows(lines, 2)
        self.params(lines[1])
        f['Collected'] = 0; f['HeroAlive'] = 1; f['EndCounter'] = 0

    def play(self, n): self.sounds.append(str(n))

    def explode(self, x, y, t):
        for cx in range(x - 1, x + 2):
            for cy in range(y - 1, y + 2):
                c = self.c(cx, cy)
                if c.kind == HERO:
                    self.f['HeroAlive'] = 0; self.play(11)
                if c.kind != GRANITE:
                    c.kind = BLASTHOLE if t == 1 else BLASTDIAMOND
                    c.frame = 0
        self.play(4 if t == 2 else 14)

    def activate_magic_wall(self, x, y):
        self.f['MagicWallSounding'] = 1
        cx = x
        while self.kind(cx, y) == MW:
            c = self.cave[cx][y]; c.kind = MWA; c.life = 200; cx -= 1
        cx = x + 1
        while self.kind(cx, y) == MW:
            c = self.cave[cx][y]; c.kind = MWA; c.life = 200; cx += 1
        self.sounds.append('+5')

    def stone(self, x, y, c):
        if self.empty(x, y + 1):
            c.kind = VACATED
            d = self.cave[x][y + 1]; d.kind = STONEF
            self.set_slide(x, y + 1, 2); self.next_rotation(x, y + 1, c.frame); self.play(6)
        elif self.kind(x, y + 1) in (STONE, DIAMOND, WALL) and self.empty(x - 1, y) and self.empty(x - 1, y + 1):
            c.kind = VACATED
            self.cave[x - 1][y].kind = STONEM; self.set_slide(x - 1, y, 3); self.next_rotation(x - 1, y, c.frame)
        elif self.kind(x, y + 1) in (STONE, DIAMOND, WALL) and self.empty(x + 1, y) and self.empty(x + 1, y + 1):
            c.kind = VACATED
            self.cave[x + 1][y].kind = STONEM; self.set_slide(x + 1, y, 4); self.next_rotation(x + 1, y, c.frame)

    def diamond(self, x, y, c):
        if self.empty(x, y + 1):
            c.kind = VACATED
            d = self.cave[x][y + 1]; d.kind = DIAMONDF; d.frame = 1
            self.play(6); self.set_slide(x, y + 1, 2)
        elif self.kind(x, y + 1) in (STONE, DIAMOND) and self.empty(x - 1, y) and self.empty(x - 1, y + 1):
            c.kind = VACATED
            self.cave[x - 1][y].kind = DIAMONDM; self.next_rotation(x - 1, y, c.frame); self.set_slide(x - 1, y, 3)
        elif self.kind(x, y + 1) in (STONE, DIAMOND) and self.empty(x + 1, y) and self.empty(x + 1, y + 1):
            c.kind = VACATED
            self.cave[x + 1][y].kind = DIAMONDM; self.next_rotation(x + 1, y, c.frame); self.set_slide(x + 1, y, 4)

    def falling(self, x, y, c):
        dk = self.kind(x, y + 1)
        if dk == MW:
            self.activate_magic_wall(x, y + 1)
            self.cave[x][y + 1].kind = c.kind + 62
            c.kind = HOLE; c.frame = 0
        elif dk == MWA:
            self.cave[x][y + 1].kind = c.kind + 62
            c.kind = HOLE; c.frame = 0
        elif (dk in (HERO, HEROVAC) or 71 <= dk <= 74 or 111 <= dk <= 114) and self.f['HeroAlive'] == 1:
            self.explode(x, y + 1, 1)
        elif 61 <= dk <= 64 or 101 <= dk <= 104:
            self.explode(x, y + 1, 2)
        elif dk == HOLE:
            d = self.cave[x][y + 1]; d.copy_from(c); c.kind = VACATED
            self.set_slide(x, y + 1, 2); self.next_rotation(x, y + 1, d.frame)
        else:
            if c.kind == STONEF: c.kind = STONE; self.play(2)
            else: c.kind = DIAMOND; self.play(9)

    def sand(self, x, y, c):
        m = 0
        if self.kind(x, y - 1) != SAND: m += 1
        if self.kind(x + 1, y) != SAND: m += 2
        if self.kind(x, y + 1) != SAND: m += 4
        if self.kind(x - 1, y) != SAND: m += 8
        if m in SANDMASK: c.frame = SANDMASK[m]

    def lava_has_room(self, x, y):
        return any(self.kind(x + dx, y + dy) in (HOLE, SAND) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    def lava(self, x, y, c):
        if self.lava_has_room(x, y):
            self.lava_room = True
            r = self.rng(5) if self.f['LavaGrown'] > 70 else self.rng(10)
            if r != 1: return
            d = self.rng(4)
            dx, dy = ((1, 0), (-1, 0), (0, 1), (0, -1))[d]
            if self.kind(x + dx, y + dy) in (HOLE, SAND):
                n = self.cave[x + dx][y + dy]; n.copy_from(c); n.kind = LAVANEW; self.f['LavaGrown'] += 1

    def hero_anim(self, c):
        f = self.f; md = f['MenuDirection']
        if md == 3:
            if c.frame == 0: f['HeroAnimStep'] = 1
            if c.frame >= 4: f['HeroAnimStep'] = -1
        elif md == 4:
            if c.frame <= 8: f['HeroAnimStep'] = 1
            if c.frame == 11: f['HeroAnimStep'] = -1
        else:
            if c.frame <= 4: f['HeroAnimStep'] = 1
            if c.frame >= 7: f['HeroAnimStep'] = -1
        c.frame += f['HeroAnimStep']

    def creature(self, x, y, c):
        k = c.kind
        tests, ahead, moved, turn, movedturned, blocked = CREATURE[k]
        t = 2 if k < 70 else 1
        if self.f['HeroAlive'] == 1 and any(self.kind(x + dx, y + dy) == HERO for dx, dy in tests):
            self.explode(x, y, t)
        ax, ay = x + ahead[0], y + ahead[1]
        if self.empty(ax, ay):
            a = self.cave[ax][ay]; a.copy_from(c)
            a.kind = movedturned if self.empty(x + turn[0], y + turn[1]) else moved
            c.kind = VACATED; c.frame = 0
            self.set_slide(ax, ay, HEADING[k])
        elif c.kind == k:
            c.kind = blocked
        if any(self.kind(x + dx, y + dy) == LAVA for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1))):
            self.explode(x, y, t)

    def release(self, x, y, c):
        if self.empty(x, y + 1):
            d = self.cave[x][y + 1]; d.kind = DIAMOND if c.kind == MWS else STONE; d.frame = 0
            self.set_slide(x, y + 1, 2)
        c.kind = MWA

    def first_pass(self, x, y):
        c = self.cave[x][y]; k = c.kind
        if k == HOLE:
            if c.frame > 0: c.frame -= 1
        elif k == STONE: self.stone(x, y, c)
        elif k == DIAMOND: self.diamond(x, y, c)
        elif k in (STONEF, DIAMONDF): self.falling(x, y, c)
        elif k == SAND: self.sand(x, y, c)
        elif k == LAVA: self.lava(x, y, c)
        elif k == EXIT:
            if self.f['Collected'] >= self.f['Required'] and c.frame == 0:
                c.frame = 1; self.play(8)
        elif k == HERO: self.hero_anim(c)
        elif k == BLASTHOLE:
            c.frame += 1
            if c.frame == 4: c.kind = VACATED; c.frame = 0
        elif k == BLASTDIAMOND:
            c.frame += 1
            if c.frame == 4: c.kind = DIAMONDM; c.frame = 0
        elif k in CREATURE: self.creature(x, y, c)
        elif k in (MWS, MWD): self.release(x, y, c)

    FINAL = {STONEM: STONE, DIAMONDM: DIAMOND, LAVANEW: LAVA, 101: 61, 102: 62, 103: 63, 104: 64, 111: 71, 112: 72, 113: 73, 114: 74}
    def second_pass(self, x, y):
        c = self.cave[x][y]
        if c.kind in (VACATED, HEROVAC): c.kind = HOLE; c.frame = 0
        if c.kind in self.FINAL: c.kind = self.FINAL[c.kind]
        if c.kind == LAVA: c.frame = (c.frame + 1) % 6
        if c.kind in (DIAMOND, DIAMONDF): self.next_rotation(x, y, c.frame)
        if c.kind in CREATURE: c.frame = (c.frame + 1) % 6
        if c.kind in (MWA, MWS, MWD):
            c.frame = (c.frame + 1) % 7; c.life -= 1
            if c.life < 5:
                c.kind = WALL; c.frame = 0
                if self.f['MagicWallSounding']: self.sounds.append('~5')

    def scan(self):
        for y in range(18, 0, -1):
            for x in range(38, 0, -1):
                yield x, y

    def lava_end(self):
        f = self.f
        if f['LavaActive'] == 1 and self.lava_room:
            if not self.mark10:
                self.mark10 = True; self.sounds.append('+10')
        if f['LavaActive'] == 1 and not self.lava_room:
            f['LavaActive'] = 0; self.sounds.append('~10')
            for x, y in self.scan():
                c = self.cave[x][y]
                if c.kind == LAVA: c.kind = DIAMOND; c.frame = self.rng(4)
        if f['LavaActive'] == 1 and f['LavaGrown'] >= 150:
            self.sounds.append('~10'); f['LavaActive'] = 0
            for x, y in self.scan():
                c = self.cave[x][y]
                if c.kind == LAVA: c.kind = STONE; c.frame = self.rng(4)

    def level_outcome(self):
        f = self.f
        if f['HeroAlive'] == 0 and f['EndCounter'] != 20: f['EndCounter'] += 1
        if 11 <= f['EndCounter'] <= 14:
            self.sounds.append('stopall'); f['Lives'] -= 1; self.outcome = 'died'; return
        if f['TimeLeft'] != 0: return
        if f['EndCounter'] != 20:
            self.sounds.append('stopall'); f['Lives'] -= 1; self.outcome = 'timeout'; return
        self.outcome = 'finished'

    def world_step(self):
        self.lava_room = False
        for x, y in self.scan(): self.first_pass(x, y)
        for x, y in self.scan(): self.second_pass(x, y)
        self.lava_end()
        self.level_outcome()

    def collect(self):
        f = self.f
        f['Collected'] += 1
        if f['Collected'] > f['Required']: f['Cost'] = f['CostAdd']
        f['Score'] += f['Cost']; f['LifePoints'] += f['Cost']

    def move_hero(self, tx, ty):
        f = self.f
        self.cave[tx][ty].copy_from(self.cave[f['HeroX']][f['HeroY']])
        self.cave[f['HeroX']][f['HeroY']].kind = HEROVAC
        f['HeroX'], f['HeroY'] = tx, ty
        self.set_slide(tx, ty, f['MenuDirection'])

    def hero_step(self):
        f = self.f; md = f['MenuDirection']
        if md == 0: return
        dx, dy = {1: (0, -1), 2: (0, 1), 3: (-1, 0), 4: (1, 0)}[md]
        tx, ty = f['HeroX'] + dx, f['HeroY'] + dy
        t = self.c(tx, ty)
        if f['Grab'] == 0:
            if t.kind == HOLE: self.move_hero(tx, ty)
            elif t.kind == SAND: self.move_hero(tx, ty); self.play(1)
            elif t.kind == DIAMOND: self.move_hero(tx, ty); self.collect(); self.play(7)
            elif t.kind == EXIT and t.frame == 1:
                self.move_hero(tx, ty); f['EndCounter'] = 20; f['HeroAlive'] = 0
        else:
            if t.kind == SAND: t.kind = VACATED; self.play(1)
            elif t.kind == DIAMOND: t.kind = VACATED; self.play(7); self.collect()
            elif t.kind == STONE and md in (3, 4):
                bx, by = tx + dx, ty + dy
                if self.kind(bx, by) == HOLE:
                    b = self.cave[bx][by]; b.kind = STONEM; self.next_rotation(bx, by, t.frame); self.set_slide(bx, by, md)
                    t.kind = VACATED; self.play(6)
                else:
                    self.play(13)

    def read_input(self, code):
        f = self.f
        f['MenuDirection'] = 0; f['Grab'] = 0
        if code is not None:
            f['MenuDirection'] = (code - 127) // 2; f['Grab'] = (code - 127) % 2
        if self.demo_mode and f['StepIndex'] < 3000:
            cc = self.demo[f['StepIndex']]
            if 127 <= cc <= 136:
                f['MenuDirection'] = (cc - 127) // 2; f['Grab'] = (cc - 127) % 2

    def world_update(self):
        f = self.f
        c = 127 + 2 * f['MenuDirection'] + f['Grab']
        f['StepIndex'] += 1
        if f['HeroAlive'] == 1: self.hero_step()
        self.world_step()
        if self.outcome: return
        f['TimeTick'] += 1
        if f['TimeTick'] == 10:
            f['TimeTick'] = 0; f['TimeLeft'] -= 1
            if 1 <= f['TimeLeft'] <= 9 and f['HeroAlive'] == 1: self.play(3)

    def exit_bonus(self):
        f = self.f
        if f['HeroAlive'] == 0 and f['EndCounter'] == 20 and f['TimeLeft'] > 0:
            f['TimeLeft'] -= 1; f['Score'] += 1; f['LifePoints'] += 1; self.play(12)

    def extra_life(self):
        f = self.f
        if f['LifePoints'] >= 500:
            f['LifePoints'] -= 500; f['Lives'] += 1
            for x in range(1, 39):
                for y in range(1, 19):
                    if self.cave[x][y].kind == HOLE: self.cave[x][y].frame = 9

    def block(self, head):
        f = self.f
        out = [head]
        out.append('world ' + ' '.join('%s=%d' % (k, f[k]) for k in (
            'TimeLeft', 'Collected', 'Required', 'Cost', 'CostAdd', 'Score', 'Lives', 'LifePoints', 'HeroX', 'HeroY',
            'HeroAlive', 'EndCounter', 'LavaActive', 'LavaGrown', 'TimeTick')))
        out.append('sounds ' + (' '.join(self.sounds) if self.sounds else '-'))
        self.sounds = []
        for y in range(H):
            out.append('row %d ' % y + ' '.join('%d:%d:%d' % (self.cave[x][y].kind, self.cave[x][y].frame, self.cave[x][y].life) for x in range(W)))
        return '\n'.join(out) + '\n'

def simulate(lines, rng, level=None, moves=None, demo=False, steps=100000, lives=3, dump=True):
    w = World(rng)
    w.f['Lives'] = lives
    w.demo_mode = demo
    out = []
    if len(lines) == 22:
        w.test_run = True
        w.load_test_level(lines)
    else:
        n = level or 1
        w.f['LevelNumber'] = n
        w.load_level(lines, n)
    if dump: out.append(w.block('load'))
    phase = 0; done = 0
    moves = moves or []
    while True:
        if done >= steps: break
        code = moves[done] if done < len(moves) else (None if demo else 127)
        w.read_input(code)
        if phase == 0:
            w.world_update(); done += 1
            if dump: out.append(w.block('step %d' % done))
            if w.outcome or done >= steps: break
        phase = (phase + 1) % 8
        w.exit_bonus()
        w.extra_life()
    f = w.f
    out.append('outcome %s step %d score %d lives %d time %d collected %d\n' % (
        w.outcome or 'none', done, f['Score'], f['Lives'], f['TimeLeft'], f['Collected']))
    return ''.join(out)
