/*
 * Makes a P-256 key and a certificate signed with that same key, then writes both as PEM files.
 * Write fills in the version, serial, dates, public key and names, adds the extensions through
 * AddExtension, and signs last because the signature covers all of them. WritePem then stores the
 * key first and the certificate second. OpenSSL objects are held by owning pointers, so the early
 * returns release them.
 */
#include "SelfSignedCertificate.h"

#include <fcntl.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

// One overload per OpenSSL type lets a single deleter serve every Owned pointer, each with its
// matching free function.
struct Deleter {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
    void operator()(BIGNUM* p) const { BN_free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, Deleter>;

bool AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject, since it signs itself. The "hash"
    // identifier is computed from the subject's public key, so the key must be set before this
    // runs.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    // X509_add_ext stores a copy, so ext is still freed here; -1 appends it.
    return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

bool WritePem(const std::string& path, mode_t mode, bool key, EVP_PKEY* pkey, X509* cert) {
    ::unlink(path.c_str());
    // The mode applies only when a file is created, so the old file is removed first and O_EXCL
    // insists on a new one. Otherwise a key file could keep wider permissions than 0600.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    FILE* f = ::fdopen(fd, "w");
    if (!f) {
        ::close(fd);
        return false;
    }
    bool ok = key ? PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1
                  : PEM_write_X509(f, cert) == 1;
    // Buffered data may reach the disk only at fclose, so its result counts too. It stands first
    // so that the file is closed even after a failed write.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

}  // namespace

bool SelfSignedCertificate::Write(const std::string& certFile, const std::string& keyFile,
                                  std::string& error) {
    Owned<EVP_PKEY> pkey(EVP_EC_gen("P-256"));
    Owned<X509> cert(X509_new());
    if (!pkey || !cert) {
        error = "cannot make a key pair";
        return false;
    }
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit leaves at most 127 bits, so the serial is not encoded with an extra
    // leading zero byte.
    serial[0] &= 0x7f;
    Owned<BIGNUM> bn(BN_bin2bn(serial, sizeof serial, nullptr));
    BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(cert.get()));
    // Starting an hour in the past tolerates a client clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
    X509_set_pubkey(cert.get(), pkey.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("BusPier devserver"), -1, -1,
                               0);
    // The issuer must equal the subject in a self-signed certificate, so this follows the last
    // name entry.
    X509_set_issuer_name(cert.get(), name);
    bool ok = AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
              AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") &&
              AddExtension(cert.get(), NID_ext_key_usage, "serverAuth") &&
              AddExtension(cert.get(), NID_subject_key_identifier, "hash") &&
              AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    if (!ok || X509_sign(cert.get(), pkey.get(), EVP_sha256()) == 0) {
        error = "cannot sign the certificate";
        return false;
    }
    if (!WritePem(keyFile, 0600, true, pkey.get(), nullptr)) {
        error = "cannot write " + keyFile;
        return false;
    }
    if (!WritePem(certFile, 0644, false, nullptr, cert.get())) {
        error = "cannot write " + certFile;
        return false;
    }
    return true;
}
