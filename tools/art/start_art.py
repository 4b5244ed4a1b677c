"""Pictures of the start screen and its pages: backgrounds, panels, tabs, the coin box, the
activity bar, the album frame, the skin preview's frame and the shop card.

Called from generate_art.main() with the generator module, whose save() and drawing helpers it
uses. Everything is drawn at twice the size and scaled down, so edges stay smooth at phone size.
"""
import math

from PIL import Image, ImageDraw, ImageFilter

S = 2  # supersampling factor
P = "Sprite/StartView/"
A = "Sprite/Sprite/"

CREAM = (255, 248, 232)
ORANGE = (246, 142, 48)
DEEP = (38, 70, 140)
GREEN = (86, 196, 92)
BLUE = (66, 150, 240)
INK = (40, 44, 64)
WHITE = (255, 255, 255)
GOLD = (255, 200, 48)


def _img(w, h):
    return Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))


def _down(img):
    return img.resize((img.width // S, img.height // S), Image.LANCZOS)


def _rr(d, box, r, fill, outline=None, width=0):
    d.rounded_rectangle([v * S for v in box], r * S, fill=fill, outline=outline, width=width * S)


def _panel(w, h, r, face, rim, inner=None, shadow=6):
    img = _img(w, h)
    d = ImageDraw.Draw(img)
    _rr(d, (0, shadow, w - 1, h - 1), r, rim)
    _rr(d, (0, 0, w - 1, h - 1 - shadow), r, rim)
    _rr(d, (5, 5, w - 6, h - 7 - shadow), r - 4, face)
    if inner:
        # Drawing a translucent fill straight onto the panel would replace its pixels and punch
        # a see-through hole, so the shine is laid over it.
        shine = _img(w, h)
        _rr(ImageDraw.Draw(shine), (12, 10, w - 13, (h - shadow) // 2), r - 8, inner)
        img = Image.alpha_composite(img, shine)
    return _down(img)


def _shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3])


def _star(d, cx, cy, r, fill, k=0.45, outline=None):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * k
        a = math.radians(-90 + 36 * i)
        pts.append(((cx + rr * math.cos(a)) * S, (cy + rr * math.sin(a)) * S))
    d.polygon(pts, fill=fill, outline=outline)


def backgrounds(g):
    # A sky that runs into the sea: drawn small and stretched, so only smooth gradients.
    w, h = 32, 512
    img = Image.new("RGBA", (w, h))
    top, mid, low = (96, 178, 244), (170, 222, 252), (64, 160, 214)
    for y in range(h):
        t = y / (h - 1)
        if t < 0.7:
            k = t / 0.7
            c = tuple(int(top[i] + (mid[i] - top[i]) * k) for i in range(3))
        else:
            k = (t - 0.7) / 0.3
            c = tuple(int(mid[i] + (low[i] - mid[i]) * k) for i in range(3))
        for x in range(w):
            img.putpixel((x, y), c + (255,))
    g.save(img, P + "Bg")
    # Clouds for the centre column, soft edges.
    img = Image.new("RGBA", (768, 420), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for cx, cy, s in ((130, 120, 1.0), (600, 70, 0.8), (470, 300, 0.7), (90, 350, 0.55)):
        for dx, dy, r in ((-50, 10, 40), (0, -10, 55), (55, 8, 42), (20, 20, 45)):
            d.ellipse((cx + (dx - r) * s, cy + (dy - r) * s, cx + (dx + r) * s, cy + (dy + r) * s),
                      fill=(255, 255, 255, 150))
    g.save(img.filter(ImageFilter.GaussianBlur(3)), P + "Clouds")
    # Pier planks along the bottom, under the tabs.
    img = _img(256, 96)
    d = ImageDraw.Draw(img)
    _rr(d, (0, 0, 255, 95), 0, (150, 100, 60))
    for x in range(0, 256, 32):
        _rr(d, (x + 2, 4, x + 30, 91), 4, (176, 122, 76))
        d.line(((x + 16) * S, 12 * S, (x + 16) * S, 84 * S), fill=(150, 100, 60), width=2 * S)
    g.save(_down(img), P + "Planks")


def panels(g):
    g.save(_panel(160, 160, 40, CREAM, ORANGE, inner=(255, 255, 255, 90)), P + "Panel", border=[56, 56, 56, 56])
    g.save(_panel(128, 128, 30, (255, 255, 255), (120, 170, 230)), P + "Card", border=[44, 44, 44, 44])
    g.save(_panel(128, 128, 30, (250, 244, 255), (130, 110, 220)), P + "SkinFrame", border=[44, 44, 44, 44])
    # The preview's stage: a spotlight disc on a deep blue floor.
    img = _img(640, 320)
    d = ImageDraw.Draw(img)
    _rr(d, (0, 0, 639, 319), 28, (60, 84, 170))
    for i in range(12, 0, -1):
        light = _img(640, 320)
        ImageDraw.Draw(light).ellipse((320 * S - 26 * i * S, 250 * S - 7 * i * S, 320 * S + 26 * i * S,
                                       250 * S + 7 * i * S), fill=(150, 180, 250, 40))
        img = Image.alpha_composite(img, light)
    g.save(_down(img), P + "SkinStage", border=[40, 40, 40, 40])
    # Page title ribbon.
    img = _img(240, 96)
    d = ImageDraw.Draw(img)
    d.polygon([(0, 24 * S), (30 * S, 24 * S), (30 * S, 90 * S), (0, 90 * S), (14 * S, 57 * S)], fill=_shade(ORANGE, 0.75))
    d.polygon([(240 * S, 24 * S), (210 * S, 24 * S), (210 * S, 90 * S), (240 * S, 90 * S), (226 * S, 57 * S)],
              fill=_shade(ORANGE, 0.75))
    _rr(d, (20, 4, 219, 80), 18, ORANGE)
    _rr(d, (28, 10, 211, 40), 12, (255, 190, 120))
    g.save(_down(img), P + "Ribbon", border=[60, 40, 60, 40])
    # Pill behind the coin count and the countdowns.
    img = _img(120, 72)
    d = ImageDraw.Draw(img)
    _rr(d, (0, 0, 119, 71), 36, (20, 40, 90, 170), outline=(255, 255, 255, 200), width=4)
    g.save(_down(img), P + "Pill", border=[36, 36, 36, 36])
    # Progress bar: track and fill.
    img = _img(64, 40)
    d = ImageDraw.Draw(img)
    _rr(d, (0, 0, 63, 39), 20, (60, 50, 80))
    _rr(d, (3, 3, 60, 36), 17, (100, 86, 120))
    g.save(_down(img), P + "BarTrack", border=[20, 20, 20, 20])
    img = _img(64, 40)
    d = ImageDraw.Draw(img)
    _rr(d, (0, 0, 63, 39), 20, (60, 170, 70))
    _rr(d, (4, 4, 59, 20), 10, (150, 236, 130))
    g.save(_down(img), P + "BarFill", border=[20, 20, 20, 20])
    # Tab bar and the lit tab.
    img = _img(128, 180)
    d = ImageDraw.Draw(img)
    _rr(d, (0, 0, 127, 200), 40, (40, 74, 150))
    _rr(d, (0, 8, 127, 200), 36, (64, 110, 200))
    g.save(_down(img), P + "TabBar", border=[44, 44, 44, 44])
    g.save(_panel(128, 128, 36, (255, 214, 90), (230, 140, 30), inner=(255, 240, 180, 160)), P + "TabOn",
           border=[44, 44, 44, 44])
    g.save(_panel(128, 128, 36, (120, 200, 255), (40, 110, 200), inner=(220, 245, 255, 140)), P + "DailyFrame",
           border=[44, 44, 44, 44])
    g.save(_panel(128, 128, 30, (255, 255, 255), (200, 170, 120)), P + "PictureFrame", border=[40, 40, 40, 40])
    # Selection frame of a skin entry.
    img = _img(128, 128)
    d = ImageDraw.Draw(img)
    _rr(d, (0, 0, 127, 127), 30, None, outline=(255, 200, 40), width=9)
    g.save(_down(img), P + "SkinSel", border=[40, 40, 40, 40])


def icons(g):
    # Coin with a shine, and a coin pile for the shop.
    def coin(d, cx, cy, r):
        d.ellipse(((cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S), fill=(214, 140, 20))
        d.ellipse(((cx - r + 4) * S, (cy - r + 2) * S, (cx + r - 4) * S, (cy + r - 6) * S), fill=GOLD)
        d.ellipse(((cx - r * 0.55) * S, (cy - r * 0.6) * S, (cx + r * 0.45) * S, (cy + r * 0.4) * S),
                  outline=(255, 236, 150), width=4 * S)
    img = _img(240, 180)
    d = ImageDraw.Draw(img)
    for cx, cy, r in ((70, 120, 50), (170, 120, 50), (120, 110, 52), (95, 70, 46), (150, 66, 46), (122, 36, 40)):
        coin(d, cx, cy, r)
    g.save(_down(img), P + "CoinPile")
    # Settings gear.
    img = _img(112, 112)
    d = ImageDraw.Draw(img)
    _rr(d, (0, 0, 111, 111), 30, (40, 74, 150))
    _rr(d, (4, 4, 107, 103), 26, (80, 130, 220))
    for i in range(8):
        a = math.radians(i * 45)
        x, y = 56 + 30 * math.cos(a), 54 + 30 * math.sin(a)
        d.ellipse(((x - 11) * S, (y - 11) * S, (x + 11) * S, (y + 11) * S), fill=WHITE)
    d.ellipse((26 * S, 24 * S, 86 * S, 84 * S), fill=WHITE)
    d.ellipse((44 * S, 42 * S, 68 * S, 66 * S), fill=(80, 130, 220))
    g.save(_down(img), P + "Gear")
    # Plus badge of the coin box.
    img = _img(56, 56)
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, 55 * S, 55 * S), fill=(50, 150, 60))
    d.ellipse((3 * S, 3 * S, 52 * S, 50 * S), fill=GREEN)
    d.rectangle((24 * S, 13 * S, 32 * S, 41 * S), fill=WHITE)
    d.rectangle((14 * S, 23 * S, 42 * S, 31 * S), fill=WHITE)
    g.save(_down(img), P + "Plus")
    # Clock of the countdowns.
    img = _img(56, 56)
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, 55 * S, 55 * S), fill=WHITE)
    d.ellipse((5 * S, 5 * S, 50 * S, 50 * S), fill=(255, 120, 90))
    d.ellipse((10 * S, 10 * S, 45 * S, 45 * S), fill=WHITE)
    d.line((28 * S, 28 * S, 28 * S, 15 * S), fill=INK, width=4 * S)
    d.line((28 * S, 28 * S, 38 * S, 32 * S), fill=INK, width=4 * S)
    g.save(_down(img), P + "Clock")
    # Page arrows.
    for name, flip in (("ArrowRight", False), ("ArrowLeft", True)):
        img = _img(96, 112)
        d = ImageDraw.Draw(img)
        pts = [(14, 10), (86, 56), (14, 102)]
        d.polygon([(x * S, (y + 4) * S) for x, y in pts], fill=(180, 90, 20))
        d.polygon([(x * S, y * S) for x, y in pts], fill=ORANGE)
        d.polygon([(26 * S, 30 * S), (60 * S, 52 * S), (26 * S, 52 * S)], fill=(255, 190, 120))
        img = _down(img)
        if flip:
            img = img.transpose(Image.FLIP_LEFT_RIGHT)
        g.save(img, P + name)
    # Tab icons: shop (coin bag), home (house), skins (bus).
    img = _img(128, 128)
    d = ImageDraw.Draw(img)
    _rr(d, (22, 40, 106, 118), 30, (190, 120, 60))
    _rr(d, (28, 46, 100, 110), 26, (226, 160, 90))
    d.polygon([(44 * S, 42 * S), (84 * S, 42 * S), (96 * S, 18 * S), (32 * S, 18 * S)], fill=(190, 120, 60))
    coin(d, 64, 80, 22)
    g.save(_down(img), P + "TabShop")
    img = _img(128, 128)
    d = ImageDraw.Draw(img)
    d.polygon([(64 * S, 10 * S), (120 * S, 60 * S), (8 * S, 60 * S)], fill=(230, 70, 80))
    _rr(d, (22, 54, 106, 118), 8, CREAM)
    _rr(d, (52, 76, 76, 118), 6, (150, 100, 60))
    _rr(d, (30, 66, 48, 84), 3, (120, 200, 255))
    _rr(d, (82, 66, 100, 84), 3, (120, 200, 255))
    g.save(_down(img), P + "TabHome")
    img = _img(128, 128)
    d = ImageDraw.Draw(img)
    _rr(d, (8, 30, 120, 98), 16, (255, 200, 40), outline=(200, 130, 20), width=4)
    for i in range(4):
        _rr(d, (18 + i * 26, 40, 38 + i * 26, 62), 4, (150, 215, 255))
    for x in (34, 94):
        d.ellipse(((x - 13) * S, 86 * S, (x + 13) * S, 112 * S), fill=INK)
        d.ellipse(((x - 5) * S, 94 * S, (x + 5) * S, 104 * S), fill=(200, 200, 210))
    g.save(_down(img), P + "TabSkin")
    # Padlock and tick, also picked by name from the atlas.
    img = _img(72, 72)
    d = ImageDraw.Draw(img)
    d.arc((18 * S, 6 * S, 54 * S, 46 * S), 180, 360, fill=(90, 96, 120), width=8 * S)
    d.line((22 * S, 26 * S, 22 * S, 34 * S), fill=(90, 96, 120), width=8 * S)
    d.line((50 * S, 26 * S, 50 * S, 34 * S), fill=(90, 96, 120), width=8 * S)
    _rr(d, (10, 30, 62, 68), 10, (255, 190, 50), outline=(180, 120, 20), width=3)
    d.ellipse((31 * S, 42 * S, 41 * S, 52 * S), fill=(120, 80, 20))
    lock = _down(img)
    g.save(lock, P + "Lock")
    g.save(lock, A + "lock")
    img = _img(72, 72)
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, 71 * S, 71 * S), fill=(40, 150, 60))
    d.ellipse((4 * S, 4 * S, 67 * S, 65 * S), fill=GREEN)
    d.line([(18 * S, 37 * S), (31 * S, 50 * S), (54 * S, 22 * S)], fill=WHITE, width=9 * S, joint="curve")
    tick = _down(img)
    g.save(tick, P + "Tick")
    g.save(tick, A + "gou")
    # Smoke puff behind the previewed bus.
    img = _img(120, 72)
    d = ImageDraw.Draw(img)
    for cx, cy, r in ((30, 40, 22), (60, 32, 28), (92, 40, 20)):
        d.ellipse(((cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S), fill=(235, 240, 250, 210))
    g.save(_down(img).filter(ImageFilter.GaussianBlur(1)), P + "Smoke")
    # Glow of a revealed picture.
    img = _img(256, 256)
    d = ImageDraw.Draw(img)
    for i in range(12):
        a = math.radians(i * 30)
        d.polygon([(128 * S, 128 * S),
                   ((128 + 130 * math.cos(a - 0.12)) * S, (128 + 130 * math.sin(a - 0.12)) * S),
                   ((128 + 130 * math.cos(a + 0.12)) * S, (128 + 130 * math.sin(a + 0.12)) * S)],
                  fill=(255, 240, 150, 120))
    _star(d, 128, 128, 60, (255, 230, 90, 255), outline=(255, 255, 255))
    g.save(_down(img).filter(ImageFilter.GaussianBlur(1)), P + "Glow")
    # A gift box on the free-coins button.
    img = _img(64, 64)
    d = ImageDraw.Draw(img)
    _rr(d, (6, 24, 58, 60), 6, (230, 70, 90))
    _rr(d, (2, 16, 62, 30), 5, (250, 100, 120))
    d.rectangle((28 * S, 16 * S, 36 * S, 60 * S), fill=GOLD)
    d.ellipse((14 * S, 2 * S, 32 * S, 18 * S), outline=GOLD, width=4 * S)
    d.ellipse((32 * S, 2 * S, 50 * S, 18 * S), outline=GOLD, width=4 * S)
    g.save(_down(img), P + "Gift")
    # Round badge of an activity stage number, and the close cross.
    img = _img(80, 80)
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, 79 * S, 79 * S), fill=(40, 74, 150))
    d.ellipse((5 * S, 5 * S, 74 * S, 72 * S), fill=BLUE)
    g.save(_down(img), P + "Badge")
    img = _img(88, 88)
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, 87 * S, 87 * S), fill=(170, 40, 60))
    d.ellipse((4 * S, 4 * S, 83 * S, 80 * S), fill=(235, 80, 90))
    d.line((28 * S, 28 * S, 60 * S, 58 * S), fill=WHITE, width=10 * S)
    d.line((60 * S, 28 * S, 28 * S, 58 * S), fill=WHITE, width=10 * S)
    g.save(_down(img), P + "Close")


def generate(g):
    backgrounds(g)
    panels(g)
    icons(g)
