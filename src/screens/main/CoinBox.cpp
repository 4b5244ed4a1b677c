/*
 * Shows the profile's coin count, redrawn on every enable.
 */
#include "screens/main/CoinBox.h"

#include "common/Utility.h"
#include "platform/core/GameObject.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ViewParts.h"

#include <algorithm>

std::string CoinBox::Format(int coins) {
    return Utility::ChangeCountNum(std::max(0, coins));
}

void CoinBox::Awake() {
    if (bound) return;
    bound = true;
    count = ViewParts(gameObject(), kPath).Find("CoinCount");
}

void CoinBox::Refresh() {
    // Refresh may run before the engine calls Awake; the bound flag makes the second call do
    // nothing.
    Awake();
    ViewParts::SetText(count.Get(), Format(PlayerInfoCtrl::GetCoinCount()));
}
