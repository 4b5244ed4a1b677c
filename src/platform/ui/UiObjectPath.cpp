/*
 * Walks up parents, then down by child name: "../../Panel" climbs twice, then looks up "Panel".
 */
#include "platform/ui/UiObjectPath.h"

#include "platform/core/GameObject.h"

GameObject* UiObjectPath::Resolve(GameObject& from, std::string_view path) {
    GameObject* at = &from;
    while (path.substr(0, 3) == "../") {
        at = at->Parent();
        if (!at) return nullptr;
        path.remove_prefix(3);
    }
    // A final ".." has no slash, so the loop above leaves it.
    if (path == "..") return at->Parent();
    if (path.empty() || path == ".") return at;
    return at->FindChild(path);
}
