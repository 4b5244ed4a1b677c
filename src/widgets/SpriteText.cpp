/*
 * Draws a string as a row of pooled images. Load only stores the template values, Awake turns the
 * paths into a font and a model image, and OnEnable starts the loop that calls Rebuild each frame.
 * Changes only set the dirty flag, so several texts set within one frame cost one redraw.
 */
#include "widgets/SpriteText.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjectPath.h"
#include "platform/ui/Utf8.h"
#include "widgets/SpriteFont.h"

void SpriteText::SetText(const std::string& value) {
    if (value == m_Text) return;
    m_Text = value;
    m_IsDirty = true;
}

// Copies the model's layout, colour and scale but not its sprite, which Rebuild sets. Without a
// model the image keeps the component defaults and is named Char.
Image* SpriteText::MakeImage() {
    Image* model = cloneImg.Get();
    GameObject* o = GameObject::Create(model ? model->gameObject().Name() : "Char", &gameObject());
    RectTransform& r = o->AddComponent<RectTransform>();
    Image& img = o->AddComponent<Image>();
    if (model) {
        if (const RectTransform* from = model->Rect()) {
            r.SetAnchors(from->AnchorMin(), from->AnchorMax());
            r.SetPivot(from->Pivot());
            r.SetSizeDelta(from->SizeDelta());
        }
        img.SetColor(model->Color());
        img.SetPreserveAspect(model->PreserveAspect());
        img.SetRaycastTarget(model->RaycastTarget());
        o->transform().SetLocalScale(model->transform().LocalScale());
    }
    r.SetAnchoredPosition(glm::vec2(0));
    return &img;
}

void SpriteText::Rebuild() {
    if (!m_IsDirty) return;
    m_IsDirty = false;
    // Images destroyed elsewhere leave empty handles. They go first, so that index i below always
    // finds a live image.
    std::erase_if(usedCharImgs, [](const Handle<Image>& h) { return !h; });
    std::vector<std::string> chars;
    for (size_t at = 0; at < m_Text.size();) {
        const size_t start = at;
        // Next moves the position past one whole character, so a multi-byte character stays one
        // symbol key: two bytes starting at 1 move it to 3 and give substr(1, 2).
        Utf8::Next(m_Text, at);
        chars.push_back(m_Text.substr(start, at - start));
    }
    for (size_t i = 0; i < chars.size(); ++i) {
        if (i >= usedCharImgs.size()) usedCharImgs.emplace_back(MakeImage());
        Image* img = usedCharImgs[i].Get();
        img->SetSprite(m_Font ? m_Font->GetSymbol(chars[i]) : nullptr);
        if (needNative) img->SetNativeSize();
        img->gameObject().SetActive(true);
    }
    // After "128", the text "7" reuses image 0 and hides images 1 and 2.
    for (size_t i = chars.size(); i < usedCharImgs.size(); ++i) {
        if (Image* img = usedCharImgs[i].Get()) img->gameObject().SetActive(false);
    }
}

Routine SpriteText::AfterEachFrame() {
    // Routines resume after every component's Update: the text set this frame is drawn now.
    for (;;) {
        co_await NextFrame();
        Rebuild();
    }
}

void SpriteText::Load(TemplateFields& fields) {
    // Written without SetText, yet still drawn on the first pass because the dirty flag starts out
    // true.
    m_Text = fields.String("text", m_Text);
    fontPath = fields.String("font", "");
    clonePath = fields.String("cloneImg", "");
    needNative = fields.Bool("needNative", needNative);
}

void SpriteText::Awake() {
    if (!fontPath.empty()) m_Font = SpriteFont::Load(fontPath);
    if (!clonePath.empty()) {
        GameObject* o = UiObjectPath::Resolve(gameObject(), clonePath);
        cloneImg = o ? o->GetComponent<Image>() : nullptr;
        if (!cloneImg) Log::Error("SpriteText: {}: no image at {}", gameObject().Path(), clonePath);
        // The template image is a model, not a character.
        if (o && o != &gameObject()) o->SetActive(false);
    }
}

void SpriteText::OnEnable() {
    StartRoutine(AfterEachFrame());
}
