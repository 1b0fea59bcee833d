/*
 * Walks the command line once, left to right, and fills a RunOptions, stopping at the first
 * argument it cannot accept. Each argument is split into a flag and an optional inline value
 * before it is matched. A repeated option takes its last value.
 */
#include "engine/core/RunOptions.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// The whole text must be digits that fit 64 bits: "12x" fails because parsing ends before the x,
// and "-5" fails because the type is unsigned.
bool readNumber(std::string_view text, std::uint64_t& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// An argument as a console line can show it: cut short, control characters as '?'.
std::string shown(std::string_view arg) {
    constexpr std::size_t MAX_SHOWN = 80;
    std::string out(arg.substr(0, MAX_SHOWN));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (arg.size() > MAX_SHOWN) out += "...";
    return out;
}

}  // namespace

bool parseRunOptions(int argc, const char* const* argv, RunOptions& out, std::string& error) {
    // Clears what an earlier call left. After a failure, the options read before the bad one stay
    // set.
    out = RunOptions{};
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view flag = args[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=', so "--screenshot=a=b.png" gives the value "a=b.png".
        if (auto eq = flag.find('='); flag.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        auto value = [&](std::string_view& v) {
            if (inlineValue) {
                v = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            // Moving i here keeps the loop from reading the value as a flag of its own.
            v = args[++i];
            return true;
        };

        // A switch given a value, such as "--headless=1", falls through to the unknown option
        // error.
        if (flag == "--headless" && !inlineValue) {
            out.headless = true;
        } else if ((flag == "--help" || flag == "-h") && !inlineValue) {
            out.help = true;
        } else if (flag == "--version" && !inlineValue) {
            out.version = true;
        } else if (flag == "--editor" && !inlineValue) {
            out.editor = true;
        } else if (flag == "--print-equipment" && !inlineValue) {
            out.printEquipment = true;
        } else if (flag == "--frames" || flag == "--seed") {
            std::string_view v;
            std::uint64_t n = 0;
            if (!value(v) || !readNumber(v, n)) {
                error = std::string(flag) + " needs a whole number";
                return false;
            }
            (flag == "--frames" ? out.frames : out.seed) = n;
        } else if (flag == "--screenshot") {
            std::string_view v;
            // An empty name is refused because an empty screenshot field means none is wanted.
            if (!value(v) || v.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            out.screenshot = std::string(v);
        } else {
            error = "Unknown option: " + shown(args[i]);
            return false;
        }
    }
    return true;
}

}  // namespace engine
