// Memory while music plays for a minute: a one-minute OGG track mixed in sound-card blocks,
// once decoded whole before it starts (as every sound once was) and once read from its file
// while it plays. "held" is what the mixer keeps for sound (decoded samples, decoders), its
// peak over the minute; "rss_growth" is the process's resident memory gained while playing.

#include "engine/audio/AudioMixer.h"

#include "tests/engine/audio/WavFixture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int RATE = 48000;
constexpr int SECONDS = 60;

// A minute of two slow chords, written once per run of the benchmark program.
fs::path minuteTrack() {
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / "corvalon3-bench-music";
        fs::create_directories(d / "sounds");
        const fs::path wav = d / "minute.wav";
        const std::uint32_t frames = RATE * SECONDS;
        audiotest::writePcmWav(wav, frames, 2, RATE, [](std::uint32_t i, int channel) {
            const double t = static_cast<double>(i) / RATE;
            const double root = (i / (RATE * 4)) % 2 == 0 ? 220.0 : 196.0;
            const double detune = channel == 0 ? 1.0 : 1.002;
            double v = 0;
            for (double k : {1.0, 1.25, 1.5}) v += std::sin(2 * std::numbers::pi * root * k * detune * t);
            return static_cast<std::int16_t>(6000 * v);
        });
        const std::string cmd = "oggenc -Q -q 3 -s 1 -o '" + (d / "sounds" / "minute.ogg").string() + "' '" + wav.string() + "'";
        if (std::system(cmd.c_str()) != 0) return fs::path();
        return d;
    }();
    return dir;
}

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return 0;
}

void playMinute(benchmark::State& state, bool streaming) {
    const fs::path root = minuteTrack();
    if (root.empty()) {
        state.SkipWithError("oggenc is missing (scripts/setup.sh installs it)");
        return;
    }
    std::size_t peakHeld = 0;
    long growth = 0;
    for (auto _ : state) {
        engine::AudioMixer::reset();
        auto& mixer = engine::AudioMixer::get();
        mixer.setSoundRoot(root);
        mixer.setStreaming(streaming);
        const long before = residentKb();
        engine::PlayOptions loop;
        loop.loop = true;
        mixer.play("sounds/minute.mp3", "BGM", loop);
        std::vector<float> block(1024 * 2);
        for (int done = 0; done < RATE * SECONDS; done += 1024) {
            mixer.render(block);
            benchmark::DoNotOptimize(block.data());
            peakHeld = std::max(peakHeld, mixer.bytesHeld());
        }
        growth = std::max(growth, residentKb() - before);
        mixer.stopAll();
    }
    engine::AudioMixer::reset();
    state.counters["held_MB"] = static_cast<double>(peakHeld) / (1024.0 * 1024.0);
    state.counters["rss_growth_MB"] = static_cast<double>(growth) / 1024.0;
}

void BM_MusicMinuteDecodedWhole(benchmark::State& state) { playMinute(state, false); }
void BM_MusicMinuteStreamed(benchmark::State& state) { playMinute(state, true); }

}  // namespace

BENCHMARK(BM_MusicMinuteDecodedWhole)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MusicMinuteStreamed)->Unit(benchmark::kMillisecond)->Iterations(3);
