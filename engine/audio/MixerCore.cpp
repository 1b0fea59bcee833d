/*
 * Each voice is added into the output at its own source position, scaled by its volume and its bus
 * chain's gain, and the sum is clamped at the end. Per block, a caller first asks streamNeeds()
 * what the file-backed voices will read and has it decoded, then calls render(), which only peeks
 * at those frames. A voice that ends is flagged there and stays in the list until takeFinished()
 * drops it. The class takes no lock, so its owner must keep two threads from using it at once.
 */
#include "engine/audio/MixerCore.h"

#include "engine/audio/AudioMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixerCore::MixerCore() {
    buses_.push_back({"Master", -1, 0.0f, false});
    for (const char* name : {"BGM", "SE", "SFX", "BGS"}) buses_.push_back({name, 0, 0.0f, false});
}

int MixerCore::findBus(std::string_view name) const {
    for (std::size_t i = 0; i < buses_.size(); ++i)
        if (buses_[i].name == name) return static_cast<int>(i);
    return -1;
}

MixerCore::Bus* MixerCore::bus(int index) {
    if (index < 0 || index >= static_cast<int>(buses_.size())) return nullptr;
    return &buses_[static_cast<std::size_t>(index)];
}

const MixerCore::Bus* MixerCore::bus(int index) const {
    if (index < 0 || index >= static_cast<int>(buses_.size())) return nullptr;
    return &buses_[static_cast<std::size_t>(index)];
}

// Decibels add along the chain, so linear gains multiply. One muted bus silences everything that
// feeds into it, however deep. An index of no bus gives 1.
float MixerCore::busGain(int index) const {
    float gain = 1.0f;
    // The depth guard keeps a mistaken cycle from hanging the sound thread.
    for (int depth = 0; index >= 0 && depth < 16; ++depth) {
        const Bus* b = bus(index);
        if (b == nullptr) break;
        if (b->muted) return 0.0f;
        gain *= dbToLinear(b->volumeDb);
        index = b->parent;
    }
    return gain;
}

MixerCore::Voice& MixerCore::addVoice(std::shared_ptr<const SoundBuffer> buffer, int busIndex,
                                      float volumeDb, float pitch, bool loop) {
    Voice v;
    v.id = nextId_++;
    v.buffer = std::move(buffer);
    v.bus = busIndex;
    v.volumeDb = volumeDb;
    v.pitch = pitch;
    v.loop = loop;
    voices_.push_back(std::move(v));
    // The reference points into the vector, so adding or removing a voice may leave it dangling.
    // Keep the id instead: ids are not reused, so findVoice() on an ended one gives null.
    return voices_.back();
}

MixerCore::Voice& MixerCore::addStreamVoice(std::shared_ptr<SoundStream> stream, int outputRate, int busIndex,
                                            float volumeDb, float pitch, bool loop) {
    // A 44100 Hz file on a 48000 Hz output gives 0.91875 source frames per output frame, which
    // keeps its pitch true. This is read before the stream is moved away below.
    const double ratio = outputRate > 0 ? static_cast<double>(stream->rate()) / outputRate : 1.0;
    Voice& v = addVoice(nullptr, busIndex, volumeDb, pitch, loop);
    v.stream = std::move(stream);
    v.rateRatio = ratio;
    return v;
}

MixerCore::Voice* MixerCore::findVoice(PlayerId id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const MixerCore::Voice* MixerCore::findVoice(PlayerId id) const {
    for (const auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void MixerCore::removeVoice(PlayerId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void MixerCore::streamNeeds(int frames, std::vector<StreamNeed>& out) const {
    out.clear();
    if (frames <= 0) return;
    for (const auto& v : voices_) {
        if (!v.stream || v.paused || v.finished || v.stream->failed()) continue;
        const double step = static_cast<double>(frames) * v.pitch * v.rateRatio;
        // Two frames more: the one mixed between and the rounding of the step.
        out.push_back({v.stream, static_cast<std::size_t>(std::max(0.0, v.position)),
                       static_cast<std::size_t>(std::ceil(step)) + 2, v.loop});
    }
}

void MixerCore::render(float* out, int frames) {
    if (frames <= 0) return;
    if (out != nullptr) std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * SoundBuffer::CHANNELS, 0.0f);
    for (auto& v : voices_) {
        if (v.paused || v.finished) continue;
        // An empty sound must end here: wrapping a loop by a length of zero would make its
        // position NaN.
        if (v.frames() == 0 || (v.stream && v.stream->failed())) {
            v.finished = true;
            continue;
        }
        if (out != nullptr && v.stream)
            mixStreamVoice(v, out, frames);
        else if (out != nullptr)
            mixVoice(v, out, frames);
        else
            advanceVoice(v, frames);
    }
    // Clamped only after every voice is in, so voices of opposite sign can still cancel; 0.8 and
    // 0.7 together come out as 1.
    if (out != nullptr)
        for (int i = 0; i < frames * SoundBuffer::CHANNELS; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void MixerCore::advanceVoice(Voice& v, int frames) {
    const auto n = static_cast<double>(v.frames());
    v.position += static_cast<double>(frames) * v.pitch * v.rateRatio;
    if (v.position < n) return;
    if (v.loop)
        v.position = std::fmod(v.position, n);
    else
        v.finished = true;
}

namespace {

// Mixes one voice's frames into out, its gain ramped over the block from the last block's so a
// fade stepped once a frame does not click. Each frame is copied before the next is asked for:
// reaching the next frame may move a stream's window.
template <class FrameAt>
void mixFrames(MixerCore::Voice& v, float target, float* out, int frames, std::size_t n, double advance,
               FrameAt frameAt) {
    // A voice not mixed before starts at its target gain, so its attack is not faded in.
    const float start = v.appliedGain < 0.0f ? target : v.appliedGain;
    const float step = (target - start) / static_cast<float>(frames);
    for (int k = 0; k < frames; ++k) {
        if (v.position >= static_cast<double>(n)) {
            if (!v.loop) {
                v.finished = true;
                break;
            }
            v.position = std::fmod(v.position, static_cast<double>(n));
        }
        const auto i = static_cast<std::size_t>(v.position);
        const auto frac = static_cast<float>(v.position - static_cast<double>(i));
        std::size_t j = i + 1;
        if (j >= n) j = v.loop ? 0 : i;
        const float* a = frameAt(i);
        const float al = a[0], ar = a[1];
        const float* b = frameAt(j);
        // Counting from k + 1 makes the last frame land on the target: from 0.5 to 1 over four
        // frames gives 0.625, 0.75, 0.875, 1.
        const float gain = start + step * static_cast<float>(k + 1);
        // Position 10.25 yields three quarters of frame 10 and one quarter of frame 11. Added
        // rather than assigned, since other voices share the block.
        out[k * 2] += (al + (b[0] - al) * frac) * gain;
        out[k * 2 + 1] += (ar + (b[1] - ar) * frac) * gain;
        v.position += advance;
    }
    // The loop tests for the end only before a frame, so a voice that runs out on the block's last
    // frame is caught here, in the same block as advanceVoice() would end it.
    if (!v.loop && v.position >= static_cast<double>(n)) v.finished = true;
    v.appliedGain = target;
}

}  // namespace

void MixerCore::mixVoice(Voice& v, float* out, int frames) const {
    const float* s = v.buffer->samples.data();
    const float target = dbToLinear(v.volumeDb) * busGain(v.bus);
    mixFrames(v, target, out, frames, v.buffer->frames(), v.pitch,
              [s](std::size_t i) { return s + i * 2; });
}

void MixerCore::mixStreamVoice(Voice& v, float* out, int frames) const {
    // Only what streamNeeds() asked for was decoded; anything else reads as silence.
    const SoundStream& s = *v.stream;
    const float target = dbToLinear(v.volumeDb) * busGain(v.bus);
    mixFrames(v, target, out, frames, s.frames(), v.pitch * v.rateRatio,
              [&s](std::size_t i) { return s.peek(i); });
}

std::vector<PlayerId> MixerCore::takeFinished() {
    std::vector<PlayerId> done;
    for (const auto& v : voices_)
        if (v.finished) done.push_back(v.id);
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
    return done;
}

}  // namespace engine
