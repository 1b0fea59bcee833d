#include "engine/audio/AudioDevice.h"
#include "tests/engine/audio/WavFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SoundDecode, ShortSoundsAreReadWithinTheirLimitAndBadBytesRefused) {
    audiotest::TempRoot root;
    root.wav("good.wav", 480, 0.5f);
    const std::string good = readAll(root.path() / "good.wav");
    engine::AudioDevice device;
    ASSERT_TRUE(device.openDecoders());

    std::string error;
    const auto decoded = device.decode(root.path() / "good.wav", error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->frames(), 480u) << "a mono WAV at the mixer's rate keeps its length";

    struct Case {
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"", "an empty file"},
        {"{\"not\": \"a sound\"}", "a wrong file under a sound's name"},
        {good.substr(0, 12), "a WAV cut inside its header"},
        {std::string("OggS\0\x02", 6) + std::string(64, '\x7f'), "an OGG page header over junk"},
        {std::string(4096, '\0'), "zeros"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        error.clear();
        EXPECT_FALSE(device.decodeBytes(c.bytes, error));
        EXPECT_FALSE(error.empty());
    }

    // Nothing decoded means no buffer to copy from (a fuzzed OGG showed it).
    root.wav("silent.wav", 0);
    error.clear();
    const auto none = device.decode(root.path() / "silent.wav", error);
    ASSERT_TRUE(none) << error;
    EXPECT_EQ(none->frames(), 0u);

    const fs::path big = root.path() / "big.wav";
    fs::copy_file(root.path() / "good.wav", big);
    fs::resize_file(big, engine::AudioDevice::MAX_SOUND_FILE_BYTES + 1);  // sparse
    error.clear();
    EXPECT_FALSE(device.decode(big, error));
    EXPECT_NE(error.find("is larger than"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(device.decode(root.path() / "missing.wav", error));
    EXPECT_EQ(error, "does not exist");
}

}  // namespace
