#pragma once
// GiftCodeView: the gift-code dialog ("UI/Common/GiftCode", on the next layer of the view
// stack): a title, one text input (at most 64 characters) for the code, a claim button and a
// close button. Claim trims the code; an empty one floats "giftCodeEmpty" and sends nothing.
// While a redemption runs the input and the claim button are off and further claims are
// ignored. Success floats the summary of what was granted (boosters and coins reach the player
// through the reward screen, skins straight to the profile) and clears the input; failure floats
// the server's message (or "giftCodeFailedRetry") and focuses the input again.
//
// One dialog at a time: OpenView returns the open one, brought to the front with its input
// focused. The redemption runs on the start-up flow's persistent object, so a dialog closed
// (or a scene left) mid-request still has its rewards granted; the dialog only shows the result
// when it is still open. Missing parts of the template log one error each. Main thread only.
#include "online/KeltoGiftCodeRewardAdapter.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <optional>
#include <string>

class Button;
class InputField;

namespace Kelto {

struct GiftCodeRedeemOutcome;

class GiftCodeView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/Common/GiftCode";
    static constexpr const char* kClaimPath = "OpenAnim/ClaimBtn";
    static constexpr const char* kClosePath = "OpenAnim/CloseBtn";
    static constexpr const char* kInputPath = "OpenAnim/GiftCode/GiftCodeText";
    static constexpr int kCharacterLimit = 64;

    static GiftCodeView* OpenView();
    static GiftCodeView* Instance();
    static void CloseView();
    static void Reset();

    void OnClickClaim();
    void OnClickClose();
    bool OnBack() override;

    bool IsRedeeming() const { return redeeming; }
    InputField* Input() const { return input.Get(); }

    const char* TypeName() const override { return "GiftCodeView"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetControlsInteractable(bool on);
    void FocusInput();
    void OnRedeemed(const GiftCodeRedeemOutcome& outcome);

    bool redeeming = false;
    Handle<Button> claimButton;
    Handle<Button> closeButton;
    Handle<InputField> input;
};

}  // namespace Kelto
