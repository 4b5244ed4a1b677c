"""The settings, language, rating and reward dialogs: panels, switches' rows and icons,
language buttons, stars, the close button and the reward glow.

Called once from generate_art.main(); `ga` is the generator module, whose helpers (canvas,
rounded, save, shade, ...) draw and write every picture the same way.
"""
import math

from PIL import ImageDraw, ImageFilter

A = "Sprite/Sprite/"


def panel(ga):
    # A cream card with a deep-blue header band for the title; nine-sliced, so the band sits
    # wholly inside the top border and keeps its height on every dialog.
    img = ga.canvas(192, 256)
    d = ImageDraw.Draw(img)
    ga.rounded(d, (0, 8, 191, 255), 44, (46, 62, 110))
    ga.rounded(d, (0, 0, 191, 247), 44, (255, 248, 236), outline=(70, 96, 160), width=8)
    ga.rounded(d, (8, 8, 183, 124), 36, (86, 128, 214))
    d.rectangle((8, 100, 183, 124), fill=(86, 128, 214))
    d.rectangle((8, 124, 183, 130), fill=(60, 96, 178))
    ga.rounded(d, (20, 14, 171, 40), 12, (120, 160, 236))
    ga.save(img, A + "DialogPanel", border=[56, 60, 56, 140])


def row(ga):
    img = ga.canvas(96, 96)
    d = ImageDraw.Draw(img)
    ga.rounded(d, (0, 4, 95, 95), 30, (214, 222, 240))
    ga.rounded(d, (0, 0, 95, 91), 30, (236, 241, 252), outline=(190, 204, 232), width=4)
    ga.save(img, A + "SettingRowBg", border=[34, 34, 34, 34])


def close_button(ga):
    img = ga.canvas(88, 88)
    d = ImageDraw.Draw(img)
    d.ellipse((2, 8, 85, 87), fill=(150, 40, 50))
    d.ellipse((2, 2, 85, 81), fill=(232, 76, 86), outline=(255, 255, 255), width=5)
    for a, b in (((28, 26), (58, 56)), ((58, 26), (28, 56))):
        d.line((a, b), fill=ga.WHITE, width=10)
    ga.save(img, A + "BtnCloseX")


def icon_sound(ga, d, c):
    d.polygon([(20, 40), (36, 40), (56, 22), (56, 74), (36, 56), (20, 56)], fill=c)
    for r in (14, 26):
        d.arc((50 - r, 48 - r, 50 + r, 48 + r), -45, 45, fill=c, width=6)


def icon_music(ga, d, c):
    d.ellipse((14, 56, 40, 78), fill=c)
    d.ellipse((50, 48, 76, 70), fill=c)
    d.line((36, 66, 36, 22), fill=c, width=7)
    d.line((72, 58, 72, 14), fill=c, width=7)
    d.polygon([(33, 18), (75, 8), (75, 24), (33, 34)], fill=c)


def icon_vibration(ga, d, c):
    ga.rounded(d, (30, 12, 62, 82), 8, c)
    ga.rounded(d, (35, 20, 57, 68), 4, (236, 241, 252))
    for x, s in ((18, -1), (74, 1)):
        d.line([(x, 30), (x + 6 * s, 38), (x, 46), (x + 6 * s, 54), (x, 62)], fill=c, width=5)


def icons(ga):
    for name, draw, color in (("SettingIconSound", icon_sound, (70, 120, 210)),
                              ("SettingIconMusic", icon_music, (150, 90, 210)),
                              ("SettingIconVibration", icon_vibration, (230, 120, 50))):
        img = ga.canvas(92, 92)
        draw(ga, ImageDraw.Draw(img), color)
        ga.save(img, A + name)


def language_buttons(ga):
    for name, face, edge in (("LangItemNor", (244, 246, 252), (176, 190, 222)),
                             ("LangItemSel", (96, 196, 110), (40, 130, 60))):
        img = ga.canvas(96, 96)
        d = ImageDraw.Draw(img)
        ga.rounded(d, (0, 6, 95, 95), 28, ga.shade(edge, 0.85))
        ga.rounded(d, (0, 0, 95, 89), 28, face, outline=edge, width=5)
        if name == "LangItemSel":
            ga.rounded(d, (10, 6, 85, 30), 12, ga.shade(face, 1.15))
        ga.save(img, A + name, border=[34, 34, 34, 34])


def star_points(cx, cy, r_out, r_in):
    return [(cx + (r_out if i % 2 == 0 else r_in) * math.cos(math.radians(-90 + 36 * i)),
             cy + (r_out if i % 2 == 0 else r_in) * math.sin(math.radians(-90 + 36 * i)))
            for i in range(10)]


def stars(ga):
    empty = ga.canvas(100, 100)
    d = ImageDraw.Draw(empty)
    d.polygon(star_points(50, 53, 46, 21), fill=(150, 160, 185))
    d.polygon(star_points(50, 52, 38, 17), fill=(214, 220, 234))
    ga.save(empty, A + "StarEmpty")
    full = ga.canvas(100, 100)
    d = ImageDraw.Draw(full)
    d.polygon(star_points(50, 54, 46, 21), fill=(200, 130, 20))
    d.polygon(star_points(50, 51, 44, 20), fill=ga.GOLD)
    d.polygon(star_points(44, 42, 16, 7), fill=(255, 236, 150))
    ga.save(full, A + "StarFull")


def glow(ga):
    img = ga.canvas(170, 170)
    d = ImageDraw.Draw(img)
    # Rays stop short of the edge so the blur never meets the picture's border.
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 12)
        d.polygon([(85, 85), (85 + 74 * math.cos(a), 85 + 74 * math.sin(a)),
                   (85 + 74 * math.cos(b), 85 + 74 * math.sin(b))], fill=(255, 230, 120, 120))
    d.ellipse((35, 35, 135, 135), fill=(255, 244, 190, 170))
    ga.save(img.filter(ImageFilter.GaussianBlur(3)), A + "RewardGlow")


def draw(ga):
    panel(ga)
    row(ga)
    close_button(ga)
    icons(ga)
    language_buttons(ga)
    stars(ga)
    glow(ga)
