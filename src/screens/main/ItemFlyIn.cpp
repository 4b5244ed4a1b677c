#include "screens/main/ItemFlyIn.h"

#include "screens/main/GetItemView.h"

namespace {
class OverlayFlyIn final : public IItemFlyIn {
public:
    void Fly(const std::vector<Item>& items, const std::vector<GameObject*>& starts) override {
        // The start screen opens the overlay; a reward shown in a level opens it here.
        GetItemView::OpenView();
        GetItemView::SetItems(items, starts);
    }
};
}  // namespace

template <>
IItemFlyIn& ItemFlyIn::Fallback() {
    static OverlayFlyIn fallback;
    return fallback;
}
