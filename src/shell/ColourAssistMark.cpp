/*
 * Works out the wanted sprite path from the colour and the switch, and touches the renderer only
 * when that path differs from the one shown.
 */
#include "shell/ColourAssistMark.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/ColourAssist.h"

void ColourAssistMark::SetColour(int c) {
    colour = c;
    Apply();
}

void ColourAssistMark::Update(float) {
    if (seenGeneration != ColourAssist::Generation()) Apply();
}

void ColourAssistMark::Apply() {
    seenGeneration = ColourAssist::Generation();
    const bool known = colour >= 0 && colour < 10;
    const std::string want = known && ColourAssist::IsOn() ? ColourAssist::SymbolPath(colour) : "";
    auto* renderer = gameObject().GetComponent<SpriteRenderer>();
    if (!renderer || want == shown) return;
    // After a failed load `shown` is empty, so the next SetColour or generation change tries
    // again, not every frame.
    if (want.empty() || !renderer->SetSprite(want)) {
        renderer->SetSprite(std::shared_ptr<Sprite>());
        shown.clear();
        return;
    }
    shown = want;
}
