#pragma once
// LoginLegalBundleNormalizer: gives every legal bundle the server sends a document list,
// document ids, checksums and a policy-set id, deriving whatever the server left out from the
// documents' content. A bundle whose ids are derived this way gets a new policy-set id exactly
// when a document's type, raw text or blocks change, which is what asks for consent again.
// Applied by GameServerApi to each successful bundle reply. Stateless; any thread.
#include "online/LoginLegalBundleResponseData.h"

#include <string>

namespace Kelto {

class LoginLegalBundleNormalizer {
public:
    static void Normalize(LoginLegalBundleResponseData& bundle);
    // MD5 hex of the compact JSON of {"document_type", "raw_text", "blocks"}.
    static std::string ComputeChecksum(const LoginLegalDocumentData& document);
};

}  // namespace Kelto
