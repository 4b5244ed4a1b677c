#pragma once
// ServiceResult<T>: the outcome of every game-server call, handed to the caller's callback.
// Success means transport and business success; Data is set only then, and may still be empty
// when the server sent no payload. Built only through Ok and Fail. Plain data.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Kelto {

template <typename T>
class ServiceResult {
public:
    static ServiceResult Ok(std::optional<T> data, int64_t statusCode, std::string rawBody) {
        ServiceResult r;
        r.Success = true;
        r.StatusCode = statusCode;
        r.RawBody = std::move(rawBody);
        r.Data = std::move(data);
        return r;
    }
    static ServiceResult Fail(std::string errorMessage, int64_t statusCode, std::string rawBody) {
        ServiceResult r;
        r.Success = false;
        r.StatusCode = statusCode;
        r.ErrorMessage = std::move(errorMessage);
        r.RawBody = std::move(rawBody);
        return r;
    }

    bool Success = false;
    int64_t StatusCode = 0;
    std::string ErrorMessage;
    std::string RawBody;
    std::optional<T> Data;

private:
    ServiceResult() = default;
};

}  // namespace Kelto
