/*
 * Runs a request as a routine over a shared HTTP client: the request is translated, started and
 * polled once per frame until done, then its reply goes to the callback.
 */
#include "online/PlatformNetworkClient.h"

#include "platform/loop/Time.h"
#include "platform/net/HttpClient.h"

namespace Kelto {

PlatformNetworkClient::PlatformNetworkClient(std::string caFile)
    : http(std::make_shared<HttpClient>(HttpClient::Options{std::move(caFile)})) {}

PlatformNetworkClient::~PlatformNetworkClient() = default;

// Not a coroutine itself: it passes the shared pointer on by value, so the routine's frame co-owns
// the client and does not touch this object.
Routine PlatformNetworkClient::Send(NetworkRequest request, ResponseCallback callback) {
    return Exchange(http, std::move(request), std::move(callback));
}

Routine PlatformNetworkClient::Exchange(std::shared_ptr<HttpClient> http, NetworkRequest request,
                                        ResponseCallback callback) {
    HttpRequest out;
    out.url = request.Url;
    out.method = request.Method;
    out.body = request.Body;
    out.timeoutSeconds = request.TimeoutSeconds;
    out.headers.assign(request.Headers.begin(), request.Headers.end());

    // Destroyed with this frame when the routine is abandoned, which cancels the exchange.
    std::unique_ptr<HttpClient::Transfer> transfer = http->Start(out);
    for (;;) {
        http->PollFrame(Time::FrameCount());
        // Tested before yielding, so an exchange finished by the first poll costs no extra frame.
        if (transfer->Done()) break;
        co_await NextFrame();
    }
    const HttpResponse& in = transfer->Response();
    NetworkResponse response;
    response.Success = in.success;
    response.StatusCode = in.statusCode;
    response.Body = in.body;
    response.ErrorMessage = in.errorMessage;
    // The reply is copied by now. The transfer is released before the callback runs, so "in" must
    // not be used past this point.
    transfer.reset();
    if (callback) callback(response);
}

}  // namespace Kelto
