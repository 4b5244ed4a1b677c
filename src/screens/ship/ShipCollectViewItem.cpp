#include "screens/ship/ShipCollectViewItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/ship/ShipViewParts.h"

#include <cmath>
#include <cstdio>

std::string ShipCollectViewItem::NumberText(int n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "No.%03d", n);
    return buf;
}

void ShipCollectViewItem::Awake() {
    GameObject& o = gameObject();
    img = ShipViewParts::Need(o, "Offset/Sky/Image", "ShipCollectViewItem");
    mask = ShipViewParts::Need(o, "Offset/Mask", "ShipCollectViewItem");
    progText = ShipViewParts::Need(o, "Offset/ProgText", "ShipCollectViewItem");
    numText = ShipViewParts::Need(o, "Offset/NumBg/NumText", "ShipCollectViewItem");
}

bool ShipCollectViewItem::SetData(int n, int current, float rate) {
    myIdx = n - 1;
    ShipViewParts::SetPathSprite(img.Get(), "ShipCollectImage/" + std::to_string(n));
    Image* cover = mask ? mask->GetComponent<Image>() : nullptr;
    bool reached = false;
    if (n == current + 1) {
        // The picture being built.
        if (cover) cover->SetFillAmount(1 - rate);
        showMask = true;
        ShipViewParts::SetLabel(progText.Get(),
                                std::to_string(static_cast<int>(std::floor(rate * 100))) + "%");
        ShipViewParts::Show(progText.Get(), true);
        reached = true;
    } else {
        reached = current >= n - 1;
        showMask = current < n - 1;
        if (cover) cover->SetFillAmount(1);
        ShipViewParts::Show(progText.Get(), false);
    }
    ShipViewParts::Show(mask.Get(), showMask);
    ShipViewParts::SetLabel(numText.Get(), NumberText(n));
    return reached;
}
