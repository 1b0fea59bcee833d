/*
 * Checks that a run of bytes is one whole OGG stream, page by page, without decoding any sound.
 * feed() gathers bytes until a page is complete and hands it to page(), which tests it against the
 * state left by the pages before. finish() must follow the last feed(), as only then can a cut-off
 * end be told from a page still arriving. The first error sticks and every later call fails.
 */
#include "engine/audio/OggPages.h"

#include <array>
#include <vector>

namespace engine {

namespace {

// The fixed part of a page header; its last byte, 26, counts the segment sizes that follow it.
constexpr std::size_t HEADER_BYTES = 27;
constexpr unsigned char KNOWN_FLAGS = 0x07;  // continued, first page, last page

// The OGG checksum: CRC-32 with the polynomial 0x04c11db7, unreflected, starting at zero.
const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) != 0 ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

std::uint32_t le32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 4; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::uint32_t pageCrc(std::string_view p) {
    const auto& table = crcTable();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // The checksum's own four bytes count as zero.
        const auto byte = i >= 22 && i < 26 ? 0u : static_cast<unsigned char>(p[i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xffu];
    }
    return crc;
}

}  // namespace

bool OggPageCheck::fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
}

// Needs one complete page, as feed() cuts it, because header offsets are read without bounds
// checks. The checksum comes after the cheaper header tests, so a damaged header may be reported
// by the field it spoiled.
bool OggPageCheck::page(std::string_view p) {
    const std::string where = "page " + std::to_string(pages_ + 1);
    const auto flags = static_cast<unsigned char>(p[5]);
    if ((flags & ~KNOWN_FLAGS) != 0) return fail(where + " has unknown flags");
    if (ended_) return fail(where + " follows the stream's last page");
    const std::uint32_t serial = le32(p, 14);
    const std::uint32_t sequence = le32(p, 18);
    const bool first = (flags & 0x02) != 0;
    // The first-page flag must be set on the first page and on no other, which also turns away
    // files with streams chained or interleaved.
    if ((pages_ == 0) != first) return fail(where + (first ? " starts a second stream" : " starts no stream"));
    if (pages_ == 0) serial_ = serial;
    if (serial != serial_) return fail(where + " belongs to another stream");
    if (sequence != nextSequence_) return fail(where + " is out of order");
    const bool continued = (flags & 0x01) != 0;
    if (continued != openPacket_)
        return fail(where + (continued ? " continues a packet that was not open" : " drops an open packet"));
    if (pageCrc(p) != le32(p, 22)) return fail(where + " has a wrong checksum");
    const auto segments = static_cast<unsigned char>(p[26]);
    // A page with no segments carries nothing; only one that merely ends the stream makes sense.
    if (segments == 0 && (flags & 0x04) == 0) return fail(where + " is empty");
    // A segment of 255 bytes means the packet goes on: 300 bytes are stored as 255 and 45. When a
    // page's last segment is 255, the next page must carry the continued flag.
    if (segments > 0) openPacket_ = static_cast<unsigned char>(p[HEADER_BYTES + segments - 1]) == 255;
    ended_ = (flags & 0x04) != 0;
    if (ended_ && openPacket_) return fail(where + " ends the stream inside a packet");
    ++pages_;
    ++nextSequence_;
    return true;
}

// Bytes may be split anywhere, even inside a header; an incomplete page waits in pending_ for the
// next call.
bool OggPageCheck::feed(std::string_view bytes) {
    if (!error_.empty()) return false;
    pending_.append(bytes);
    std::size_t at = 0;
    while (pending_.size() - at >= 4) {
        const std::string_view rest = std::string_view(pending_).substr(at);
        if (rest.substr(0, 4) != "OggS")
            return fail("has no OGG page at byte " + std::to_string(offset_ + at));
        if (rest.size() < HEADER_BYTES) break;
        if (rest[4] != 0) return fail("page " + std::to_string(pages_ + 1) + " has an unknown version");
        const auto segments = static_cast<unsigned char>(rest[26]);
        if (rest.size() < HEADER_BYTES + segments) break;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(rest[HEADER_BYTES + i]);
        // Segments of 255 and 45 give 27 + 2 + 300 = 329 bytes. The largest possible page is
        // 65307, which bounds what is left waiting between calls.
        const std::size_t size = HEADER_BYTES + segments + body;
        if (rest.size() < size) break;
        if (pages_ >= MAX_PAGES) return fail("has more than " + std::to_string(MAX_PAGES) + " pages");
        if (!page(rest.substr(0, size))) return false;
        at += size;
    }
    // Checked pages are dropped in one go, and offset_ moves along with them so that errors can
    // name a position in the whole input.
    pending_.erase(0, at);
    offset_ += at;
    return true;
}

bool OggPageCheck::finish() {
    if (!error_.empty()) return false;
    if (!pending_.empty()) return fail("ends inside a page (byte " + std::to_string(offset_) + ")");
    if (pages_ == 0) return fail("holds no OGG page");
    if (!ended_) return fail("ends before the stream's last page");
    return true;
}

bool checkOggPages(std::string_view bytes, std::string& error) {
    OggPageCheck check;
    if (check.feed(bytes) && check.finish()) return true;
    error = check.error();
    return false;
}

// Reads from the start whatever the current position, and leaves the file rewound on success and
// failure alike.
bool checkOggPages(std::FILE* file, std::string& error) {
    OggPageCheck check;
    std::vector<char> chunk(64 * 1024);
    std::rewind(file);
    bool ok = true;
    for (;;) {
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file);
        if (n == 0) break;
        if (!check.feed(std::string_view(chunk.data(), n))) {
            ok = false;
            break;
        }
    }
    // fread() returns 0 both at the end and on a read error. This must be asked before rewind(),
    // which clears the error mark.
    if (ok && std::ferror(file) != 0) {
        error = "cannot be read";
        std::rewind(file);
        return false;
    }
    // finish() is skipped after a failed feed(); the error to report is already held.
    ok = ok && check.finish();
    std::rewind(file);
    if (!ok) error = check.error();
    return ok;
}

}  // namespace engine
