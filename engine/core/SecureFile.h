#pragma once

// Pass-phrase protected files (saves, champion records). Layout: magic "C3SF", a version byte,
// a random salt, a random nonce, then the XChaCha20-Poly1305 ciphertext of the content under a
// key that Argon2id derives from the pass phrase and salt. The header is authenticated too, so a
// wrong pass phrase and any damaged byte are both refused whole: nothing is ever half-read.
// The pass phrase is the caller's; it is never logged.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SecureFileError {
    NONE,
    NOT_FOUND,                    // no such file
    UNREADABLE,                   // a folder, a device, too large, or a read error
    NOT_SECURE_FILE,              // too short, or no magic header
    UNSUPPORTED_VERSION,          // written by a newer build
    WRONG_PASSPHRASE_OR_DAMAGED,  // the authentication failed
    CRYPTO_UNAVAILABLE,           // libsodium could not start or lacked memory
};

struct SecureRead {
    std::optional<std::string> bytes;
    SecureFileError error = SecureFileError::NONE;
    // For a file that could not be read at all, why, to follow its name: "is a folder, not a file".
    std::string fileReason;
    [[nodiscard]] explicit operator bool() const { return bytes.has_value(); }
};

class SecureFile {
public:
    static constexpr std::uint8_t VERSION = 1;

    // Null only when the crypto library cannot run.
    [[nodiscard]] static std::optional<std::string> encrypt(std::string_view plain, std::string_view passphrase);
    [[nodiscard]] static SecureRead decrypt(std::string_view container, std::string_view passphrase);

    // Written atomically: an interrupted save leaves the previous file whole.
    [[nodiscard]] static bool writeFile(const std::filesystem::path& path, std::string_view plain,
                                        std::string_view passphrase);
    // A container over `maxBytes` is refused before it is read whole.
    [[nodiscard]] static SecureRead readFile(const std::filesystem::path& path, std::string_view passphrase,
                                             std::size_t maxBytes);

    // A short English reason for a console line.
    [[nodiscard]] static std::string_view describe(SecureFileError error);
    // "<name> is a folder, not a file" or "<name>: wrong pass phrase or damaged".
    [[nodiscard]] static std::string describe(const SecureRead& read, std::string_view name);
};

}  // namespace engine
