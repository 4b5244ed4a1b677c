#pragma once
// RequestSigner: the signature every game-server request carries ("X-Sign"): the lowercase MD5
// hex of app id, timestamp and app secret joined with nothing between. The secret itself is
// never sent. Stateless; any thread.
#include <string>
#include <string_view>

namespace Kelto {

class RequestSigner {
public:
    static std::string ComputeMd5(std::string_view content);
    static std::string BuildSign(std::string_view appId, std::string_view timestamp,
                                 std::string_view appSecret);
};

}  // namespace Kelto
