#pragma once
// PlatformNetworkClient: the shipped transport, over the platform HTTP client. Its requests are
// routines that poll the client once per frame until the exchange ends, so nothing blocks the
// frame and there are no threads of our own. TLS verification is always on; `caFile` (from the
// configuration's "trustedCertificateFile") replaces the system's trusted certificates, for a
// local development server with a self-signed certificate.
// Owned by whoever creates it (the start-up flow); routines in flight keep the HTTP client alive.
#include "online/INetworkClient.h"

#include <memory>
#include <string>

class HttpClient;

namespace Kelto {

class PlatformNetworkClient : public INetworkClient {
public:
    explicit PlatformNetworkClient(std::string caFile = {});
    ~PlatformNetworkClient() override;

    Routine Send(NetworkRequest request, ResponseCallback callback) override;

private:
    static Routine Exchange(std::shared_ptr<HttpClient> http, NetworkRequest request,
                            ResponseCallback callback);
    std::shared_ptr<HttpClient> http;
};

}  // namespace Kelto
