/*
 * Reads and writes the switch in the profile and keeps a counter that tells marks when to look at
 * it again. Mark finds or makes a child under the piece, places it and hands the colour to its
 * ColourAssistMark, which picks the sprite. As each mark compares the counter itself, SetOn needs
 * no list of marks.
 */
#include "shell/ColourAssist.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/ColourAssistMark.h"

namespace {
int& GenerationValue() {
    static int generation = 0;
    return generation;
}
[[maybe_unused]] const bool joined = StaticState::Join("ColourAssist", &ColourAssist::ResetStatics);

// Above the piece's own pictures (faces, digits) so nothing hides the shape.
constexpr int kMarkSortingOrder = 5;
}  // namespace

std::string ColourAssist::SymbolPath(int colour) {
    return "Sprite/ColourAssist/" + std::to_string(colour);
}

bool ColourAssist::IsOn() {
    return PlayerInfoCtrl::GetColourAssist();
}

void ColourAssist::SetOn(bool on) {
    PlayerInfoCtrl::SetColourAssist(on);
    // Goes up even if the value did not change; a mark then runs one more Apply, which stops early
    // because its path is the same.
    ++GenerationValue();
}

int ColourAssist::Generation() {
    return GenerationValue();
}

void ColourAssist::ResetStatics() {
    // Marks remember the value they saw; a new value makes each look at the switch again.
    ++GenerationValue();
}

void ColourAssist::Mark(GameObject& holder, int colour, const AssistMarkPlace& place) {
    // Only logs: the colour is still handed on below, and the mark shows nothing for it. So 10
    // logs and hides, while -1 just hides.
    if (colour != kNoColour && (colour < 0 || colour >= 10))
        Log::Error("ColourAssist: colour {} is outside 0..9 on {}", colour, holder.Path());
    // Looking the child up by name lets a repeated Mark move and recolour the same symbol instead
    // of stacking a second.
    GameObject* mark = holder.FindChild(kMarkName);
    if (!mark) {
        mark = GameObject::Create(kMarkName, &holder);
        mark->AddComponent<SpriteRenderer>();
        mark->AddComponent<ColourAssistMark>();
    }
    Transform& t = mark->transform();
    t.SetLocalPosition(place.position);
    t.SetLocalEulerAngles(place.rotation);
    if (auto* r = mark->GetComponent<SpriteRenderer>()) {
        r->size = {place.size, place.size};
        r->sortingOrder = kMarkSortingOrder;
    }
    if (auto* m = mark->GetComponent<ColourAssistMark>()) m->SetColour(colour);
}

std::string ColourAssist::ShownSymbol(const GameObject& holder) {
    // The first mark found decides; if it is inactive or has no sprite, no further one is tried.
    const auto* m = holder.GetComponentInChildren<ColourAssistMark>(true);
    if (!m || !m->gameObject().ActiveInHierarchy()) return "";
    const auto* r = m->gameObject().GetComponent<SpriteRenderer>();
    if (!r || !r->GetSprite()) return "";
    return m->Shown();
}
