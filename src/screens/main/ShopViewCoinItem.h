#pragma once
// ShopViewCoinItem: one coin entry of the shop page. The entry of slot 0 or less is the daily
// free coins: its amount comes from the shop configuration ("x" + amount in "CoinCount"); while
// today's coins are not taken "Btn/Img" and "Btn/BtnText" show and a tap credits them once,
// refreshes the start screen's coin box and keeps the claim until the coming local midnight;
// once taken "Btn/TimeText" counts down to that midnight (hours and minutes every 60 s, then
// minutes and seconds every second; the last text stays below one minute) and the entry offers
// the coins again when it reaches 0. A second tap the same day changes nothing.
// Template keys: slot (default 0). Main thread only.
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"
#include "platform/ui/UiBehaviour.h"

#include <cstdint>

class GameObject;

class ShopViewCoinItem : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/StartView";

    int slot = 0;

    // Re-reads the configuration and the day's claim.
    void Flush();
    int Amount() const;
    void OnClickBtn();

    const char* TypeName() const override { return "ShopViewCoinItem"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void OnEnable() override { Flush(); }

private:
    Routine CountDown(int64_t left);

    Handle<GameObject> count, btnImg, btnText, timeText;
    RoutineHandle countdown;
    bool bound = false;
};
