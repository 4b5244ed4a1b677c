#pragma once
// GiftCodeEntryButton: put on an object that also carries a Button (the settings screen's gift
// code entry); each press plays the click sound and opens the gift-code dialog. Without a Button
// on its object it logs one error and does nothing. Main thread only.
#include "platform/core/Component.h"

namespace Kelto {

class GiftCodeEntryButton final : public Component {
public:
    void OnClick();

    const char* TypeName() const override { return "GiftCodeEntryButton"; }
    void Awake() override;
};

}  // namespace Kelto
