/*
 * Keeps an element covering its parent by setting its local scale. Start, size changes, a new
 * ratio and SetDirty all end in Rescale, which holds the guards, so callers need no checks of
 * their own.
 */
#include "widgets/AspectRatioScaler.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"

void AspectRatioScaler::SetAspectRatio(float value) {
    if (value == m_AspectRatio) return;
    m_AspectRatio = value;
    Rescale();
}

void AspectRatioScaler::SetDirty(bool delayUpdate) {
    if (!delayUpdate) {
        Rescale();
        return;
    }
    if (IsActiveAndEnabled()) StartRoutine(RescaleNextFrame());
}

Routine AspectRatioScaler::RescaleNextFrame() {
    co_await NextFrame();
    Rescale();
}

void AspectRatioScaler::OnRectTransformDimensionsChange() {
    Rescale();
}

void AspectRatioScaler::Rescale() {
    if (!IsActiveAndEnabled() || m_AspectRatio <= 0) return;
    GameObject* parent = gameObject().Parent();
    RectTransform* p = parent ? RectTransform::Of(*parent) : nullptr;
    const glm::vec2 size = p ? p->Size() : glm::vec2(0);
    // Both sides are divisors below, so a parent without a usable size leaves the scale as it was.
    if (size.x * size.x + size.y * size.y < 1e-10f || size.y == 0 || size.x == 0) return;
    const float parentRatio = size.x / size.y;
    float s = 1;
    // The factor enlarges content fitted inside the parent until it covers it. Ratio 1 in a 200 by
    // 100 parent gives 200 / 1 / 100 = 2; equal ratios keep 1.
    if (m_AspectRatio < parentRatio) s = size.x / m_AspectRatio / size.y;
    if (m_AspectRatio > parentRatio) s = size.y * m_AspectRatio / size.x;
    Transform& t = transform();
    const glm::vec3 old = t.LocalScale();
    t.SetLocalScale({blockX ? old.x : s, blockY ? old.y : s, old.z});
}

void AspectRatioScaler::Load(TemplateFields& fields) {
    m_AspectRatio = fields.Float("aspectRatio", m_AspectRatio);
    blockX = fields.Bool("blockX", blockX);
    blockY = fields.Bool("blockY", blockY);
}
