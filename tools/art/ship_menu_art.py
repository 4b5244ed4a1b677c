"""Pictures of the ship menu: calendar cells in each day state, the month's gift boxes closed
and open, the nine ships of the ship skins (each its own kind of boat, so they read apart at a
glance) with their wake, and the menu's bars and marks.

Called once from generate_art.main() with that module, whose helpers it draws with.
Deterministic like the rest of the generator.
"""
import math

from PIL import Image, ImageDraw, ImageFilter

SEA = (38, 120, 190)
FOAM = (235, 248, 255)

# Day states: 0 not open yet, 1 a past day still to win, 2 today's free play, 3 won.
DAY_STATES = [
    ((214, 222, 232), (176, 186, 200)),
    ((255, 205, 120), (222, 150, 60)),
    ((120, 220, 110), (60, 160, 60)),
    ((120, 200, 230), (70, 150, 190)),
]

# The gift boxes grow richer along the month: wood, silver, ruby, gold.
BOXES = [((176, 118, 66), (120, 74, 36)), ((170, 196, 222), (100, 130, 170)),
         ((214, 70, 120), (150, 30, 80)), ((255, 200, 50), (200, 130, 20))]


def day_cells(g, A):
    for state, (face, edge) in enumerate(DAY_STATES):
        img = g.canvas(96, 96)
        d = ImageDraw.Draw(img)
        g.rounded(d, (0, 4, 95, 95), 20, edge)
        g.rounded(d, (0, 0, 95, 89), 20, face)
        g.rounded(d, (10, 6, 85, 30), 12, g.shade(face, 1.07))
        if state == 0:
            # a shut day: a small padlock in the corner, under the number
            g.padlock_shape(d, 76, 72, 20, (236, 240, 246), g.WHITE, edge)
        if state == 2:
            d.rounded_rectangle((3, 3, 92, 86), 18, outline=g.WHITE, width=5)
        save(g, img, A + f"DailyLevelState{state}", border=[28, 28, 28, 28])
    frame = g.canvas(104, 104)
    d = ImageDraw.Draw(frame)
    d.rounded_rectangle((2, 2, 101, 101), 24, outline=(255, 170, 0), width=8)
    d.rounded_rectangle((8, 8, 95, 95), 19, outline=(255, 236, 140), width=3)
    save(g, frame, A + "DailySelect", border=[32, 32, 32, 32])
    tick = g.canvas(72, 72)
    d = ImageDraw.Draw(tick)
    d.ellipse((2, 2, 69, 69), fill=(40, 170, 90), outline=g.WHITE, width=5)
    d.line([(18, 37), (31, 50), (54, 22)], fill=g.WHITE, width=9, joint="curve")
    save(g, tick, A + "DailyGou")


def gift_box(g, face, edge, opened):
    img = g.canvas(128, 128)
    d = ImageDraw.Draw(img)
    if opened:
        glow = g.canvas(128, 128)
        ImageDraw.Draw(glow).ellipse((24, 10, 104, 80), fill=(255, 240, 150, 200))
        img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(8)))
        d = ImageDraw.Draw(img)
    # body
    d.rounded_rectangle((18, 56, 110, 120), 10, fill=face, outline=edge, width=5)
    d.rectangle((56, 56, 72, 120), fill=(255, 236, 160), outline=edge)
    if opened:
        # the lid tipped back, the body open at the top
        d.polygon([(14, 40), (62, 12), (70, 24), (22, 52)], fill=g.shade(face, 1.1), outline=edge)
        d.rectangle((24, 56, 104, 64), fill=g.shade(edge, 0.7))
        for k, c in enumerate([(255, 214, 60), (120, 220, 255), (255, 120, 160)]):
            d.ellipse((34 + k * 22, 44, 54 + k * 22, 64), fill=c, outline=g.WHITE, width=2)
    else:
        d.rounded_rectangle((12, 38, 116, 62), 8, fill=g.shade(face, 1.1), outline=edge, width=5)
        d.rectangle((56, 38, 72, 62), fill=(255, 236, 160), outline=edge)
        d.ellipse((40, 16, 64, 42), outline=(255, 236, 160), width=7)
        d.ellipse((64, 16, 88, 42), outline=(255, 236, 160), width=7)
    return img


def gift_boxes(g, A):
    for b, (face, edge) in enumerate(BOXES):
        save(g, gift_box(g, face, edge, False), A + f"DailyBox{b}")
        save(g, gift_box(g, face, edge, True), A + f"DailyBoxOpen{b}")
    light = g.canvas(180, 180)
    d = ImageDraw.Draw(light)
    for k in range(12):
        a = k * math.pi / 6
        d.polygon([(90, 90), (90 + 88 * math.cos(a - 0.12), 90 + 88 * math.sin(a - 0.12)),
                   (90 + 88 * math.cos(a + 0.12), 90 + 88 * math.sin(a + 0.12))], fill=(255, 236, 120, 150))
    d.ellipse((50, 50, 130, 130), fill=(255, 250, 200, 200))
    save(g, light.filter(ImageFilter.GaussianBlur(2)), A + "DailyGetLight")
    bar = g.canvas(64, 36)
    g.rounded(ImageDraw.Draw(bar), (0, 0, 63, 35), 17, (20, 60, 100), outline=(230, 240, 250), width=3)
    save(g, bar, A + "DailyProgBg", border=[20, 18, 20, 18])
    fill = g.canvas(64, 28)
    d = ImageDraw.Draw(fill)
    g.rounded(d, (0, 0, 63, 27), 13, (255, 190, 40))
    g.rounded(d, (6, 3, 57, 11), 5, (255, 230, 140))
    save(g, fill, A + "DailyProgFill")
    cal = g.canvas(72, 72)
    d = ImageDraw.Draw(cal)
    g.rounded(d, (4, 10, 67, 67), 10, g.WHITE, outline=(60, 100, 160), width=4)
    d.rectangle((6, 12, 65, 28), fill=(230, 70, 90))
    for x in (20, 50):
        d.rounded_rectangle((x - 3, 2, x + 3, 18), 3, fill=(60, 100, 160))
    save(g, cal, A + "DailyCalendarIcon")


def hull(d, w, h, pts, color, ink):
    d.polygon([(w * x, h * y) for x, y in pts], fill=color, outline=ink)


def ship(g, skin, w=384, h=240):
    """One of the nine ships, bow to the right, waterline at 78 % of the height."""
    img = g.canvas(w, h)
    d = ImageDraw.Draw(img)
    ink = g.g_ink
    W = g.WHITE
    if skin == 0:  # a small sailing dinghy: one white sail, red hull
        c = (220, 60, 60)
        hull(d, w, h, [(0.18, 0.62), (0.86, 0.62), (0.74, 0.84), (0.26, 0.84)], c, ink)
        d.rectangle((w * 0.49, h * 0.08, w * 0.52, h * 0.62), fill=(120, 80, 40))
        d.polygon([(w * 0.53, h * 0.1), (w * 0.53, h * 0.58), (w * 0.82, h * 0.58)], fill=W, outline=ink)
        d.polygon([(w * 0.48, h * 0.2), (w * 0.48, h * 0.58), (w * 0.28, h * 0.58)], fill=(250, 230, 120), outline=ink)
    elif skin == 1:  # a speedboat: low orange hull, windscreen
        c = (255, 140, 30)
        hull(d, w, h, [(0.1, 0.56), (0.82, 0.56), (0.96, 0.64), (0.84, 0.84), (0.12, 0.84)], c, ink)
        d.rectangle((w * 0.1, h * 0.66, w * 0.92, h * 0.71), fill=W)
        d.polygon([(w * 0.46, h * 0.56), (w * 0.56, h * 0.36), (w * 0.66, h * 0.56)], fill=(170, 220, 255), outline=ink)
        d.rectangle((w * 0.18, h * 0.46, w * 0.4, h * 0.56), fill=(40, 40, 50))
    elif skin == 2:  # a tugboat: green hull, tall wheelhouse, fat funnel, tyres
        c = (60, 170, 80)
        hull(d, w, h, [(0.12, 0.56), (0.9, 0.56), (0.8, 0.84), (0.18, 0.84)], c, ink)
        d.rectangle((w * 0.42, h * 0.26, w * 0.66, h * 0.56), fill=W, outline=ink)
        d.rectangle((w * 0.46, h * 0.32, w * 0.62, h * 0.42), fill=(150, 210, 255))
        d.rectangle((w * 0.26, h * 0.2, w * 0.36, h * 0.56), fill=(230, 60, 40), outline=ink)
        d.rectangle((w * 0.26, h * 0.2, w * 0.36, h * 0.26), fill=(40, 40, 50))
        for x in (0.28, 0.5, 0.72):
            d.ellipse((w * x - 10, h * 0.6, w * x + 10, h * 0.72), fill=(40, 40, 50))
    elif skin == 3:  # a ferry: long blue hull, two decks of windows
        c = (40, 110, 220)
        hull(d, w, h, [(0.04, 0.56), (0.94, 0.56), (0.86, 0.84), (0.1, 0.84)], c, ink)
        d.rectangle((w * 0.14, h * 0.38, w * 0.84, h * 0.56), fill=W, outline=ink)
        d.rectangle((w * 0.26, h * 0.22, w * 0.72, h * 0.38), fill=W, outline=ink)
        for i in range(8):
            x = w * (0.17 + i * 0.083)
            d.rectangle((x, h * 0.43, x + w * 0.05, h * 0.51), fill=(120, 190, 255))
        for i in range(5):
            x = w * (0.29 + i * 0.085)
            d.rectangle((x, h * 0.27, x + w * 0.05, h * 0.34), fill=(120, 190, 255))
    elif skin == 4:  # a yacht: sleek white hull, navy stripe, swept cabin
        c = (248, 248, 252)
        hull(d, w, h, [(0.06, 0.58), (0.8, 0.58), (0.98, 0.56), (0.84, 0.84), (0.1, 0.84)], c, ink)
        d.rectangle((w * 0.08, h * 0.68, w * 0.9, h * 0.73), fill=(30, 40, 110))
        d.polygon([(w * 0.22, h * 0.58), (w * 0.3, h * 0.36), (w * 0.66, h * 0.36), (w * 0.78, h * 0.58)],
                  fill=W, outline=ink)
        d.polygon([(w * 0.34, h * 0.4), (w * 0.64, h * 0.4), (w * 0.7, h * 0.52), (w * 0.3, h * 0.52)],
                  fill=(40, 60, 90))
    elif skin == 5:  # a fishing trawler: teal hull, mast with nets, cabin at the stern
        c = (20, 160, 150)
        hull(d, w, h, [(0.08, 0.54), (0.9, 0.5), (0.82, 0.84), (0.14, 0.84)], c, ink)
        d.rectangle((w * 0.16, h * 0.3, w * 0.38, h * 0.54), fill=(250, 240, 210), outline=ink)
        d.rectangle((w * 0.2, h * 0.36, w * 0.34, h * 0.44), fill=(150, 210, 255))
        d.rectangle((w * 0.6, h * 0.08, w * 0.63, h * 0.52), fill=(120, 80, 40))
        d.line([(w * 0.62, h * 0.1), (w * 0.86, h * 0.5)], fill=(120, 80, 40), width=5)
        for k in range(4):
            d.line([(w * (0.66 + k * 0.05), h * 0.2), (w * (0.66 + k * 0.05), h * 0.5)], fill=(230, 200, 120), width=2)
    elif skin == 6:  # a paddle steamer: cream hull, big red paddle wheel, two tall funnels
        c = (240, 220, 170)
        hull(d, w, h, [(0.06, 0.58), (0.94, 0.58), (0.88, 0.84), (0.1, 0.84)], c, ink)
        d.rectangle((w * 0.16, h * 0.42, w * 0.82, h * 0.58), fill=W, outline=ink)
        for x in (0.4, 0.56):
            d.rectangle((w * x, h * 0.08, w * (x + 0.06), h * 0.42), fill=(30, 30, 40), outline=ink)
            d.rectangle((w * x, h * 0.08, w * (x + 0.06), h * 0.13), fill=(220, 50, 50))
        d.ellipse((w * 0.62, h * 0.46, w * 0.84, h * 0.86), fill=(210, 50, 50), outline=ink, width=3)
        for k in range(6):
            a = k * math.pi / 3
            cx, cy = w * 0.73, h * 0.66
            d.line([(cx, cy), (cx + 36 * math.cos(a), cy + 22 * math.sin(a))], fill=(250, 230, 200), width=4)
    elif skin == 7:  # a galleon: dark wood, three square sails, a black flag
        c = (120, 70, 35)
        hull(d, w, h, [(0.06, 0.48), (0.22, 0.56), (0.84, 0.56), (0.96, 0.44), (0.84, 0.84), (0.16, 0.84)], c, ink)
        d.rectangle((w * 0.2, h * 0.62, w * 0.84, h * 0.66), fill=(230, 190, 60))
        for x, top in ((0.32, 0.1), (0.52, 0.02), (0.72, 0.12)):
            d.rectangle((w * x, h * top, w * (x + 0.015), h * 0.56), fill=(80, 50, 20))
            d.rounded_rectangle((w * (x - 0.08), h * (top + 0.06), w * (x + 0.095), h * (top + 0.3)), 8,
                                fill=(245, 235, 210), outline=ink)
        d.polygon([(w * 0.53, h * 0.02), (w * 0.64, h * 0.05), (w * 0.53, h * 0.08)], fill=(20, 20, 25))
    else:  # a cruise liner: tall white decks, purple funnel, many windows
        c = (120, 60, 200)
        hull(d, w, h, [(0.02, 0.6), (0.92, 0.6), (0.98, 0.5), (0.88, 0.84), (0.08, 0.84)], c, ink)
        for k, (x0, x1) in enumerate(((0.08, 0.9), (0.14, 0.82), (0.22, 0.72))):
            y0 = 0.6 - (k + 1) * 0.12
            d.rectangle((w * x0, h * y0, w * x1, h * (y0 + 0.12)), fill=W, outline=ink)
            n = int((x1 - x0) / 0.05)
            for i in range(n):
                x = w * (x0 + 0.02 + i * 0.05)
                d.rectangle((x, h * (y0 + 0.04), x + w * 0.025, h * (y0 + 0.08)), fill=(90, 160, 230))
        d.polygon([(w * 0.42, h * 0.24), (w * 0.54, h * 0.24), (w * 0.56, h * 0.06), (w * 0.46, h * 0.06)],
                  fill=(120, 60, 200), outline=ink)
    # the waterline foam under every ship
    d.rounded_rectangle((w * 0.04, h * 0.84, w * 0.96, h * 0.9), 6, fill=FOAM + (230,))
    return img


def ships(g):
    for skin in range(9):
        pic = ship(g, skin)
        save(g, pic, f"ShipSkin/Main/{skin}")
        for n in range(1, 8):
            # the offer's preview: the same ship, a touch larger each frame of its picture set
            k = 1 + 0.02 * (n - 1)
            big = pic.resize((int(384 * k), int(240 * k)), Image.LANCZOS)
            save(g, big, f"Ship/Skin/{skin}/{n}")
    wake = g.canvas(260, 60)
    d = ImageDraw.Draw(wake)
    for k in range(5):
        x = 20 + k * 46
        r = 10 + k * 3
        d.ellipse((x - r, 30 - r // 2, x + r, 30 + r // 2), fill=FOAM + (110 + k * 25,))
    save(g, wake.filter(ImageFilter.GaussianBlur(2)), "ShipSkin/Main/weiqi")


def marks(g, A):
    lock = g.canvas(80, 80)
    g.padlock_shape(ImageDraw.Draw(lock), 40, 46, 56, (250, 210, 80), (255, 240, 170), (150, 100, 20))
    save(g, lock, A + "SkinLock")
    sea = Image.new("RGBA", (64, 256))
    for y in range(256):
        t = y / 255
        c = tuple(int(a + (b - a) * t) for a, b in zip((110, 200, 245), (20, 90, 160)))
        ImageDraw.Draw(sea).line([(0, y), (63, y)], fill=c + (255,))
    save(g, sea, "Sprite/Sprite/ShipMenuSea")
    close = g.canvas(88, 88)
    d = ImageDraw.Draw(close)
    d.ellipse((2, 6, 85, 87), fill=(170, 40, 60))
    d.ellipse((2, 2, 85, 81), fill=(235, 80, 100), outline=g.WHITE, width=5)
    d.line([(28, 26), (60, 58)], fill=g.WHITE, width=10)
    d.line([(60, 26), (28, 58)], fill=g.WHITE, width=10)
    save(g, close, A + "BtnClose")


def save(g, img, resource, border=None):
    g.save(img, resource, border=border)


def draw(g):
    g.g_ink = g.INK
    A = "Sprite/Sprite/"
    day_cells(g, A)
    gift_boxes(g, A)
    ships(g)
    marks(g, A)
