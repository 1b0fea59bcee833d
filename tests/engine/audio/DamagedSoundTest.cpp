// Damaged and crafted sound files, from tests/fixtures/sounds (make_damaged.py there says how
// most were made; the two leak_*.ogg are inputs a fuzzer found).

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/OggPages.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/WavFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioMixer;

// The folder comes from a macro that the build has to define as a string.
const fs::path FIXTURES = fs::path(CORVALON3_FIXTURE_DIR) / "sounds";

// The fixture must exist: the result of readFile is dereferenced without a check.
std::string bytesOf(const std::string& name) { return *engine::readFile(FIXTURES / name); }

class DamagedSoundTest : public ::testing::Test {
protected:
    // Besides clearing players, the reset matters for refused files: the mixer remembers them by
    // path, and several tests here use the same few names.
    void SetUp() override {
        AudioMixer::reset();
        AudioMixer::get().setSoundRoot(root.path());
    }
    void TearDown() override { AudioMixer::reset(); }

    // A fixture placed where the mixer finds it as sounds/<as>.
    void place(const std::string& fixture, const std::string& as) const {
        fs::create_directories(root.path() / "sounds");
        // Overwriting is needed because a test may replace a damaged file with a whole one under
        // the same name.
        fs::copy_file(FIXTURES / fixture, root.path() / "sounds" / as, fs::copy_options::overwrite_existing);
    }

    audiotest::TempRoot root;
};

TEST_F(DamagedSoundTest, EveryPageIsCheckedBeforeEitherDecoderSeesTheFile) {
    // An empty reason means the file must pass. Each file goes through the page check alone, the
    // short-sound decoder and the music stream, and all three must agree on whether it is
    // accepted.
    struct Case { const char* file; const char* reason; const char* why; };
    const Case cases[] = {
        {"tone.ogg", "", "a whole file passes"},
        {"bad_checksum.ogg", "page 2 has a wrong checksum", "a changed byte"},
        {"stray_continuation.ogg", "page 3 continues a packet that was not open", "the flag libogg trusts"},
        {"out_of_order.ogg", "page 2 is out of order", "a page number that skips"},
        {"trailing_bytes.ogg", "has no OGG page at byte 4504", "bytes after the last page"},
        // Two inputs fuzzing found on which libvorbisfile leaks, before the pages were checked.
        {"leak_short.ogg", "page 1 is out of order", "a leak in the short-sound decoder"},
        {"leak_stream.ogg", "page 3 has a wrong checksum", "a leak in the music stream"},
    };
    engine::AudioDevice device;
    // Decoding from bytes needs the decoders open; no sound card is opened for it.
    ASSERT_TRUE(device.openDecoders());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string bytes = bytesOf(c.file);
        std::string error;
        const bool pages = engine::checkOggPages(bytes, error);
        EXPECT_EQ(pages, std::string(c.reason).empty());
        // The page check's text is compared whole, and it must leave the error empty for a good
        // file.
        EXPECT_EQ(error, c.reason);

        std::string shortError;
        const auto decoded = device.decodeBytes(bytes, shortError);
        EXPECT_EQ(decoded.has_value(), pages) << "the short-sound decoder";
        // The decoders may put the reason inside a longer message, so it is only searched for.
        // Searching for an empty reason would match any text, hence the condition.
        if (!pages) {
            EXPECT_NE(shortError.find(c.reason), std::string::npos) << shortError;
        }

        std::string streamError;
        const auto stream = engine::SoundStream::open(FIXTURES / c.file, streamError);
        EXPECT_EQ(stream != nullptr, pages) << "the music stream";
        if (!pages) {
            EXPECT_NE(streamError.find(c.reason), std::string::npos) << streamError;
        }
    }
    // Cut anywhere, the file ends inside a page.
    const std::string tone = bytesOf("tone.ogg");
    // Runs from an empty view to one byte less than the whole file. Even no bytes at all must be
    // an error, not a file with zero correct pages.
    for (std::size_t cut : {std::size_t{0}, std::size_t{10}, std::size_t{57}, std::size_t{58}, tone.size() - 1}) {
        SCOPED_TRACE(cut);
        std::string error;
        EXPECT_FALSE(engine::checkOggPages(std::string_view(tone).substr(0, cut), error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(DamagedSoundTest, ARefusedFileSaysWhyOnceAndIsNotOpenedAgain) {
    place("bad_checksum.ogg", "hit.ogg");
    auto& m = AudioMixer::get();
    // Starts before the first play and stays open to the end, so its line count covers each
    // attempt.
    engine::LogCapture log;
    EXPECT_EQ(m.play("sounds/hit.ogg", "SFX"), 0u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("sounds/hit.ogg"), std::string::npos);
    EXPECT_NE(log.lines()[0].find("wrong checksum"), std::string::npos);

    // Mended on disk, it stays refused: the mixer does not open a failed file again.
    place("tone.ogg", "hit.ogg");
    // Returning 0 without a second line shows that the refusal was remembered, since the file now
    // on disk is a good one.
    EXPECT_EQ(m.play("sounds/hit.ogg", "SFX"), 0u);
    EXPECT_EQ(log.lines().size(), 1u);
    // Until the sound folders are set afresh.
    m.setSoundRoot(root.path());
    // Setting the root, even to the same folder, clears the remembered failures, so the mended
    // file is opened.
    EXPECT_NE(m.play("sounds/hit.ogg", "SFX"), 0u);
}

TEST_F(DamagedSoundTest, MusicThatCannotBeDecodedPlaysSilenceWithoutSeekingAtEveryFrame) {
    // Thirty seconds of whole pages whose every audio packet is noise: nothing decodes.
    std::string why;
    // Opening succeeds because the pages themselves are whole; the damage shows only when packets
    // are decoded, which the page check does not do.
    auto stream = engine::SoundStream::open(FIXTURES / "garbled.ogg", why);
    ASSERT_NE(stream, nullptr) << why;
    float loudest = 0.0f;
    for (std::size_t i = 0; i < engine::SoundStream::WINDOW_FRAMES * 4; ++i)
        loudest = std::max(loudest, std::abs(stream->frame(i)[0]));
    EXPECT_EQ(loudest, 0.0f) << "an unreadable stretch is silence";
    // Four windows are read, so five seeks allow one for each and one to spare. A seek for each
    // frame would run into the thousands.
    EXPECT_LE(stream->seeks(), 5u) << "one try per window, not one per frame";
    EXPECT_FALSE(stream->failed());
    // Starts over from frame 0 and goes through the whole length, so enough windows fail in total
    // to reach the limit at which the stream gives up.
    for (std::size_t i = 0; i < stream->frames(); i += 3) loudest = std::max(loudest, std::abs(stream->frame(i)[0]));
    EXPECT_TRUE(stream->failed()) << "a file that keeps failing is given up";
    // The limit covers all seeks since the file was opened, so after giving up the remaining
    // frames are answered without touching the file.
    EXPECT_LE(stream->seeks(), static_cast<std::size_t>(engine::SoundStream::GIVE_UP_WINDOWS)) << "and not tried again";

    auto whole = engine::SoundStream::open(FIXTURES / "tone.ogg", why);
    ASSERT_NE(whole, nullptr) << why;
    for (std::size_t i = 0; i < whole->frames(); ++i) loudest = std::max(loudest, std::abs(whole->frame(i)[0]));
    EXPECT_GT(loudest, 0.1f) << "the same kind of file undamaged sounds";
    EXPECT_EQ(whole->seeks(), 0u) << "read front to back without seeking";
    EXPECT_FALSE(whole->failed());
}

TEST_F(DamagedSoundTest, MusicThatKeepsFailingIsGivenUpWithOneLine) {
    place("garbled.ogg", "theme.ogg");
    auto& m = AudioMixer::get();
    engine::LogCapture log;
    engine::PlayOptions loop;
    // A looping player does not end by itself, so if it is gone below, only giving up can have
    // ended it.
    loop.loop = true;
    const auto id = m.play("sounds/theme.ogg", "BGM", loop);
    ASSERT_NE(id, 0u) << "30 seconds long: streamed";
    std::vector<float> block(1024 * 2);
    // Ten seconds of the sound card's blocks, the game stepping between them.
    for (int i = 0; i < 10 * 48000 / 1024 && m.isAlive(id); ++i) {
        m.render(block);
        // Moves the game clock by exactly the time just rendered, 1024 / 48000 = 0.0213 s, so both
        // sides stay in step.
        m.update(1024.0 / 48000.0);
    }
    EXPECT_FALSE(m.isAlive(id)) << "given up, even though it loops";
    const auto lines = std::count_if(log.lines().begin(), log.lines().end(),
                                     [](const std::string& l) { return l.find("sounds/theme.ogg") != std::string::npos; });
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.contains("gave up on sounds/theme.ogg"));
    // Giving up while playing is remembered in the same way as a refusal on opening: a new play
    // returns 0 and logs nothing more.
    EXPECT_EQ(m.play("sounds/theme.ogg", "BGM", loop), 0u) << "and not opened again";
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(DamagedSoundTest, DecodedShortSoundsAreKeptWithinABudgetLeastRecentlyPlayedFirst) {
    auto& m = AudioMixer::get();
    // Each one second of mono at 48 kHz: 384,000 bytes once decoded to stereo floats.
    constexpr std::size_t EACH = 48000u * 2u * sizeof(float);
    // Ten sounds more than fit in the budget, so older ones have to be dropped before the loop
    // ends.
    const std::size_t count = AudioMixer::SHORT_SOUND_CACHE_BYTES / EACH + 10;
    for (std::size_t i = 0; i < count; ++i) root.wav("sounds/s" + std::to_string(i) + ".wav", 48000);
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_NE(m.play("sounds/s" + std::to_string(i) + ".wav", "SFX"), 0u);
        // The first is heard again and again, so it is never the least recently played.
        ASSERT_NE(m.play("sounds/s0.wav", "SFX"), 0u);
        // Players hold their sound's data too. Stopping them leaves the cache as the only holder,
        // which the comparison with bytesHeld() after the loop needs.
        m.stopAll();
        EXPECT_LE(m.cachedBytes(), AudioMixer::SHORT_SOUND_CACHE_BYTES);
    }
    // The lower bound catches a cache that drops too much: it may stay at most two sounds below
    // its budget.
    EXPECT_GT(m.cachedBytes(), AudioMixer::SHORT_SOUND_CACHE_BYTES - 2 * EACH) << "the budget is used";
    EXPECT_EQ(m.bytesHeld(), m.cachedBytes()) << "nothing plays: only the kept sounds";
    const std::size_t kept = m.cachedBytes();
    engine::LogCapture log;
    ASSERT_NE(m.play("sounds/s0.wav", "SFX"), 0u);
    EXPECT_EQ(m.cachedBytes(), kept) << "the one heard most recently is still decoded";
    // A playing sound outlives its place in the cache.
    const auto playing = m.play("sounds/s1.wav", "SFX");
    for (std::size_t i = 2; i < count; ++i) (void)m.play("sounds/s" + std::to_string(i) + ".wav", "SFX");
    EXPECT_TRUE(m.isAlive(playing));
    // Dropping and decoding again is normal work and must not write to the log.
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
