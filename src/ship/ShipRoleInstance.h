#pragma once
// ShipRoleInstance: one ship-mode passenger: bound to its level record and the cell it started
// on, it answers taps, walks to the ship at the pier or to a wait slot, and carries the special
// states (hidden colour, reserved seat, chain, curtain, bomb, ice) that every move re-evaluates
// (CheckCanGo). Lives on the "Prefab/ShipRoleModel" instance under the passenger holder;
// created by the board (ShipBoard) at the grid build or a tunnel release, which hands it its
// level (IShipPassengerHost); destroyed by the level (boarded, or the level cleared). Main
// thread. Missing template children are skipped; without a level it takes no taps.
#include "config/ShipLevelCfg.h"
#include "platform/core/Component.h"
#include "ship/ShipRules.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

class Node;
class NodeExample;
class IShipPassengerHost;
class ShipEx;
class ShipSpriteBook;

class ShipRoleInstance : public Component {
public:
    // What the passenger's materials show; applied to the body renderer when there is one.
    using Look = ShipRules::Look;

    ShipRole shipRole;
    Node* initNode = nullptr;
    Handle<NodeExample> initNodeEx;
    int animState = -1;
    std::vector<std::pair<Node*, int>> roundClearInfo;
    int boxState = 0;
    int chainCount = 2;
    int bombStepCount = -1;
    bool bombHasClearOnce = false;
    bool preBombFlame = false;
    int frozenCount = 0;
    RoutineHandle angerFace;
    bool leaveInitNode = false;
    bool isInWait = false;
    bool fromWait = false;
    bool move = false;
    std::vector<glm::vec3> posList;
    glm::vec3 tempTarget{999, 0, 0};
    glm::vec3 tempPos{0};
    std::function<void()> moveEnd;
    std::function<void()> curBusPlayDoorAnim;
    bool bornMove = false;
    glm::vec3 bornPos{0};
    glm::vec3 bornMoveTar{0};
    float bornMoveTime = 0.5f;
    // Animator integers "State" and "SizeState".
    int stateParam = -1;
    int sizeStateParam = 0;
    bool colliderEnabled = true;
    Look look;

    void SetData(NodeExample* cell, IShipPassengerHost* level);
    // Starts the glide out of a tunnel at `from` (world) towards the cell.
    void StartBornMove(const glm::vec3& from, const glm::vec3& cellPos);
    void CheckCanGo(bool initCheck);
    void ClickShipRole();
    void GoToBus(ShipEx* ship, bool fromWaitLine);
    void ResetBoxOrIce();
    bool GetCanGo(int& kind);
    int GetChainCount();

    // Shown parts, for tests and the renderer.
    bool Shown(const char* child) const;
    const std::string& ChainSprite() const { return chainSprite; }
    const std::string& BombNumberSprite() const { return bombNumberSprite; }
    const std::string& IceSprite() const { return iceSprite; }
    bool IsSecretShown() const { return Shown("isSecret"); }
    int RefusalCount() const { return refusals; }

    const char* TypeName() const override { return "ShipRoleInstance"; }
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void GoOnBoard(const std::vector<Node*>& path);
    void ClearBoardStates();
    void TakeOffCell();
    void SetSecret();
    void CrackStep();
    void ShowCurtain();
    void ShowBomb(const ShipRules::BombTurn& turn);
    std::vector<ShipRules::Side> Sides() const;
    void Refuse();
    void SetState(int value);
    void SetSizeState(int value);
    // Plays the legacy animation on a child, if the template gives it one.
    void PlayAnimation(const char* child) const;
    void SetShown(const char* child, bool shown) const;
    GameObject* Child(const char* name) const;
    void ApplyLook();
    Routine AngerFace();
    Routine BombExplode();
    Routine BoardLater(Handle<ShipEx> ship, bool fromWaitLine);

    const ShipSpriteBook* Sprites() const;

    IShipPassengerHost* level = nullptr;
    std::string chainSprite;
    std::string bombNumberSprite;
    std::string bombSprite;
    std::string iceSprite;
    bool warningPlaying = false;
    RoutineHandle bombRoutine;
    int refusals = 0;
};
