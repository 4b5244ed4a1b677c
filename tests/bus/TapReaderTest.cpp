// Play-tests of reading the player's touches on the board.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/ViewManager.h"

namespace {
class TapReaderTest : public BusPlayFixture {};

// A touch over an open view's interface is not a tap on the bus beneath it.
TEST_F(TapReaderTest, TouchOverInterfaceDoesNotReachTheBoard) {
    StartLevel(kRow);
    GameObject* view = GameObject::Create("CoverView", GameObject::Find("Canvas"));
    RectTransform& rect = view->AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    view->AddComponent<Canvas>();
    view->AddComponent<Image>();
    ViewManager::SetCanvasLayer(view, -1);
    TapBus(1);
    EXPECT_EQ(Bus(1)->waitPosIndex, -1);
    EXPECT_FALSE(Bus(1)->move);
    ViewManager::CloseView(view);
    Driver().StepFrame();
    TapBus(1);
    EXPECT_EQ(Bus(1)->waitPosIndex, 1);
}

// A touch on empty ground, off every bus and slot, changes nothing.
TEST_F(TapReaderTest, TouchOnNothingDoesNothing) {
    StartLevel(kRow);
    Driver().Tap({2, 2});
    for (int piece = 0; piece < 10; ++piece) EXPECT_EQ(Bus(piece)->waitPosIndex, -1) << piece;
    EXPECT_TRUE(screens.messages.empty());
}
}  // namespace
