"""The bus skins 1..5: for every seat type (0: four seats, 1: six, 2: ten) a bus template under
"Prefab/Skin/<skin>/<type>" and its ten colour materials under "Prefab/Skin/<skin>/Color/".

Each skin starts from skin 0's templates, so the parts the board drives (rays, seats, cup,
arrow, trail, key and cage parents) stay where the game looks for them; the skin then reshapes
the body and the roof and adds its own trim from primitive meshes. The body and the roof keep
the passengers' colours (the board paints them); trim parts wear fixed colours.

Called once from generate_art.main(); writes JSON only, deterministically.
"""
import copy
import json
import os

BODY_LENGTH = {0: 2.2, 1: 2.8, 2: 3.8}


def mesh(name, mesh_type, size, center, color, gloss=None, rotation=None, position=None):
    material = {"_Color": color}
    if gloss is not None:
        material["_Glossiness"] = gloss
    obj = {
        "name": name,
        "components": [{
            "type": "MeshRenderer",
            "mesh": mesh_type,
            "size": [round(v, 4) for v in size],
            "center": [round(v, 4) for v in center],
            "material": material,
        }],
    }
    if position is not None:
        obj["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        obj["rotation"] = rotation
    return obj


def pair(name, mesh_type, size, center, color, gloss=None, rotation=None):
    # The same part on the left and the right flank.
    x = center[0]
    return [
        mesh(name + "L", mesh_type, size, (-x, center[1], center[2]), color, gloss, rotation),
        mesh(name + "R", mesh_type, size, (x, center[1], center[2]), color, gloss, rotation),
    ]


def wheels(length, color, hub):
    parts = []
    for i, z in enumerate((length / 2 - 0.45, -(length / 2 - 0.45))):
        for side, x in (("L", -0.53), ("R", 0.53)):
            parts.append(mesh("Wheel%d%s" % (i, side), "Cylinder", (0.36, 0.12, 0.36),
                              (0, 0, 0), color, 0.2, rotation=[0, 0, 90],
                              position=(x, 0.2, z)))
            parts.append(mesh("Hub%d%s" % (i, side), "Cylinder", (0.16, 0.14, 0.16),
                              (0, 0, 0), hub, 0.9, rotation=[0, 0, 90],
                              position=(x, 0.2, z)))
    return parts


def headlights(length, color, y=0.45, x=0.32, size=0.16):
    z = length / 2 + 0.01
    return pair("Headlight", "Sphere", (size, size, size * 0.6), (x, y, z), color, 0.9)


# skin -> (body mesh, body height, corner radius, roof mesh, roof height, roof radius,
#          colour gloss, trim parts for a body of the given length)
def skin1(length):
    # Classic city bus: squared-off body, a white waist stripe, black bumpers, wheels.
    return ((("Box", 0.78, 0.0), ("Box", 0.14, 0.0)), 0.35,
            pair("Stripe", "Box", (0.02, 0.1, length - 0.3), (0.56, 0.5, 0), "#F4F4F0")
            + [mesh("BumperF", "Box", (1.14, 0.14, 0.1), (0, 0.15, length / 2), "#2B2B33"),
               mesh("BumperB", "Box", (1.14, 0.14, 0.1), (0, 0.15, -length / 2), "#2B2B33")]
            + wheels(length, "#26262C", "#BFC4CC"))


def skin2(length):
    # Taxi: a chequered belt along both flanks and amber corner lamps.
    checks = []
    # Only the dark squares are parts (the belt between them is the body): fewer meshes to draw.
    n = int((length - 0.4) / 0.4)
    for i in range(n):
        z = -(n - 1) * 0.2 + i * 0.4
        checks += pair("Check%d" % i, "Box", (0.02, 0.12, 0.2), (0.56, 0.55, z), "#1E1E22")
    return ((("RoundedBox", 0.72, 0.12), ("RoundedBox", 0.22, 0.1)), 0.7,
            checks + headlights(length, "#FFB13B", y=0.35, x=0.4, size=0.14))


def skin3(length):
    # Racer: low glossy body, a rear wing on two posts, twin exhausts.
    back = -length / 2
    return ((("RoundedBox", 0.6, 0.26), ("RoundedBox", 0.12, 0.06)), 0.95,
            [mesh("Wing", "Box", (1.2, 0.06, 0.3), (0, 1.02, back + 0.15), "#1C1C22", 0.8),
             mesh("WingPostL", "Box", (0.06, 0.3, 0.08), (-0.4, 0.86, back + 0.15), "#1C1C22"),
             mesh("WingPostR", "Box", (0.06, 0.3, 0.08), (0.4, 0.86, back + 0.15), "#1C1C22"),
             mesh("PipeL", "Cylinder", (0.12, 0.2, 0.12), (0, 0, 0), "#C9CDD4", 0.95,
                  rotation=[90, 0, 0], position=(-0.25, 0.2, back - 0.05)),
             mesh("PipeR", "Cylinder", (0.12, 0.2, 0.12), (0, 0, 0), "#C9CDD4", 0.95,
                  rotation=[90, 0, 0], position=(0.25, 0.2, back - 0.05))]
            + headlights(length, "#E8F6FF", y=0.38, x=0.36, size=0.14))


def skin4(length):
    # Retro coach: soft rounded body, a chrome belt round the waist, round headlamps, chrome
    # bumpers and white-wall wheels.
    return ((("RoundedBox", 0.8, 0.34), ("RoundedBox", 0.2, 0.12)), 0.8,
            pair("Chrome", "Box", (0.03, 0.07, length - 0.4), (0.56, 0.3, 0), "#DDE2EA", 0.95)
            + [mesh("ChromeF", "Box", (0.9, 0.09, 0.06), (0, 0.22, length / 2 + 0.01),
                    "#DDE2EA", 0.95),
               mesh("ChromeB", "Box", (0.9, 0.09, 0.06), (0, 0.22, -length / 2 - 0.01),
                    "#DDE2EA", 0.95)]
            + headlights(length, "#FFF3C4", y=0.5, x=0.32, size=0.2)
            + wheels(length, "#F2F2EE", "#30303A"))


def skin5(length):
    # Royal: gold trim along the roof edge and the sills, a gold crest on the nose, and lamps.
    return ((("RoundedBox", 0.74, 0.2), ("RoundedBox", 0.2, 0.09)), 0.9,
            pair("RoofTrim", "Box", (0.05, 0.06, length - 0.35), (0.51, 0.8, 0), "#F2C230", 0.95)
            + pair("Sill", "Box", (0.04, 0.08, length - 0.2), (0.56, 0.14, 0), "#F2C230", 0.95)
            + [mesh("Crest", "Sphere", (0.26, 0.26, 0.1), (0, 0.5, length / 2 + 0.02),
                    "#F2C230", 0.95)]
            + headlights(length, "#FFFFFF", y=0.32, x=0.38, size=0.12))


SKINS = {1: skin1, 2: skin2, 3: skin3, 4: skin4, 5: skin5}


def roof_details(skin, length, top):
    # Seen from the board's camera the roof is most of a bus: each skin marks it too, along
    # the middle and the edges, clear of the seats (x = +-0.25) the passengers sit in.
    run = length - 0.5
    if skin == 1:
        return [mesh("RoofStripe", "Box", (0.12, 0.03, run), (0, top, 0), "#F4F4F0")]
    if skin == 2:
        sign_z = length / 2 - 0.16
        return [mesh("TaxiSign", "Box", (0.5, 0.16, 0.14), (0, top + 0.08, sign_z), "#FFD23A",
                     0.8),
                mesh("TaxiSignBand", "Box", (0.52, 0.05, 0.15), (0, top + 0.1, sign_z),
                     "#1E1E22")]
    if skin == 3:
        return pair("RaceStripe", "Box", (0.07, 0.03, length - 0.1), (0.06, top, 0), "#FAFAF5")
    if skin == 4:
        # Two-tone: a cream roof panel framed in chrome.
        return ([mesh("CreamRoof", "RoundedBox", (0.44, 0.03, run), (0, top, 0), "#FFF6DC")]
                + pair("ChromeRoof", "Box", (0.05, 0.05, run), (0.27, top, 0), "#AEB6C2", 0.95))
    return (pair("GoldRoof", "Box", (0.05, 0.04, run), (0.46, top, 0), "#F2C230", 0.95)
            + [mesh("Crown", "Box", (0.1, 0.04, run * 0.6), (0, top, 0), "#F2C230", 0.95)])


def find(obj, path):
    for name in path.split("/"):
        obj = next(c for c in obj.get("children", []) if c["name"] == name)
    return obj


def renderer(obj):
    return next(c for c in obj["components"] if c["type"] == "MeshRenderer")


def build(template, skin, seat_type):
    bus = copy.deepcopy(template)
    length = BODY_LENGTH[seat_type]
    (body_shape, roof_shape), gloss, trim = SKINS[skin](length)
    offset = find(bus, "LeaveOffset/offset")
    colour = "Prefab/Skin/%d/Color/%d/0" % (skin, seat_type)
    for path, (mesh_type, height, radius) in (("Body", body_shape), ("che_ding", roof_shape)):
        r = renderer(find(offset, path))
        r["mesh"] = mesh_type
        r["material"] = colour
        if radius > 0:
            r["cornerRadius"] = radius
        else:
            r.pop("cornerRadius", None)
        if path == "Body":
            r["size"][1] = height
            r["center"][1] = 0.08 + height / 2
            top = 0.08 + height
        else:
            r["size"][1] = height
            r["center"][1] = top - 0.02 + height / 2
            trim = trim + roof_details(skin, length, top - 0.02 + height + 0.01)
    offset["children"].append({"name": "Trim", "children": trim})
    return bus, gloss


def generate(resources):
    base = os.path.join(resources, "Prefab", "Skin", "0")
    for seat_type in BODY_LENGTH:
        with open(os.path.join(base, "%d.json" % seat_type)) as f:
            template = json.load(f)
        for skin in SKINS:
            folder = os.path.join(resources, "Prefab", "Skin", str(skin))
            bus, gloss = build(template, skin, seat_type)
            bus["name"] = "%s_Skin%d" % (template["name"], skin)
            write(os.path.join(folder, "%d.json" % seat_type), bus)
            for c in range(10):
                with open(os.path.join(base, "Color", str(seat_type), "%d.json" % c)) as f:
                    material = json.load(f)
                material["_Glossiness"] = gloss
                write(os.path.join(folder, "Color", str(seat_type), "%d.json" % c), material)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")



if __name__ == "__main__":
    generate(os.path.join(os.path.dirname(__file__), "..", "..", "resources"))
