/*
 * Shows one coin entry and pays out its daily claim. Flush is the single place that derives the
 * display from the configuration and the stored claim; enabling, a tap and the end of the
 * countdown all lead to it. It stops the running countdown before it may start another, so an
 * entry has one at most.
 */
#include "screens/main/ShopViewCoinItem.h"

#include "bridge/GameEvents.h"
#include "bridge/GameSdk.h"
#include "common/Utility.h"
#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/RemainingTime.h"
#include "screens/main/StartView.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"

void ShopViewCoinItem::Load(TemplateFields& fields) {
    slot = fields.Int("slot", slot);
}

void ShopViewCoinItem::Awake() {
    Bind("OnClickBtn", [this] { OnClickBtn(); });
    if (bound) return;
    bound = true;
    const ViewParts parts(gameObject(), kPath);
    count = parts.Find("CoinCount");
    btnImg = parts.Find("Btn/Img");
    btnText = parts.Find("Btn/BtnText");
    timeText = parts.Find("Btn/TimeText");
}

int ShopViewCoinItem::Amount() const {
    return ConfigCtrl::GetShowCfg().GetCoinCount(slot);
}

void ShopViewCoinItem::Flush() {
    Awake();
    const ShopConfig cfg = ConfigCtrl::GetShowCfg();
    if (slot <= 0 && cfg.IsCoinItemHidden(slot)) {
        gameObject().SetActive(false);
        return;
    }
    ViewParts::SetText(count.Get(), "x" + std::to_string(Amount()));
    countdown.Stop();
    const bool taken = PlayerInfoCtrl::HasGetTodayFreeCoin();
    ViewParts::Show(btnImg.Get(), !taken);
    ViewParts::Show(btnText.Get(), !taken);
    if (!taken) {
        ViewParts::SetText(timeText.Get(), "");
        return;
    }
    // Seconds until the day's end, for example 7200 at 22:00.
    const int64_t left = Utility::GetCurDay24TimeStamp() - Utility::GetCurTimeStamp();
    if (gameObject().ActiveInHierarchy()) countdown = StartRoutine(CountDown(left));
}

Routine ShopViewCoinItem::CountDown(int64_t left) {
    while (left > 0) {
        // Taken before left changes, so the step matches the text just shown. From 3660 the wait
        // is 60 and leaves 3600, which waits 60 again and leaves 3540; from there each wait is 1.
        const bool hours = left >= 3600;
        if (left >= 60) {
            const RemainingTime t = RemainingTime::Of(left);
            ViewParts::SetFormat(timeText.Get(), t.key, t.values);
        }
        const int64_t step = hours ? 60 : 1;
        co_await WaitSeconds(static_cast<double>(step));
        left -= step;
    }
    // Midnight: the coins are on offer again.
    countdown = RoutineHandle{};
    // The handle was emptied first because Flush calls countdown.Stop(), which would otherwise act
    // on the very routine that is running this line.
    Flush();
}

void ShopViewCoinItem::OnClickBtn() {
    if (PlayerInfoCtrl::HasGetTodayFreeCoin()) return;
    AudioManager::PlayClip(AudioType::CommonClick);
    // A negative stored balance counts as 0, so -5 plus an amount of 100 saves 100.
    PlayerInfoCtrl::SaveCoinCount(std::max(0, PlayerInfoCtrl::GetCoinCount()) + Amount());
    if (StartView* start = StartView::Instance()) start->SetCoinInfo();
    // Must precede the Flush below, which reads the claim to choose between the button and the
    // countdown.
    PlayerInfoCtrl::SetTodayFreeCoin(Utility::GetCurDay24TimeStamp());
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::Of(Zintra::GameLogEvent::GetFreeCoin));
    Flush();
}
