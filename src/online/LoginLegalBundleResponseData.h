#pragma once
// LoginLegalBundleResponseData and its parts: the legal documents of "/api/v1/legal/login-bundle"
// as the sign-in screen renders them. Plain data, decoded tolerantly (see WireJson).
// ToJson writes every key in the record's order with empty texts and empty lists as null; the
// document checksum is computed over exactly that form, so it must not change.
#include "online/WireJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kelto {

struct LoginLegalInlineRunData {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string link;

    nlohmann::ordered_json ToJson() const;
    static LoginLegalInlineRunData FromJson(const nlohmann::json& j);
};

struct LoginLegalListItemData {
    std::string text;
    std::vector<LoginLegalInlineRunData> runs;

    nlohmann::ordered_json ToJson() const;
    static LoginLegalListItemData FromJson(const nlohmann::json& j);
};

struct LoginLegalBlockData {
    std::string type;  // "heading", "paragraph", "list", "divider", "quote"; empty = paragraph
    int32_t level = 1;
    bool ordered = false;
    std::string text;
    std::vector<LoginLegalInlineRunData> runs;
    std::vector<LoginLegalListItemData> items;

    nlohmann::ordered_json ToJson() const;
    static LoginLegalBlockData FromJson(const nlohmann::json& j);
};

struct LoginLegalDocumentData {
    std::string document_type;  // "terms_of_service" or "privacy_policy"
    std::string document_id;
    std::string title;
    std::string version;
    std::string effective_at;
    std::string checksum;
    std::string raw_text;
    std::vector<LoginLegalBlockData> blocks;

    nlohmann::ordered_json ToJson() const;
    static LoginLegalDocumentData FromJson(const nlohmann::json& j);
};

struct LoginLegalBundleResponseData {
    std::string policy_set_id;
    bool require_checkbox = true;
    bool require_reconsent = true;
    std::vector<LoginLegalDocumentData> documents;
    std::optional<LoginLegalDocumentData> terms_of_service;  // older single-document form
    std::optional<LoginLegalDocumentData> privacy_policy;    // older single-document form

    nlohmann::ordered_json ToJson() const;
    static LoginLegalBundleResponseData FromJson(const nlohmann::json& j);
};

}  // namespace Kelto
