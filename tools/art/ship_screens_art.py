"""Pictures of the ship-mode screens: the crystal and its landing ring, the island frame and
the cloud cover that hides an unfinished island picture, the multiplier bar and its arrow, the
win and loss ribbons, the video and album icons, the pressing finger, and the tip pictures
"SceneTip/TipImg<n>" of the ship tips screen. Called from generate_art.main(); deterministic.
"""
import math

from PIL import Image, ImageDraw


def _crystal(g, size):
    img = g.canvas(size, size)
    d = ImageDraw.Draw(img)
    s = size
    top, mid, bot = (s * 0.5, s * 0.06), s * 0.36, (s * 0.5, s * 0.96)
    left, right = (s * 0.14, mid), (s * 0.86, mid)
    d.polygon([top, right, bot, left], fill=(90, 200, 255), outline=(30, 90, 170))
    d.polygon([top, (s * 0.5, mid), left], fill=(190, 240, 255))
    d.polygon([top, (s * 0.5, mid), right], fill=(120, 215, 255))
    d.polygon([left, (s * 0.5, mid), bot], fill=(60, 160, 235))
    d.line([left, right], fill=(30, 90, 170), width=max(2, s // 32))
    return img


def _ring(g, size):
    img = g.canvas(size, size)
    d = ImageDraw.Draw(img)
    for k, a in ((0, 200), (6, 140), (12, 80)):
        d.ellipse((k + 4, k + 4, size - k - 4, size - k - 4), outline=(190, 240, 255, a), width=5)
    for i in range(8):
        ang = i * math.pi / 4
        cx, cy = size / 2 + math.cos(ang) * size * 0.42, size / 2 + math.sin(ang) * size * 0.42
        d.ellipse((cx - 5, cy - 5, cx + 5, cy + 5), fill=(255, 255, 255, 230))
    return img


def _cover(g, w, h):
    # Clouds over the sea: what an unfinished island picture still hides.
    img = Image.new("RGBA", (w, h), (226, 236, 246, 255))
    d = ImageDraw.Draw(img)
    for row in range(5):
        for col in range(5):
            cx = col * w / 4 + (row % 2) * w / 8
            cy = row * h / 4
            r = w * 0.16
            d.ellipse((cx - r, cy - r * 0.7, cx + r, cy + r * 0.7), fill=(246, 250, 255, 255))
    return img


def _frame(g, w, h):
    img = g.canvas(w, h)
    d = ImageDraw.Draw(img)
    g.rounded(d, (0, 0, w - 1, h - 1), 28, fill=(255, 236, 190), outline=(170, 110, 50), width=8)
    g.rounded(d, (14, 14, w - 15, h - 15), 20, fill=(120, 196, 240), outline=(210, 160, 90), width=4)
    return img


def _rate_bar(g, w, h):
    img = g.canvas(w, h)
    d = ImageDraw.Draw(img)
    # Zones as the arrow reads them, from the left edge at -280 to the right edge at +280.
    zones = [(-280, -134, (90, 170, 240), "x1.5"), (-134, -41, (120, 210, 90), "x2"),
             (-41, 41, (255, 190, 40), "x3"), (41, 134, (120, 210, 90), "x2"),
             (134, 280, (90, 170, 240), "x1.5")]
    for a, b, color, name in zones:
        x0, x1 = (a + 280) * w / 560, (b + 280) * w / 560
        d.rectangle((x0, 8, x1, h - 8), fill=color, outline=g.INK, width=3)
        g.outlined_text(d, ((x0 + x1) / 2, h / 2), name, int(h * 0.38))
    return img


def _arrow(g, w, h):
    img = g.canvas(w, h)
    d = ImageDraw.Draw(img)
    d.polygon([(w * 0.1, 0), (w * 0.9, 0), (w * 0.5, h * 0.95)], fill=(255, 80, 70),
              outline=g.INK)
    return img


def _ribbon(g, w, h, color):
    img = g.canvas(w, h)
    d = ImageDraw.Draw(img)
    dark = g.shade(color, 0.65)
    d.polygon([(0, h * 0.25), (w * 0.12, h * 0.25), (w * 0.12, h), (w * 0.05, h * 0.8), (0, h)],
              fill=dark)
    d.polygon([(w, h * 0.25), (w * 0.88, h * 0.25), (w * 0.88, h), (w * 0.95, h * 0.8), (w, h)],
              fill=dark)
    g.rounded(d, (w * 0.08, 0, w * 0.92, h * 0.82), 18, fill=color, outline=dark, width=5)
    return img


def _video(g, w, h):
    img = g.canvas(w, h)
    d = ImageDraw.Draw(img)
    g.rounded(d, (2, 6, w * 0.72, h - 6), 8, fill=g.WHITE, outline=g.INK, width=3)
    d.polygon([(w * 0.72, h * 0.5), (w - 2, h * 0.2), (w - 2, h * 0.8)], fill=g.WHITE,
              outline=g.INK)
    d.polygon([(w * 0.26, h * 0.32), (w * 0.26, h * 0.68), (w * 0.5, h * 0.5)], fill=(240, 80, 70))
    return img


def _album(g, size):
    img = g.canvas(size, size)
    d = ImageDraw.Draw(img)
    for k, color in enumerate([(90, 190, 110), (120, 196, 240)]):
        o = k * size * 0.16
        g.rounded(d, (o + 4, o + 4, size * 0.78 + o, size * 0.78 + o), 8, fill=color,
                  outline=g.INK, width=3)
    return img


def _finger(g, size):
    img = g.canvas(size, size)
    d = ImageDraw.Draw(img)
    skin, line = (255, 214, 170), (150, 100, 70)
    g.rounded(d, (size * 0.38, size * 0.04, size * 0.6, size * 0.6), size // 9, fill=skin,
              outline=line, width=3)
    g.rounded(d, (size * 0.22, size * 0.4, size * 0.86, size * 0.96), size // 6, fill=skin,
              outline=line, width=3)
    return img


def _tip(g, n):
    # The passenger kind the tip explains, on a board cell, with the move it is about.
    w, h = 300, 300
    img = g.canvas(w, h)
    d = ImageDraw.Draw(img)
    g.rounded(d, (4, 4, w - 5, h - 5), 30, fill=(225, 240, 250), outline=(120, 160, 200), width=6)
    for i in range(3):
        for j in range(3):
            d.rectangle((30 + i * 82, 30 + j * 82, 104 + i * 82, 104 + j * 82), fill=(200, 220, 236))
    icon = Image.open(g.out_path_existing(f"Sprite/Sprite/roleType{n}.png")).convert("RGBA")
    icon = icon.resize((150, 150))
    img.alpha_composite(icon, (75, 60))
    d.polygon([(150, 215), (190, 255), (110, 255)], fill=(255, 190, 40), outline=g.INK)
    return img


def draw(g):
    g.save(_crystal(g, 96), "Sprite/Sprite/ShipCrystal")
    g.save(_ring(g, 160), "Sprite/Sprite/ShipCrystalRing")
    g.save(_cover(g, 320, 320), "Sprite/Sprite/ShipIslandCover")
    g.save(_frame(g, 128, 128), "Sprite/Sprite/ShipIslandFrame", border=[36, 36, 36, 36])
    g.save(_rate_bar(g, 560, 90), "Sprite/Sprite/ShipRateBar")
    g.save(_arrow(g, 60, 70), "Sprite/Sprite/ShipRateArrow")
    g.save(_ribbon(g, 600, 120, (255, 170, 40)), "Sprite/Sprite/ShipWinRibbon")
    g.save(_ribbon(g, 560, 110, (120, 130, 150)), "Sprite/Sprite/ShipFailRibbon")
    g.save(_video(g, 70, 60), "Sprite/Sprite/ShipVideoIcon")
    g.save(_album(g, 80), "Sprite/Sprite/ShipAlbumIcon")
    g.save(_finger(g, 110), "Sprite/Sprite/ShipFinger")
    for n in range(7):
        g.save(_tip(g, n), f"SceneTip/TipImg{n}")
