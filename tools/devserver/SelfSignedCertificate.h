#pragma once
// SelfSignedCertificate: makes a certificate for a server on this machine (names "localhost"
// and 127.0.0.1, EC P-256, valid 30 days) and writes it and its private key as PEM files; the
// key file is created readable only by the user. A client trusts it by being given the
// certificate file as its only trusted certificate. Any thread.
#include <string>

class SelfSignedCertificate {
public:
    // False with `error` set when the key or certificate could not be made or written.
    static bool Write(const std::string& certFile, const std::string& keyFile, std::string& error);
};
