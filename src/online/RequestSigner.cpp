/*
 * Hashes text through the platform's MD5 digest and builds request signatures from it.
 */
#include "online/RequestSigner.h"

#include "platform/crypto/Digest.h"

namespace Kelto {

std::string RequestSigner::ComputeMd5(std::string_view content) {
    return Digest::Md5Hex(content);
}

std::string RequestSigner::BuildSign(std::string_view appId, std::string_view timestamp,
                                     std::string_view appSecret) {
    // The append order is part of the signature: "a", "1" and "s" are hashed as "a1s".
    std::string joined;
    joined.reserve(appId.size() + timestamp.size() + appSecret.size());
    joined.append(appId).append(timestamp).append(appSecret);
    return ComputeMd5(joined);
}

}  // namespace Kelto
