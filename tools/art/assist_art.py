"""Colour-assist symbols: one badge per piece colour (0..9), a dark shape on a white disc, so a
player who cannot tell two colours apart still tells their pieces apart.

Called once from generate_art.main(); `ga` is the generator module (canvas, save, ...). The
shapes stay distinct when the board turns them by 45 degrees (no square next to a diamond, no
plus next to an x).
"""
import math

from PIL import ImageDraw

P = "Sprite/ColourAssist/"
S = 128
INK = (28, 34, 48)
RIM = (28, 34, 48)
FACE = (255, 255, 255)


def regular(cx, cy, r, n, start=-90.0, inner=None):
    pts = []
    steps = n * 2 if inner else n
    for k in range(steps):
        rr = (inner if k % 2 else r) if inner else r
        a = math.radians(start + 360.0 * k / steps)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def circle(d):
    d.ellipse((36, 36, 92, 92), fill=INK)


def triangle(d):
    d.polygon(regular(64, 70, 36, 3), fill=INK)


def square(d):
    d.rectangle((38, 38, 90, 90), fill=INK)


def star(d):
    d.polygon(regular(64, 67, 38, 5, inner=16), fill=INK)


def heart(d):
    d.ellipse((30, 34, 66, 70), fill=INK)
    d.ellipse((62, 34, 98, 70), fill=INK)
    d.polygon([(33, 60), (95, 60), (64, 98)], fill=INK)


def drop(d):
    d.ellipse((40, 54, 88, 100), fill=INK)
    d.polygon([(64, 24), (42, 68), (86, 68)], fill=INK)


def plus(d):
    d.rectangle((56, 30, 72, 98), fill=INK)
    d.rectangle((30, 56, 98, 72), fill=INK)


def crescent(d):
    d.ellipse((32, 32, 96, 96), fill=INK)
    d.ellipse((48, 24, 108, 84), fill=FACE)


def clover(d):
    for cx, cy in ((64, 44), (44, 64), (84, 64), (64, 84)):
        d.ellipse((cx - 17, cy - 17, cx + 17, cy + 17), fill=INK)


def bolt(d):
    d.polygon([(72, 22), (38, 70), (60, 70), (52, 106), (90, 54), (67, 54), (78, 22)], fill=INK)


# Index = the piece colour (DarkGreen, Orange, Cyan, Purple, Red, Blue, Pink, Yellow,
# LightGreen, White).
SHAPES = [circle, triangle, square, star, heart, drop, plus, crescent, clover, bolt]


def badge(ga, shape):
    img = ga.canvas(S, S)
    d = ImageDraw.Draw(img)
    d.ellipse((4, 4, S - 5, S - 5), fill=RIM)
    d.ellipse((12, 12, S - 13, S - 13), fill=FACE)
    shape(d)
    return img


def draw(ga):
    for colour, shape in enumerate(SHAPES):
        ga.save(badge(ga, shape), P + str(colour))
    settings_icon(ga)


def settings_icon(ga):
    # The settings row's icon: three of the symbols in one colour, the switch's own idea.
    img = ga.canvas(92, 92)
    d = ImageDraw.Draw(img)
    c = (40, 150, 120)
    d.ellipse((8, 10, 42, 44), fill=c)
    d.polygon(regular(68, 30, 20, 3), fill=c)
    d.rectangle((30, 52, 62, 84), fill=c)
    ga.save(img, "Sprite/Sprite/SettingIconAssist")
