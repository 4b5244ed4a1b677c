// A game-server reply (first byte picks the request it answers; the next two the HTTP status):
// it becomes a success with its record or a failure with a message, never both, and a legal
// bundle that is accepted leaves normalised with an id and a checksum on every document.
#include "FuzzSupport.h"

#include "online/AuthResponseData.h"
#include "online/CloudSaveLoadData.h"
#include "online/GameServerApi.h"
#include "online/GoogleSdkLocalConfig.h"
#include "online/JwtSession.h"
#include "online/LoginLegalBundleNormalizer.h"
#include "online/LoginLegalBundleResponseData.h"
#include "online/RedeemResponseData.h"

#include <memory>

namespace {
using namespace Kelto;

template <typename T>
ServiceResult<T> Parse(const GameServerApi& api, const NetworkResponse& response) {
    ServiceResult<T> result = api.ParseResponse<T>(&response);
    FUZZ_CHECK(!result.Success || result.ErrorMessage.empty());
    FUZZ_CHECK(!result.Success || response.Success);
    if (!result.Success) FUZZ_CHECK(!result.ErrorMessage.empty());
    return result;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    Fuzz::Driver();
    static const GameServerApi api(std::make_shared<GoogleSdkLocalConfig>(), nullptr,
                                   std::make_shared<JwtSession>());
    NetworkResponse response;
    response.StatusCode = 100 + (data[1] | (data[2] << 8)) % 500;
    response.Success = response.StatusCode < 400;
    response.Body = std::string(Fuzz::Text(data + 3, size - 3));
    if (!response.Success) response.ErrorMessage = "HTTP error";
    switch (data[0] % 5) {
        case 0:
            Parse<AuthResponseData>(api, response);
            break;
        case 1:
            Parse<CloudSaveLoadData>(api, response);
            break;
        case 2:
            Parse<RedeemResponseData>(api, response);
            break;
        case 3:
            Parse<nlohmann::json>(api, response);
            break;
        default: {
            auto result = Parse<LoginLegalBundleResponseData>(api, response);
            if (!result.Success || !result.Data) break;
            LoginLegalBundleNormalizer::Normalize(*result.Data);
            for (const LoginLegalDocumentData& document : result.Data->documents) {
                FUZZ_CHECK(!document.document_id.empty());
                FUZZ_CHECK(!document.checksum.empty());
            }
            if (!result.Data->documents.empty()) FUZZ_CHECK(!result.Data->policy_set_id.empty());
        }
    }
    (void)GameServerApi::SanitizeJson(response.Body);
    Fuzz::TakeErrors();
    return 0;
}
