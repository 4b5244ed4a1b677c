/*
 * Fills the gaps of a bundle in place, in an order that matters: the document list, then each
 * document's id and checksum, then the policy-set id hashed from those checksums. Values already
 * present are kept, so a second run changes nothing. With no documents the set id stays empty.
 */
#include "online/LoginLegalBundleNormalizer.h"

#include "online/RequestSigner.h"

namespace Kelto {

std::string LoginLegalBundleNormalizer::ComputeChecksum(const LoginLegalDocumentData& document) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["document_type"] = WireJson::Text(document.document_type);
    j["raw_text"] = WireJson::Text(document.raw_text);
    // Blocks go in exactly as ToJson writes them. Title, version, effective_at and document_id are
    // left out, so editing those keeps the checksum.
    j["blocks"] = document.ToJson()["blocks"];
    return RequestSigner::ComputeMd5(WireJson::Dump(j));
}

void LoginLegalBundleNormalizer::Normalize(LoginLegalBundleResponseData& bundle) {
    if (bundle.documents.empty() && (bundle.terms_of_service || bundle.privacy_policy)) {
        if (bundle.terms_of_service) {
            LoginLegalDocumentData d = *bundle.terms_of_service;
            if (d.document_type.empty()) d.document_type = "terms_of_service";
            bundle.documents.push_back(std::move(d));
        }
        if (bundle.privacy_policy) {
            LoginLegalDocumentData d = *bundle.privacy_policy;
            if (d.document_type.empty()) d.document_type = "privacy_policy";
            bundle.documents.push_back(std::move(d));
        }
    }
    for (std::size_t i = 0; i < bundle.documents.size(); ++i) {
        LoginLegalDocumentData& d = bundle.documents[i];
        if (d.document_id.empty()) {
            // An untyped document in second place becomes "legal_document_1".
            d.document_id =
                d.document_type.empty() ? "legal_document_" + std::to_string(i) : d.document_type;
        }
        if (d.checksum.empty()) d.checksum = ComputeChecksum(d);
    }
    if (bundle.policy_set_id.empty()) {
        std::string joined;
        // A document of type T with checksum C adds "T|C;", and the order of the list counts.
        for (const LoginLegalDocumentData& d : bundle.documents) {
            joined += d.document_type + "|" + d.checksum + ";";
        }
        bundle.policy_set_id = joined.empty() ? "" : "compat_" + RequestSigner::ComputeMd5(joined);
    }
}

}  // namespace Kelto
