#pragma once

// Pictures by path under resources/: loaded once, shared while in use, released when a screen
// closes. A path with no file behind it gets a placeholder (logged once per path).

#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Textures {
public:
    static Textures& get();
    static void reset();

    // Never null: a missing or unreadable file gives its placeholder.
    [[nodiscard]] TexturePtr load(std::string_view path);
    // Whether a picture file exists at the path (placeholders do not count).
    [[nodiscard]] bool exists(std::string_view path) const;
    // Drops pictures that nothing holds any more.
    void releaseUnused();
    [[nodiscard]] std::size_t cachedCount() const { return cache_.size(); }
    // Paths of placeholders something still holds, sorted: what would show a stand-in now.
    [[nodiscard]] std::vector<std::string> placeholdersInUse() const;

private:
    std::unordered_map<std::string, TexturePtr> cache_;
    std::unordered_set<std::string> reported_;
};

// Shorthand for Textures::get().load(path).
[[nodiscard]] TexturePtr loadTexture(std::string_view path);

}  // namespace engine
