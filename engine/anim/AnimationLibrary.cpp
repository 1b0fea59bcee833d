/*
 * Turns JSON text into named Animation objects and keeps one shared result per resource path for
 * the whole process. load() checks the cache, then goes through loadFile() to parse(), which walks
 * the document with a Reader that logs what it skips. Faults in the text or its outer shape make
 * the result empty, while a bad animation, track or key costs just itself. Properties are checked
 * against AnimationBindings during reading, so they must be registered before a file is first
 * loaded: a track skipped for an unknown name stays missing from the cached set until
 * clearCache().
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/anim/AnimationBindings.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

// One Reader serves a whole parse; `animation` and `track` are moved along as the walk proceeds,
// so each message can say where it stands.
struct Reader {
    std::string_view source;
    std::string animation;
    // Counted from 1 in messages; 0 means no track is being read and leaves that part out.
    std::size_t track = 0;

    // With source "rig.json", animation "Swing" and track 2 the line reads: animations: rig.json:
    // "Swing" track 2: ...
    void warn(const std::string& what) const {
        std::string where = std::string(source);
        if (!animation.empty()) where += ": \"" + animation + "\"";
        if (track > 0) where += " track " + std::to_string(track);
        log("animations: " + where + ": " + what);
    }

    // Reports misspelt or foreign keys without failing: their values are simply not read.
    void unknownKeys(const Json& obj, std::initializer_list<std::string_view> known) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                warn("unknown key \"" + it.key() + "\" skipped");
        }
    }

    std::optional<double> keyTime(const Json& key, std::size_t index) const {
        const Json& t = member(key, "time");
        if (!t.is_number() || t.get<double>() < 0.0) {
            warn("key " + std::to_string(index + 1) + " has no \"time\" of 0 or more; skipped");
            return std::nullopt;
        }
        return t.get<double>();
    }

    // The property's registered kind decides how each key's value is read, so an unknown property
    // ends the track before its keys are looked at.
    void readPropertyTrack(const Json& t, Animation& anim) const {
        unknownKeys(t, {"path", "type", "property", "interpolation", "keys"});
        std::string property = asString(member(t, "property"));
        auto kind = AnimationBindings::propertyKind(property);
        if (!kind) {
            warn("unknown property \"" + property + "\"; track skipped");
            return;
        }
        Interpolation interp = Interpolation::LINEAR;
        const Json& i = member(t, "interpolation");
        if (!i.is_null()) {
            std::string s = asString(i);
            if (s == "nearest") interp = Interpolation::NEAREST;
            else if (s != "linear") warn("interpolation \"" + s + "\" is neither \"linear\" nor \"nearest\"; linear used");
        }
        PropertyTrack& track = anim.track(asString(member(t, "path"), "."), property, interp);
        track.interpolation = interp;
        const Json& keys = member(t, "keys");
        for (std::size_t k = 0; k < keys.size() && keys.is_array(); ++k) {
            if (!keys[k].is_object()) {
                warn("key " + std::to_string(k + 1) + " is not an object; skipped");
                continue;
            }
            unknownKeys(keys[k], {"time", "value"});
            auto time = keyTime(keys[k], k);
            if (!time) continue;
            auto value = animValueFromJson(member(keys[k], "value"), *kind);
            if (!value) {
                warn("key " + std::to_string(k + 1) + " of \"" + property + "\" needs a " +
                     std::string(kindName(*kind)) + "; skipped");
                continue;
            }
            track.add(*time, *value);
        }
    }

    // Method names are not checked here, unlike properties; a name that no node answers to shows
    // up when the player makes the call.
    void readMethodTrack(const Json& t, Animation& anim) const {
        unknownKeys(t, {"path", "type", "keys"});
        MethodTrack& track = anim.methodTrack(asString(member(t, "path"), "."));
        const Json& keys = member(t, "keys");
        for (std::size_t k = 0; k < keys.size() && keys.is_array(); ++k) {
            if (!keys[k].is_object()) {
                warn("key " + std::to_string(k + 1) + " is not an object; skipped");
                continue;
            }
            unknownKeys(keys[k], {"time", "method", "args"});
            auto time = keyTime(keys[k], k);
            if (!time) continue;
            std::string method = asString(member(keys[k], "method"));
            if (method.empty()) {
                warn("key " + std::to_string(k + 1) + " names no \"method\"; skipped");
                continue;
            }
            const Json& args = member(keys[k], "args");
            // Missing arguments, or ones that are not a list, become an empty list, so the method
            // gets an array in every case.
            track.add(*time, method, args.is_array() ? args : Json::array());
        }
    }

    std::shared_ptr<Animation> readAnimation(const Json& a) {
        unknownKeys(a, {"length", "loop", "tracks"});
        auto anim = std::make_shared<Animation>();
        const Json& length = member(a, "length");
        // On a bad or missing length the new Animation keeps the length it was built with.
        if (!length.is_number() || length.get<double>() <= 0.0) warn("\"length\" must be a number above 0; 1 used");
        else anim->setLength(length.get<double>());
        anim->setLoop(asBool(member(a, "loop"), false));
        const Json& tracks = member(a, "tracks");
        // A missing list is accepted silently, giving an animation without tracks; another type
        // gets a message.
        if (!tracks.is_null() && !tracks.is_array()) warn("\"tracks\" is not a list; no tracks");
        for (std::size_t i = 0; tracks.is_array() && i < tracks.size(); ++i) {
            track = i + 1;
            const Json& t = tracks[i];
            if (!t.is_object() || !member(t, "keys").is_array()) {
                warn("not an object with a \"keys\" list; skipped");
                continue;
            }
            std::string type = asString(member(t, "type"), "property");
            if (type == "method") readMethodTrack(t, *anim);
            else if (type == "property") readPropertyTrack(t, *anim);
            else warn("type \"" + type + "\" is neither \"property\" nor \"method\"; skipped");
        }
        // Back to 0, or messages about the next animation would name this one's last track.
        track = 0;
        return anim;
    }
};

struct Cache {
    std::mutex mutex;
    // Keyed by the path text exactly as given to load(). A null value records a file that could
    // not be used, which differs from a path not asked for yet.
    std::map<std::string, std::shared_ptr<const AnimationLibrary::Map>, std::less<>> files;
};

// A function-local static is built on first use, so load() also works during the start-up of other
// static objects.
Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

std::optional<AnimationLibrary::Map> AnimationLibrary::parse(std::string_view text, std::string_view source) {
    JsonRead read = readJson(text, MAX_FILE_BYTES);
    if (!read) {
        // A known line is joined to the source as in "rig.json:12"; with 0 the number is left out.
        const std::string where = read.line > 0 ? ":" + std::to_string(read.line) : std::string();
        log("animations: " + std::string(source) + where + ": " + read.fault + "; nothing loaded");
        return std::nullopt;
    }
    // `animations` below refers into this object, so it has to live until the loop is done.
    const Json root = std::move(*read.value);
    Reader reader{source, {}, 0};
    const Json& animations = member(root, "animations");
    // Without this object the parse fails, whereas an empty one is a valid file and gives an empty
    // map.
    if (!animations.is_object()) {
        reader.warn("no \"animations\" object; nothing loaded");
        return std::nullopt;
    }
    reader.unknownKeys(root, {"animations"});
    Map out;
    for (auto it = animations.begin(); it != animations.end(); ++it) {
        reader.animation = it.key();
        if (!it.value().is_object()) {
            reader.warn("not an object; skipped");
            continue;
        }
        out[it.key()] = reader.readAnimation(it.value());
    }
    return out;
}

std::optional<AnimationLibrary::Map> AnimationLibrary::loadFile(const std::filesystem::path& path) {
    const FileRead file = readRegularFile(path, MAX_FILE_BYTES);
    if (!file) {
        log("animations: " + path.string() + " " + file.reason + "; nothing loaded");
        return std::nullopt;
    }
    return parse(*file.bytes, path.filename().string());
}

// The lock is held through reading and parsing, so threads asking for the same file at once cause
// one read and the others wait for its result.
std::shared_ptr<const AnimationLibrary::Map> AnimationLibrary::load(std::string_view relative) {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    if (auto it = c.files.find(relative); it != c.files.end()) return it->second;
    std::shared_ptr<const Map> result;
    // The path is checked before it is joined to the resources folder; a refused one is cached as
    // null like other failures.
    if (!isSafeRelativePath(relative)) {
        log("animations: refused the path \"" + std::string(relative) + "\" (outside the resources)");
    } else if (auto map = loadFile(resourcePath(relative))) {
        result = std::make_shared<const Map>(std::move(*map));
    }
    c.files.emplace(std::string(relative), result);  // a failure is remembered too: said once
    return result;
}

// Sets already handed out live on through their shared pointers; the next load() reads the file
// again, including one that failed before.
void AnimationLibrary::clearCache() {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    c.files.clear();
}

}  // namespace engine
