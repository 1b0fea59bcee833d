#pragma once

// A node that animations (and other data-driven callers) may call by method name. Game nodes
// derive from it next to their node base and answer the names they know.

#include "engine/core/Json.h"

#include <string_view>

namespace engine {

class MethodTarget {
public:
    virtual ~MethodTarget() = default;
    // True when the name was handled; false lets the caller try the per-type methods and then
    // report the name as unknown.
    virtual bool callMethod(std::string_view method, const Json& args) = 0;
};

}  // namespace engine
