/*
 * Builds one row object under the content column for each legal element, and takes the rows down
 * again. Render picks MakeText or MakeDivider by kind: a text row gets its height from a layout
 * group around its label, a divider row from a fixed LayoutElement. Render only adds, so Clear has
 * to run first when the column still holds another document.
 */
#include "online/LegalDocumentView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Kelto {
namespace {

// A row of the content column: as wide as the column, as tall as what it holds plus `below`.
GameObject& Row(GameObject& content, const char* name, float below) {
    // The group controls its child's height, which lets the row grow with wrapped text. The space
    // below is padding inside the row, so each element can have its own.
    GameObject* row = GameObject::Create(name, &content);
    row->AddComponent<RectTransform>();
    auto& group = row->AddComponent<VerticalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandWidth = true;
    group.padding = glm::vec4(0, 0, 0, below);
    return *row;
}

void MakeText(GameObject& content, const LegalElement& e) {
    GameObject& row = Row(content, "Paragraph", e.spacing);
    auto& min = row.AddComponent<LayoutElement>();
    // The padding is part of the row's height and so is added in: size 20 with spacing 12 gives at
    // least 32.
    min.minHeight = static_cast<float>(e.fontSize) + e.spacing;
    GameObject* label = GameObject::Create("Text", &row);
    label->AddComponent<RectTransform>();
    Text& text = label->AddComponent<Text>();
    text.SetText(e.markup);
    text.SetFontSize(e.fontSize);
    text.SetBold(e.bold);
    text.SetColor(e.color);
    text.SetAlignment(TextAnchor::UpperLeft);
    text.SetWrap(true);
    text.SetTruncateVertically(false);
    text.SetLineSpacing(LegalDocumentElements::kLineSpacing);
    // The markup holds tags and escaped brackets, which would show as typed without rich text.
    text.SetRichText(true);
    text.SetRaycastTarget(false);
}

void MakeDivider(GameObject& content, const LegalElement& e) {
    GameObject* row = GameObject::Create("Divider", &content);
    row->AddComponent<RectTransform>();
    auto& size = row->AddComponent<LayoutElement>();
    // The row has no layout group to measure its line, so its height is given outright.
    size.minHeight = size.preferredHeight = e.height;
    // The line itself runs through the middle of its 20-unit band.
    GameObject* line = GameObject::Create("Line", row);
    auto& rect = line->AddComponent<RectTransform>();
    // The anchors span the full width, so a width delta of 0 keeps that width and 2 becomes the
    // line's thickness.
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetSizeDelta({0, 2});
    rect.SetAnchoredPosition({0, 0});
    Image& image = line->AddComponent<Image>();
    image.SetColor(e.color);
    image.SetRaycastTarget(false);
}

}  // namespace

void LegalDocumentView::Clear(GameObject& content) {
    // Runs backward so the indexes still to come stay valid even if a child leaves the list.
    for (int i = content.ChildCount() - 1; i >= 0; --i) {
        GameObject* child = content.GetChild(i);
        // Out of the layout at once; gone at the end of the frame.
        child->SetActive(false);
        GameObject::Destroy(child);
    }
}

int LegalDocumentView::Render(GameObject& content, const std::vector<LegalElement>& elements) {
    for (const LegalElement& e : elements) {
        if (e.kind == LegalElement::Kind::Divider)
            MakeDivider(content, e);
        else
            MakeText(content, e);
    }
    // Each element makes exactly one row, so the list size is the count.
    return static_cast<int>(elements.size());
}

}  // namespace Kelto
