/*
 * Turns markup into a flat list of spans, each carrying its text or picture with the colour,
 * weight and alignment in force at that point. parseRichText() scans for bracketed tags and drives
 * a Parser, which holds the open tags and builds the spans. Text before a tag must be flushed
 * before the tag takes effect, or it would get the new look. Colours travel as 0xRRGGBBAA numbers
 * until colorFromRgba() unpacks them.
 */
#include "engine/ui/RichText.h"

#include "engine/core/Utf8.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// The names must be lower case, because parseColorText() lowers its input before comparing.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 12> COLOR_NAMES{{
    {"white", 0xFFFFFFFF}, {"black", 0x000000FF}, {"red", 0xFF0000FF}, {"green", 0x00FF00FF},
    {"blue", 0x0000FFFF}, {"yellow", 0xFFFF00FF}, {"aqua", 0x00FFFFFF}, {"cyan", 0x00FFFFFF},
    {"gray", 0x808080FF}, {"grey", 0x808080FF}, {"orange", 0xFFA500FF}, {"purple", 0xA020F0FF},
}};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Colours and alignments are stacks, so a closing tag brings back the outer one. Bold only needs a
// depth: in [b][b]x[/b]y[/b] both x and y are bold.
struct Parser {
    std::vector<RichSpan> out;
    std::vector<std::uint32_t> colors;
    std::vector<RichAlign> aligns;
    int bold = 0;

    void addText(std::string_view text) {
        if (text.empty()) return;
        RichSpan span;
        if (!colors.empty()) span.rgba = colors.back();
        span.bold = bold > 0;
        span.align = aligns.empty() ? RichAlign::LEFT : aligns.back();
        // Text joins the previous span only if that span is not a picture and has the same look.
        // This also rejoins text that was cut at a tag with no visible effect, or at [lb] and
        // [rb].
        if (!out.empty() && out.back().image.empty()) {
            RichSpan& last = out.back();
            if (last.rgba == span.rgba && last.bold == span.bold && last.align == span.align) {
                last.text += text;
                return;
            }
        }
        span.text = std::string(text);
        out.push_back(std::move(span));
    }

    void addImage(std::string_view path) {
        RichSpan span;
        span.image = std::string(path);
        if (!colors.empty()) span.rgba = colors.back();
        span.align = aligns.empty() ? RichAlign::LEFT : aligns.back();
        out.push_back(std::move(span));
    }

    // Applies one tag (or only checks it, without commit); false when it is not a tag we
    // understand here, and it is then shown as text.
    bool applyTag(std::string_view tag, bool commit) {
        if (tag.starts_with("color=")) {
            // A colour that does not parse rejects the whole tag, which then stays visible as
            // text.
            auto c = parseColorText(tag.substr(6));
            if (!c) return false;
            if (commit) colors.push_back(*c);
            return true;
        }
        if (tag == "/color") {
            if (colors.empty()) return false;
            if (commit) colors.pop_back();
            return true;
        }
        if (tag == "b") {
            if (commit) ++bold;
            return true;
        }
        if (tag == "/b") {
            if (bold == 0) return false;
            if (commit) --bold;
            return true;
        }
        static constexpr std::array<std::pair<std::string_view, RichAlign>, 3> ALIGNS{
            {{"left", RichAlign::LEFT}, {"center", RichAlign::CENTER}, {"right", RichAlign::RIGHT}}};
        for (auto [name, align] : ALIGNS) {
            if (tag == name) {
                if (commit) aligns.push_back(align);
                return true;
            }
            if (tag.size() == name.size() + 1 && tag[0] == '/' && tag.substr(1) == name) {
                // Only the innermost alignment can be closed. After [center][right], a [/center]
                // is refused until [/right] has come.
                if (aligns.empty() || aligns.back() != align) return false;
                if (commit) aligns.pop_back();
                return true;
            }
        }
        return false;
    }
};

}  // namespace

std::optional<std::uint32_t> parseColorText(std::string_view text) {
    const std::string lowered = utf8::asciiLower(text);
    for (auto [name, rgba] : COLOR_NAMES)
        if (lowered == name) return rgba;
    return parseHexColor(text);
}

std::optional<std::uint32_t> parseHexColor(std::string_view text) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    // Only these lengths are accepted, and eight digits of four bits fill the 32-bit value
    // exactly.
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : text) {
        int d = hexDigit(c);
        if (d < 0) return std::nullopt;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    if (text.size() == 3) {
        // Each digit is doubled by the factor 17: "#f80" gives 255, 136 and 0, so the result is
        // 0xFF8800FF with full alpha.
        std::uint32_t r = (v >> 8) & 0xF, g = (v >> 4) & 0xF, b = v & 0xF;
        return (r * 17) << 24 | (g * 17) << 16 | (b * 17) << 8 | 0xFF;
    }
    if (text.size() == 6) return v << 8 | 0xFF;
    return v;
}

Color colorFromRgba(std::uint32_t v) {
    return Color::fromBytes(static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF),
                            static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
}

std::vector<RichSpan> parseRichText(std::string_view markup) {
    Parser p;
    // textStart marks the first character not yet put in a span, while i runs ahead looking for
    // tags. Text that turns out not to be a tag is kept simply by leaving textStart where it is.
    std::size_t textStart = 0;
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '[') {
            ++i;
            continue;
        }
        std::size_t close = markup.find(']', i + 1);
        std::size_t nextOpen = markup.find('[', i + 1);
        // In "[a[b]" the first bracket meets another opening before any closing one, so it is text
        // and the scan goes on to find [b].
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;  // a lone '[' is text
            continue;
        }
        std::string_view tag = markup.substr(i + 1, close - i - 1);
        if (tag == "img") {
            // The path is taken as it stands up to the closing tag, so brackets inside it are not
            // read as tags. Without a closing tag, [img] stays as text.
            std::size_t end = markup.find("[/img]", close + 1);
            if (end == std::string_view::npos) {
                ++i;
                continue;
            }
            p.addText(markup.substr(textStart, i - textStart));
            p.addImage(markup.substr(close + 1, end - close - 1));
            i = end + 6;
            textStart = i;
            continue;
        }
        if (tag == "lb" || tag == "rb") {
            // A bracket written as a tag is text: the way to show markup without obeying it.
            p.addText(markup.substr(textStart, i - textStart));
            p.addText(tag == "lb" ? "[" : "]");
            i = close + 1;
            textStart = i;
            continue;
        }
        // The dry run comes first because the pending text may be flushed only if the tag is
        // valid, and must be flushed before the tag changes the look.
        if (!p.applyTag(tag, false)) {
            i = close + 1;
            continue;
        }
        p.addText(markup.substr(textStart, i - textStart));
        p.applyTag(tag, true);
        i = close + 1;
        textStart = i;
    }
    p.addText(markup.substr(textStart));
    return p.out;
}

std::string escapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Escaping the opening bracket is enough, since a closing one alone never starts a tag.
        if (c == '[')
            out += "[lb]";
        else
            out.push_back(c);
    }
    return out;
}

std::string richTextPlain(std::string_view markup) {
    std::string out;
    for (const auto& span : parseRichText(markup)) out += span.text;
    return out;
}

}  // namespace engine
