#include "screens/ship/ShipCollectMain.h"

#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "screens/ship/ShipCollectCrystalFlyParent.h"
#include "screens/ship/ShipCollectGet.h"
#include "screens/ship/ShipCollectNewView.h"
#include "screens/ship/ShipCollectView.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {

class ShipCollectMainTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // A won ship level brought `crystals` to the island, which stands at picture `index`
    // filled with `have`.
    void Won(int crystals, int index = 0, int have = 0) {
        PlayerInfoCtrl::SetShipCollectIndex(std::to_string(index) + "-" + std::to_string(have));
        ShipCollectData::CheckCollectInfo();
        ShipCollectData::AddCollect(crystals);
        PlayerInfoCtrl::ShipHasDoneOneLevel = true;
    }
    ShipCollectMain* Open() {
        EXPECT_NE(ShipCollectGet::OpenView(), nullptr);
        Driver().StepFrames(2);
        return ShipCollectMain::Instance();
    }
    glm::vec2 Ship() {
        return UiCentre(*GameObject::Find("Canvas")->FindChild(
            "ShipCollectGet/Content/Ship/ScaleRate/Offset/CarImg"));
    }
    float Cover() {
        return GameObject::Find("Canvas")
            ->FindChild("ShipCollectGet/Content/Building/Image/Mask")
            ->GetComponent<Image>()
            ->FillAmount();
    }
};

// Play-test: holding a finger on the ship pours 30 crystals: the first picture (20) fills,
// its cover shrinks to nothing and it is presented; closing it goes on into the second
// picture with the 10 left, and then the screen flies off and closes.
TEST_F(ShipCollectMainTest, CrystalFlightCompletesAPictureAndGoesOn) {
    Won(30);
    ShipCollectMain* main = Open();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->CrystalShowCount(), 30);
    EXPECT_EQ(main->PerCrystalFlyMinusCount(), 1);
    EXPECT_FLOAT_EQ(Cover(), 1);
    Driver().TouchBegin(Ship());
    Driver().StepFrame();
    EXPECT_TRUE(main->Emitting());
    float lastCover = Cover();
    bool shrank = true;
    ASSERT_TRUE(Driver().StepUntil(
        [&] {
            // The picture is presented as its cover is gone; the next picture shows then.
            if (ShipCollectNewView::Instance()) return true;
            if (Cover() > lastCover + 1e-4f) shrank = false;
            lastCover = Cover();
            return false;
        },
        15));
    EXPECT_TRUE(shrank);
    EXPECT_LT(lastCover, 0.06f);
    EXPECT_EQ(ShipCollectNewView::imgIndex, 0);
    int need = 0;
    EXPECT_EQ(PlayerInfoCtrl::GetShipCollectIndex(need), 1);
    Driver().TouchEnd(Ship());
    Driver().StepFrame();
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipCollectNewView/OpenAnim/Close"));
    EXPECT_EQ(ShipCollectNewView::imgIndex, -1);
    Driver().StepSeconds(1.0);
    EXPECT_EQ(main->CrystalShowCount(), 10);
    const glm::vec2 ship = Ship();
    Driver().TouchBegin(ship);
    ASSERT_TRUE(Driver().StepUntil([] { return ShipCollectGet::Instance() == nullptr; }, 15));
    Driver().TouchEnd(ship);
    EXPECT_EQ(PlayerInfoCtrl::GetShipCollectIndex(need), 1);
    EXPECT_EQ(need, 10);
    EXPECT_FALSE(PlayerInfoCtrl::ShipHasDoneOneLevel);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

// Entering with no crystals to hand in closes the screen at once.
TEST_F(ShipCollectMainTest, NoCrystalsClosesAtOnce) {
    Won(0, 2, 5);
    Open();
    Driver().StepFrames(2);
    EXPECT_EQ(ShipCollectGet::Instance(), nullptr);
    EXPECT_FALSE(PlayerInfoCtrl::ShipHasDoneOneLevel);
}

// Opened without a won level (from the island button) the ship does not pour; the album
// button opens the album.
TEST_F(ShipCollectMainTest, NoPourWithoutAWin) {
    Won(12);
    PlayerInfoCtrl::ShipHasDoneOneLevel = false;
    ShipCollectMain* main = Open();
    ASSERT_NE(main, nullptr);
    const glm::vec2 ship = Ship();
    Driver().TouchBegin(ship);
    Driver().StepSeconds(0.5);
    EXPECT_FALSE(main->Emitting());
    Driver().TouchEnd(ship);
    Driver().StepFrame();
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipCollectGet/Content/CollectBtn"));
    EXPECT_NE(ShipCollectView::Instance(), nullptr);
}

// The counter drops by a twentieth of the picture's need per crystal sent (75 -> 3).
TEST_F(ShipCollectMainTest, CounterStepFollowsThePicturesNeed) {
    Won(200, 11, 0);
    ShipCollectMain* main = Open();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->PerCrystalFlyMinusCount(), 3);
}

// The emitter sends one crystal at once and one every 0.08 s; lifting the finger stops new
// ones while those in flight land, each 0.5 s after it left, and go 0.5 s later.
TEST_F(ShipCollectMainTest, EmitterTiming) {
    GameObject* obj =
        Resources::Instantiate(ShipCollectMain::kEmitterPath, GameObject::Find("Canvas"));
    ASSERT_NE(obj, nullptr);
    auto* emitter = obj->GetComponent<ShipCollectCrystalFlyParent>();
    ASSERT_NE(emitter, nullptr);
    int sent = 0, landed = 0;
    emitter->onEmitted = [&] { ++sent; };
    emitter->onLanded = [&] { ++landed; };
    emitter->SetTarget({0, 500, 0});
    emitter->SetShowFlyCrystal(true);
    EXPECT_EQ(sent, 1);
    Driver().StepSeconds(0.45);
    EXPECT_EQ(landed, 0);
    Driver().StepSeconds(0.55);
    EXPECT_GE(sent, 12);
    EXPECT_LE(sent, 13);
    emitter->SetShowFlyCrystal(false);
    const int sentWhenLifted = sent;
    Driver().StepSeconds(0.6);
    EXPECT_EQ(sent, sentWhenLifted);
    EXPECT_EQ(landed, sent);
    Driver().StepSeconds(0.6);
    EXPECT_EQ(emitter->InFlight(), 0);
}

}  // namespace
