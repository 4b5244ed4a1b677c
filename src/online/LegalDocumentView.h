#pragma once
// LegalDocumentView: builds the legal pop-up's content from a document's elements: one
// text element per paragraph (full content width, grows with its text, wraps, line spacing
// 1.24, rich text, not clickable; minimum height font size plus the space below) and one line
// per divider. Clear removes what an earlier document left. Main thread only.
#include "online/LegalDocumentElements.h"

#include <vector>

class GameObject;

namespace Kelto {

class LegalDocumentView {
public:
    static void Clear(GameObject& content);
    // Returns how many elements were made.
    static int Render(GameObject& content, const std::vector<LegalElement>& elements);
};

}  // namespace Kelto
