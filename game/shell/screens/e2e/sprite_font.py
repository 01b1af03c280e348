# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the game's sprite font puts each glyph, for recognising sprite text on a screenshot."""

SPACE_ADVANCE = 15
SIGNS = {":": 148, ".": 149, "!": 150, "?": 151, "'": 152, "@": 153, "#": 154, "$": 155, "(": 156, ")": 157}


def glyph(c):
    if c.isdigit():
        return 30 + int(c)
    if c.isascii() and c.isalpha():
        return 122 + ord(c.upper()) - ord("A")
    return SIGNS.get(c)


def measure(session, text):
    text = text.rstrip(" ")
    return sum(SPACE_ADVANCE if c == " " else session.picture(glyph(c)).width if glyph(c) else 0 for c in text)


def placed(session, text, x, y):
    """(picture, x, y) of every drawn glyph of `text` written from (x, y)."""
    out = []
    for c in text:
        g = glyph(c)
        if c == " ":
            x += SPACE_ADVANCE
        elif g is not None:
            out.append((g, x, y))
            x += session.picture(g).width
    return out


def centred(session, text, y):
    return placed(session, text, int((640 - measure(session, text)) / 2), y)
