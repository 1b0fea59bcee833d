/*
 * Generates, filters, mixes and stores mono float waves for the effect recipes. Generators such as
 * tone and noise return a new Wave, while the shaping functions change one in place, so the order
 * of calls is the order of the signal chain. Levels may pass 1 along the way: normalise brings
 * them back, and encodeWav clamps what is left. The random generators draw one number per sample
 * from the caller's Rng, so a change of length also moves the caller's later draws.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

namespace soundgen {

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

// A second-order filter with its memory. One object serves one signal, and the samples must go
// through it in order.
struct Biquad {
    // Scaled so that a0 is 1. The defaults pass the input through unchanged.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs, zero at first, as if silence came before.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    float step(float x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values are moved first; the other way round, x2 and y2 would receive the new
        // sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }
};

enum class Shape { LOW, HIGH, BAND };

// The usual cookbook forms; `f` is clamped below Nyquist so a glide cannot blow up.
Biquad design(Shape shape, double f, double q, int rate) {
    f = std::clamp(f, 10.0, rate * 0.45);
    const double w = TAU * f / rate;
    // q must not be zero. A larger q gives a narrower band or a sharper corner.
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    const double a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
    switch (shape) {
        case Shape::LOW: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
        case Shape::HIGH: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
        // This form has a gain of one at the centre, whatever q is.
        case Shape::BAND: b0 = alpha; b1 = 0; b2 = -alpha; break;
    }
    Biquad q2;
    // Dividing by a0 here lets step leave it out.
    q2.b0 = b0 / a0;
    q2.b1 = b1 / a0;
    q2.b2 = b2 / a0;
    q2.a1 = a1 / a0;
    q2.a2 = a2 / a0;
    return q2;
}

void filter(Wave& w, Shape shape, double f, double q) {
    // Starts with an empty memory on each call, so calling twice filters twice and gives a steeper
    // slope.
    Biquad bq = design(shape, f, q, w.rate);
    for (float& x : w.s) x = bq.step(x);
}

double oscillator(Osc osc, double phase) {
    // phase counts cycles, not radians, and only its fraction matters. Saw and triangle start at
    // an extreme and not at zero, so such a tone needs an attack to begin without a click.
    const double p = phase - std::floor(phase);
    switch (osc) {
        case Osc::SINE: return std::sin(TAU * p);
        case Osc::SQUARE: return p < 0.5 ? 0.8 : -0.8;
        case Osc::SAW: return 2.0 * p - 1.0;
        case Osc::TRIANGLE: return 4.0 * std::abs(p - 0.5) - 1.0;
    }
    return 0.0;
}

}  // namespace

std::uint64_t Rng::next() {
    // A SplitMix64 step: the state moves by a fixed odd amount and the lines below scramble a
    // copy, so any seed works, zero included.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits divided by 2^53, as many as a double holds exactly, so the result can be 0 but
// never 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// Gives 0 to count - 1. A count of zero or less gives 0 and uses up no draw.
int Rng::pick(int count) { return count <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(count)); }

std::uint64_t hashText(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    // Read as unsigned, so bytes above 127 hash the same whether char is signed or not. The order
    // of xor and multiply and both constants decide every seed, and with it each sound.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

Wave silence(double seconds) {
    Wave w;
    // A negative length gives an empty wave, and a fraction of a sample is dropped.
    w.s.assign(static_cast<std::size_t>(std::max(0.0, seconds) * RATE), 0.0f);
    return w;
}

Wave tone(double seconds, double f0, double f1, Osc osc, double vibratoHz, double vibratoDepth) {
    Wave w = silence(seconds);
    const double n = static_cast<double>(std::max<std::size_t>(1, w.s.size()));
    // Glides by ratio, so the ear hears an even slide: 100 to 400 Hz passes 200 Hz halfway.
    // Pitches below 1 Hz are raised to 1 to keep the logarithm finite.
    const double ratio = std::log(std::max(f1, 1.0) / std::max(f0, 1.0));
    double phase = 0.0;
    for (std::size_t i = 0; i < w.s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double f = std::max(f0, 1.0) * std::exp(ratio * static_cast<double>(i) / n);
        if (vibratoHz > 0) f *= 1.0 + vibratoDepth * std::sin(TAU * vibratoHz * t);
        // The phase is summed step by step. Computing it as f times t would make it jump as soon
        // as f changes.
        phase += f / RATE;
        w.s[i] = static_cast<float>(oscillator(osc, phase));
    }
    return w;
}

Wave noise(double seconds, Rng& rng) {
    Wave w = silence(seconds);
    for (float& x : w.s) x = static_cast<float>(rng.range(-1.0, 1.0));
    return w;
}

Wave rumble(double seconds, Rng& rng) {
    Wave w = silence(seconds);
    double y = 0.0;
    for (float& x : w.s) {
        // Each step keeps 99.5 percent of the last value, which favours low frequencies and stops
        // the walk from drifting away. It could still reach 0.06 / 0.005 = 12, hence the normalise
        // below.
        y = 0.995 * y + 0.06 * rng.range(-1.0, 1.0);
        x = static_cast<float>(y);
    }
    normalise(w, 0.9);
    return w;
}

void envelope(Wave& w, double attack, double decay) {
    // decay is the time after the attack in which the level falls to a thousandth: with attack
    // 0.01 and decay 0.2 that point is at 0.21 s. Zero or less holds full level.
    const double k = decay > 0 ? std::log(1000.0) / decay : 0.0;
    for (std::size_t i = 0; i < w.s.size(); ++i) {
        const double t = static_cast<double>(i) / w.rate;
        double g = attack > 0 && t < attack ? t / attack : std::exp(-k * (t - attack));
        if (decay <= 0 && t >= attack) g = 1.0;
        w.s[i] *= static_cast<float>(g);
    }
}

void fadeEnds(Wave& w, double in, double out) {
    const auto n = w.s.size();
    // Limited to the wave's length, so a fade longer than the sound covers all of it. A
    // zero-length fade skips its loop and the division in it.
    const auto ni = std::min(n, static_cast<std::size_t>(in * w.rate));
    const auto no = std::min(n, static_cast<std::size_t>(out * w.rate));
    for (std::size_t i = 0; i < ni; ++i) w.s[i] *= static_cast<float>(i) / static_cast<float>(ni);
    for (std::size_t i = 0; i < no; ++i) w.s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(no);
}

void tremolo(Wave& w, double hz, double depth, double phase) {
    for (std::size_t i = 0; i < w.s.size(); ++i) {
        const double t = static_cast<double>(i) / w.rate;
        // The gain moves between 1 - depth and 1, so a depth of 0.7 never goes below 0.3. phase is
        // in cycles: 0.5 starts half a swing later.
        w.s[i] *= static_cast<float>(1.0 - depth * 0.5 * (1.0 + std::sin(TAU * (hz * t + phase))));
    }
}

void lowpass(Wave& w, double cutoff, double q) { filter(w, Shape::LOW, cutoff, q); }
void highpass(Wave& w, double cutoff, double q) { filter(w, Shape::HIGH, cutoff, q); }
void bandpass(Wave& w, double centre, double q) { filter(w, Shape::BAND, centre, q); }

void sweepBandpass(Wave& w, double c0, double c1, double q) {
    const double n = static_cast<double>(std::max<std::size_t>(1, w.s.size()));
    const double ratio = std::log(std::max(c1, 1.0) / std::max(c0, 1.0));
    Biquad bq;
    constexpr std::size_t BLOCK = 64;  // redesigned every block: smooth enough, cheap
    for (std::size_t i = 0; i < w.s.size(); ++i) {
        if (i % BLOCK == 0) {
            const Biquad fresh = design(Shape::BAND, c0 * std::exp(ratio * static_cast<double>(i) / n), q, w.rate);
            // Only the coefficients are replaced. Assigning the whole object would clear its
            // memory and click every 64 samples.
            bq.b0 = fresh.b0; bq.b1 = fresh.b1; bq.b2 = fresh.b2; bq.a1 = fresh.a1; bq.a2 = fresh.a2;
        }
        w.s[i] = bq.step(w.s[i]);
    }
}

void gain(Wave& w, double g) {
    for (float& x : w.s) x *= static_cast<float>(g);
}

void drive(Wave& w, double amount) {
    // Dividing by this keeps an input of 1 at 1 and lifts quieter samples: with amount 2, 0.5
    // becomes about 0.79. amount must not be zero.
    const double norm = std::tanh(amount);
    for (float& x : w.s) x = static_cast<float>(std::tanh(amount * x) / norm);
}

// Multiplying by a sine replaces each frequency with its sum and difference: 300 Hz with hz at 50
// becomes 250 and 350 Hz.
void ringMod(Wave& w, double hz) {
    for (std::size_t i = 0; i < w.s.size(); ++i)
        w.s[i] *= static_cast<float>(std::sin(TAU * hz * static_cast<double>(i) / w.rate));
}

// Adds src into dst and lengthens dst as needed, never shortening it. A negative offset counts as
// zero. Sample rates are not converted, so both waves should share one.
void mixInto(Wave& dst, const Wave& src, double offset, double g) {
    const auto start = static_cast<std::size_t>(std::max(0.0, offset) * dst.rate);
    if (dst.s.size() < start + src.s.size()) dst.s.resize(start + src.s.size(), 0.0f);
    for (std::size_t i = 0; i < src.s.size(); ++i) dst.s[start + i] += static_cast<float>(src.s[i] * g);
}

void echo(Wave& w, double delay, double feedback, int repeats) {
    const auto d = static_cast<std::size_t>(delay * w.rate);
    if (d == 0) return;
    const std::size_t original = w.s.size();
    w.s.resize(original + d * static_cast<std::size_t>(repeats), 0.0f);
    // Runs forwards over samples that already hold earlier echoes, which is what makes them
    // repeat: a feedback of 0.5 gives 0.5, then 0.25, and so on.
    for (std::size_t i = d; i < w.s.size(); ++i) w.s[i] += static_cast<float>(w.s[i - d] * feedback);
}

void reverb(Wave& w, double size, double wet) {
    // Schroeder: four parallel combs, two all-passes in series.
    const std::array<double, 4> combs = {0.0297, 0.0371, 0.0411, 0.0437};
    const std::array<double, 2> passes = {0.005, 0.0017};
    // Seconds added to the wave, so a size of 0.5 makes it 1.5 s longer.
    const double tail = 0.4 + 2.2 * size;
    const std::size_t original = w.s.size();
    w.s.resize(original + static_cast<std::size_t>(tail * w.rate), 0.0f);
    std::vector<float> out(w.s.size(), 0.0f);
    for (double c : combs) {
        const auto d = static_cast<std::size_t>(c * (0.6 + size) * w.rate);
        // Chosen so that every comb falls to a thousandth after tail seconds, whatever its own
        // delay. Otherwise the short combs would die first.
        const double fb = std::pow(0.001, (c * (0.6 + size)) / tail);
        std::vector<float> buf(w.s.size(), 0.0f);
        for (std::size_t i = 0; i < w.s.size(); ++i) {
            buf[i] = w.s[i] + (i >= d ? static_cast<float>(buf[i - d] * fb) : 0.0f);
            out[i] += buf[i] * 0.25f;
        }
    }
    for (double p : passes) {
        const auto d = static_cast<std::size_t>(p * w.rate);
        std::vector<float> buf(out.size(), 0.0f);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float delayed = i >= d ? buf[i - d] : 0.0f;
            // buf must be stored before out is overwritten, since it needs the undelayed input.
            // The pair smears the echoes in time without favouring any frequency.
            buf[i] = out[i] + 0.5f * delayed;
            out[i] = delayed - 0.5f * buf[i];
        }
    }
    for (std::size_t i = 0; i < w.s.size(); ++i)
        w.s[i] = static_cast<float>(w.s[i] * (1.0 - wet * 0.5) + out[i] * wet);
}

Wave resample(const Wave& w, double factor) {
    Wave out;
    out.rate = w.rate;
    if (w.s.empty() || factor <= 0) return out;
    // A factor of 2 halves the length and raises the pitch an octave; 0.5 does the reverse.
    const auto n = static_cast<std::size_t>(static_cast<double>(w.s.size()) / factor);
    out.s.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double p = static_cast<double>(i) * factor;
        const auto k = static_cast<std::size_t>(p);
        const double f = p - static_cast<double>(k);
        const float a = w.s[std::min(k, w.s.size() - 1)];
        // The last sample has no neighbour, so it is interpolated with itself.
        const float b = w.s[std::min(k + 1, w.s.size() - 1)];
        out.s[i] = static_cast<float>(a + (b - a) * f);
    }
    return out;
}

void normalise(Wave& w, double peak) {
    float top = 0.0f;
    for (float x : w.s) top = std::max(top, std::abs(x));
    // Silence is left alone; scaling it would divide by zero or blow up rounding noise.
    if (top < 1e-9f) return;
    gain(w, peak / top);
}

void makeLoop(Wave& w, double overlap) {
    // At most half the wave, so that head and tail never share samples.
    const auto o = std::min(w.s.size() / 2, static_cast<std::size_t>(overlap * w.rate));
    if (o == 0) return;
    const std::size_t keep = w.s.size() - o;
    // Equal-power crossfade of the tail into the head; the tail is then dropped.
    for (std::size_t i = 0; i < o; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(o);
        const double in = std::sin(t * std::numbers::pi / 2), out = std::cos(t * std::numbers::pi / 2);
        // The first sample becomes the one that used to follow the last kept sample, so playback
        // runs on when it wraps. 13 s with an overlap of 1 s leaves 12 s.
        w.s[i] = static_cast<float>(w.s[i] * in + w.s[keep + i] * out);
    }
    w.s.resize(keep);
}

std::vector<std::uint8_t> encodeWav(const Wave& w) {
    const auto dataBytes = static_cast<std::uint32_t>(w.s.size() * 2);
    std::vector<std::uint8_t> out(44 + static_cast<std::size_t>(dataBytes), 0);
    std::size_t at = 0;
    auto tag = [&](const char* t) {
        std::memcpy(out.data() + at, t, 4);
        at += 4;
    };
    // Writes the low byte first, as WAV wants, whatever the byte order of the machine.
    auto num = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at++] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
    };
    tag("RIFF");
    // The size of the file without its first eight bytes.
    num(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    num(16, 4);
    num(1, 2);  // PCM
    num(1, 2);  // mono
    num(static_cast<std::uint32_t>(w.rate), 4);
    num(static_cast<std::uint32_t>(w.rate * 2), 4);
    num(2, 2);
    num(16, 2);
    tag("data");
    num(dataBytes, 4);
    for (float x : w.s) {
        // Clamped first, so a sample that is too loud flattens at 32767 and does not wrap to the
        // opposite sign.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
        num(static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

bool writeWav(const std::filesystem::path& file, const Wave& w) {
    const auto bytes = encodeWav(w);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // False if opening or writing set an error on the stream.
    return static_cast<bool>(out);
}

std::optional<Wave> readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // Copied in the machine's own byte order, so this expects a little-endian one. The caller
        // must have checked that the bytes exist.
        std::memcpy(&v, d.data() + at, 4);
        return v;
    };
    auto u16 = [&](std::size_t at) {
        std::uint16_t v = 0;
        std::memcpy(&v, d.data() + at, 2);
        return v;
    };
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int channels = 0, bits = 0;
    Wave w;
    std::size_t at = 12;
    // Walks the chunks in file order and passes over unknown ones, as long as a full eight-byte
    // header is left.
    while (at + 8 <= d.size()) {
        const std::uint32_t size = u32(at + 4);
        const std::size_t body = at + 8;
        // espeak writes an unknown length (0xFFFFFFFF) when it streams; take what is there.
        const std::size_t end = std::min(d.size(), body + static_cast<std::size_t>(size));
        if (std::memcmp(d.data() + at, "fmt ", 4) == 0 && end - body >= 16) {
            channels = u16(body + 2);
            w.rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
        } else if (std::memcmp(d.data() + at, "data", 4) == 0) {
            // Also rejects a data chunk that comes before any usable format chunk, as bits is then
            // still zero.
            if (bits != 16 || channels < 1) return std::nullopt;
            // A cut-off frame at the end is dropped.
            const std::size_t frames = (end - body) / (2 * static_cast<std::size_t>(channels));
            w.s.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                float sum = 0.0f;
                for (int c = 0; c < channels; ++c) {
                    std::int16_t v = 0;
                    std::memcpy(&v, d.data() + body + (f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)) * 2, 2);
                    sum += static_cast<float>(v) / 32768.0f;
                }
                // Channels are averaged down to mono: 0.5 and -0.1 give 0.2.
                w.s[f] = sum / static_cast<float>(channels);
            }
            return w;
        }
        // Chunks are padded to an even length, so a size of 5 moves on by 6 bytes.
        at = body + size + (size & 1u);
        if (size == 0xFFFFFFFFu) break;
    }
    return std::nullopt;
}

}  // namespace soundgen
