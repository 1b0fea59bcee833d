#pragma once

// A check of an OGG file's framing before any decoder sees it. libogg trusts a page's segment
// table and continuation flag more than it should (a crafted page has corrupted its heap), so
// every page must be whole and plain: the capture pattern, version 0, known flags, a segment
// table that matches the body, a right CRC, one logical stream whose pages are numbered in
// order, a continued packet only after a page that left one open, a last page, and nothing
// between or after the pages. Anything else refuses the whole file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class OggPageCheck {
public:
    // Beyond what any real stream uses: a page count that large is a crafted file.
    static constexpr std::uint64_t MAX_PAGES = 4u * 1024u * 1024u;

    // Feeds the next bytes of the file; false once the file is refused (see error()).
    bool feed(std::string_view bytes);
    // True when the bytes fed so far end on a page's end and form a whole stream.
    bool finish();
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] std::uint64_t pages() const { return pages_; }

private:
    bool fail(std::string why);
    bool page(std::string_view p);

    std::string pending_;  // bytes of a page not yet complete
    std::string error_;
    std::uint64_t pages_ = 0;
    std::uint64_t offset_ = 0;  // file offset of pending_'s first byte
    std::uint32_t serial_ = 0;
    std::uint32_t nextSequence_ = 0;
    bool openPacket_ = false;  // the last page ended inside a packet
    bool ended_ = false;       // the stream's last page was seen
};

// The whole check on bytes in memory; false with `error` set ("page 3 has a wrong checksum").
[[nodiscard]] bool checkOggPages(std::string_view bytes, std::string& error);
// The same for an open file, read from its start; leaves it at its start again.
[[nodiscard]] bool checkOggPages(std::FILE* file, std::string& error);

}  // namespace engine
