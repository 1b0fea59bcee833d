/*
 * Encodes a thirty-second stereo tone for each test, plays it through the mixer and measures the
 * rendered samples for level, memory use and behaviour at the end of the file. The mixer is one
 * shared object, so the fixture resets it on both sides of a test and points it at a temporary
 * root in between. Time moves on in two ways: render() produces samples, while update() advances
 * the players without any.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundStream.h"
#include "tests/engine/audio/WavFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioMixer;

// A stereo OGG file of `seconds`: a 220 Hz tone on the left, 330 Hz on the right, made with
// the same encoder the sound generator uses.
fs::path oggFixture(const audiotest::TempRoot& root, const std::string& name, double seconds) {
    const fs::path wav = root.path() / (name + ".wav");
    const int rate = 48000;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    audiotest::writePcmWav(wav, frames, 2, rate, [rate](std::uint32_t i, int channel) {
        const double t = static_cast<double>(i) / rate;
        const double tone = channel == 0 ? 220 : 330;
        // A peak of 12000 out of 32768 is about 0.37, which gives a sine an RMS near 0.26, well
        // clear of the 0.1 the tests ask for.
        return static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * tone * t));
    });
    const fs::path ogg = root.path() / "sounds" / (name + ".ogg");
    fs::create_directories(ogg.parent_path());
    // A fixed serial number (-s) replaces the random one oggenc would pick.
    const std::string cmd = "oggenc -Q -q 4 -s 7 -o '" + ogg.string() + "' '" + wav.string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "oggenc comes with the set-up script";
    return ogg;
}

std::vector<float> renderSeconds(double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * 48000) * 2);
    AudioMixer::get().render(out);
    return out;
}

// Root mean square over [from, to), counted in floats and not frames; the range must not be empty,
// as its length is the divisor.
double rms(const std::vector<float>& v, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(v[i]) * v[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

class SoundStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioMixer::reset();
        oggFixture(root, "long", 30.0);
        AudioMixer::get().setSoundRoot(root.path());
    }
    void TearDown() override { AudioMixer::reset(); }
    audiotest::TempRoot root;
};

TEST_F(SoundStreamTest, StreamedMusicSoundsAsTheWholeDecodeAndHoldsLittle) {
    auto& m = AudioMixer::get();
    const auto streamed = m.play("sounds/long.mp3", "BGM");
    ASSERT_NE(streamed, 0u);
    const std::size_t held = m.bytesHeld();
    const auto a = renderSeconds(2.0);
    // Silences the streamed player, which would otherwise be mixed into the second recording.
    m.stopAll();

    m.setStreaming(false);
    ASSERT_NE(m.play("sounds/long.mp3", "BGM"), 0u);
    const std::size_t whole = m.bytesHeld();
    const auto b = renderSeconds(2.0);

    EXPECT_LT(held, 1u << 20) << "a decoder and a window, whatever the length";
    // 30 s x 48000 x 2 channels x 4 bytes is 11520000, above the 10485760 asked for here.
    EXPECT_GT(whole, 10u << 20) << "thirty seconds of stereo floats";
    ASSERT_EQ(a.size(), b.size());
    double diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff = std::max(diff, double(std::abs(a[i] - b[i])));
    EXPECT_GT(rms(a, 0, a.size()), 0.1);
    EXPECT_LT(diff, 0.02) << "two decoders of one file agree closely";
}

TEST_F(SoundStreamTest, LoopsAndSeeksAcrossTheEnd) {
    auto& m = AudioMixer::get();
    engine::PlayOptions loop;
    loop.loop = true;
    const auto id = m.play("sounds/long.mp3", "BGM", loop);
    ASSERT_NE(id, 0u);
    // The silent back end moves the player on without decoding; the next render must seek.
    m.update(29.5);
    // Starts at 29.5 s, so the first 48000 floats reach the end and the other 48000 come from the
    // start.
    const auto across = renderSeconds(1.0);
    EXPECT_TRUE(m.isAlive(id));
    EXPECT_GT(rms(across, 0, across.size() / 2), 0.1) << "the last half second";
    EXPECT_GT(rms(across, across.size() / 2, across.size()), 0.1) << "and the start again";

    engine::PlayOptions once;
    const auto single = m.play("sounds/long.mp3", "BGM", once);
    // 29.9 s plus the 0.5 s rendered next passes the 30 s end.
    m.update(29.9);
    (void)renderSeconds(0.5);
    m.update(0.0);
    EXPECT_FALSE(m.isAlive(single)) << "a stream that does not loop ends";
}

TEST_F(SoundStreamTest, DamagedFileIsRefusedWithAReason) {
    const fs::path bad = root.path() / "sounds" / "bad.ogg";
    {
        std::ofstream out(bad, std::ios::binary);
        // The right first four bytes get past a check of the signature alone, so the refusal has
        // to come from what follows.
        std::string junk(400 * 1024, 'x');
        out << "OggS" << junk;
    }
    std::string why;
    EXPECT_EQ(engine::SoundStream::open(bad, why), nullptr);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(AudioMixer::get().play("sounds/bad.ogg", "BGM"), 0u);
}

}  // namespace
