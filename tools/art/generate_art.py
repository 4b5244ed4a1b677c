#!/usr/bin/python3
"""Draws every sprite the game loads and synthesizes every sound it plays.

Run from anywhere:  /usr/bin/python3 tools/art/generate_art.py [resources-dir]
Output is deterministic (no randomness without a fixed seed), so a regenerated tree shows
no diff unless this script changed. Regenerate; never hand-edit the outputs.

Sprites are PNGs under resources/ at the resource paths the game names ("Sprite/NumFont/3"
-> resources/Sprite/NumFont/3.png). Interface sprites picked by name from the atlas
"Sprite/Sprite" live in the folder resources/Sprite/Sprite/. Sounds are 16-bit mono WAVs
under resources/Audio/Clip/ with one record per sound, resources/Audio/<Name>.json.
"""
import json
import math
import os
import random
import struct
import sys
import wave

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import settings_art
import ship_menu_art
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ship_screens_art  # noqa: E402

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "..", "..", "resources"))
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# The bus colours of the game's colour table (index 0..9), and the ship-mode colours.
BUS_COLORS = [(127, 207, 112), (221, 246, 189), (10, 201, 158), (157, 107, 205), (194, 37, 64),
              (15, 191, 255), (255, 105, 246), (240, 201, 48), (214, 162, 72), (236, 108, 14)]
SHIP_COLORS = [(85, 225, 50), (255, 150, 36), (49, 255, 247), (233, 49, 255), (255, 50, 73),
               (49, 142, 255), (255, 147, 170), (255, 235, 1), (40, 160, 160), (240, 240, 240)]
INK = (40, 44, 64)
WHITE = (255, 255, 255)
GOLD = (255, 196, 40)
SKY = (120, 196, 240)

written = []


def out_path(resource, ext):
    path = os.path.join(ROOT, resource + ext)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    written.append(resource + ext)
    return path


def out_path_existing(resource):
    return os.path.join(ROOT, resource)


def save(img, resource, border=None, pivot=None):
    img.save(out_path(resource, ".png"), optimize=True)
    if border or pivot:
        meta = {}
        if border:
            meta["border"] = border
        if pivot:
            meta["pivot"] = pivot
        with open(out_path(resource, ".png.json"), "w") as f:
            json.dump(meta, f)


def font(size):
    return ImageFont.truetype(FONT_BOLD, size)


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3])


def canvas(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


def rounded(d, box, r, fill, outline=None, width=0):
    d.rounded_rectangle(box, r, fill=fill, outline=outline, width=width)


def outlined_text(d, xy, text, size, fill=WHITE, stroke=INK, sw=None, anchor="mm"):
    d.text(xy, text, font=font(size), fill=fill, stroke_width=sw if sw is not None else max(2, size // 10),
           stroke_fill=stroke, anchor=anchor)


def button(w, h, color, label=None, size=None):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    r = h // 3
    rounded(d, (0, 6, w - 1, h - 1), r, shade(color, 0.7))
    rounded(d, (0, 0, w - 1, h - 7), r, color)
    rounded(d, (8, 5, w - 9, h // 2 - 2), r // 2, tuple(list(shade(color, 1.18)) + [160]))
    if label:
        outlined_text(d, (w / 2, h / 2 - 3), label, size or h // 2)
    return img


# ---------------------------------------------------------------- board sprites
def digits():
    for n in range(10):
        img = canvas(64, 84)
        d = ImageDraw.Draw(img)
        outlined_text(d, (32, 42), str(n), 70, fill=WHITE, stroke=INK, sw=6)
        save(img, f"Sprite/NumFont/{n}")


def faces():
    # 1..4: moods of a waiting passenger; 5..8: a seated one.
    moods = ["smile", "wow", "wink", "sleepy", "grin", "love", "laugh", "cool"]
    for k, mood in enumerate(moods, start=1):
        s = 128
        img = canvas(s, s)
        d = ImageDraw.Draw(img)
        d.ellipse((6, 6, s - 6, s - 6), fill=(255, 214, 92), outline=shade((255, 214, 92), 0.6), width=5)
        eye_y = 50
        if mood == "love":
            for x in (42, 86):
                d.polygon([(x - 12, eye_y - 4), (x, eye_y + 12), (x + 12, eye_y - 4), (x, eye_y - 10)], fill=(230, 50, 80))
        elif mood == "cool":
            d.rounded_rectangle((22, 40, 106, 62), 8, fill=INK)
        elif mood == "wink":
            d.ellipse((34, 40, 50, 60), fill=INK)
            d.arc((76, 42, 98, 60), 200, 340, fill=INK, width=5)
        elif mood in ("sleepy", "laugh"):
            for x in (42, 86):
                d.arc((x - 12, eye_y - 8, x + 12, eye_y + 8), 200 if mood == "sleepy" else 180, 340 if mood == "sleepy" else 360, fill=INK, width=5)
        else:
            for x in (42, 86):
                d.ellipse((x - 8, eye_y - 10, x + 8, eye_y + 10), fill=INK)
                d.ellipse((x - 3, eye_y - 7, x + 2, eye_y - 2), fill=WHITE)
        if mood == "wow":
            d.ellipse((52, 76, 76, 104), fill=(150, 40, 40))
        elif mood in ("grin", "laugh"):
            d.chord((32, 62, 96, 108), 0, 180, fill=(150, 40, 40))
            d.rectangle((40, 84, 88, 90), fill=WHITE)
        else:
            d.arc((36, 60, 92, 100), 20, 160, fill=INK, width=6)
        for x in (28, 100):
            d.ellipse((x - 10, 72, x + 10, 84), fill=(255, 150, 140, 170))
        save(img, f"Sprite/Face/face{k}")


def backgrounds():
    rng = random.Random(7)
    for bg in range(11):
        hue_sea = [(70, 160, 220), (60, 180, 200), (90, 150, 230), (50, 140, 190), (80, 190, 210),
                   (70, 130, 200), (60, 170, 180), (100, 170, 230), (60, 150, 210), (80, 160, 190),
                   (90, 180, 220)][bg]
        w, h = 1024, 272
        img = Image.new("RGBA", (w, h), hue_sea + (255,))
        d = ImageDraw.Draw(img)
        for y in range(h):  # sea gets lighter toward the pier
            k = 0.8 + 0.35 * y / h
            d.line((0, y, w, y), fill=shade(hue_sea, k) + (255,))
        for i in range(40):
            x, y = rng.randrange(w), rng.randrange(20, h - 30)
            d.arc((x, y, x + 40, y + 14), 200, 340, fill=(255, 255, 255, 150), width=3)
        d.rectangle((0, h - 26, w, h), fill=(196, 170, 130, 255))
        for x in range(0, w, 48):
            d.line((x, h - 26, x, h), fill=(160, 136, 100, 255), width=3)
        save(img, f"Sprite/GameScene/{bg}/SceneTop")

        bw, bh = 384, 256
        b = canvas(bw, bh)
        d = ImageDraw.Draw(b)
        wall = [(240, 220, 190), (230, 200, 200), (200, 220, 240), (240, 240, 210), (210, 230, 200),
                (250, 210, 170), (220, 210, 240), (240, 230, 230), (200, 230, 230), (250, 230, 200),
                (230, 220, 210)][bg]
        roof = BUS_COLORS[bg % 10]
        d.rectangle((40, 90, bw - 40, bh - 8), fill=wall, outline=shade(wall, 0.6), width=4)
        d.polygon([(20, 96), (bw / 2, 14 + bg % 3 * 8), (bw - 20, 96)], fill=roof, outline=shade(roof, 0.6))
        for i in range(4):
            x = 70 + i * 66
            d.rounded_rectangle((x, 120, x + 40, 170), 6, fill=(150, 210, 250), outline=shade(wall, 0.5), width=3)
        d.rounded_rectangle((bw / 2 - 26, 186, bw / 2 + 26, bh - 8), 10, fill=shade(roof, 0.7))
        save(b, f"Sprite/GameScene/{bg}/Building")


def pieces():
    # Chains: full and half broken.
    for k in range(2):
        img = canvas(128, 128)
        d = ImageDraw.Draw(img)
        for i in range(5):
            if k == 1 and i == 2:
                continue
            x = 14 + i * 22
            d.ellipse((x, 44 + (i % 2) * 10, x + 30, 74 + (i % 2) * 10), outline=(150, 150, 160), width=8)
            d.ellipse((x, 44 + (i % 2) * 10, x + 30, 74 + (i % 2) * 10), outline=(210, 210, 220), width=3)
        save(img, f"Sprite/shenzi{k}")
    # Ice, cracking more with each picture.
    for k in range(1, 6):
        img = canvas(128, 128)
        d = ImageDraw.Draw(img)
        d.rounded_rectangle((8, 8, 120, 120), 22, fill=(190, 235, 255, 190), outline=(240, 252, 255), width=5)
        d.line((26, 24, 50, 40), fill=(255, 255, 255, 220), width=6)
        rng = random.Random(k)
        for c in range(k * 2):
            x, y = rng.randrange(20, 108), rng.randrange(20, 108)
            d.line((x, y, x + rng.randrange(-30, 30), y + rng.randrange(-30, 30)), fill=(90, 150, 190), width=3)
        save(img, f"Sprite/ice{k}")
    # Bomb, lit.
    img = canvas(128, 128)
    d = ImageDraw.Draw(img)
    d.ellipse((16, 28, 112, 124), fill=(50, 50, 62), outline=(20, 20, 28), width=4)
    d.ellipse((34, 44, 56, 66), fill=(120, 120, 140))
    d.rectangle((56, 16, 74, 32), fill=(90, 90, 100))
    d.line((66, 16, 80, 4), fill=(200, 150, 80), width=5)
    d.ellipse((74, 0, 90, 14), fill=(255, 170, 30))
    save(img, "Sprite/zhadang2")
    save(img, "Sprite/zhadang")
    for name, color in (("GreenFlag", (70, 200, 90)), ("Flag", (240, 90, 70))):
        img = canvas(96, 128)
        d = ImageDraw.Draw(img)
        d.rectangle((18, 8, 26, 124), fill=(110, 90, 70))
        d.polygon([(26, 10), (90, 32), (26, 58)], fill=color, outline=shade(color, 0.6))
        save(img, f"Sprite/{name}")


# The three metals of keys and cages: face, light edge, dark edge. Far apart in hue and
# lightness so that a gold, a silver and a bronze piece read apart on a phone.
METALS = {"Gold": ((255, 200, 30), (255, 240, 150), (150, 100, 0)),
          "Silver": ((200, 212, 228), (250, 252, 255), (96, 110, 130)),
          "Bronze": ((186, 98, 42), (236, 160, 100), (96, 44, 14))}


def key_shape(d, cx, cy, s, face, light, dark):
    """A key lying along x: a round bow on the left, a shaft and two teeth."""
    w = max(2, int(s * 0.09))
    d.ellipse((cx - s * 0.62, cy - s * 0.3, cx - s * 0.02, cy + s * 0.3), fill=face, outline=dark, width=w)
    d.ellipse((cx - s * 0.44, cy - s * 0.12, cx - s * 0.2, cy + s * 0.12), fill=dark)
    d.rectangle((cx - s * 0.06, cy - s * 0.08, cx + s * 0.62, cy + s * 0.08), fill=face, outline=dark, width=w)
    for tx in (0.32, 0.5):
        d.rectangle((cx + s * tx, cy + s * 0.04, cx + s * (tx + 0.1), cy + s * 0.26), fill=face, outline=dark, width=w)
    d.line((cx - s * 0.5, cy - s * 0.18, cx - s * 0.2, cy - s * 0.26), fill=light, width=w)


def padlock_shape(d, cx, cy, s, face, light, dark):
    """A padlock: the shackle above a square body with a keyhole."""
    w = max(2, int(s * 0.09))
    d.arc((cx - s * 0.3, cy - s * 0.62, cx + s * 0.3, cy + s * 0.02), 180, 360, fill=dark, width=int(s * 0.2))
    d.arc((cx - s * 0.26, cy - s * 0.58, cx + s * 0.26, cy - s * 0.02), 180, 360, fill=face, width=int(s * 0.12))
    d.rounded_rectangle((cx - s * 0.46, cy - s * 0.22, cx + s * 0.46, cy + s * 0.56), int(s * 0.1), fill=face,
                        outline=dark, width=w)
    d.line((cx - s * 0.34, cy - s * 0.1, cx + s * 0.34, cy - s * 0.1), fill=light, width=w)
    d.ellipse((cx - s * 0.1, cy + s * 0.04, cx + s * 0.1, cy + s * 0.24), fill=dark)
    d.rectangle((cx - s * 0.04, cy + s * 0.18, cx + s * 0.04, cy + s * 0.42), fill=dark)


def special_pieces():
    # Tunnel sign: the plate behind the count of buses inside, over the mouth.
    img = canvas(160, 112)
    d = ImageDraw.Draw(img)
    rounded(d, (4, 8, 155, 107), 26, shade(INK, 0.7))
    rounded(d, (4, 4, 155, 101), 26, INK, outline=(250, 210, 80), width=6)
    save(img, "Sprite/Tunnel/Sign")
    # Tunnel mouth: a stone arch with its dark opening, seen from the front.
    img = canvas(192, 160)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 20, 191, 159), 24, fill=(120, 124, 138), outline=(70, 72, 84), width=6)
    for i in range(6):
        x = 12 + i * 30
        d.line((x, 26, x, 40), fill=(96, 100, 112), width=4)
    d.pieslice((36, 46, 156, 166), 180, 360, fill=(24, 26, 34))
    d.rectangle((36, 105, 156, 159), fill=(24, 26, 34))
    d.rectangle((28, 148, 164, 159), fill=(250, 210, 80))
    for i in range(5):
        d.polygon([(28 + i * 28, 159), (42 + i * 28, 148), (56 + i * 28, 148), (42 + i * 28, 159)], fill=INK)
    save(img, "Sprite/Tunnel/Mouth")
    # Slider track: a belt with chevrons pointing along +x between two rails.
    img = canvas(512, 96)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 511, 95), fill=(70, 74, 88))
    d.rectangle((0, 0, 511, 10), fill=(200, 204, 214))
    d.rectangle((0, 85, 511, 95), fill=(200, 204, 214))
    for i in range(12):
        x = 10 + i * 42
        d.polygon([(x, 22), (x + 18, 22), (x + 34, 48), (x + 18, 74), (x, 74), (x + 16, 48)], fill=(250, 210, 80))
    save(img, "Sprite/Slider/Track")
    # Key and cage badges, one per metal, on a dark disc with the metal's rim.
    for metal, (face, light, dark) in METALS.items():
        for kind, draw in (("Key", key_shape), ("Lock", padlock_shape)):
            img = canvas(128, 128)
            d = ImageDraw.Draw(img)
            d.ellipse((3, 3, 124, 124), fill=INK, outline=face, width=14)
            draw(d, 64, 66 if kind == "Key" else 60, 76 if kind == "Key" else 84, face, light, dark)
            save(img, f"Sprite/KeyAndCage/{metal}{kind}")


# ---------------------------------------------------------------- interface atlas
def icon_booster(kind, locked=False, mult=False):
    """Item icons by item type: 0 bus shuffle, 1 passenger re-order, 2 helicopter, 3 a star,
    4 coins. The "Mult" picture of an item is a bundle of it (rewards of several at once), drawn
    as three of the icon, so the count beside it is the only number the player reads."""
    s = 128
    if mult:
        one = icon_booster(kind, locked)
        img = canvas(s, s)
        small = one.resize((84, 84), Image.LANCZOS)
        img.alpha_composite(small, (0, 8))
        img.alpha_composite(small, (44, 8))
        img.alpha_composite(one.resize((96, 96), Image.LANCZOS), (16, 30))
        return img
    img = canvas(s, s)
    d = ImageDraw.Draw(img)
    base = [(80, 170, 250), (250, 120, 170), (120, 210, 120), (255, 160, 60), GOLD][kind % 5]
    if locked:
        base = (150, 150, 160)
    d.ellipse((6, 6, s - 6, s - 6), fill=base, outline=shade(base, 0.6), width=6)
    if kind == 0:  # bus colour shuffle: a little bus
        d.rounded_rectangle((28, 42, 100, 88), 12, fill=WHITE)
        d.rectangle((36, 50, 92, 64), fill=(120, 200, 255))
        d.ellipse((36, 80, 54, 98), fill=INK)
        d.ellipse((74, 80, 92, 98), fill=INK)
    elif kind == 1:  # passenger re-order: two figures with arrows
        for x in (46, 82):
            d.ellipse((x - 10, 30, x + 10, 50), fill=WHITE)
            d.rounded_rectangle((x - 14, 52, x + 14, 92), 10, fill=WHITE)
        d.line((40, 104, 88, 104), fill=INK, width=5)
    elif kind == 2:  # helicopter
        d.ellipse((36, 48, 96, 90), fill=WHITE)
        d.line((24, 40, 104, 40), fill=INK, width=6)
        d.line((64, 40, 64, 50), fill=INK, width=6)
    elif kind == 4:  # coins
        for i, y in enumerate((76, 62, 48)):
            d.ellipse((34, y, 94, y + 26), fill=(255, 220, 80), outline=(200, 140, 20), width=4)
    else:  # a star
        pts = [(64 + 42 * math.cos(math.radians(-90 + 36 * i)) * (1 if i % 2 == 0 else 0.45),
                64 + 42 * math.sin(math.radians(-90 + 36 * i)) * (1 if i % 2 == 0 else 0.45)) for i in range(10)]
        d.polygon(pts, fill=WHITE)
    if locked:
        d.rounded_rectangle((44, 62, 84, 98), 6, fill=INK)
        d.arc((50, 40, 78, 72), 180, 360, fill=INK, width=7)
    return img


def atlas():
    A = "Sprite/Sprite/"
    for t in range(5):
        save(icon_booster(t), A + f"ItemType{t}")
        save(icon_booster(t, mult=True), A + f"ItemType{t}Mult")
    save(icon_booster(0, locked=True), A + "ItemTypeLock")
    img = canvas(144, 144)
    rounded(ImageDraw.Draw(img), (0, 0, 143, 143), 30, (255, 250, 235), outline=(220, 190, 140), width=6)
    save(img, A + "ItemBg", border=[40, 40, 40, 40])
    for name, on in (("switchOn", True), ("switchOff", False)):
        img = canvas(132, 68)
        d = ImageDraw.Draw(img)
        rounded(d, (0, 0, 131, 67), 34, (90, 200, 100) if on else (170, 170, 180))
        x = 98 if on else 34
        d.ellipse((x - 28, 6, x + 28, 62), fill=WHITE)
        save(img, A + name)
    for tag, color in (("", (90, 200, 100)), ("0", (90, 200, 100)), ("1", (250, 150, 50)), ("2", (230, 70, 90))):
        save(button(360, 120, color), A + f"StartBtnDif{tag}", border=[50, 50, 50, 50])
        top = canvas(768, 160)
        d = ImageDraw.Draw(top)
        rounded(d, (0, -40, 767, 159), 40, color)
        save(top, A + f"TopBgDif{tag}", border=[60, 60, 60, 60])
        boss = canvas(160, 64)
        d = ImageDraw.Draw(boss)
        rounded(d, (0, 0, 159, 63), 24, shade(color, 0.85))
        outlined_text(d, (80, 32), ["", "!", "!!", "!!!"][len(tag) and int(tag) + 1], 40)
        save(boss, A + f"BossDif{tag}")
    save(button(360, 120, (90, 200, 100)), A + "StartBtnG", border=[50, 50, 50, 50])
    for state in range(3):
        img = canvas(96, 64)
        rounded(ImageDraw.Draw(img), (0, 0, 95, 63), 18, [(250, 240, 220), (120, 200, 255), (90, 200, 100)][state])
        save(img, A + f"dk0{state}", border=[24, 24, 24, 24])
    for i in range(9):
        save(bus_picture(BUS_COLORS[(i * 3) % 10], 256, 160), A + f"skin_icon_{i}")
    coin = canvas(96, 96)
    d = ImageDraw.Draw(coin)
    d.ellipse((4, 4, 92, 92), fill=(255, 214, 60), outline=(200, 140, 20), width=6)
    outlined_text(d, (48, 48), "$", 52, fill=(255, 240, 150), stroke=(200, 140, 20), sw=3)
    save(coin, A + "ShopCoin")
    save(coin, A + "Coin")
    for r in range(7):
        img = canvas(96, 96)
        d = ImageDraw.Draw(img)
        c = SHIP_COLORS[r]
        d.ellipse((30, 6, 66, 42), fill=c)
        d.rounded_rectangle((22, 44, 74, 92), 16, fill=c)
        save(img, A + f"roleType{r}")
    nb = canvas(64, 64)
    d = ImageDraw.Draw(nb)
    d.ellipse((0, 0, 63, 63), fill=(235, 70, 70), outline=WHITE, width=5)
    save(nb, A + "NumBg")
    save(nb, A + "RedPoint")
    for i in range(3):
        img = canvas(256, 256)
        d = ImageDraw.Draw(img)
        d.ellipse((16, 16, 240, 240), fill=(120, 140, 170))
        outlined_text(d, (128, 128), ["!", "?", "X"][i], 120)
        save(img, A + f"shipFailImg{i}")
    panel = canvas(128, 128)
    rounded(ImageDraw.Draw(panel), (0, 0, 127, 127), 36, (255, 250, 240), outline=(120, 150, 200), width=6)
    save(panel, A + "PanelBg", border=[44, 44, 44, 44])
    white = canvas(16, 16)
    ImageDraw.Draw(white).rectangle((0, 0, 15, 15), fill=WHITE)
    save(white, A + "White")
    for name, color in (("BtnGreen", (90, 200, 100)), ("BtnBlue", (70, 160, 250)), ("BtnOrange", (250, 150, 50)),
                        ("BtnRed", (230, 70, 90)), ("BtnGray", (160, 160, 170))):
        save(button(240, 96, color), A + name, border=[40, 40, 40, 40])
    star = icon_booster(3)
    save(star, A + "Star")
    cup = canvas(96, 96)
    d = ImageDraw.Draw(cup)
    d.polygon([(20, 12), (76, 12), (66, 56), (30, 56)], fill=GOLD, outline=(200, 140, 20))
    d.rectangle((42, 56, 54, 76), fill=GOLD)
    d.rounded_rectangle((26, 76, 70, 90), 4, fill=(200, 140, 20))
    save(cup, A + "Cup")
    save(cup, "Sprite/Cup")


def bus_picture(color, w, h):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((w * 0.06, h * 0.16, w * 0.94, h * 0.78), h // 6, fill=color, outline=shade(color, 0.6), width=4)
    for i in range(4):
        x = w * (0.14 + i * 0.19)
        d.rounded_rectangle((x, h * 0.26, x + w * 0.14, h * 0.48), 6, fill=(180, 225, 255))
    for x in (0.25, 0.75):
        d.ellipse((w * x - h * 0.12, h * 0.66, w * x + h * 0.12, h * 0.9), fill=INK)
    return img


def ship_picture(color, w, h):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.polygon([(w * 0.04, h * 0.42), (w * 0.96, h * 0.42), (w * 0.82, h * 0.9), (w * 0.16, h * 0.9)],
              fill=color, outline=shade(color, 0.6))
    d.rectangle((w * 0.3, h * 0.2, w * 0.7, h * 0.42), fill=WHITE, outline=shade(color, 0.6))
    d.rectangle((w * 0.04, h * 0.5, w * 0.96, h * 0.56), fill=WHITE)
    return img


def collections():
    # One picture per main-mode level (the level index tells how many levels ship).
    levels = 0
    idx = os.path.join(ROOT, "Config", "levelconfig.json")
    if os.path.exists(idx):
        try:
            doc = json.load(open(idx))
            levels = len(doc.get("LevelCfg", doc) if isinstance(doc, dict) else doc)
        except (ValueError, TypeError):
            levels = 0
    levels = max(levels, 60)
    for n in range(levels):
        save(bus_picture(BUS_COLORS[n % 10], 256, 160), f"CollectIconImg/{n}")
    for n in range(21):
        img = Image.new("RGBA", (512, 320), shade(BUS_COLORS[n % 10], 0.55) + (255,))
        d = ImageDraw.Draw(img)
        for i in range(8):
            d.ellipse((i * 70 - 20, 240 - (i % 3) * 30, i * 70 + 90, 360), fill=shade(BUS_COLORS[n % 10], 0.7) + (255,))
        save(img, f"CollectImage/Bg{n}")
    ids = [e["Id"] for e in json.load(open(os.path.join(ROOT, "Config", "shipcollect.json")))["IdGroup"]] \
        if os.path.exists(os.path.join(ROOT, "Config", "shipcollect.json")) else list(range(1, 13))
    for i in ids:
        img = Image.new("RGBA", (320, 320), SKY + (255,))
        d = ImageDraw.Draw(img)
        d.ellipse((20, 170, 300, 330), fill=(240, 220, 150))
        d.ellipse((50, 150, 270, 290), fill=(90, 190, 110))
        d.rectangle((150, 70, 162, 190), fill=(130, 90, 60))
        d.ellipse((96, 40, 216, 110), fill=(60, 170, 80))
        outlined_text(d, (260, 50), str(i), 44)
        save(img, f"ShipCollectImage/{i}")
    for skin in range(9):
        for c in range(10):
            save(ship_picture(SHIP_COLORS[c], 256, 160), f"ShipSkin/{skin}/{c}")
        for n in range(1, 8):
            save(bus_picture(BUS_COLORS[(skin * 3 + n) % 10], 384, 240), f"Skin/{skin}/{n}")
        sh = canvas(320, 80)
        ImageDraw.Draw(sh).ellipse((0, 0, 319, 79), fill=(0, 0, 0, 80))
        save(sh.filter(ImageFilter.GaussianBlur(6)), "Skin/shadow" + (str(skin) if skin else ""))


# ---------------------------------------------------------------- sounds
RATE = 22050


def write_wav(name, samples, volume):
    path = out_path(f"Audio/Clip/{name}", ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 30000)) for s in samples))
    with open(out_path(f"Audio/{name}", ".json"), "w") as f:
        json.dump({"audioClip": f"Audio/Clip/{name}", "volume": volume}, f)


def tone(freq, dur, shape="sine", attack=0.005, decay=None, vol=1.0):
    n = int(dur * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        ph = 2 * math.pi * freq * t
        if shape == "sine":
            v = math.sin(ph)
        elif shape == "square":
            v = 0.6 if math.sin(ph) >= 0 else -0.6
        elif shape == "tri":
            v = 2 / math.pi * math.asin(math.sin(ph))
        else:
            v = math.sin(ph) + 0.3 * math.sin(2 * ph)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t / decay) if decay else max(0.0, 1 - t / dur)
        out.append(v * env * vol)
    return out


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(a, b, offset=0.0):
    start = int(offset * RATE)
    out = list(a) + [0.0] * max(0, start + len(b) - len(a))
    for i, v in enumerate(b):
        out[start + i] += v
    return out


def silence(dur):
    return [0.0] * int(dur * RATE)


def noise(dur, vol, seed):
    rng = random.Random(seed)
    n = int(dur * RATE)
    return [rng.uniform(-1, 1) * vol * (1 - i / n) ** 2 for i in range(n)]


def note(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def sounds():
    write_wav("CommonClick", tone(1200, 0.06, "sine", decay=0.02, vol=0.6), 0.8)
    write_wav("ClickCanGo", seq(tone(note(76), 0.07, "tri", decay=0.05), tone(note(83), 0.12, "tri", decay=0.06)), 0.8)
    write_wav("ClickCanNotGo", seq(tone(220, 0.09, "square", decay=0.06, vol=0.5), tone(180, 0.14, "square", decay=0.08, vol=0.5)), 0.7)
    write_wav("OnBoard", tone(note(84), 0.16, "sine", decay=0.06, vol=0.7), 0.8)
    write_wav("CarDiDi", seq(tone(660, 0.12, "rich", decay=0.2, vol=0.5), silence(0.06), tone(660, 0.16, "rich", decay=0.2, vol=0.5)), 0.7)
    write_wav("Win", seq(*[tone(note(n), 0.14, "tri", decay=0.2) for n in (72, 76, 79)], tone(note(84), 0.5, "tri", decay=0.3)), 0.9)
    write_wav("CarGo", [v * (0.5 + 0.5 * i / (0.45 * RATE)) for i, v in enumerate(tone(90, 0.45, "rich", vol=0.6))], 0.6)
    write_wav("GetCoin", seq(tone(note(88), 0.06, "sine", decay=0.05), tone(note(93), 0.22, "sine", decay=0.1)), 0.8)
    write_wav("CoinBells", mix(tone(note(96), 0.3, "sine", decay=0.08, vol=0.6), tone(note(100), 0.3, "sine", decay=0.08, vol=0.5), 0.04), 0.7)
    write_wav("FinishOpen", seq(*[tone(note(n), 0.08, "tri", decay=0.1) for n in (67, 71, 74, 79)]), 0.8)
    write_wav("CrystalFlyDone", mix(tone(note(91), 0.35, "sine", decay=0.12, vol=0.6), tone(note(98), 0.35, "sine", decay=0.1, vol=0.4), 0.03), 0.7)
    write_wav("CarCrash", mix(noise(0.3, 0.8, 3), tone(70, 0.3, "square", decay=0.1, vol=0.6)), 0.8)
    # Music: an eight-bar loop in C major at 120 bpm; its end meets its start.
    beat = 0.25
    chords = [(60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62)] * 2
    melody = [72, 76, 79, 76, 74, 72, 69, 72, 72, 74, 76, 79, 81, 79, 76, 74,
              77, 76, 74, 72, 74, 76, 79, 76, 74, 72, 71, 72, 74, 76, 74, 71]
    track = silence(beat * 32 * 2 + 0.01)
    for bar, chord in enumerate(chords):
        t0 = bar * beat * 8
        track = mix(track, tone(note(chord[0] - 12), beat * 7.5, "tri", decay=1.2, vol=0.35), t0)
        for k in range(4):
            track = mix(track, tone(note(chord[k % 3]), beat * 1.6, "sine", decay=0.3, vol=0.18), t0 + k * beat * 2 + beat)
        for k in range(4):
            m = melody[(bar * 4 + k) % len(melody)]
            track = mix(track, tone(note(m), beat * 1.8, "tri", decay=0.35, vol=0.3), t0 + k * beat * 2)
    track = track[: int(beat * 32 * 2 * RATE)]
    write_wav("Bgm", track, 0.5)


def main():
    digits()
    faces()
    backgrounds()
    pieces()
    special_pieces()
    atlas()
    collections()
    __import__("levels_art").level_pictures()
    ship_menu_art.draw(sys.modules[__name__])
    ship_screens_art.draw(sys.modules[__name__])
    sounds()
    __import__("start_art").generate(sys.modules[__name__])
    __import__("game_screens_art").draw(sys.modules[__name__])
    settings_art.draw(sys.modules[__name__])
    __import__("bus_skins_art").generate(ROOT)
    __import__("assist_art").draw(sys.modules[__name__])
    print(f"wrote {len(written)} files under {ROOT}")


if __name__ == "__main__":
    main()
