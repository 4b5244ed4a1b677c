#pragma once
// ShipUnlockRoleTypeView ("UI/GameScene/Ship/ShipUnlockRoleTypeView"): presents a passenger
// kind the player meets for the first time: its picture ("roleType" + kind) and its name
// ("roleType" + kind). The ship screens open it when a ship level starts whose record names a
// kind (the first field of its "pieceInfo", 1..6) never presented before; continue closes it
// and the level goes on. One instance while open; the back key closes it. Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <string>

class ShipUnlockRoleTypeView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/Ship/ShipUnlockRoleTypeView";

    // The kind a level record's pieceInfo names: its first ":" field when it is 1..6, else 0
    // (nothing to present; a field that is no number logs one line).
    static int RoleTypeOf(const std::string& pieceInfo);
    // Opens the screen for the ship level being played when it names a kind not met before.
    static ShipUnlockRoleTypeView* OpenIfNew();
    static ShipUnlockRoleTypeView* OpenView(int roleType);
    static void CloseView();
    static ShipUnlockRoleTypeView* Instance();

    int RoleType() const { return roleType; }
    void OnClickContinue();
    bool OnBack() override;

    const char* TypeName() const override { return "ShipUnlockRoleTypeView"; }
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowRole(int type);
    int roleType = 0;
};
