/*
 * Fills one album row from its picture number and the player's progress. SetData compares the
 * 1-based number with the 0-based current index to choose between uncovered, partly covered and
 * fully covered, and tells the caller whether the row counts as reached.
 */
#include "screens/ship/ShipCollectViewItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"

#include <cmath>
#include <cstdio>

// Pads but never cuts: 7 gives "No.007" and 1234 gives "No.1234". The buffer has room for any
// 32-bit int.
std::string ShipCollectViewItem::NumberText(int n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "No.%03d", n);
    return buf;
}

void ShipCollectViewItem::Awake() {
    GameObject& o = gameObject();
    img = ViewParts(o, "ShipCollectViewItem").Find("Offset/Sky/Image");
    mask = ViewParts(o, "ShipCollectViewItem").Find("Offset/Mask");
    progText = ViewParts(o, "ShipCollectViewItem").Find("Offset/ProgText");
    numText = ViewParts(o, "ShipCollectViewItem").Find("Offset/NumBg/NumText");
}

// With current at 4, number 5 is being built, 1 to 4 are uncovered, and 6 onwards are fully
// covered. A rate of 0.25 leaves three quarters of the cover on number 5.
bool ShipCollectViewItem::SetData(int n, int current, float rate) {
    myIdx = n - 1;
    ViewParts::SetPicture(img.Get(), "ShipCollectImage/" + std::to_string(n), false);
    Image* cover = mask ? mask->GetComponent<Image>() : nullptr;
    bool reached = false;
    if (n == current + 1) {
        // The picture being built.
        if (cover) cover->SetFillAmount(1 - rate);
        showMask = true;
        // Rounded down, so a rate of 0.999 reads 99% and the text can't reach 100% early.
        ViewParts::SetText(progText.Get(),
                           std::to_string(static_cast<int>(std::floor(rate * 100))) + "%");
        ViewParts::Show(progText.Get(), true);
        reached = true;
    } else {
        reached = current >= n - 1;
        showMask = current < n - 1;
        if (cover) cover->SetFillAmount(1);
        ViewParts::Show(progText.Get(), false);
    }
    ViewParts::Show(mask.Get(), showMask);
    ViewParts::SetText(numText.Get(), NumberText(n));
    return reached;
}
