/*
 * Runs the end of a try and the progress display on behalf of a host component. Win and Fail each
 * start a timed routine on the host, and its running state is what blocks a second start. The win
 * also arms a music fade, which Update carries out frame by frame, independently of the routine's
 * wait. Bind has to run first, since the digits and the win effect are reached through the handles
 * it fills.
 */
#include "bus/LevelFlow.h"

#include "bus/BusRules.h"
#include "bus/BusServices.h"
#include "bus/GameScreens.h"
#include "common/PublicConst.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <string>

LevelFlow::LevelFlow(Component& host) : host(host) {}

void LevelFlow::Bind() {
    if (GameObject* digits = GameObject::Find("MapBg/RoleLeftCount")) {
        // The children are named "0", "1" and "2", for units, tens and hundreds, the order
        // FlushPassengerLeftCount uses.
        for (int d = 0; d < 3; ++d) digitObjs[d] = digits->FindChild(std::to_string(d));
    } else {
        Log::Error("GameLogic: the scene lacks MapBg/RoleLeftCount");
    }
    // The win effect starts hidden, and Find only sees active objects.
    if (GameObject* canvas = GameObject::Find("Canvas")) winEff = canvas->FindChild("win");
    if (!winEff) Log::Error("GameLogic: the scene lacks Canvas/win");
    if (winEff) winEff->SetActive(false);
}

void LevelFlow::UnlockBoostersForLevel(int levelIndex) {
    for (int t = 0; t < 3; ++t) {
        const ItemType type = static_cast<ItemType>(t);
        // levelIndex counts from 0 and the table from 1: an entry of 5 unlocks at index 4.
        // Boosters already unlocked are skipped, so the counts refresh just on a change.
        if (levelIndex + 1 >= PublicConst::ItemUnLockLevel[t] && !BusServices::ItemUnlocked(type)) {
            BusServices::SetItemUnlocked(type);
            GameScreens::Get().SetItemCount();
        }
    }
}

void LevelFlow::FlushPassengerLeftCount(int count) {
    const BusRules::LeftCountDigits d = BusRules::PassengersLeftDigits(count);
    // The units digit is always shown, so a count of 0 still reads as 0.
    const std::array<bool, 3> shown{true, d.showTens, d.showHundreds};
    const std::array<int, 3> digit{d.units, d.tens, d.hundreds};
    for (int k = 0; k < 3; ++k) {
        GameObject* o = digitObjs[k].Get();
        if (!o) continue;
        o->SetActive(shown[k]);
        // Only this sets the digits' pictures: one that already shows its digit keeps it.
        if (shown[k] && digitSprites[k] != digit[k]) {
            BusServices::SetSprite(*o, "Sprite/NumFont/" + std::to_string(digit[k]));
            digitSprites[k] = digit[k];
        }
    }
}

void LevelFlow::Win() {
    if (!winRoutine.IsRunning()) winRoutine = host.StartRoutine(FinishRoutine());
}

Routine LevelFlow::FinishRoutine() {
    if (winEff) winEff->SetActive(true);
    BusServices::PlayClip(AudioType::Win);
    // The fade starts from the volume in force now, so the music does not jump.
    tempVolum = BusServices::BgmVolume();
    smoothBgmVolum = true;
    co_await WaitSeconds(PublicConst::FinishEffWait);
    if (winEff) winEff->SetActive(false);
    ++finishOpened;
    GameScreens::Get().OpenFinishView();
}

void LevelFlow::Fail() {
    // One pending fail screen is enough; the screen itself ignores a second open.
    if (!failRoutine.IsRunning()) failRoutine = host.StartRoutine(FailRoutine());
}

void LevelFlow::StopFail() {
    // Stopping during the wait means the fail screen neither opens nor counts.
    failRoutine.Stop();
}

Routine LevelFlow::FailRoutine() {
    co_await WaitSeconds(2.0);
    ++failOpened;
    GameScreens::Get().OpenFailView();
}

void LevelFlow::Update(float dt) {
    if (!smoothBgmVolum) return;
    // Half a unit of volume per second: from 0.8 the fade takes 1.6 s. The clamp makes the last
    // value written exactly 0, which also ends the fade.
    tempVolum = std::max(0.0f, tempVolum - 0.5f * dt);
    BusServices::SetBgmCurVolum(tempVolum);
    if (tempVolum <= 0) smoothBgmVolum = false;
}

bool LevelFlow::WinEffectShown() const {
    return winEff && winEff->ActiveSelf();
}
