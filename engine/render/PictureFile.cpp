/*
 * Checks picture bytes before SDL_image decodes them: total size, then signature and header, and
 * for PNG the layout of its chunks. Reading a file leads into decoding, which runs the header
 * check first and compares the decoded surface with the size found there. Failures come back as
 * null or an empty optional with the reason in `why`, which is left untouched on success.
 */
#include "engine/render/PictureFile.h"

#include "engine/core/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

// Most significant byte first: 0x01 0x02 gives 258. The caller must have checked that at + n lies
// within b, and n may be at most 4. The unsigned cast keeps bytes from 0x80 up from being
// sign-extended.
std::uint32_t bigEndian(std::string_view b, std::size_t at, std::size_t n) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::optional<PictureSize> sized(std::uint32_t w, std::uint32_t h, std::string& why) {
    // Compared while still unsigned: a claim of 0xFFFFFFFF would turn negative as an int and pass
    // an upper limit.
    if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(MAX_PICTURE_SIDE) ||
        h > static_cast<std::uint32_t>(MAX_PICTURE_SIDE)) {
        why = "claims " + std::to_string(w) + "x" + std::to_string(h) + " pixels (at most " +
              std::to_string(MAX_PICTURE_SIDE) + " a side)";
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PictureSize> pngHeader(std::string_view b, std::string& why) {
    // The signature, then the IHDR chunk: length, type, width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") {
        why = "is a damaged PNG picture (no header)";
        return std::nullopt;
    }
    // Every chunk must lie whole inside the file, up to the end chunk: the decoder's reader does
    // not notice the end of the bytes, and a chunk claiming more than is there sent it round and
    // round over stale data.
    std::size_t at = PNG_SIGNATURE.size();
    for (;;) {
        // `at` never passes the end, so the subtraction cannot wrap. Twelve bytes are what a chunk
        // takes besides its data: length, type and checksum.
        if (b.size() - at < 12) {
            why = "is a damaged PNG picture (cut short)";
            return std::nullopt;
        }
        const std::uint32_t length = bigEndian(b, at, 4);
        // The claimed length is compared with the room left instead of being added to a position,
        // so a huge value cannot overflow. Length 100 passes with 112 bytes left and fails with
        // 111.
        if (length > b.size() - at - 12) {
            why = "is a damaged PNG picture (a chunk runs past the end)";
            return std::nullopt;
        }
        const bool last = b.substr(at + 4, 4) == "IEND";
        at += 12 + static_cast<std::size_t>(length);
        if (last) break;
    }
    return sized(bigEndian(b, 16, 4), bigEndian(b, 20, 4), why);
}

// C4, C8 and CC fall in the same range but are not frame headers: Huffman tables, a reserved code
// and arithmetic coding conditions.
bool isFrameMarker(unsigned char m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

std::optional<PictureSize> jpegHeader(std::string_view b, std::string& why) {
    // Segments until the frame header; the scan's data may only follow it.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) break;
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {
            // Extra 0xFF bytes may pad the space before a marker, so only one byte is skipped.
            ++at;
            continue;
        }
        // These markers stand alone with no length field; reading one would take the next
        // segment's bytes for a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break;
        const std::uint32_t length = bigEndian(b, at + 2, 2);
        // The length counts its own two bytes, so anything less is malformed.
        if (length < 2) break;
        if (isFrameMarker(marker)) {
            // After the marker and length come one byte of precision, then height at 5 and width
            // at 7, the reverse of PNG's order. Nine bytes must be present.
            if (at + 9 > b.size() || length < 7) break;
            return sized(bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2), why);
        }
        // The marker's two bytes are not part of the length: a segment of length 16 moves on by
        // 18.
        at += 2 + length;
    }
    why = "is a damaged JPEG picture (no frame header)";
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> readPictureHeader(std::string_view bytes, std::string& why) {
    if (bytes.starts_with(PNG_SIGNATURE)) return pngHeader(bytes, why);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8 &&
        static_cast<unsigned char>(bytes[2]) == 0xFF)
        return jpegHeader(bytes, why);
    why = bytes.empty() ? "is empty" : "is not a PNG or JPEG picture";
    return std::nullopt;
}

SDL_Surface* decodePicture(std::string_view bytes, std::string& why) {
    // Checked first, which also keeps the size within the int that SDL_RWFromConstMem takes.
    if (bytes.size() > MAX_PICTURE_BYTES) {
        why = "is larger than " + std::to_string(MAX_PICTURE_BYTES) + " bytes";
        return nullptr;
    }
    const std::optional<PictureSize> size = readPictureHeader(bytes, why);
    if (!size) return nullptr;
    // This reads the caller's bytes in place without copying, so they must stay alive until
    // decoding ends.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        why = SDL_GetError();
        return nullptr;
    }
    const char* kind = bytes.starts_with(PNG_SIGNATURE) ? "PNG" : "JPG";
    // The 1 makes SDL_image close rw, on failure too, so no path here frees it.
    SDL_Surface* surface = IMG_LoadTyped_RW(rw, 1, kind);
    if (surface == nullptr) {
        why = std::string("cannot be decoded (") + IMG_GetError() + ")";
        return nullptr;
    }
    // The decoder reads the header itself; it must agree with the one checked.
    if (surface->w != size->width || surface->h != size->height) {
        why = "decodes to another size than its header says";
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

SDL_Surface* readPictureFile(const std::filesystem::path& path, std::string& why) {
    const FileRead file = readRegularFile(path, MAX_PICTURE_BYTES);
    if (!file) {
        why = file.reason;
        return nullptr;
    }
    return decodePicture(*file.bytes, why);
}

}  // namespace engine
