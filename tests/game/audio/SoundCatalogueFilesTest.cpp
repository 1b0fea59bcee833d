// Every sound the catalogues name is there to be played: made by the sound generator (or a
// recording in resources/), found by the mixer's look-up, decoded, audible and of a length
// that suits what it is. A second run of the generator gives the same bytes.

#include "game/utils/Music.h"
#include "game/utils/SoundsList.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundStream.h"
#include "tests/engine/audio/WavFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Level {
    double seconds = 0;
    double peak = 0;
    double rms = 0;
    double seamJump = 0;    // |last - first| of the left channel: a loop's click
    double typicalJump = 0;  // mean |s[i+1] - s[i]|, for scale
};

Level measure(const std::vector<float>& stereo, int rate) {
    Level l;
    const std::size_t frames = stereo.size() / 2;
    if (frames < 2) return l;
    l.seconds = static_cast<double>(frames) / rate;
    double sum = 0, jumps = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double x = stereo[i * 2];
        l.peak = std::max(l.peak, std::abs(x));
        sum += x * x;
        if (i > 0) jumps += std::abs(x - stereo[(i - 1) * 2]);
    }
    l.rms = std::sqrt(sum / static_cast<double>(frames));
    l.typicalJump = jumps / static_cast<double>(frames - 1);
    l.seamJump = std::abs(stereo[(frames - 1) * 2] - stereo[0]);
    return l;
}

std::vector<float> decodeStream(const fs::path& file, int& rate) {
    std::string why;
    auto s = engine::SoundStream::open(file, why);
    if (!s) return {};
    rate = s->rate();
    std::vector<float> out;
    out.reserve(s->frames() * 2);
    for (std::size_t i = 0; i < s->frames(); ++i) {
        const float* f = s->frame(i);
        out.push_back(f[0]);
        out.push_back(f[1]);
    }
    return out;
}

struct Expect {
    double minSeconds, maxSeconds;
    bool loops;
};

// What a sound of this folder may be: cries are short, tracks are long and loop.
Expect expectFor(const std::string& path, bool music) {
    if (music) return {15.0, 300.0, true};
    if (path.find("/voice_sets/") != std::string::npos) return {0.05, 6.0, false};
    if (path.find("/narrator/") != std::string::npos || path.find("/boss_taunts/") != std::string::npos)
        return {0.3, 10.0, false};
    static const std::set<std::string> beds = {
        "ArenaCrowd", "Blizzard", "Campfire", "Cavern", "Caves", "Crickets", "Dungeon", "Fields", "Forest",
        "HighWind", "Marsh", "Plains", "Rain", "Snow", "Swamp", "WindLight", "WindLowRumble"};
    const std::string stem = fs::path(path).stem().string();
    if (path.find("/ambient/") != std::string::npos && beds.count(stem) != 0) return {5.0, 120.0, true};
    return {0.03, 20.0, false};
}

TEST(SoundCatalogueFiles, EveryKeyPlaysAnAudibleSoundOfASensibleLength) {
    engine::AudioMixer::reset();
    auto& mixer = engine::AudioMixer::get();
    engine::AudioDevice decoder;
    ASSERT_TRUE(decoder.openDecoders());

    std::map<std::string, bool> paths;  // path -> is a music track
    for (const auto& [key, path] : game::SoundsList::get().SoundsDictionary) paths.emplace(path, false);
    for (const auto& t : game::Music::MusicDictionary) paths[std::string(t.path)] = true;
    ASSERT_GT(paths.size(), 1400u);

    int checked = 0;
    for (const auto& [path, music] : paths) {
        SCOPED_TRACE(path);
        const auto file = mixer.findSound(path);
        ASSERT_TRUE(file.has_value()) << "no file for a catalogue path";
        int rate = engine::AudioDevice::RATE;
        std::vector<float> samples;
        if (music) {
            samples = decodeStream(*file, rate);  // as the mixer plays it
        } else {
            std::string why;
            auto decoded = decoder.decode(*file, why);
            ASSERT_TRUE(decoded.has_value()) << why;
            samples = std::move(decoded->samples);
        }
        const Level l = measure(samples, rate);
        const Expect e = expectFor(path, music);
        EXPECT_GE(l.seconds, e.minSeconds);
        EXPECT_LE(l.seconds, e.maxSeconds);
        EXPECT_GT(l.peak, 0.05) << "audible";
        EXPECT_GT(l.rms, 0.003) << "not a lone click in silence";
        EXPECT_LE(l.peak, 1.0);
        // A loop's last sample runs into its first as any two neighbours do.
        if (e.loops) {
            EXPECT_LT(l.seamJump, 8 * l.typicalJump + 0.01) << "the loop clicks";
        }
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(paths.size()));
    decoder.close();
}

TEST(SoundCatalogueFiles, TheGeneratorGivesTheSameFilesAgain) {
    // One sound of each way of making: a synthesised hit, a looping bed, a voice-set cry, an
    // announcer line, a rendered sting and a looping track.
    const char* samples[] = {
        "sounds/battle/DamageFlesh3.", "sounds/ambient/Rain.", "sounds/voice_sets/voice14/hurt_3.",
        "sounds/narrator/fatality.", "sounds/flourishes/victory_2.", "sounds/music/champion_entrance_2.",
    };
    audiotest::TempRoot out;
    for (const char* only : samples) {
        SCOPED_TRACE(only);
        const std::string cmd = std::string("'") + CORVALON3_MAKE_SOUNDS + "' --jobs 1 --out '" + out.path().string() +
                                "' --only '" + only + "' > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        const fs::path made = out.path() / (std::string(only) + "ogg");
        const fs::path built = fs::path(CORVALON3_GENERATED_DIR) / (std::string(only) + "ogg");
        ASSERT_TRUE(fs::is_regular_file(made));
        ASSERT_TRUE(fs::is_regular_file(built)) << "the build makes every sound";
        std::ifstream a(made, std::ios::binary), b(built, std::ios::binary);
        const std::string ba((std::istreambuf_iterator<char>(a)), {}), bb((std::istreambuf_iterator<char>(b)), {});
        EXPECT_EQ(ba.size(), bb.size());
        EXPECT_TRUE(ba == bb) << "same bytes";
    }
}

}  // namespace
