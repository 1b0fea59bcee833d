#pragma once

// Reading picture files (the game's own art and the player's saved portraits). The file goes
// through the same size check as every other file, and its header is read before decoding: a
// few bytes claiming a picture of a million pixels a side are refused, not decoded. Only PNG
// and JPEG are taken, the two kinds the game ships and writes.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

inline constexpr std::size_t MAX_PICTURE_BYTES = 32u * 1024u * 1024u;
// Larger than any backdrop (2560 wide) and within every renderer's texture limit.
inline constexpr int MAX_PICTURE_SIDE = 8192;

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size a PNG or JPEG header claims, or why the bytes are refused ("not a PNG or JPEG
// picture", "claims 9000x20 pixels"...).
[[nodiscard]] std::optional<PictureSize> readPictureHeader(std::string_view bytes, std::string& why);
// Decodes checked bytes; null with a reason on any fault. The caller owns the surface.
[[nodiscard]] SDL_Surface* decodePicture(std::string_view bytes, std::string& why);
// readRegularFile with the picture limit, then decodePicture.
[[nodiscard]] SDL_Surface* readPictureFile(const std::filesystem::path& path, std::string& why);

}  // namespace engine
