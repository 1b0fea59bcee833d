#pragma once

// A reward entry as champion records carry it and the champion-defeated screen offers it: its
// kind, then the amount (an item: its id), then for an item its prefix, suffix, quantity and
// rune, or for a statistic its name. Money and experience entries end after the amount, a
// statistic's after its name; an item's holds five or six values. Each value keeps the kind it
// was stored with, so an entry is written back as it was read.

#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct RewardEntry {
    // One stored value after the kind: a whole number, a real or a text.
    using Value = std::variant<std::int64_t, double, std::string>;
    static constexpr std::size_t MAX_VALUES = 5;
    static constexpr std::size_t MAX_TEXT = 256;

    std::string kind;
    std::vector<Value> values;

    // Positions count from the kind (0): 1 the amount or item id, 2 the prefix or statistic,
    // 3 the suffix, 4 the quantity, 5 the rune. A missing position or a text reads as 0.
    [[nodiscard]] std::int64_t wholeAt(std::size_t position) const;
    // A text position; a number or a missing position reads as empty.
    [[nodiscard]] std::string textAt(std::size_t position) const;
    [[nodiscard]] std::size_t size() const { return 1 + values.size(); }
    void setWholeAt(std::size_t position, std::int64_t n);

    // An entry is a list of one to six values whose first is a text and the rest numbers or
    // texts (none longer than MAX_TEXT); anything else is none.
    [[nodiscard]] static std::optional<RewardEntry> fromStored(const engine::Json& v);
    [[nodiscard]] engine::Json stored() const;

    [[nodiscard]] bool operator==(const RewardEntry&) const = default;
};

}  // namespace game
