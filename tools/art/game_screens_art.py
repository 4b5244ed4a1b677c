"""Pictures of the in-game, booster and result screens of the main mode.

Called from generate_art.main() with the generator module itself, whose helpers (canvas,
rounded, save, outlined_text, shade, the palette) it draws with. Every picture goes into the
interface atlas Sprite/Sprite under a name starting with "Game"; pictures meant to stretch carry
a nine-slice border. Deterministic: no randomness, fixed sizes.
"""
import math

from PIL import ImageDraw

A = "Sprite/Sprite/"


def draw(g):
    coin_bar(g)
    close_button(g)
    setting_button(g)
    add_mark(g)
    video_icon(g)
    wait_pos_open(g)
    reset_passenger(g)
    ribbon(g)
    level_frame(g)
    booster_bar(g)
    tip_bg(g)


def coin_bar(g):
    img = g.canvas(128, 72)
    g.rounded(ImageDraw.Draw(img), (0, 0, 127, 71), 36, (20, 40, 80, 170), outline=(255, 255, 255, 120), width=3)
    g.save(img, A + "GameCoinBar", border=[36, 36, 36, 36])


def close_button(g):
    img = g.canvas(96, 96)
    d = ImageDraw.Draw(img)
    d.ellipse((2, 6, 93, 95), fill=g.shade((230, 70, 90), 0.65))
    d.ellipse((2, 2, 93, 89), fill=(230, 70, 90), outline=g.WHITE, width=5)
    for a, b in (((30, 28), (66, 64)), ((66, 28), (30, 64))):
        d.line((a, b), fill=g.WHITE, width=11)
    g.save(img, A + "GameBtnClose")


def setting_button(g):
    s = 112
    img = g.canvas(s, s)
    d = ImageDraw.Draw(img)
    g.rounded(d, (0, 6, s - 1, s - 1), 28, g.shade((70, 160, 250), 0.65))
    g.rounded(d, (0, 0, s - 1, s - 7), 28, (70, 160, 250), outline=g.WHITE, width=4)
    cx, cy = s / 2, s / 2 - 3
    teeth = []
    for i in range(16):
        r = 36 if i % 2 == 0 else 27
        a = math.radians(i * 22.5)
        teeth.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(teeth, fill=g.WHITE)
    d.ellipse((cx - 12, cy - 12, cx + 12, cy + 12), fill=(70, 160, 250))
    g.save(img, A + "GameBtnSetting")


def add_mark(g):
    img = g.canvas(64, 64)
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, 63, 63), fill=(90, 200, 100), outline=g.WHITE, width=5)
    d.line((18, 32, 46, 32), fill=g.WHITE, width=9)
    d.line((32, 18, 32, 46), fill=g.WHITE, width=9)
    g.save(img, A + "GameAdd")


def video_icon(g):
    img = g.canvas(80, 60)
    d = ImageDraw.Draw(img)
    g.rounded(d, (2, 6, 56, 54), 10, g.WHITE)
    d.polygon([(56, 30), (78, 12), (78, 48)], fill=g.WHITE)
    d.polygon([(22, 18), (22, 42), (40, 30)], fill=(70, 160, 250))
    g.save(img, A + "GameVideo")


def wait_pos_open(g):
    w, h = 256, 180
    img = g.canvas(w, h)
    d = ImageDraw.Draw(img)
    for i, x in enumerate((18, 98, 178)):
        fill = (120, 130, 150) if i < 2 else (90, 200, 100)
        g.rounded(d, (x, 40, x + 60, 150), 12, fill, outline=g.WHITE, width=4)
    d.ellipse((180, 62, 236, 118), fill=g.WHITE)
    d.line((192, 90, 224, 90), fill=(90, 200, 100), width=9)
    d.line((208, 74, 208, 106), fill=(90, 200, 100), width=9)
    g.save(img, A + "GameWaitPosOpen")


def reset_passenger(g):
    w, h = 256, 180
    img = g.canvas(w, h)
    d = ImageDraw.Draw(img)
    colors = [g.BUS_COLORS[4], g.BUS_COLORS[5], g.BUS_COLORS[7]]
    for i, c in enumerate(colors):
        x = 64 + i * 64
        d.ellipse((x - 18, 48, x + 18, 84), fill=c, outline=g.INK, width=3)
        d.rounded_rectangle((x - 24, 88, x + 24, 150), 14, fill=c, outline=g.INK, width=3)
    d.arc((30, 10, 226, 80), 200, 340, fill=g.WHITE, width=8)
    d.polygon([(214, 26), (232, 44), (206, 48)], fill=g.WHITE)
    g.save(img, A + "GameResetPassenger")


def ribbon(g):
    img = g.canvas(256, 112)
    d = ImageDraw.Draw(img)
    red = (230, 90, 70)
    d.polygon([(0, 30), (40, 30), (40, 104), (0, 104), (16, 67)], fill=g.shade(red, 0.7))
    d.polygon([(255, 30), (215, 30), (215, 104), (255, 104), (239, 67)], fill=g.shade(red, 0.7))
    g.rounded(d, (24, 8, 231, 92), 20, red, outline=g.WHITE, width=4)
    g.save(img, A + "GameRibbon", border=[60, 40, 60, 40])


def level_frame(g):
    img = g.canvas(128, 128)
    d = ImageDraw.Draw(img)
    g.rounded(d, (0, 0, 127, 127), 24, (255, 250, 240), outline=(240, 170, 60), width=8)
    g.save(img, A + "GameLevelFrame", border=[32, 32, 32, 32])


def booster_bar(g):
    img = g.canvas(128, 128)
    d = ImageDraw.Draw(img)
    g.rounded(d, (0, 0, 127, 140), 40, (255, 255, 255, 215), outline=(120, 150, 200), width=5)
    g.save(img, A + "GameBoosterBar", border=[44, 44, 44, 20])


def tip_bg(g):
    img = g.canvas(96, 96)
    g.rounded(ImageDraw.Draw(img), (0, 0, 95, 95), 28, (20, 30, 60, 200))
    g.save(img, A + "GameTipBg", border=[32, 32, 32, 32])
