#include "platform/ui/UiRaycaster.h"

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class UiRaycasterTest : public EngineFixture {
protected:
    void SetUp() override { root = MakeCanvas(); }
    // A full-screen view with its own canvas at `order` and one image in the middle.
    GameObject* View(const std::string& name, int order, glm::vec2 size = {300, 300}) {
        GameObject* v = MakeCanvas(name, order, root);
        GameObject* img = MakeRect(name + "Img", v, size);
        img->AddComponent<Image>();
        return v;
    }
    Graphic* Top(glm::vec2 p) { return UiRaycaster::Raycast(p).graphic; }
    GameObject* root = nullptr;
    glm::vec2 centre{384, 712.5f};
};

// The higher sorting order wins wherever two views overlap, whatever their tree order.
TEST_F(UiRaycasterTest, HigherSortingOrderWins) {
    GameObject* high = View("High", 30);
    GameObject* low = View("Low", 10);
    ASSERT_NE(Top(centre), nullptr);
    EXPECT_EQ(&Top(centre)->gameObject(), high->FindChild("HighImg"));
    high->GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(&Top(centre)->gameObject(), low->FindChild("LowImg"));
    const auto all = UiRaycaster::RaycastAll(centre);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].order, 10);
    EXPECT_EQ(all[1].order, 5);
}

// Within one canvas the later sibling (drawn on top) takes the touch.
TEST_F(UiRaycasterTest, LaterSiblingIsOnTop) {
    GameObject* v = View("V", 10);
    GameObject* cover = MakeRect("Cover", v, {100, 100});
    cover->AddComponent<Image>();
    EXPECT_EQ(&Top(centre)->gameObject(), cover);
    EXPECT_EQ(&Top(centre + glm::vec2(120, 0))->gameObject(), v->FindChild("VImg"));
}

// Non-raycast targets, hidden views, disabled graphics and non-blocking groups let touches
// through to what lies below.
TEST_F(UiRaycasterTest, IgnoresWhatCannotTakeTouches) {
    GameObject* below = View("Below", 10);
    GameObject* above = View("Above", 20);
    Image* aboveImg = above->FindChild("AboveImg")->GetComponent<Image>();
    GameObject* belowImg = below->FindChild("BelowImg");

    aboveImg->SetRaycastTarget(false);
    EXPECT_EQ(&Top(centre)->gameObject(), belowImg);
    aboveImg->SetRaycastTarget(true);

    above->SetActive(false);
    EXPECT_EQ(&Top(centre)->gameObject(), belowImg);
    above->SetActive(true);

    aboveImg->SetEnabled(false);
    EXPECT_EQ(&Top(centre)->gameObject(), belowImg);
    aboveImg->SetEnabled(true);

    above->AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(&Top(centre)->gameObject(), belowImg);
    above->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(&Top(centre)->gameObject(), &aboveImg->gameObject());

    EXPECT_EQ(Top({5, 5}), nullptr);
}

// A mask clips touches to its rectangle, as it clips drawing.
TEST_F(UiRaycasterTest, MaskClipsTouches) {
    GameObject* v = View("V", 10, {10, 10});
    GameObject* port = MakeRect("Port", v, {100, 100});
    port->AddComponent<RectMask2D>();
    GameObject* big = MakeRect("Big", port, {400, 400});
    big->AddComponent<Image>();
    EXPECT_EQ(&Top(centre + glm::vec2(40, 0))->gameObject(), big);
    EXPECT_EQ(Top(centre + glm::vec2(150, 0)), nullptr);
}

// Per canvas: a point is over a canvas when one of its own raycast targets (or a nested
// canvas's) is under it.
TEST_F(UiRaycasterTest, PointOverCanvas) {
    GameObject* a = View("A", 10, {100, 100});
    GameObject* b = View("B", 20, {600, 600});
    GameObject* nested = MakeCanvas("Nested", 26, a);
    MakeRect("Far", nested, {50, 50}, {-300, 0})->AddComponent<Image>();
    const Canvas& ca = *a->GetComponent<Canvas>();
    const Canvas& cb = *b->GetComponent<Canvas>();
    EXPECT_TRUE(UiRaycaster::IsPointOverCanvas(ca, centre));
    EXPECT_TRUE(UiRaycaster::IsPointOverCanvas(cb, centre));
    EXPECT_TRUE(UiRaycaster::IsPointOverCanvas(ca, centre + glm::vec2(-300, 0)));
    EXPECT_FALSE(UiRaycaster::IsPointOverCanvas(ca, centre + glm::vec2(200, 0)));
    EXPECT_TRUE(UiRaycaster::IsPointOverCanvas(cb, centre + glm::vec2(200, 0)));
    b->SetActive(false);
    EXPECT_FALSE(UiRaycaster::IsPointOverCanvas(cb, centre));
}

// Rotated and scaled elements are tested in their own plane.
TEST_F(UiRaycasterTest, RotatedElements) {
    GameObject* v = View("V", 10, {0, 0});
    GameObject* bar = MakeRect("Bar", v, {200, 20});
    bar->AddComponent<Image>();
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(&Top(centre + glm::vec2(0, 90))->gameObject(), bar);
    EXPECT_EQ(Top(centre + glm::vec2(90, 0)), nullptr);
}
}  // namespace

// Canvases may sit below plain objects (a board holding a world label, a persistent carrier):
// the walk finds them there, in tree order, and applies the groups and activity above them.
TEST_F(UiRaycasterTest, CanvasesBelowPlainObjects) {
    GameObject* board = GameObject::Create("Board");
    GameObject* holder = GameObject::Create("Holder", board);
    GameObject* late = MakeCanvas("Late", 0);
    MakeRect("LateImg", late, {300, 300})->AddComponent<Image>();
    GameObject* early = MakeCanvas("Early", 0, holder);  // wakes last, comes first in the tree
    MakeRect("EarlyImg", early, {300, 300})->AddComponent<Image>();
    // Same order: the one later in the tree is on top.
    EXPECT_EQ(&Top(centre)->gameObject(), late->FindChild("LateImg"));
    late->SetActive(false);
    EXPECT_EQ(&Top(centre)->gameObject(), early->FindChild("EarlyImg"));

    board->AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(Top(centre), nullptr);
    board->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    holder->SetActive(false);
    EXPECT_EQ(Top(centre), nullptr);
    holder->SetActive(true);

    // The persistent scene comes first: an active-scene canvas at the same order covers it.
    GameObject::DontDestroyOnLoad(board);
    late->SetActive(true);
    EXPECT_EQ(&Top(centre)->gameObject(), late->FindChild("LateImg"));
    late->SetActive(false);
    EXPECT_EQ(&Top(centre)->gameObject(), early->FindChild("EarlyImg"));
}
