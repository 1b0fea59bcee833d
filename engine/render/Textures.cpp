/*
 * Hands out shared textures by path from one cache, reading each file on first request and drawing
 * a placeholder when that fails. Placeholders are cached too, so load() keeps returning one until
 * its entry is dropped.
 */
#include "engine/render/Textures.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Placeholder.h"

#include <SDL.h>

#include <memory>

namespace engine {

namespace {
// Held by pointer so that reset() can destroy the cache and the next get() build a new one;
// references from an earlier get() die with the old.
std::unique_ptr<Textures>& instance() {
    static std::unique_ptr<Textures> t;
    return t;
}

fs::path resolve(std::string_view path) {
    fs::path p(path);
    if (p.is_absolute()) return p;
    return findResource(path);
}
}  // namespace

Textures& Textures::get() {
    auto& t = instance();
    if (!t) t = std::make_unique<Textures>();
    return *t;
}

void Textures::reset() { instance().reset(); }

TexturePtr loadTexture(std::string_view path) { return Textures::get().load(path); }

bool Textures::exists(std::string_view path) const {
    // A cached placeholder does not prove a file, so such paths go on to the file system. The
    // error_code overload makes a failed query answer false instead of throwing.
    if (path.empty()) return false;
    // A picture already read answers without asking the file system again: skinning a fighter
    // asks this for every slot it dresses.
    if (auto it = cache_.find(std::string(path)); it != cache_.end() && !it->second->isPlaceholder()) return true;
    if (!fs::path(path).is_absolute() && !isSafeRelativePath(path)) return false;
    std::error_code ec;
    return fs::is_regular_file(resolve(path), ec);
}

TexturePtr Textures::load(std::string_view path) {
    std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    SDL_Surface* surface = nullptr;
    if (exists(path)) {  // refuses unsafe paths too
        std::string why;
        surface = readPictureFile(resolve(path), why);
        if (surface == nullptr) log("Textures: cannot read picture " + key + ": it " + why);
    }
    bool placeholder = surface == nullptr;
    if (placeholder) {
        // insert() reports true only for a new key, so a path is logged once even if
        // releaseUnused() drops its placeholder and it is loaded again.
        if (reported_.insert(key).second) log("Textures: no picture at " + key + ", drawing a placeholder");
        surface = makePlaceholderSurface(key);
    }
    auto tex = std::make_shared<Texture>(surface, key, placeholder);
    tex->allowAtlas();
    cache_[key] = tex;
    return tex;
}

std::vector<std::string> Textures::placeholdersInUse() const {
    std::vector<std::string> paths;
    // The cache holds one reference itself, so a count above 1 means someone else has the picture.
    for (const auto& [path, tex] : cache_)
        if (tex->isPlaceholder() && tex.use_count() > 1) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Textures::releaseUnused() {
    // A count of 1 means only the cache is left holding it. Raw pointers and references do not
    // count, so users must hold a TexturePtr.
    std::erase_if(cache_, [](const auto& e) { return e.second.use_count() == 1; });
}

}  // namespace engine
