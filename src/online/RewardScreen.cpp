/*
 * Credits a reward to the profile entry by entry and then floats the credited entries as one list.
 * The static instance is made on the first Fallback call and shared by later ones.
 */
#include "online/RewardScreen.h"

#include "common/GameEnums.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/TopLayerView.h"

#include <utility>
#include <vector>

namespace {
class DirectCredit final : public IRewardScreen {
public:
    void Open(const std::map<int, int>& reward) override {
        std::vector<std::pair<int, int>> shown;
        ProfileWrites together;  // the whole reward, or none of it
        for (const auto& [type, count] : reward) {
            // Tested before the cast, so AddItemCount gets only types from 0 up to below Max; a
            // skipped entry does not stop the others.
            if (count <= 0 || type < 0 || type >= static_cast<int>(ItemType::Max)) continue;
            const auto item = static_cast<ItemType>(type);
            PlayerInfoCtrl::AddItemCount(item, count);
            shown.emplace_back(type, count);
        }
        if (!shown.empty()) TopLayerView::FloatingItems(shown);
    }
};
}  // namespace

template <>
IRewardScreen& RewardScreen::Fallback() {
    static DirectCredit fallback;
    return fallback;
}
