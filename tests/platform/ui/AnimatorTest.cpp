/*
 * Exercises template-driven animation from JSON through to its visible effect on objects. Two
 * tests load one button template and drive its state machine through triggers and an integer
 * parameter, checking the current state at once and the animated scale after simulated time.
 * Another plays a named clip directly and follows its event to a handler on the parent object. The
 * last two feed in malformed data and count logged errors, so they depend on the log and the frame
 * driver that the fixture supplies.
 */
#include "platform/ui/Animator.h"

#include "UiTestSupport.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBehaviour.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class AnimatorTest : public EngineFixture {};

// Idle, Open and Close form a cycle: two triggers lead forward, and Close returns to Idle by exit
// time alone, without a condition. Fail stands outside the cycle, entered from Any while State
// equals -1. The tests rely on these numbers, such as Open scaling from 0 to 1.2 in 0.5 s.
const char* kButton = R"({"name": "VipItemBtn", "components": [
  {"type": "RectTransform"},
  {"type": "Animator",
   "clips": [{"name": "Idle", "curves": [{"property": "scale", "keys": [[0, 1]]}]},
             {"name": "Open", "length": 0.5, "curves": [{"property": "scale", "keys": [[0, 0], [0.5, 1.2]]}]},
             {"name": "Close", "curves": [{"property": "active", "keys": [[0, 1], [0.2, 0]]}]},
             {"name": "Fail", "wrapMode": "Loop", "curves": [{"property": "rotation", "keys": [[0, 0], [1, 90]]}]}],
   "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Open", "clip": "Open"},
              {"name": "Close", "clip": "Close"}, {"name": "Fail", "clip": "Fail"}],
   "parameters": {"State": 0, "Open": "trigger", "Close": "trigger"},
   "transitions": [
     {"from": "Any", "to": "Fail", "conditions": [{"param": "State", "mode": "Equals", "value": -1}]},
     {"from": "Idle", "to": "Open", "conditions": [{"param": "Open", "mode": "Trigger"}]},
     {"from": "Open", "to": "Close", "conditions": [{"param": "Close", "mode": "Trigger"}]},
     {"from": "Close", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]})";

// Triggers move between states and are used up; clips play over time.
TEST_F(AnimatorTest, TriggersSelectClips) {
    GameObject* o = TemplateLoaderInstantiate(nlohmann::json::parse(kButton));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
    Animator* a = o->GetComponent<Animator>();
    EXPECT_EQ(a->CurrentState(), "Idle");
    a->SetTrigger("Close");  // no transition from Idle on Close: stays, trigger waits
    EXPECT_EQ(a->CurrentState(), "Idle");
    // Without this reset the waiting Close trigger would satisfy the Open to Close transition as
    // soon as Open is entered, and the next state check could not hold.
    a->ResetTrigger("Close");
    a->SetTrigger("Open");
    EXPECT_EQ(a->CurrentState(), "Open");
    Driver().StepSeconds(0.25);
    // Halfway through the 0.5 s clip the scale is 1.2 * 0.25 / 0.5 = 0.6. The tolerance leaves
    // room for about one frame, which at 60 frames a second moves the scale by 0.04.
    EXPECT_NEAR(o->transform().LocalScale().x, 0.6f, 0.05f);
    Driver().StepSeconds(0.5);
    // By now 0.75 s have passed in a 0.5 s clip, so this checks that the last key's value is held
    // rather than wrapped or reset.
    EXPECT_FLOAT_EQ(o->transform().LocalScale().x, 1.2f);
    a->SetTrigger("Open");  // used up above; a new one does nothing in Open
    EXPECT_EQ(a->CurrentState(), "Open");
}

// An integer parameter reaches a state from any state, once; other values leave it.
TEST_F(AnimatorTest, IntegerStateFromAnyState) {
    GameObject* o = TemplateLoaderInstantiate(nlohmann::json::parse(kButton));
    Animator* a = o->GetComponent<Animator>();
    a->SetInteger("State", -1);
    EXPECT_EQ(a->CurrentState(), "Fail");
    Driver().StepSeconds(0.5);
    // State stays at -1, so the Any transition's condition remains true while Fail plays.
    // Re-entering on each frame would keep the time near 0; running on through the one-second clip
    // gives about 0.5.
    EXPECT_GT(a->NormalizedTime(), 0.4f);  // not restarted every frame
    EXPECT_EQ(a->GetInteger("State"), -1);
    // The template declares no such parameter, so setting it must leave a warning that names it.
    a->SetInteger("Missing", 3);
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "Missing"), 1);
}

// A legacy animation plays named clips, reports lengths and fires events on the screen.
TEST_F(AnimatorTest, LegacyAnimationClipsAndEvents) {
    // Sits on the parent of the animated object, so the count rises only if the clip's event
    // travels up the hierarchy to the bound name.
    struct Screen : UiBehaviour {
        int done = 0;
        Screen() {
            Bind("OnShowDone", [this] { ++done; });
        }
    };
    GameObject* root = GameObject::Create("View");
    Screen& screen = root->AddComponent<Screen>();
    // Each position key is a time followed by x, y and z, and the curve's path names the child
    // that moves, not the object holding the Animation.
    const nlohmann::json doc = nlohmann::json::parse(R"({"name": "OpenAnim", "components": [
      {"type": "Animation", "playAutomatically": false, "clips": [
        {"name": "Show", "length": 0.4, "curves": [{"path": "bg", "property": "localPosition",
          "keys": [[0, 0, -100, 0], [0.4, 0, 0, 0]]}], "events": [{"time": 0.4, "handler": "OnShowDone"}]}]}],
      "children": [{"name": "bg"}]})");
    GameObject* anim = TemplateLoaderInstantiate(doc, root);
    Animation* a = anim->GetComponent<Animation>();
    EXPECT_FLOAT_EQ(a->GetClipLength("Show"), 0.4f);
    EXPECT_FALSE(a->IsPlaying());
    ASSERT_TRUE(a->Play("Show"));
    // No frame has been stepped yet: Play itself must apply the first key.
    EXPECT_FLOAT_EQ(anim->FindChild("bg")->transform().LocalPosition().y, -100);
    Driver().StepSeconds(0.2);
    EXPECT_NEAR(anim->FindChild("bg")->transform().LocalPosition().y, -50, 5);
    EXPECT_EQ(screen.done, 0);
    // This brings the total to 0.5 s, past the 0.4 s end, so the position rests on its last key
    // and the event must have fired exactly once.
    Driver().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(anim->FindChild("bg")->transform().LocalPosition().y, 0);
    EXPECT_EQ(screen.done, 1);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(a->Play("Nope"));
}

// A malformed curve is reported and skipped; the rest of the clip works.
TEST_F(AnimatorTest, BadCurvesAreSkipped) {
    // The first curve names an unknown property and the second has key times running backwards,
    // which accounts for the two errors. Only the alpha curve survives.
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({"name": "X", "curves": [
        {"property": "wobble", "keys": [[0, 1]]},
        {"property": "scale", "keys": [[1, 1], [0, 2]]},
        {"property": "alpha", "keys": [[0, 0], [2, 1]]}]})"),
                                        "test");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 2);
    // The JSON gives no length, so it comes from the last key of the remaining curve, at 2 s.
    EXPECT_FLOAT_EQ(clip->length, 2);
    GameObject* o = GameObject::Create("G");
    o->AddComponent<RectTransform>();
    Image& img = o->AddComponent<Image>();
    // Samples directly at a given time, with no Animator or frame step: 1 s into a 0 to 1 fade
    // over 2 s gives alpha 0.5.
    clip->Sample(*o, 1);
    EXPECT_FLOAT_EQ(img.Color().a, 0.5f);
}
// Members of the wrong kind anywhere in an animator (a number where a curve, a name or a
// condition belongs) are reported and read as their defaults; the template still loads.
TEST_F(AnimatorTest, MembersOfTheWrongKindAreReportedNotThrown) {
    // The animator text is a fragment of object members without outer braces, because the loop
    // splices it in after the component's type.
    struct Case {
        const char* scenario;
        const char* animator;
    };
    const Case cases[] = {
        {"a curve that is a number", R"("clips": [{"name": "Idle", "curves": [5]}])"},
        {"a clip name that is a number", R"("clips": [{"name": 7, "curves": []}])"},
        {"a wrap mode that is a list", R"("clips": [{"name": "Idle", "wrapMode": []}])"},
        {"a length that is a text", R"("clips": [{"name": "Idle", "length": "long"}])"},
        {"a curve path that is a number",
         R"("clips": [{"name": "Idle", "curves": [{"path": 1, "property": "scale", "keys": [[0, 1]]}]}])"},
        {"a state whose name and clip are numbers", R"("states": [{"name": 3, "clip": 4}])"},
        {"a state speed that is a text",
         R"("clips": [{"name": "Idle"}], "states": [{"name": "Idle", "clip": "Idle", "speed": "fast"}])"},
        {"a transition target that is a number",
         R"("clips": [{"name": "Idle"}], "states": [{"name": "Idle", "clip": "Idle"}],
            "transitions": [{"from": "Idle", "to": 1, "hasExitTime": "yes"}])"},
        {"a condition that is a number, one whose value is a text",
         R"("clips": [{"name": "Idle"}], "states": [{"name": "Idle", "clip": "Idle"}],
            "parameters": {"Open": "trigger"},
            "transitions": [{"from": "Any", "to": "Idle", "exitTime": [],
                             "conditions": [2, {"param": "Open", "value": "x"}]}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // The log accumulates across cases, so each one is measured against the count before its
        // own load.
        const int before = Logs().Count(LogLevel::Error);
        const std::string text =
            std::string(R"({"name": "Btn", "components": [{"type": "Animator", )") + c.animator +
            "}]}";
        GameObject* o = TemplateLoaderInstantiate(nlohmann::json::parse(text));
        ASSERT_NE(o, nullptr);
        // At least one rather than exactly one, since a fragment may hold several wrong members,
        // as the state with a numeric name and clip does.
        EXPECT_GE(Logs().Count(LogLevel::Error) - before, 1);
        // Loading is not enough: the animator must also get through an update with the defaults it
        // fell back to.
        Driver().StepFrame();
        GameObject::Destroy(o);
    }
}
}  // namespace
