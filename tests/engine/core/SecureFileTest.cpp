/*
 * Checks that SecureFile gives back what it sealed and refuses input that was altered, and that a
 * write which fails leaves the old file standing. The sealing tests work on strings in memory; the
 * file tests write into the world's data folder. A refused read shows as missing bytes plus an
 * error that gives the reason.
 */
#include "support/FileSizeLimit.h"
#include "support/HeadlessWorld.h"

#include "engine/core/Files.h"
#include "engine/core/SecureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::SecureFile;
using engine::SecureFileError;

const std::string PASS = "correct horse";
const std::string PLAIN = R"({"gladiatorData":{"name":"Brutus"}})";

TEST(SecureFile, RoundTripsAndUsesAFreshSaltAndNonceEachTime) {
    auto a = SecureFile::encrypt(PLAIN, PASS);
    auto b = SecureFile::encrypt(PLAIN, PASS);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(a->find("Brutus"), std::string::npos) << "the content is not in clear";
    auto back = SecureFile::decrypt(*a, PASS);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back.bytes, PLAIN);
    // Empty content is valid: it comes back as bytes that are present and of length 0, unlike a
    // refusal, which has no bytes.
    auto empty = SecureFile::encrypt("", PASS);
    ASSERT_TRUE(empty);
    EXPECT_EQ(*SecureFile::decrypt(*empty, PASS).bytes, "");
}

TEST(SecureFile, RefusesWrongPassPhraseAndAnyDamageWhole) {
    const std::string sealed = *SecureFile::encrypt(PLAIN, PASS);
    // Works on a copy and flips the lowest bit, so the byte is sure to change and nothing else
    // does.
    auto flip = [&](std::size_t at) {
        std::string s = sealed;
        s[at] = static_cast<char>(s[at] ^ 0x01);
        return s;
    };
    struct Case {
        std::string data;
        std::string pass;
        SecureFileError expected;
        const char* why;
    };
    // Damage at the front has errors of its own: a wrong magic, or 20 bytes that end inside the
    // header, is NOT_SECURE_FILE, and a changed byte 4 is UNSUPPORTED_VERSION. Beyond that a wrong
    // pass phrase and damage share one error, because a failed tag check cannot tell them apart.
    const Case cases[] = {
        {sealed, "correct hors", SecureFileError::WRONG_PASSPHRASE_OR_DAMAGED, "wrong pass phrase"},
        {sealed, "", SecureFileError::WRONG_PASSPHRASE_OR_DAMAGED, "empty pass phrase"},
        {flip(0), PASS, SecureFileError::NOT_SECURE_FILE, "magic damaged"},
        {flip(4), PASS, SecureFileError::UNSUPPORTED_VERSION, "version byte changed"},
        {flip(10), PASS, SecureFileError::WRONG_PASSPHRASE_OR_DAMAGED, "salt damaged"},
        {flip(30), PASS, SecureFileError::WRONG_PASSPHRASE_OR_DAMAGED, "nonce damaged"},
        {flip(50), PASS, SecureFileError::WRONG_PASSPHRASE_OR_DAMAGED, "ciphertext damaged"},
        {flip(sealed.size() - 1), PASS, SecureFileError::WRONG_PASSPHRASE_OR_DAMAGED, "tag damaged"},
        {sealed.substr(0, sealed.size() - 1), PASS, SecureFileError::WRONG_PASSPHRASE_OR_DAMAGED, "one byte short"},
        {sealed.substr(0, 20), PASS, SecureFileError::NOT_SECURE_FILE, "cut inside the header"},
        {sealed + "x", PASS, SecureFileError::WRONG_PASSPHRASE_OR_DAMAGED, "a byte appended"},
        {"", PASS, SecureFileError::NOT_SECURE_FILE, "empty file"},
        {PLAIN, PASS, SecureFileError::NOT_SECURE_FILE, "a plain text file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto r = SecureFile::decrypt(c.data, c.pass);
        // A refusal must not hand out partly decrypted text.
        EXPECT_FALSE(r.bytes.has_value());
        EXPECT_EQ(r.error, c.expected);
    }
}

TEST(SecureFile, FilesRoundTripAndAMissingFileSaysSo) {
    harness::HeadlessWorld world;
    auto path = world.dataDir() / "saves" / "brutus.dat";
    ASSERT_TRUE(SecureFile::writeFile(path, PLAIN, PASS));
    auto back = SecureFile::readFile(path, PASS, 1u << 20);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back.bytes, PLAIN);
    // A missing file has its own error, so a caller can tell it from a damaged one.
    EXPECT_EQ(SecureFile::readFile(world.dataDir() / "none.dat", PASS, 1u << 20).error, SecureFileError::NOT_FOUND);
}

TEST(Files, AFailedAtomicWriteLeavesTheOldFileWhole) {
    harness::HeadlessWorld world;
    auto path = world.dataDir() / "settings.json";
    ASSERT_TRUE(engine::writeFileAtomic(path, "old contents"));
    ASSERT_TRUE(engine::writeFileAtomic(path, "new contents")) << "overwrites";
    EXPECT_EQ(engine::readFile(path).value_or(""), "new contents");

    // The write fails part way: the process may not grow a file past 16 bytes, even as root.
    {
        // The limit holds until the brace closes. "new contents" is 12 bytes, but PLAIN is 35 even
        // before sealing, so both writes must run into it.
        harness::FileSizeLimit limit(16);
        EXPECT_FALSE(engine::writeFileAtomic(path, std::string(1000, 'h')));
        EXPECT_FALSE(SecureFile::writeFile(path, PLAIN, PASS));
    }
    EXPECT_EQ(engine::readFile(path).value_or(""), "new contents");
    for (const auto& entry : std::filesystem::directory_iterator(world.dataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "a temporary was left";

    // The target cannot be replaced (a non-empty folder): the temporary is cleaned up.
    auto blocked = world.dataDir() / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(engine::writeFileAtomic(blocked, "x"));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_FALSE(std::filesystem::exists(world.dataDir() / "blocked.tmp"));
}

}  // namespace
