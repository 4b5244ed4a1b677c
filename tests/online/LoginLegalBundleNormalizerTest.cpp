// Normalizing legal bundles: derived document lists, ids, checksums and policy-set ids.
#include "online/LoginLegalBundleNormalizer.h"

#include "online/RequestSigner.h"

#include <gtest/gtest.h>

using namespace Kelto;

namespace {

LoginLegalBundleResponseData Decode(const char* text) {
    return LoginLegalBundleResponseData::FromJson(nlohmann::json::parse(text));
}

TEST(LoginLegalBundleNormalizerTest, OldSingleDocumentFormGetsDerivedIds) {
    // Only "terms_of_service", no ids: one document, id = its type, an MD5 checksum, and a
    // policy-set id of "compat_" + MD5 of "type|checksum;".
    auto bundle = Decode(R"({"terms_of_service":{"title":"T","raw_text":"Be kind."}})");
    LoginLegalBundleNormalizer::Normalize(bundle);
    ASSERT_EQ(bundle.documents.size(), 1u);
    const auto& d = bundle.documents[0];
    EXPECT_EQ(d.document_type, "terms_of_service");
    EXPECT_EQ(d.document_id, "terms_of_service");
    EXPECT_EQ(d.checksum,
              RequestSigner::ComputeMd5(
                  R"({"document_type":"terms_of_service","raw_text":"Be kind.","blocks":null})"));
    EXPECT_EQ(bundle.policy_set_id,
              "compat_" + RequestSigner::ComputeMd5("terms_of_service|" + d.checksum + ";"));
}

TEST(LoginLegalBundleNormalizerTest, ChecksumCoversBlocksWithAllTheirKeys) {
    // Blocks are written with every key in order, missing values as null.
    auto bundle = Decode(
        R"({"documents":[{"document_type":"privacy_policy","blocks":[{"type":"list","ordered":true,)"
        R"("items":[{"text":"a"}],"runs":[{"text":"r","bold":true}]}]}]})");
    LoginLegalBundleNormalizer::Normalize(bundle);
    std::string expected =
        R"({"document_type":"privacy_policy","raw_text":null,"blocks":[{"type":"list","level":1,)"
        R"("ordered":true,"text":null,"runs":[{"text":"r","bold":true,"italic":false,)"
        R"("underline":false,"link":null}],"items":[{"text":"a","runs":null}]}]})";
    EXPECT_EQ(bundle.documents[0].checksum, RequestSigner::ComputeMd5(expected));
}

TEST(LoginLegalBundleNormalizerTest, ServerValuesAreKeptAndGapsFilled) {
    // Given ids and checksums stay; an untyped, unnamed document is "legal_document_<i>".
    auto bundle = Decode(R"({"policy_set_id":"P","documents":[{"document_type":"terms_of_service",)"
                         R"("document_id":"tos-3","checksum":"c1"},{"raw_text":"x"}]})");
    LoginLegalBundleNormalizer::Normalize(bundle);
    EXPECT_EQ(bundle.policy_set_id, "P");
    EXPECT_EQ(bundle.documents[0].document_id, "tos-3");
    EXPECT_EQ(bundle.documents[0].checksum, "c1");
    EXPECT_EQ(bundle.documents[1].document_id, "legal_document_1");
    EXPECT_EQ(bundle.documents[1].checksum.size(), 32u);
}

TEST(LoginLegalBundleNormalizerTest, PolicyIdChangesExactlyWhenContentChanges) {
    // Same content, same id; a changed raw text, a new id; no documents, no id.
    auto make = [](const char* text) {
        auto b = Decode(text);
        LoginLegalBundleNormalizer::Normalize(b);
        return b.policy_set_id;
    };
    const char* v1 = R"({"terms_of_service":{"raw_text":"one"},"privacy_policy":{"raw_text":"p"}})";
    const char* v2 = R"({"terms_of_service":{"raw_text":"two"},"privacy_policy":{"raw_text":"p"}})";
    EXPECT_EQ(make(v1), make(v1));
    EXPECT_NE(make(v1), make(v2));
    EXPECT_EQ(make("{}"), "");
    EXPECT_EQ(make(R"({"require_checkbox":false})"), "");
}

TEST(LoginLegalBundleNormalizerTest, DecodingDefaultsAndBadShapes) {
    // Defaults for absent flags; a list where an object belongs is a decoding error.
    auto bundle = Decode("{}");
    EXPECT_TRUE(bundle.require_checkbox);
    EXPECT_TRUE(bundle.require_reconsent);
    EXPECT_THROW(Decode(R"({"documents":{"a":1}})"), WireJson::DecodeError);
    EXPECT_THROW(Decode(R"({"documents":[{"blocks":[{"level":"high"}]}]})"), WireJson::DecodeError);
}

}  // namespace
