/*
 * Encrypts preference values on their way into Prefs and decrypts them on the way out. SetString
 * seals and stores; GetString loads and unseals, or seals a plain value it finds. Both reach the
 * key through CurrentKey, which caches it in one process-wide state together with the path it came
 * from. The key is read from its file, or created and written there on first use; without a path
 * it stays in memory.
 */
#include "platform/crypto/ProtectedStore.h"

#include "platform/core/StaticState.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

constexpr std::string_view kPrefix = "pv1:";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

struct KeyState {
    std::string overridePath;
    // Compared with the wanted path on each use, so opening another Prefs file switches keys
    // without an explicit reset.
    std::string loadedPath;  // the path the cached key belongs to ("" = memory key)
    std::string key;
    bool loaded = false;
    std::string memoryKey;  // survives Reset so in-memory stores stay readable in one process
};

KeyState& State() {
    static KeyState state;
    return state;
}

// The override wins; otherwise the key sits beside the Prefs file. An empty result means that
// Prefs has no file, and selects the memory key.
std::string WantedPath() {
    KeyState& s = State();
    if (!s.overridePath.empty()) return s.overridePath;
    const std::string& prefsFile = Prefs::File();
    if (prefsFile.empty()) return {};
    return (std::filesystem::path(prefsFile).parent_path() / "protected.key").string();
}

// Gives a key only when the file holds exactly kKeySize bytes and all of them were read; a
// missing, shorter or longer file gives nullopt.
std::optional<std::string> ReadKeyFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::string key;
    if (::fstat(fd, &st) == 0 && st.st_size == static_cast<off_t>(kKeySize)) {
        // Checks the group and other permission bits: mode 0644 leaves 044 and is tightened, 0600
        // leaves 0. The key is used even if tightening fails.
        if ((st.st_mode & 077) != 0) {
            Log::Warning("ProtectedStore: key file {} was readable by others; restricting it",
                         path);
            if (::fchmod(fd, 0600) != 0) Log::Warning("ProtectedStore: chmod failed on {}", path);
        }
        key.resize(kKeySize);
        if (::read(fd, key.data(), kKeySize) != static_cast<ssize_t>(kKeySize)) key.clear();
    }
    ::close(fd);
    if (key.size() != kKeySize) return std::nullopt;
    return key;
}

// Writes a temporary file in the same directory and renames it over the path, so a reader finds
// either the old file or the complete new key.
bool WriteKeyFile(const std::string& path, const std::string& key) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string temp = path + ".tmp-" + SecureRandom::Hex(4);
    // O_EXCL refuses a name that already exists, and the mode is set at creation, so the key is at
    // no moment readable by others.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // Synced before the rename, so that the final name is not given to contents that have yet to
    // reach the disk.
    bool ok =
        ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    // The close comes first in the expression so that it runs even when the write failed.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

// Returns a reference into the shared state, valid until the key is next loaded or reset. The
// order is cached key, memory key, key file, then a new random key.
const std::string& CurrentKey() {
    KeyState& s = State();
    std::string path = WantedPath();
    if (s.loaded && s.loadedPath == path) return s.key;
    s.loaded = true;
    s.loadedPath = path;
    if (path.empty()) {
        if (s.memoryKey.empty()) s.memoryKey = SecureRandom::Bytes(kKeySize);
        s.key = s.memoryKey;
        return s.key;
    }
    if (auto existing = ReadKeyFile(path)) {
        s.key = *existing;
        return s.key;
    }
    // A file that is there but gave no key is about to be replaced; values sealed under the old
    // key will then no longer open.
    if (std::filesystem::exists(path)) {
        Log::Error("ProtectedStore: key file {} is unreadable or damaged; starting a new key",
                   path);
    }
    s.key = SecureRandom::Bytes(kKeySize);
    if (!WriteKeyFile(path, s.key)) {
        // Secrets sealed now will not open after a restart; the player signs in again then.
        Log::Error("ProtectedStore: cannot write key file {}; secrets last this run only", path);
    }
    return s.key;
}

// Frees the context on every return path. Creation can fail and leave null, which is why the
// callers test ctx before using it.
struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

void ProtectedStore::SetKeyFile(std::string path) {
    State().overridePath = std::move(path);
    // Makes the next use read the key again, even when the path is the same as before.
    State().loaded = false;
}

std::string ProtectedStore::KeyFile() {
    return WantedPath();
}

std::optional<std::string> ProtectedStore::Seal(std::string_view plain, std::string_view context) {
    const std::string& key = CurrentKey();
    // GCM must not see the same nonce twice under one key, so each call draws a new one; sealing
    // the same value twice gives different text.
    std::string nonce = SecureRandom::Bytes(kNonceSize);
    std::string cipher(plain.size(), '\0');
    std::string tag(kTagSize, '\0');
    CipherCtx c;
    int len = 0;
    // The order is fixed: choose the cipher, set the nonce length, then supply key and nonce, then
    // the context. The null output buffer marks the context as associated data, authenticated but
    // not encrypted.
    bool ok =
        c.ctx && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
        EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, Bytes(key), Bytes(nonce)) == 1 &&
        EVP_EncryptUpdate(c.ctx, nullptr, &len, Bytes(context), static_cast<int>(context.size())) ==
            1;
    if (ok && !plain.empty()) {
        ok = EVP_EncryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(cipher.data()), &len,
                               Bytes(plain), static_cast<int>(plain.size())) == 1;
    }
    ok = ok && EVP_EncryptFinal_ex(c.ctx, nullptr, &len) == 1 &&
         EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1;
    if (!ok) return std::nullopt;
    // A 5-byte value becomes 12 + 5 + 16 = 33 bytes, which is 44 Base64 characters, or 48 with the
    // prefix.
    return std::string(kPrefix) + Base64::Encode(nonce + cipher + tag);
}

std::optional<std::string> ProtectedStore::Unseal(std::string_view sealed,
                                                  std::string_view context) {
    if (!IsSealed(sealed)) return std::nullopt;
    auto raw = Base64::Decode(sealed.substr(kPrefix.size()));
    // Guards the subtraction below against wrapping round. Exactly 28 bytes is valid: the sealed
    // form of an empty value.
    if (!raw || raw->size() < kNonceSize + kTagSize) return std::nullopt;
    const std::string& key = CurrentKey();
    std::string_view all(*raw);
    std::string_view nonce = all.substr(0, kNonceSize);
    std::string_view cipher = all.substr(kNonceSize, all.size() - kNonceSize - kTagSize);
    std::string tag(all.substr(all.size() - kTagSize));
    std::string plain(cipher.size(), '\0');
    CipherCtx c;
    int len = 0;
    bool ok =
        c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
        EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, Bytes(key), Bytes(nonce)) == 1 &&
        EVP_DecryptUpdate(c.ctx, nullptr, &len, Bytes(context), static_cast<int>(context.size())) ==
            1;
    if (ok && !cipher.empty()) {
        ok = EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(plain.data()), &len,
                               Bytes(cipher), static_cast<int>(cipher.size())) == 1;
    }
    // The tag must be set before the final call, which checks it against the ciphertext and
    // context. Until that succeeds the decrypted bytes are unverified, so a failure returns none
    // of them.
    ok = ok && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
         EVP_DecryptFinal_ex(c.ctx, nullptr, &len) == 1;
    if (!ok) return std::nullopt;
    return plain;
}

bool ProtectedStore::IsSealed(std::string_view stored) {
    return stored.substr(0, kPrefix.size()) == kPrefix;
}

bool ProtectedStore::SetString(std::string_view key, std::string_view value) {
    // The preference key serves as the context, so GetString must pass the same one. If sealing
    // fails, the stored value is left as it was.
    auto sealed = Seal(value, key);
    if (!sealed) {
        Log::Error("ProtectedStore: cannot seal the value of \"{}\"", key);
        return false;
    }
    return Prefs::SetString(key, *sealed);
}

std::string ProtectedStore::GetString(std::string_view key, const std::string& fallback) {
    if (!Prefs::HasKey(key)) return fallback;
    std::string stored = Prefs::GetString(key, fallback);
    if (!IsSealed(stored)) {
        // Written before protection existed: still the player's value, sealed from now on.
        if (!stored.empty() && !SetString(key, stored)) {
            Log::Warning("ProtectedStore: \"{}\" stays unsealed for now", key);
        }
        return stored;
    }
    if (auto plain = Unseal(stored, key)) return *plain;
    Log::Warning(
        "ProtectedStore: the stored value of \"{}\" cannot be opened; treating it as missing", key);
    return fallback;
}

[[maybe_unused]] const bool joinedProtectedStore =
    StaticState::Join("ProtectedStore", &ProtectedStore::Reset);

// Leaves memoryKey alone; the next use works out the path afresh and loads the key for it.
void ProtectedStore::Reset() {
    KeyState& s = State();
    s.overridePath.clear();
    s.loadedPath.clear();
    s.key.clear();
    s.loaded = false;
}
