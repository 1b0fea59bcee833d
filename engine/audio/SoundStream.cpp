#include "engine/audio/SoundStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace engine {

// libvorbisfile rather than a single-header decoder: it is the reference decoder, maintained,
// and refuses damaged headers cleanly (a fuzzed header crashed the smaller one).
struct SoundStream::Decoder {
    OggVorbis_File file{};
    bool open = false;
    ~Decoder() {
        if (open) ov_clear(&file);
    }
};

namespace {
// A rough figure for the decoder's own buffers on a stereo stream; it does not report them.
constexpr std::size_t DECODER_BYTES_ESTIMATE = 96u * 1024u;
}  // namespace

std::unique_ptr<SoundStream> SoundStream::open(const std::filesystem::path& file, std::string& error) {
    auto decoder = std::make_unique<Decoder>();
    const int code = ov_fopen(file.c_str(), &decoder->file);
    if (code != 0) {
        error = "not an OGG Vorbis file (vorbisfile error " + std::to_string(code) + ")";
        return nullptr;
    }
    decoder->open = true;
    const vorbis_info* info = ov_info(&decoder->file, -1);
    const ogg_int64_t length = ov_pcm_total(&decoder->file, -1);
    // Beyond a day of sound at any rate a length is a damaged header, not music.
    if (info == nullptr || info->channels < 1 || info->rate <= 0 || info->rate > 384000 || length <= 0 ||
        length > static_cast<ogg_int64_t>(info->rate) * 86400) {
        error = "an empty or strange OGG Vorbis file";
        return nullptr;
    }
    std::unique_ptr<SoundStream> s(new SoundStream());
    s->decoder_ = std::move(decoder);
    s->channels_ = info->channels;
    s->rate_ = static_cast<int>(info->rate);
    s->frames_ = static_cast<std::size_t>(length);
    s->window_.reserve(WINDOW_FRAMES * 2);
    return s;
}

SoundStream::~SoundStream() = default;

void SoundStream::fill(std::size_t from) {
    OggVorbis_File* f = &decoder_->file;
    window_.clear();
    if (from != decoderAt_) {
        if (ov_pcm_seek(f, static_cast<ogg_int64_t>(from)) != 0) return;
        decoderAt_ = from;
    }
    windowStart_ = from;
    // A damaged stretch may give nothing a few times before the end; give up after a few.
    for (int misses = 0; window_.size() < WINDOW_FRAMES * 2 && misses < 4;) {
        float** pcm = nullptr;
        int section = 0;
        const int want = static_cast<int>(WINDOW_FRAMES - window_.size() / 2);
        const long got = ov_read_float(f, &pcm, want, &section);
        if (got == 0) break;  // the end
        if (got < 0) {
            ++misses;
            continue;
        }
        const vorbis_info* info = ov_info(f, -1);
        const int channels = info != nullptr ? info->channels : 1;
        for (long i = 0; i < got; ++i) {
            window_.push_back(pcm[0][i]);
            window_.push_back(channels > 1 ? pcm[1][i] : pcm[0][i]);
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
    return sizeof(Decoder) + DECODER_BYTES_ESTIMATE + window_.capacity() * sizeof(float);
}

}  // namespace engine
