#pragma once
// ShipCollectViewItem: one entry of the island album: the picture, its cover (full for a picture
// not reached yet, shrinking for the one being built), its percentage and its number "No.007".
// Made by ShipCollectView from its "Item" template. Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <string>

class GameObject;

class ShipCollectViewItem final : public Component {
public:
    // "No." and the number with at least three digits.
    static std::string NumberText(int n);

    // Shows picture number `n` (its file name) against current album index `current` and the
    // current picture's fill `rate`; true when the entry counts as reached.
    bool SetData(int n, int current, float rate);
    int myIdx = -1;
    bool showMask = false;

    const char* TypeName() const override { return "ShipCollectViewItem"; }
    void Awake() override;

private:
    Handle<GameObject> img, mask, progText, numText;
};
