#pragma once
// NetworkResponse: what the transport hands back for one request. Plain data.
#include <cstdint>
#include <string>

namespace Kelto {

struct NetworkResponse {
    // True only when the exchange completed with no connection or data error and the HTTP
    // status is below 400.
    bool Success = false;
    int64_t StatusCode = 0;  // 0 when no response arrived
    std::string Body;
    std::string ErrorMessage;  // empty on success, else the transport's description
};

}  // namespace Kelto
