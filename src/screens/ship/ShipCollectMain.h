#pragma once
// ShipCollectMain: the content of the crystal screen (ShipCollectGet). After a won ship level the
// player holds a finger on the ship; crystals fly from it into the current island picture, whose
// cover shrinks while its percentage rises and the ship's counter counts down. A completed
// picture is presented (ShipCollectNewView) and the pour goes on into the next one; when every
// crystal is in, the screen flies into the island icon of the ship menu and closes. Entered
// with no crystals it closes at once. One instance while the screen lives. Main thread only.
// Missing parts log one line each and are skipped.
#include "platform/core/Handle.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiBehaviour.h"

#include <glm/glm.hpp>

class GameObject;
class Image;
class ShipCollectCrystalFlyParent;

class ShipCollectMain final : public UiBehaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler {
public:
    static constexpr const char* kEmitterPath = "UI/Common/Ship/ShipCrystalStart";
    static constexpr float kSmoothSpeed = 0.35f;
    static constexpr float kFirstLevelsSmoothSpeed = 0.7f;
    static constexpr float kFillPerCrystal = 0.05f;
    static constexpr double kFlightStartSeconds = 0.5;

    static ShipCollectMain* Instance();

    // Press (true) and release (false) of the ship.
    void OnPressCarImage(bool down);
    // A crystal has landed in the picture.
    void CarMoveStart();
    // A crystal has left the ship.
    void MinusCrystalShowCount();
    // The new-picture screen has closed.
    void ShowCollectImageAnim();
    void OnClickCollectBtn();

    // What the screen shows, for tests.
    float TempFill() const { return tempFill; }
    int CrystalShowCount() const { return crystalShowCount; }
    int PerCrystalFlyMinusCount() const { return perCrystalFlyMinusCount; }
    bool Emitting() const;
    bool CarMoveDone() const { return carMoveDone; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    const char* TypeName() const override { return "ShipCollectMain"; }
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void FlushCrystalInfo();
    void DrawPicture();
    void HideParts(bool show);
    void PresentNew();
    void StepFill(float dt);
    void StepCounter(float dt);
    void Finish();
    Routine FinishLater(float animLength);
    Routine RebuildLater(float animLength);
    bool OnShip(const PointerEventData& e) const;

    Handle<GameObject> buildingNode, shipNode, CrystalGuideFinger;
    Handle<GameObject> CountBg, crystalCountTxt, crystalTran, carSkinImg, offsetRect;
    Handle<GameObject> collectImg, collectMask, collectProgText, imageAnim;
    Handle<ShipCollectCrystalFlyParent> cfp;
    int crystalCount = 0;
    int stageCount = 0;
    int crystalShowCount = 0;
    float crystalStepCount = 0;
    bool startChangeCrystalCount = false;
    int perCrystalFlyMinusCount = 0;
    int totalMinusCount = 0;
    int offsetCrystalShowCount = 0;
    float tempFill = 0;
    float gettedFill = 0;
    float targetFill = -1;
    float offsetX = 0;
    float smoothSpeed = kSmoothSpeed;
    bool progSmooth = false;
    bool carMoveDone = false;
    bool setLastetOpen = false;
    bool justWon = false;
    bool finishing = false;
    bool moveToCollectProgIcon = false;
    glm::vec3 moveOffset{0};
};
