#pragma once

// A small synthesiser for the sound generator: mono float waves, seeded noise, envelopes,
// filters and a room, plus 16-bit WAV reading and writing. Everything is deterministic: the
// same calls give the same samples, so a generated file only changes when its recipe does.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

constexpr int RATE = 48000;

// splitmix64: tiny, seedable, the same on every machine (std distributions are not).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();                      // [0, 1)
    double range(double lo, double hi);    // [lo, hi)
    int pick(int count);                   // 0 .. count-1
private:
    std::uint64_t state_;
};

std::uint64_t hashText(std::string_view text);  // FNV-1a, for seeds and signatures

struct Wave {
    int rate = RATE;
    std::vector<float> s;

    [[nodiscard]] double seconds() const { return static_cast<double>(s.size()) / rate; }
    [[nodiscard]] std::size_t at(double t) const { return static_cast<std::size_t>(t * rate); }
};

Wave silence(double seconds);

enum class Osc { SINE, SQUARE, SAW, TRIANGLE };

// A tone whose frequency glides exponentially from `f0` to `f1` over its length.
Wave tone(double seconds, double f0, double f1, Osc osc = Osc::SINE, double vibratoHz = 0.0,
          double vibratoDepth = 0.0);
Wave noise(double seconds, Rng& rng);
// Brown-ish noise: white noise through a leaky integrator, for rumbles and wind.
Wave rumble(double seconds, Rng& rng);

// Attack, then exponential decay with `decay` seconds to fall by 60 dB; never above 1.
void envelope(Wave& w, double attack, double decay);
// Linear fade in and out at the ends (seconds).
void fadeEnds(Wave& w, double in, double out);
// Slow up-and-down of level: `depth` 0..1 at `hz`.
void tremolo(Wave& w, double hz, double depth, double phase = 0.0);

void lowpass(Wave& w, double cutoff, double q = 0.707);
void highpass(Wave& w, double cutoff, double q = 0.707);
void bandpass(Wave& w, double centre, double q);
// A band-pass whose centre glides from `c0` to `c1`: swings, wind gusts.
void sweepBandpass(Wave& w, double c0, double c1, double q);

void gain(Wave& w, double g);
void drive(Wave& w, double amount);  // soft clipping, for grit
void ringMod(Wave& w, double hz);    // metallic voices
// Adds `src` into `dst` at `offset` seconds, growing `dst` when needed.
void mixInto(Wave& dst, const Wave& src, double offset = 0.0, double g = 1.0);
void echo(Wave& w, double delay, double feedback, int repeats);
// A few combs and all-passes: enough room for halls, caves and announcers.
void reverb(Wave& w, double size, double wet);
// Plays `w` faster by `factor` (pitch and speed together), linear interpolation.
Wave resample(const Wave& w, double factor);
// Peak to `peak` (linear); silence stays silence.
void normalise(Wave& w, double peak);
// Crossfades the last `overlap` seconds into the start, so the wave loops without a click.
void makeLoop(Wave& w, double overlap);

[[nodiscard]] std::vector<std::uint8_t> encodeWav(const Wave& w);
bool writeWav(const std::filesystem::path& file, const Wave& w);
// 16-bit PCM WAV, any channel count (mixed to mono); nullopt when it is not one.
[[nodiscard]] std::optional<Wave> readWav(const std::filesystem::path& file);

}  // namespace soundgen
