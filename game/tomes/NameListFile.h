#pragma once

// One name-list file: UTF-8 text, one entry per line, grouped under "[section]" headers
// (a section name may repeat, for origins with several sub-lists). Blank lines and lines
// starting with "#" are skipped.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class NameListFile {
public:
    // The largest list is a few tens of kilobytes; a larger file is refused before it is read.
    static constexpr std::size_t MAX_FILE_BYTES = 4u * 1024u * 1024u;

    struct Section {
        std::string name;
        std::vector<std::string> entries;
    };

    // The parsed file, or nullopt with `error` naming the fault and its line.
    [[nodiscard]] static std::optional<NameListFile> parse(std::string_view text,
                                                           std::string& error);

    // Every section with this name, in file order.
    [[nodiscard]] std::vector<const std::vector<std::string>*> sections(std::string_view name) const;
    // The first section with this name, or nullptr.
    [[nodiscard]] const std::vector<std::string>* section(std::string_view name) const;

private:
    std::vector<Section> sections_;
};

}  // namespace game
