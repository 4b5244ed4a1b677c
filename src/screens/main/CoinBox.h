#pragma once
// CoinBox: the coin box every menu shows at its top ("UI/Common/CoinInfo": a coin icon and the
// count in "CoinCount", written in the short number format: 999999, 1.2M, 2.14B). The start
// screen, the shop and skin pages and the ship menu nest the same template. Refresh reads the
// profile; a negative stored count shows 0. A box without "CoinCount" logs one warning and
// shows nothing. Lives on the box's root object; main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class CoinBox : public Component {
public:
    static constexpr const char* kPath = "UI/Common/CoinInfo";

    // Writes the profile's coin count.
    void Refresh();
    // What the box shows for `coins`.
    static std::string Format(int coins);

    const char* TypeName() const override { return "CoinBox"; }
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    Handle<GameObject> count;
    bool bound = false;
};
