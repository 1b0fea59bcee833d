#pragma once

// A stored value the game carries without looking into it: read from a save and written back
// as it was. Nothing reads it by key; only the record's slot table takes it in and gives it out.

#include "engine/core/Json.h"

#include <utility>

namespace game {

class CarriedValue {
public:
    // None: written as null.
    CarriedValue() = default;
    explicit CarriedValue(engine::Json value) : value_(std::move(value)) {}
    [[nodiscard]] static CarriedValue emptyList() { return CarriedValue(engine::Json::array()); }

    // What is written back.
    [[nodiscard]] const engine::Json& stored() const { return value_; }
    [[nodiscard]] bool isList() const { return value_.is_array(); }
    [[nodiscard]] bool operator==(const CarriedValue& other) const { return value_ == other.value_; }

private:
    engine::Json value_;
};

}  // namespace game
