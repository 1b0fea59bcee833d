#include "engine/audio/SoundStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

namespace engine {

std::unique_ptr<SoundStream> SoundStream::open(const std::filesystem::path& file, std::string& error) {
    int code = 0;
    stb_vorbis* v = stb_vorbis_open_filename(file.c_str(), &code, nullptr);
    if (v == nullptr) {
        error = "not an OGG Vorbis file (stb_vorbis error " + std::to_string(code) + ")";
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    const unsigned int length = stb_vorbis_stream_length_in_samples(v);
    if (info.channels < 1 || info.sample_rate == 0 || length == 0) {
        stb_vorbis_close(v);
        error = "an empty or strange OGG Vorbis file";
        return nullptr;
    }
    std::unique_ptr<SoundStream> s(new SoundStream());
    s->vorbis_ = v;
    s->channels_ = info.channels;
    s->rate_ = static_cast<int>(info.sample_rate);
    s->frames_ = length;
    s->window_.reserve(WINDOW_FRAMES * 2);
    s->scratch_.resize(WINDOW_FRAMES * static_cast<std::size_t>(info.channels));
    return s;
}

SoundStream::~SoundStream() {
    if (vorbis_ != nullptr) stb_vorbis_close(vorbis_);
}

void SoundStream::fill(std::size_t from) {
    if (from != decoderAt_) {
        if (stb_vorbis_seek(vorbis_, static_cast<unsigned int>(from)) == 0) {
            window_.clear();
            return;
        }
        decoderAt_ = from;
    }
    window_.clear();
    windowStart_ = from;
    while (window_.size() < WINDOW_FRAMES * 2) {
        const int want = static_cast<int>(WINDOW_FRAMES - window_.size() / 2);
        const int got = stb_vorbis_get_samples_float_interleaved(vorbis_, channels_, scratch_.data(), want * channels_);
        if (got <= 0) break;
        for (int f = 0; f < got; ++f) {
            const float* in = scratch_.data() + static_cast<std::size_t>(f * channels_);
            window_.push_back(in[0]);
            window_.push_back(channels_ > 1 ? in[1] : in[0]);
        }
        decoderAt_ += static_cast<std::size_t>(got);
    }
}

const float* SoundStream::frame(std::size_t index) {
    if (index >= frames_) return silence_;
    if (index < windowStart_ || index >= windowStart_ + window_.size() / 2) {
        fill(index);
        if (window_.empty()) return silence_;
    }
    return window_.data() + (index - windowStart_) * 2;
}

std::size_t SoundStream::bytesHeld() const {
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
    return static_cast<std::size_t>(info.setup_memory_required + info.temp_memory_required) +
           window_.capacity() * sizeof(float) + scratch_.capacity() * sizeof(float);
}

}  // namespace engine
