/*
 * Decodes short sounds straight through an AudioDevice, without the mixer, from bytes in memory or
 * from a file. Each test opens the decoders first; decodeBytes() and decode() then return an
 * optional sound and put the reason for a refusal in an error string. Good input must come out
 * with the right number of frames, while false headers, junk and oversized files must be refused
 * with a reason. The WAVs with false headers are built in memory, so their fields can claim what
 * the bytes do not hold.
 */
#include "engine/audio/AudioDevice.h"
#include "tests/engine/audio/WavFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Copies raw bytes through stream buffer iterators, which skip no whitespace; a file that cannot
// be opened gives an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A PCM WAV's bytes: header fields as given, `dataBytes` claimed, `present` bytes of samples.
std::string wavBytes(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::uint32_t dataBytes,
                     std::size_t present) {
    std::string b;
    // WAV numbers are stored lowest byte first. Shifting writes them that way on any machine:
    // 0x1234 becomes 34 12.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF); };
    b += "RIFF";
    // The RIFF size counts what follows its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples. It uses the real count, so only the data
    // chunk can lie.
    u32(static_cast<std::uint32_t>(36 + present));
    b += "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM, whose format chunk body is the 16 bytes announced just above.
    u16(1);
    u16(channels);
    u32(rate);
    // Bytes per second, then bytes per frame: 22050 Hz mono at 16 bits gives 44100 and 2.
    u32(rate * channels * bits / 8);
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(bits);
    b += "data";
    // The claimed size, which a case may set far above the samples really appended below.
    u32(dataBytes);
    b += std::string(present, '\x10');
    return b;
}

TEST(SoundDecode, HeadersThatClaimTooMuchAreRefusedBeforeDecoding) {
    engine::AudioDevice device;
    ASSERT_TRUE(device.openDecoders());
    struct Case {
        std::string bytes;
        const char* reason;
        const char* why;
    };
    // The long row holds 700000 one-byte samples at 1000 Hz, so 700 s against a limit of 600.
    // Texts with zero bytes inside are given an explicit length, as a plain literal would end at
    // the first zero.
    const Case cases[] = {
        {wavBytes(1, 22050, 16, 0xFF1E0080u, 100), "a chunk runs past the end",
         "a data chunk claiming four gigabytes in a tiny file (found by fuzzing)"},
        {wavBytes(1, 1, 16, 100, 100), "strange format (1 channels at 1 Hz)", "one sample a second, multiplied 48000 times"},
        {wavBytes(0, 48000, 16, 100, 100), "strange format (0 channels", "no channels"},
        {wavBytes(1, 1000, 8, 700000, 700000), "more than ten minutes", "a file that converts to more than the limit"},
        {std::string("RIFF\x04\x00\x00\x00WAVX", 12), "damaged WAV sound (no header)", "RIFF of another kind"},
        {std::string("OggS\0\x02", 6) + std::string(64, '\x7f'), "damaged OGG file", "an OGG page over junk"},
        // Found by fuzzing: SDL_mixer leaked on bytes of no format it knows.
        {std::string("RIFAVEf(mt\0", 11), "not a WAV, OGG or MP3 sound", "no known format"},
        {"fLaC and more", "not a WAV, OGG or MP3 sound", "a format the game does not use"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_FALSE(device.decodeBytes(c.bytes, error));
        // The reason is only part of the message, and matching it shows that the intended check
        // refused the bytes, not some later one.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Found by fuzzing: a failed MP3 load left SDL_mixer's source open (a leak the sanitizer
    // run reports).
    std::string mp3Error;
    EXPECT_FALSE(device.decodeBytes(std::string("\xff\xff\xff\xff\xff\xff\xff\x1d\xe8\xb1\x15", 11), mp3Error));
    EXPECT_FALSE(mp3Error.empty());
    std::string error;
    const auto fine = device.decodeBytes(wavBytes(2, 44100, 16, 400, 400), error);
    ASSERT_TRUE(fine) << error;
    // 400 bytes at 4 bytes a frame are 100 frames at 44.1 kHz. Converted to the mixer's 48 kHz
    // they become about 108, hence more than 100.
    EXPECT_GT(fine->frames(), 100u) << "a plain stereo WAV still decodes";
}

TEST(SoundDecode, ShortSoundsAreReadWithinTheirLimitAndBadBytesRefused) {
    audiotest::TempRoot root;
    root.wav("good.wav", 480, 0.5f);
    // Kept as bytes so that one case can cut a file known to decode.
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
        // Cleared before each call, so a text found afterwards must come from this call.
        error.clear();
        EXPECT_FALSE(device.decodeBytes(c.bytes, error));
        EXPECT_FALSE(error.empty());
    }

    // Nothing decoded means no buffer to copy from (a fuzzed OGG showed it).
    root.wav("silent.wav", 0);
    error.clear();
    const auto none = device.decode(root.path() / "silent.wav", error);
    // A WAV with a header and no samples is a valid sound of zero frames, not an error.
    ASSERT_TRUE(none) << error;
    EXPECT_EQ(none->frames(), 0u);

    const fs::path big = root.path() / "big.wav";
    fs::copy_file(root.path() / "good.wav", big);
    // A good WAV made one byte too long: its header is still right, so only the file size limit
    // can refuse it.
    fs::resize_file(big, engine::AudioDevice::MAX_SOUND_FILE_BYTES + 1);  // sparse
    error.clear();
    EXPECT_FALSE(device.decode(big, error));
    EXPECT_NE(error.find("is larger than"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(device.decode(root.path() / "missing.wav", error));
    EXPECT_EQ(error, "does not exist");
}

}  // namespace
