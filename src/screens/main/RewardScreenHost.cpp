#include "screens/main/RewardScreenHost.h"

#include "common/GameEnums.h"
#include "screens/main/RewardView.h"

void RewardScreenHost::Awake() {
    installation = std::make_unique<RewardScreen::Installation>(this);
}

void RewardScreenHost::OnDestroy() {
    installation.reset();
}

void RewardScreenHost::Open(const std::map<int, int>& reward) {
    // Only what the fly-in can credit is shown; the rest would be a promise never kept.
    std::map<int, int> shown;
    for (const auto& [type, count] : reward) {
        if (count > 0 && type >= 0 && type < static_cast<int>(ItemType::Max)) shown[type] = count;
    }
    if (shown.empty()) return;
    if (!RewardView::Instance()) {
        RewardView::OpenView(shown);
        if (RewardView::Instance()) return;
    }
    RewardScreen::Fallback().Open(shown);
}
