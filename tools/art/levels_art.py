"""The level pictures of the collection: one per main-mode level index, drawn from the level
file itself (the board seen from above, each bus in its colour), so that the picture a player
uncovers is the board they have just cleared."""
import json
import math
import os

from PIL import Image, ImageDraw

import generate_art as art

# The board frame's turn in the scene, so that the picture shows the board as the camera does.
YAW = math.radians(-45.3)
LENGTHS = [2.1, 2.7, 3.7]


def _numbers(text):
    try:
        return [float(v) for v in text.split(",")]
    except ValueError:
        return []


def _world(x, z):
    c, s = math.cos(YAW), math.sin(YAW)
    return x * c + z * s, -x * s + z * c


def _pieces(level):
    """(centre, forward, length, colour index, kind) of every bus or holder on the board."""
    out = []
    for p in level.get("Buses", []):
        pos, ang = _numbers(p.get("Position", "")), _numbers(p.get("Angles", ""))
        if len(pos) not in (2, 3) or len(ang) != 4:
            continue
        x, z = (pos[0], pos[-1])
        qx, qy, qz, qw = ang
        # Forward (0, 0, 1) turned by the quaternion, in the x-z plane.
        fx, fz = 2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy)
        seats, colours = p.get("SeatType", [0]), p.get("Color", [1])
        kind = p.get("TunnelType", 0)
        length = 4.2 if kind == 1 else 3.0 if kind == 2 else LENGTHS[max(0, min(2, seats[0]))]
        width = 8.0 if kind == 2 else 1.0
        out.append(((x, z), (fx, fz), length, width, (colours[0] - 1) % 10 if colours else 0, kind))
    return out


def level_picture(level, w=256, h=160):
    img = Image.new("RGBA", (w, h), (78, 92, 104, 255))
    d = ImageDraw.Draw(img)
    pieces = _pieces(level)
    if not pieces:
        return img
    corners = []
    for (x, z), (fx, fz), length, width, _, _ in pieces:
        for a in (-0.5, 0.5):
            for b in (-0.5, 0.5):
                px = x + fx * length * a + fz * width * b
                pz = z + fz * length * a - fx * width * b
                corners.append(_world(px, pz))
    xs, zs = [c[0] for c in corners], [c[1] for c in corners]
    span = max(max(xs) - min(xs), (max(zs) - min(zs)) * w / h, 1e-3)
    k = (w - 24) / span
    cx, cz = (max(xs) + min(xs)) / 2, (max(zs) + min(zs)) / 2

    def screen(px, pz):
        wx, wz = _world(px, pz)
        return (w / 2 + (wx - cx) * k, h / 2 - (wz - cz) * k)

    for (x, z), (fx, fz), length, width, colour, kind in pieces:
        poly = []
        for a, b in ((-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)):
            poly.append(screen(x + fx * length * a + fz * width * b * 0.9,
                               z + fz * length * a - fx * width * b * 0.9))
        if kind == 1:
            d.polygon(poly, fill=(60, 60, 70, 255), outline=(20, 20, 20, 255))
        elif kind == 2:
            d.polygon(poly, fill=(120, 120, 130, 255), outline=(40, 40, 40, 255))
        else:
            body = art.BUS_COLORS[colour]
            d.polygon(poly, fill=body + (255,), outline=art.shade(body, 0.5) + (255,))
            nose = screen(x + fx * length * 0.42, z + fz * length * 0.42)
            d.ellipse((nose[0] - 2, nose[1] - 2, nose[0] + 2, nose[1] + 2), fill=(255, 255, 255, 255))
            if kind >= 3:
                mid = screen(x, z)
                metal = [(240, 200, 60), (200, 200, 210), (190, 120, 70)][(kind - 3) // 2]
                d.ellipse((mid[0] - 4, mid[1] - 4, mid[0] + 4, mid[1] + 4), fill=metal + (255,))
    return img


def level_pictures():
    """"CollectIconImg/<n>" for every entry of the main-mode level index."""
    config = os.path.join(art.ROOT, "Config")
    try:
        entries = json.load(open(os.path.join(config, "levelconfig.json")))["TotalConfig"]
    except (OSError, ValueError, KeyError):
        return
    for n, entry in enumerate(entries):
        path = os.path.join(config, "Levels", "Levels", entry.get("name", "") + ".json")
        try:
            level = json.load(open(path))
        except (OSError, ValueError):
            level = {}
        art.save(level_picture(level), f"CollectIconImg/{n}")


if __name__ == "__main__":
    level_pictures()
