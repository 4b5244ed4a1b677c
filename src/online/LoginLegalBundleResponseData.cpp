/*
 * Converts the legal bundle and its nested parts between JSON and structs, with a ToJson and
 * FromJson pair per type. Calls run down the nesting from bundle to documents, blocks, items and
 * runs, and two list helpers carry the recursion. A list key holding another kind of value throws,
 * and since nothing here catches it, one bad part fails the whole bundle. Writers rely on
 * ordered_json keeping insertion order, so the order of assignments is the order in the text.
 */
#include "online/LoginLegalBundleResponseData.h"

namespace Kelto {

namespace {

// An empty list becomes null, not [], and ReadList takes null back as empty. Changing this would
// alter the checksum of any document holding a block without runs or items.
template <typename T>
nlohmann::ordered_json ListToJson(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const T& item : list) out.push_back(item.ToJson());
    return out;
}

// Appends to out, so callers pass a fresh list. A missing or null key leaves it as it is.
template <typename T>
void ReadList(const nlohmann::json& j, const char* key, std::vector<T>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) {
        throw WireJson::DecodeError(std::string("\"") + key + "\": expected a list");
    }
    for (const auto& item : *it) {
        // Null elements are dropped and positions close up: [null, A] puts A at index 0, and
        // FindLegalDocument's fallback index counts in that shortened list.
        if (item.is_null()) continue;
        out.push_back(T::FromJson(item));
    }
}

}  // namespace

// These keys, in this order, are hashed as part of a document's blocks, so adding, renaming or
// moving one changes checksums.
nlohmann::ordered_json LoginLegalInlineRunData::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["text"] = WireJson::Text(text);
    j["bold"] = bold;
    j["italic"] = italic;
    j["underline"] = underline;
    j["link"] = WireJson::Text(link);
    return j;
}

LoginLegalInlineRunData LoginLegalInlineRunData::FromJson(const nlohmann::json& j) {
    WireJson::RequireObject(j, "run");
    LoginLegalInlineRunData r;
    WireJson::Read(j, "text", r.text);
    WireJson::Read(j, "bold", r.bold);
    WireJson::Read(j, "italic", r.italic);
    WireJson::Read(j, "underline", r.underline);
    WireJson::Read(j, "link", r.link);
    return r;
}

nlohmann::ordered_json LoginLegalListItemData::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["text"] = WireJson::Text(text);
    j["runs"] = ListToJson(runs);
    return j;
}

LoginLegalListItemData LoginLegalListItemData::FromJson(const nlohmann::json& j) {
    WireJson::RequireObject(j, "list item");
    LoginLegalListItemData r;
    WireJson::Read(j, "text", r.text);
    ReadList(j, "runs", r.runs);
    return r;
}

// The same keys are written whatever the block's type, so even a paragraph carries level, ordered
// and items into the checksum.
nlohmann::ordered_json LoginLegalBlockData::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["type"] = WireJson::Text(type);
    j["level"] = level;
    j["ordered"] = ordered;
    j["text"] = WireJson::Text(text);
    j["runs"] = ListToJson(runs);
    j["items"] = ListToJson(items);
    return j;
}

LoginLegalBlockData LoginLegalBlockData::FromJson(const nlohmann::json& j) {
    WireJson::RequireObject(j, "block");
    // Starts from the struct's defaults, so a level that Read leaves alone stays 1.
    LoginLegalBlockData r;
    WireJson::Read(j, "type", r.type);
    WireJson::Read(j, "level", r.level);
    WireJson::Read(j, "ordered", r.ordered);
    WireJson::Read(j, "text", r.text);
    ReadList(j, "runs", r.runs);
    ReadList(j, "items", r.items);
    return r;
}

// ComputeChecksum takes only the blocks from this result. The checksum written here is the stored
// one, not recomputed.
nlohmann::ordered_json LoginLegalDocumentData::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["document_type"] = WireJson::Text(document_type);
    j["document_id"] = WireJson::Text(document_id);
    j["title"] = WireJson::Text(title);
    j["version"] = WireJson::Text(version);
    j["effective_at"] = WireJson::Text(effective_at);
    j["checksum"] = WireJson::Text(checksum);
    j["raw_text"] = WireJson::Text(raw_text);
    j["blocks"] = ListToJson(blocks);
    return j;
}

LoginLegalDocumentData LoginLegalDocumentData::FromJson(const nlohmann::json& j) {
    WireJson::RequireObject(j, "document");
    LoginLegalDocumentData r;
    WireJson::Read(j, "document_type", r.document_type);
    WireJson::Read(j, "document_id", r.document_id);
    WireJson::Read(j, "title", r.title);
    WireJson::Read(j, "version", r.version);
    WireJson::Read(j, "effective_at", r.effective_at);
    WireJson::Read(j, "checksum", r.checksum);
    WireJson::Read(j, "raw_text", r.raw_text);
    ReadList(j, "blocks", r.blocks);
    return r;
}

nlohmann::ordered_json LoginLegalBundleResponseData::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["policy_set_id"] = WireJson::Text(policy_set_id);
    j["require_checkbox"] = require_checkbox;
    j["require_reconsent"] = require_reconsent;
    j["documents"] = ListToJson(documents);
    j["terms_of_service"] = terms_of_service ? terms_of_service->ToJson() : nullptr;
    j["privacy_policy"] = privacy_policy ? privacy_policy->ToJson() : nullptr;
    return j;
}

LoginLegalBundleResponseData LoginLegalBundleResponseData::FromJson(const nlohmann::json& j) {
    WireJson::RequireObject(j, "LoginLegalBundleResponseData");
    // Both flags start true, so if Read leaves require_checkbox alone, ShouldRequireAgreement
    // still asks whenever there is a document.
    LoginLegalBundleResponseData r;
    WireJson::Read(j, "policy_set_id", r.policy_set_id);
    WireJson::Read(j, "require_checkbox", r.require_checkbox);
    WireJson::Read(j, "require_reconsent", r.require_reconsent);
    ReadList(j, "documents", r.documents);
    // The single-document forms stay apart from the list here. Normalize copies them into it, and
    // only when the list is empty.
    if (auto it = j.find("terms_of_service"); it != j.end() && !it->is_null()) {
        r.terms_of_service = LoginLegalDocumentData::FromJson(*it);
    }
    if (auto it = j.find("privacy_policy"); it != j.end() && !it->is_null()) {
        r.privacy_policy = LoginLegalDocumentData::FromJson(*it);
    }
    return r;
}

}  // namespace Kelto
