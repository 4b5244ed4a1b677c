#!/usr/bin/python3
"""Writes the interface templates of the ship-mode screens (in-game, tips, win, loss, leave
confirmation, new passenger kind, crystal screen, island album, new picture) under resources/UI.

Run from anywhere:  /usr/bin/python3 tools/ui/ship_screens_templates.py [resources-dir]
Deterministic; change this script and rerun it rather than editing the JSON by hand. Sizes are
interface units of the 768 x 1425 design canvas.
"""
import json
import os
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "..", "..", "resources"))
ATLAS = "Sprite/Sprite/"
INK = "#283040"
WHITE = "#FFFFFF"


def rt(size=None, pos=(0, 0), anchor=(0.5, 0.5), stretch=False, pivot=None):
    if stretch:
        return {"type": "RectTransform", "stretch": True}
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "sizeDelta": list(size or (100, 100)), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def node(name, rect, comps=(), children=(), active=True):
    n = {"name": name, "components": [rect] + list(comps)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite=None, color=None, sliced=False, raycast=False, **extra):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite if "/" in sprite else ATLAS + sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(size, color=WHITE, key=None, value=None, align="MiddleCenter", outline=True):
    t = {"type": "Text", "fontSize": size, "fontStyle": "Bold", "alignment": align,
         "color": color, "raycastTarget": False, "horizontalOverflow": "Wrap"}
    if value is not None:
        t["text"] = value
    if outline:
        t.update({"outline": True, "outlineColor": INK, "outlineDistance": [2, -2]})
    comps = [t]
    if key:
        comps.append({"type": "TextSet", "StrKey": key, "UseKey": True})
    else:
        comps.append({"type": "TextSet"})
    return comps


def label(name, size, pos, font, color=WHITE, key=None, value=None, anchor=(0.5, 0.5), **kw):
    return node(name, rt(size, pos, anchor), text(font, color, key, value, **kw))


def button(name, size, pos, handler, sprite="BtnGreen", key=None, font=40, children=(),
           anchor=(0.5, 0.5), active=True):
    kids = list(children)
    if key:
        kids.append(node("Text", rt(stretch=True), text(font, key=key)))
    return node(name, rt(size, pos, anchor),
                [image(sprite, sliced=True, raycast=True), {"type": "Button", "onClick": handler}],
                kids, active)


def screen(name, component, children, dim=True):
    comps = [rt(stretch=True), {"type": "Canvas"}]
    if dim:
        # The dimmed backdrop takes the taps, so none reaches the board beneath.
        comps.append(image(color="#0A1428B0", raycast=True))
    comps.append({"type": component})
    return {"name": name, "components": comps, "children": children}


def open_anim(children, size=(640, 760), pos=(0, 0)):
    pop = {"type": "Animation", "playAutomatically": True, "clips": [
        {"name": "Open", "length": 0.3, "wrapMode": "Once",
         "curves": [{"path": "", "property": "scale", "keys": [[0, 0.6], [0.2, 1.06], [0.3, 1]]}]}]}
    return node("OpenAnim", rt(size, pos), [image("PanelBg", sliced=True, raycast=True), pop],
                children)


def coin_box(pos):
    return node("CoinInfo", rt((220, 70), pos, (0.5, 1)), [image("NumBg", sliced=True)], [
        node("Icon", rt((60, 60), (-80, 0)), [image("Coin")]),
        label("CoinCount", (140, 60), (30, 0), 36, value="0")])


def write(resource, data):
    path = os.path.join(ROOT, resource + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def game_scene_view():
    top = node("Top", rt((768, 200), (0, -100), (0.5, 1)), [], [
        button("ReturnBtn", (110, 110), (-300, -10), "OnClickReturnBtn", "BtnRed",
               children=[label("X", (110, 110), (0, 0), 56, value="<")]),
        button("SettingBtn", (110, 110), (300, -10), "OnClickSettingBtn", "BtnBlue",
               children=[label("Gear", (110, 110), (0, 0), 56, value="≡")]),
        button("TipBtn", (130, 130), (170, -10), "OnClickTipBtn", "BtnOrange",
               children=[node("Icon", rt((90, 90), (0, 6)), [image("roleType0")]),
                         label("Q", (50, 50), (42, -42), 34, value="?")]),
        node("Guide", rt((90, 90), (170, -120)), [image("Star"), {
            "type": "Animation", "playAutomatically": True, "clips": [
                {"name": "Bob", "length": 1.0, "wrapMode": "Loop", "curves": [
                    {"path": "", "property": "anchoredPosition",
                     "keys": [[0, 170, -120], [0.5, 170, -100], [1.0, 170, -120]]}]}]}],
             active=False),
        node("GuideTip", rt((360, 90), (-40, -200)), [image("NumBg", sliced=True)],
             [label("Text", (340, 80), (0, 0), 28, key="shipTipGuide")], active=False),
    ])
    bottom = node("Bottom", rt((768, 160), (0, 80), (0.5, 0)), [], [
        node("SceneTip", rt((600, 100), (0, 0)), [image("NumBg", sliced=True)],
             [label("Text", (580, 90), (0, 0), 30, key="tipsViewTip0")], active=False)])
    write("UI/GameScene/Ship/ShipGameSceneView",
          screen("ShipGameSceneView", "ShipGameSceneView", [top, bottom], dim=False))


def tips_view():
    write("UI/GameScene/Ship/ShipTipsView", screen("ShipTipsView", "ShipTipsView", [
        button("BgClose", (768, 1425), (0, 0), "OnClickClose", "White",
               children=[], active=True) | {"components": [
                   rt(stretch=True), image(color="#00000000", raycast=True),
                   {"type": "Button", "onClick": "OnClickClose", "transition": "None"}]},
        open_anim([
            label("Title", (560, 80), (0, 300), 48, key="shipTipsTitle"),
            node("Img", rt((300, 300), (0, 80)), [image()]),
            label("Text", (560, 200), (0, -170), 34),
            button("CloseBtn", (300, 100), (0, -310), "OnClickClose", "BtnGreen", key="btnClose"),
        ])]))


def fail_view():
    write("UI/GameScene/Ship/ShipFailView", screen("ShipFailView", "ShipFailView", [
        node("OpenAnim", rt((660, 820), (0, 40)), [], [
            node("bg", rt(stretch=True), [image("PanelBg", sliced=True, raycast=True)], [
                node("Ribbon", rt((560, 110), (0, 390)), [image("ShipFailRibbon")],
                     [label("Title", (520, 90), (0, 6), 46, key="shipLevelFailed")]),
                node("MidImg", rt((260, 260), (0, 160)), [image("shipFailImg0")]),
                label("FailTip", (580, 150), (0, -40), 36, color=INK, outline=False),
                button("TryAgain", (420, 120), (0, -200), "OnClickTryAgain", "BtnGreen",
                       key="btnRetry", font=44),
                button("Close", (90, 90), (290, 360), "OnClickClose", "BtnRed",
                       children=[label("X", (90, 90), (0, 0), 48, value="×")]),
            ])])]))


def return_confirm_view():
    write("UI/GameScene/Ship/ShipReturnConfirmView",
          screen("ShipReturnConfirmView", "ShipReturnConfirmView", [open_anim([
              label("Title", (560, 90), (0, 190), 46, color=INK, key="shipReturnTitle",
                    outline=False),
              label("Text", (560, 160), (0, 60), 34, color=INK, key="shipReturnTip",
                    outline=False),
              button("KeepPlaying", (420, 110), (0, -90), "OnClickKeepPlaying", "BtnGreen",
                     key="btnKeepPlaying"),
              button("GiveUp", (420, 110), (0, -220), "OnClickGiveUp", "BtnRed", key="btnGiveUp"),
          ], size=(620, 560))]))


def unlock_role_type_view():
    write("UI/GameScene/Ship/ShipUnlockRoleTypeView",
          screen("ShipUnlockRoleTypeView", "ShipUnlockRoleTypeView", [open_anim([
              label("Title", (560, 90), (0, 300), 46, key="newRoleUnlocked"),
              node("PieceBg", rt((320, 320), (0, 90)), [image("ItemBg", sliced=True)],
                   [node("pieceImg", rt((220, 220), (0, 0)), [image("roleType1")])]),
              node("NameBg", rt((520, 90), (0, -130)), [image("NumBg", sliced=True)],
                   [label("RoleName", (500, 80), (0, 0), 40)]),
              button("Continue", (380, 110), (0, -280), "OnClickContinue", "BtnGreen",
                     key="btnContinue"),
          ])]))


def finish_view():
    coins = [node(f"FlyCoin{i}", rt((70, 70), (0, -330)),
                  [image("Coin"), {"type": "FinishCoinFly"}], active=False) for i in range(6)]
    rate = node("RateBg", rt((560, 90), (0, -250)), [image("ShipRateBar")], [
        node("Arrow", rt((60, 70), (-256, 55)), [image("ShipRateArrow")])], active=False)
    mid = node("Mid", rt((600, 260), (0, -60)), [], [
        node("RewardLeft", rt((240, 200), (-140, 0)), [image("ItemBg", sliced=True)], [
            node("Icon", rt((110, 110), (0, 30)), [image("Coin")]),
            label("Count", (220, 70), (0, -60), 44, value="0")]),
        node("RewardRight", rt((240, 200), (140, 0)), [image("ItemBg", sliced=True)], [
            node("Icon", rt((110, 110), (0, 30)), [image("ShipCrystal")]),
            label("Count", (220, 70), (0, -60), 44, value="0")]),
    ])
    cont = node("ContinueAnim", rt((700, 300), (0, -470)), [], [
        # The video button pays the multiplier under the arrow.
        button("Continue", (440, 130), (0, 60), "OnClickRewardContinue", "BtnOrange",
               children=[node("Video", rt((70, 60), (-160, 0)), [image("ShipVideoIcon")]),
                         node("CoinIcon", rt((60, 60), (-70, 0)), [image("Coin")]),
                         node("CoinText", rt((220, 90), (60, 0)), text(48, value="0"))]),
        button("NoThanks", (320, 100), (0, -90), "OnClickContinue", "BtnGreen",
               key="btnContinue"),
    ], active=False)
    panel = node("Panel", rt((680, 900), (0, -40)), [image("PanelBg", sliced=True, raycast=True)], [
        node("Ribbon", rt((600, 120), (0, 440)), [image("ShipWinRibbon")],
             [label("Title", (560, 90), (0, 8), 50, key="levelComplete")]),
        node("Ship", rt((300, 190), (0, 250)), [image("ShipSkin/Main/0", preserveAspect=True)]),
    ])
    write("UI/GameScene/Ship/ShipFinishView", screen("ShipFinishView", "ShipFinishView", [
        # The coin box every menu shows; the coins land on its icon.
        panel, mid, rate, cont, {"name": "CoinInfo", "template": "UI/Common/CoinInfo"},
        node("CoinFlyTarget", rt((10, 10), (111, 622))),
    ] + coins))


def collect_get():
    count_hide = {"type": "Animation", "playAutomatically": False, "clips": [
        {"name": "Hide", "length": 0.3, "wrapMode": "Once", "curves": [
            {"path": "", "property": "scale", "keys": [[0, 1], [0.1, 1.2], [0.3, 0]]}]}]}
    ship = node("Ship", rt((500, 400), (0, -420)), [], [
        node("ScaleRate", rt((500, 400), (0, 0)), [], [
            node("Offset", rt((500, 400), (89, -240)), [], [
                node("CarImg", rt((360, 230), (-89, 240)),
                     [image("ShipSkin/Main/0", raycast=True, preserveAspect=True)]),
                node("CrystalStart", rt((10, 10), (-89, 300))),
                node("CountBg", rt((170, 70), (40, 360)), [image("NumBg", sliced=True), count_hide], [
                    node("Icon", rt((56, 56), (-50, 0)), [image("ShipCrystal")]),
                    label("CrystalCount", (110, 60), (24, 0), 38, value="x0")]),
            ])]),
        node("Finger", rt((110, 110), (40, -60)), [image("ShipFinger"), {
            "type": "Animation", "playAutomatically": True, "clips": [
                {"name": "Press", "length": 1.0, "wrapMode": "Loop", "curves": [
                    {"path": "", "property": "scale", "keys": [[0, 1], [0.5, 0.8], [1.0, 1]]}]}]}],
             active=False),
        label("Hint", (560, 70), (0, -200), 32, key="shipHoldToPour"),
    ])
    building = node("Building", rt((600, 600), (0, 200)), [image("ShipIslandFrame", sliced=True)], [
        node("Image", rt((560, 560), (0, 0)), [image("ShipCollectImage/1")], [
            node("Mask", rt(stretch=True), [image("ShipIslandCover", imageType="Filled",
                                                  fillMethod="Vertical", fillOrigin=1,
                                                  fillAmount=1)]),
            label("ProgText", (200, 70), (0, -250), 44, value="0%"),
        ])])
    new_image = {"type": "Animation", "playAutomatically": False, "clips": [
        {"name": "NewImage", "length": 0.8, "wrapMode": "Once", "curves": [
            {"path": "ImageAnim", "property": "active", "keys": [[0, 1], [0.8, 0]]},
            {"path": "ImageAnim", "property": "scale", "keys": [[0, 1.3], [0.6, 0.4], [0.8, 0.2]]}]}]}
    content = node("Content", rt(stretch=True), [{"type": "ShipCollectMain"}, new_image], [
        label("Title", (600, 90), (0, 600), 50, key="islandCollectionTitle"),
        building,
        node("ImageAnim", rt((400, 300), (0, 200)), [image()], active=False),
        ship,
        button("CollectBtn", (120, 120), (290, 600), "OnClickCollectBtn", "BtnBlue",
               children=[node("Icon", rt((80, 80), (0, 0)), [image("ShipAlbumIcon")])]),
    ])
    close = {"type": "Animation", "playAutomatically": False, "clips": [
        {"name": "Close", "length": 1.0, "wrapMode": "Once", "curves": [
            {"path": "", "property": "scale", "keys": [[0, 1], [0.5, 0.9], [1.0, 0.1]]},
            {"path": "", "property": "alpha", "keys": [[0, 1], [1.0, 0.2]]}]}]}
    root = screen("ShipCollectGet", "ShipCollectGet", [content])
    root["components"].insert(3, close)
    write("UI/Common/Ship/ShipCollectGet", root)


def from_template(name, path):
    return {"name": name, "template": path,
            "components": [{"type": "TemplateSource", "path": path}]}


def crystal_start():
    write("UI/Common/Ship/ShipCrystal", node(
        "crystal", rt((60, 60), (0, 0)), [image("ShipCrystal"), {"type": "ShipCollectCrystalFly"}],
        [node("ring", rt((110, 110), (0, 0)), [image("ShipCrystalRing")], active=False)]))
    write("UI/Common/Ship/ShipCrystalStart", {
        "name": "ShipCrystalStart",
        "components": [rt((150, 10), (0, 0)), {"type": "ShipCollectCrystalFlyParent"}],
        "children": [from_template("crystal", "UI/Common/Ship/ShipCrystal")]})


def collect_new_view():
    write("UI/Common/Ship/ShipCollectNewView", screen("ShipCollectNewView", "ShipCollectNewView", [
        open_anim([
            label("Title", (560, 90), (0, 300), 48, key="shipNewIslandPicture"),
            button("Close", (340, 110), (0, -290), "OnClickClose", "BtnGreen", key="btnContinue"),
        ]),
        node("ImgBg", rt((520, 460), (0, 30)), [image("ShipIslandFrame", sliced=True)], [
            node("Sky", rt((480, 420), (0, 0)), [image(color="#9AD6F5")],
                 [node("Image", rt((480, 420), (0, 0)), [image()])])]),
    ]))


def collect_view():
    item = node("Item", rt((300, 340), (0, 0)), [{"type": "ShipCollectViewItem"}], [
        node("Offset", rt(stretch=True), [image("ShipIslandFrame", sliced=True)], [
            node("Sky", rt((270, 270), (0, 20)), [image(color="#9AD6F5")],
                 [node("Image", rt((270, 270), (0, 0)), [image()])]),
            node("Mask", rt((270, 270), (0, 20)), [image("ShipIslandCover", imageType="Filled",
                                                        fillMethod="Vertical", fillOrigin=1)]),
            label("ProgText", (200, 60), (0, 20), 40, value="0%"),
            node("NumBg", rt((180, 50), (0, -145)), [image("NumBg", sliced=True)],
                 [label("NumText", (170, 46), (0, 0), 28, value="No.001")]),
        ])])
    write("UI/Common/Ship/ShipCollectViewItem", item)
    grid = node("Grid", rt((680, 1060), (0, -40)), [image(color="#FFFFFF22", raycast=True),
                                                   {"type": "ScrollRect", "vertical": True,
                                                    "horizontal": False,
                                                    "content": "ViewPort/Content",
                                                    "viewport": "ViewPort"}], [
        node("ViewPort", rt(stretch=True), [image(color="#FFFFFF01", raycast=True),
                                            {"type": "RectMask2D"}], [
            node("Content", rt((680, 0), (0, 0), (0.5, 1), pivot=(0.5, 1)),
                 [{"type": "GridLayoutGroup", "cellSize": [300, 340], "spacing": [30, 30],
                   "padding": [20, 20, 20, 20], "childAlignment": "UpperCenter"},
                  {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [from_template("Item", "UI/Common/Ship/ShipCollectViewItem")])])])
    write("UI/Common/Ship/ShipCollectView", screen("ShipCollectView", "ShipCollectView", [
        node("Panel", rt((720, 1260), (0, 0)), [image("PanelBg", sliced=True, raycast=True)]),
        label("Title", (560, 90), (0, 570), 50, color=INK, key="islandCollectionTitle",
              outline=False),
        grid,
        button("Close", (90, 90), (310, 580), "OnClickClose", "BtnRed",
               children=[label("X", (90, 90), (0, 0), 48, value="×")]),
    ]))

def main():
    game_scene_view()
    tips_view()
    fail_view()
    return_confirm_view()
    unlock_role_type_view()
    finish_view()
    collect_get()
    crystal_start()
    collect_new_view()
    collect_view()
    print("wrote ship screen templates under", ROOT)


if __name__ == "__main__":
    main()
