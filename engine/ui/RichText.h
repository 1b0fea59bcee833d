#pragma once

// The rich-text markup of labels: [color=#rrggbb]..[/color], [b]..[/b], [center]..[/center],
// [right]..[/right], [left]..[/left] and [img]path[/img]; [lb] and [rb] are a literal "[" and "]". Parsing is a pure function; a tag it
// does not know, or one that is broken, stays in the text as written.

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RichAlign { LEFT, CENTER, RIGHT };

struct RichSpan {
    std::string text;   // may hold '\n'; empty for a picture
    std::string image;  // a picture path, for [img]
    std::optional<std::uint32_t> rgba;  // 0xRRGGBBAA; none means the label's own colour
    bool bold = false;
    RichAlign align = RichAlign::LEFT;

    bool operator==(const RichSpan&) const = default;
};

// Neighbouring text of the same look is merged into one span.
[[nodiscard]] std::vector<RichSpan> parseRichText(std::string_view markup);
// Text shown as written, whatever markup it holds (every "[" becomes "[lb]").
[[nodiscard]] std::string escapeRichText(std::string_view text);
// The text a reader sees: tags removed, pictures left out.
[[nodiscard]] std::string richTextPlain(std::string_view markup);
// "#rgb", "#rrggbb", "#rrggbbaa" (the sign may be missing) or a few colour names.
[[nodiscard]] std::optional<std::uint32_t> parseColorText(std::string_view text);
// The same without the names: hex digits only, as 0xRRGGBBAA.
[[nodiscard]] std::optional<std::uint32_t> parseHexColor(std::string_view text);
[[nodiscard]] Color colorFromRgba(std::uint32_t rgba);

}  // namespace engine
