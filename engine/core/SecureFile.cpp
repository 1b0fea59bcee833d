/*
 * Seals a byte string into one self-contained container and opens it again, with thin wrappers
 * that move the container to and from disk. Writing finishes the sealing in memory before the file
 * is touched. Opening checks size, magic and version before it pays for key derivation. Both
 * directions rebuild the key from the pass phrase and the salt in the header, so no key is stored.
 * The one piece of shared state is the result of starting libsodium, which both directions check
 * before they use it.
 */
#include "engine/core/SecureFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <sodium.h>

#include <array>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

constexpr std::string_view MAGIC = "C3SF";
constexpr std::size_t SALT_BYTES = crypto_pwhash_SALTBYTES;
constexpr std::size_t NONCE_BYTES = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t KEY_BYTES = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t TAG_BYTES = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// With libsodium's sizes this is 4 + 1 + 16 + 24 = 45 bytes, so an empty text seals to 45 + 16 =
// 61 bytes. Both directions compute their offsets from it.
constexpr std::size_t HEADER_BYTES = MAGIC.size() + 1 + SALT_BYTES + NONCE_BYTES;

// Argon2id cost for version 1. Kept low so a save stays within a few milliseconds: one pass over
// 1 MiB. The key guards saves against casual editing, not a determined attacker with the build.
constexpr unsigned long long OPS_LIMIT = 1;
// Both costs feed into the derived key and are not stored in the file. Changing either under the
// same version byte makes existing files fail as a wrong pass phrase.
constexpr std::size_t MEM_LIMIT = 1024 * 1024;
static_assert(OPS_LIMIT >= crypto_pwhash_argon2id_OPSLIMIT_MIN);
static_assert(MEM_LIMIT >= crypto_pwhash_argon2id_MEMLIMIT_MIN);

bool sodiumReady() {
    static std::once_flag once;
    static bool ok = false;
    // sodium_init returns 1 when the library was already started, so only a negative result is a
    // failure. That failure is remembered and not retried.
    std::call_once(once, [] { ok = sodium_init() >= 0; });
    if (!ok) log("The crypto library could not start");
    return ok;
}

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Wiped on every path out.
struct Key {
    std::array<unsigned char, KEY_BYTES> data{};
    // A plain memset just before the object dies could be optimised away; sodium_memzero is not.
    ~Key() { sodium_memzero(data.data(), data.size()); }
};

// The same pass phrase, salt and costs give the same key, which is how decrypt arrives at the key
// encrypt used. False usually means the working memory could not be allocated.
bool deriveKey(Key& key, std::string_view passphrase, const unsigned char* salt) {
    return crypto_pwhash(key.data.data(), key.data.size(), passphrase.data(), passphrase.size(), salt, OPS_LIMIT,
                         MEM_LIMIT, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

}  // namespace

std::optional<std::string> SecureFile::encrypt(std::string_view plain, std::string_view passphrase) {
    if (!sodiumReady()) return std::nullopt;
    // Sized in full up front, so the pointers into it below stay valid: 100 bytes of text need 45
    // + 100 + 16 = 161.
    std::string out(HEADER_BYTES + plain.size() + TAG_BYTES, '\0');
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(p, MAGIC.data(), MAGIC.size());
    p[MAGIC.size()] = VERSION;
    unsigned char* salt = p + MAGIC.size() + 1;
    unsigned char* nonce = salt + SALT_BYTES;
    // Fresh for every call: sealing the same text twice gives different containers, and a nonce
    // must not repeat under one key.
    randombytes_buf(salt, SALT_BYTES);
    randombytes_buf(nonce, NONCE_BYTES);

    Key key;
    if (!deriveKey(key, passphrase, salt)) {
        log("Could not derive the file key (out of memory)");
        return std::nullopt;
    }
    unsigned long long written = 0;
    // The header goes in as additional data, so magic, version, salt and nonce must all be in
    // place before this call.
    crypto_aead_xchacha20poly1305_ietf_encrypt(p + HEADER_BYTES, &written, bytes(plain), plain.size(), p,
                                               HEADER_BYTES, nullptr, nonce, key.data.data());
    out.resize(HEADER_BYTES + static_cast<std::size_t>(written));
    return out;
}

SecureRead SecureFile::decrypt(std::string_view container, std::string_view passphrase) {
    // The size test comes first: it makes the fixed offsets below readable and keeps the later
    // subtraction from wrapping below zero.
    if (container.size() < HEADER_BYTES + TAG_BYTES || container.substr(0, MAGIC.size()) != MAGIC)
        return {std::nullopt, SecureFileError::NOT_SECURE_FILE, {}};
    const unsigned char* p = bytes(container);
    // Any other value stops here, because the layout and key costs used below hold for this
    // version only.
    if (p[MAGIC.size()] != VERSION) return {std::nullopt, SecureFileError::UNSUPPORTED_VERSION, {}};
    if (!sodiumReady()) return {std::nullopt, SecureFileError::CRYPTO_UNAVAILABLE, {}};
    const unsigned char* salt = p + MAGIC.size() + 1;
    const unsigned char* nonce = salt + SALT_BYTES;

    Key key;
    if (!deriveKey(key, passphrase, salt)) return {std::nullopt, SecureFileError::CRYPTO_UNAVAILABLE, {}};
    // The reverse of the sizing in encrypt: 161 - 45 - 16 = 100. A container of 61 bytes gives an
    // empty text, which is still a success.
    std::string plain(container.size() - HEADER_BYTES - TAG_BYTES, '\0');
    unsigned long long length = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &length, nullptr,
                                                   p + HEADER_BYTES, container.size() - HEADER_BYTES, p,
                                                   HEADER_BYTES, nonce, key.data.data()) != 0) {
        sodium_memzero(plain.data(), plain.size());
        return {std::nullopt, SecureFileError::WRONG_PASSPHRASE_OR_DAMAGED, {}};
    }
    plain.resize(static_cast<std::size_t>(length));
    return {std::move(plain), SecureFileError::NONE, {}};
}

bool SecureFile::writeFile(const std::filesystem::path& path, std::string_view plain, std::string_view passphrase) {
    auto sealed = encrypt(plain, passphrase);
    // A failed encryption returns before the path is used, so an existing file stays as it was.
    if (!sealed) return false;
    return writeFileAtomic(path, *sealed);
}

SecureRead SecureFile::readFile(const std::filesystem::path& path, std::string_view passphrase,
                                std::size_t maxBytes) {
    FileRead data = readRegularFile(path, maxBytes);
    if (!data) {
        // Faults other than a missing file share one error code; the reason text carries the
        // detail.
        const bool missing = data.fault == FileFault::MISSING;
        return {std::nullopt, missing ? SecureFileError::NOT_FOUND : SecureFileError::UNREADABLE, data.reason};
    }
    auto result = decrypt(*data.bytes, passphrase);
    if (!result) log("Could not open " + path.filename().string() + ": " + std::string(describe(result.error)));
    return result;
}

std::string SecureFile::describe(const SecureRead& read, std::string_view name) {
    if (!read.fileReason.empty()) return std::string(name) + " " + read.fileReason;
    return std::string(name) + ": " + std::string(describe(read.error));
}

std::string_view SecureFile::describe(SecureFileError error) {
    switch (error) {
        case SecureFileError::NONE: return "no error";
        case SecureFileError::NOT_FOUND: return "no such file";
        case SecureFileError::UNREADABLE: return "the file could not be read";
        case SecureFileError::NOT_SECURE_FILE: return "not an encrypted file";
        case SecureFileError::UNSUPPORTED_VERSION: return "written by a newer version";
        case SecureFileError::WRONG_PASSPHRASE_OR_DAMAGED: return "wrong pass phrase or damaged";
        case SecureFileError::CRYPTO_UNAVAILABLE: return "the crypto library is unavailable";
    }
    // Reached only by a value outside the enumerators. With no default label above, compilers can
    // warn when a new enumerator lacks its text.
    return "unknown error";
}

}  // namespace engine
