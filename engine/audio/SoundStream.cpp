#include "engine/audio/SoundStream.h"

#include "engine/audio/OggPages.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace engine {

// libvorbisfile rather than a single-header decoder: it is the reference decoder, maintained,
// and refuses damaged headers cleanly (a fuzzed header crashed the smaller one).
struct SoundStream::Decoder {
    OggVorbis_File file{};
    bool open = false;
    ~Decoder() {
        if (open) ov_clear(&file);  // closes the file too
    }
};

namespace {
// A rough figure for the decoder's own buffers on a stereo stream; it does not report them.
constexpr std::size_t DECODER_BYTES_ESTIMATE = 96u * 1024u;
// However fast a player steps through a stream, one window holds at most this much.
constexpr std::size_t MAX_WINDOW_FRAMES = 16u * SoundStream::WINDOW_FRAMES;
}  // namespace

std::unique_ptr<SoundStream> SoundStream::open(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        error = "cannot be opened as a file";
        return nullptr;
    }
    if (size > MAX_FILE_BYTES) {
        error = "is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        return nullptr;
    }
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr) {
        error = "cannot be opened";
        return nullptr;
    }
    // The same open file is checked and then decoded, so what was checked is what is read.
    std::string why;
    if (!checkOggPages(f, why)) {
        std::fclose(f);
        error = "is a damaged OGG file (" + why + ")";
        return nullptr;
    }
    auto decoder = std::make_unique<Decoder>();
    const int code = ov_open(f, &decoder->file, nullptr, 0);
    if (code != 0) {
        std::fclose(f);  // a failed open leaves the file to its caller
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
    // Kept for looping, so starting over needs no seek while the mixer waits.
    s->decodeInto(s->head_, std::min(WINDOW_FRAMES, s->frames_));
    s->updateBytesHeld();
    return s;
}

SoundStream::~SoundStream() = default;

std::size_t SoundStream::decodeInto(std::vector<float>& out, std::size_t count) {
    OggVorbis_File* f = &decoder_->file;
    const std::size_t before = out.size();
    // A damaged stretch may give nothing a few times before the end; give up after a few.
    for (int misses = 0; (out.size() - before) / 2 < count && misses < 4;) {
        float** pcm = nullptr;
        int section = 0;
        const int want = static_cast<int>(std::min<std::size_t>(count - (out.size() - before) / 2, WINDOW_FRAMES));
        const long got = ov_read_float(f, &pcm, want, &section);
        if (got == 0) break;  // the end
        if (got < 0) {
            ++misses;
            continue;
        }
        const vorbis_info* info = ov_info(f, -1);
        const int channels = info != nullptr ? info->channels : 1;
        for (long i = 0; i < got; ++i) {
            out.push_back(pcm[0][i]);
            out.push_back(channels > 1 ? pcm[1][i] : pcm[0][i]);
        }
        decoderAt_ += static_cast<std::size_t>(got);
    }
    return (out.size() - before) / 2;
}

bool SoundStream::fill(std::size_t from, std::size_t count) {
    count = std::clamp<std::size_t>(count, WINDOW_FRAMES, MAX_WINDOW_FRAMES);
    count = std::min(count, frames_ - from);
    window_.clear();
    windowStart_ = from;
    bool ok = true;
    // Just after the head the decoder already stands where the window goes on.
    const std::size_t headFrames = head_.size() / 2;
    if (from < headFrames && decoderAt_ == headFrames) {
        window_.insert(window_.end(), head_.begin() + static_cast<std::ptrdiff_t>(from * 2), head_.end());
        if (window_.size() / 2 < count) decodeInto(window_, count - window_.size() / 2);
        emptyWindows_ = 0;
        updateBytesHeld();
        return true;
    }
    if (from != decoderAt_) {
        ++seeks_;
        ok = ov_pcm_seek(&decoder_->file, static_cast<ogg_int64_t>(from)) == 0;
        decoderAt_ = ok ? from : frames_ + 1;
    }
    if (ok) ok = decodeInto(window_, count) > 0;
    if (!ok) {
        // Silence up to where the next window begins: the decoder is asked again there, not
        // at every frame in between.
        window_.assign(count * 2, 0.0f);
        decoderAt_ = frames_ + 1;
        if (++emptyWindows_ >= GIVE_UP_WINDOWS) failed_.store(true, std::memory_order_relaxed);
    } else {
        emptyWindows_ = 0;
    }
    updateBytesHeld();
    return ok;
}

void SoundStream::prepare(std::size_t from, std::size_t count, bool loop) {
    if (failed() || frames_ == 0 || count == 0) return;
    if (from >= frames_) {
        if (!loop) return;
        from %= frames_;
    }
    const std::size_t end = std::min(frames_, from + count);
    const bool inWindow = from >= windowStart_ && end <= windowStart_ + window_.size() / 2;
    const bool inHead = end <= head_.size() / 2;
    if (!inWindow && !inHead) fill(from, end - from);
    // Past the end a loop reads the head, which needs no decoding.
}

const float* SoundStream::peek(std::size_t index) const {
    if (index >= windowStart_ && index < windowStart_ + window_.size() / 2)
        return window_.data() + (index - windowStart_) * 2;
    if (index < head_.size() / 2) return head_.data() + index * 2;
    return silence_;
}

const float* SoundStream::frame(std::size_t index) {
    if (index >= frames_) return silence_;
    prepare(index, 1, false);
    return peek(index);
}

void SoundStream::updateBytesHeld() {
    bytesHeld_.store(sizeof(Decoder) + DECODER_BYTES_ESTIMATE + (window_.capacity() + head_.capacity()) * sizeof(float),
                     std::memory_order_relaxed);
}

}  // namespace engine
