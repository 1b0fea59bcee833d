/*
 * Turns a JSON table of poses and clips into ready animations and composes the names under which a
 * fighter's swings are played. parse checks the table and builds it clip by clip: keys are
 * gathered, each key's pose is resolved to plain channel values, and those values become tracks. A
 * fault inside one clip travels back as a reason string, so only that clip is dropped. library
 * runs this on first use and keeps the result in one static slot, which reset empties. The name
 * functions need no table; the list of playable names composes its swings through the same
 * function that attacks use.
 */
#include "game/characters/GladiatorAnimations.h"

#include "game/characters/GladiatorRigLayout.h"
#include "game/tomes/Animations.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <memory>
#include <set>

namespace game {

namespace {

using Map = engine::AnimationLibrary::Map;
using Pose = std::map<std::string, float, std::less<>>;

// Bounds "like" chains as well. Depth starts at 0, so a chain of nine entries passes and a tenth
// is refused, which is what ends the recursion when two entries name each other.
constexpr int MAX_POSE_DEPTH = 8;  // "from" chains; a loop is refused
// The refusal text in clipKeys spells this number out, so the two must change together.
constexpr std::size_t MAX_KEYS = 64;

// Null means not built yet, while an empty map means built with nothing usable; library relies on
// the difference.
std::unique_ptr<Map>& cache() {
    static std::unique_ptr<Map> m;
    return m;
}

// The two pointers look into the JSON document that parse holds, so a Table must not outlive it.
// The helpers dereference them unchecked, because parse confirms that both are objects before it
// builds a clip.
struct Table {
    std::vector<std::pair<std::string, std::string>> channels;  // short name, bone path
    std::vector<std::string> lift;                                // bone paths moved by dx, dy
    const engine::Json* poses = nullptr;
    const engine::Json* clips = nullptr;
    std::string source;
};

// Adds the numbers of `changes` onto `pose`; false on a value that is not a number.
bool applyChanges(Pose& pose, const engine::Json& changes) {
    if (!changes.is_object()) return false;
    for (const auto& [k, v] : changes.items()) {
        // The parent's name is a string and would fail the number test below.
        if (k == "from") continue;
        if (!v.is_number()) return false;
        // A later value replaces the earlier one and is not summed: a base of 10 changed by 5
        // gives 5. On a false return the pose may be half changed, so callers must drop it, as
        // they do here.
        pose[k] = v.get<float>();
    }
    return true;
}

// Resolves the parent first and then lays this pose's own numbers over it, so the entry nearest to
// the request wins. A broken or missing parent anywhere in the chain fails the whole pose.
std::optional<Pose> resolvePose(const Table& t, const std::string& name, int depth) {
    if (depth > MAX_POSE_DEPTH) return std::nullopt;
    const auto& def = engine::member(*t.poses, name);
    if (!def.is_object()) return std::nullopt;
    Pose pose;
    if (const auto& from = engine::member(def, "from"); from.is_string()) {
        auto base = resolvePose(t, from.get<std::string>(), depth + 1);
        if (!base) return std::nullopt;
        pose = *base;
    }
    if (!applyChanges(pose, def)) return std::nullopt;
    return pose;
}

struct Key {
    double time = 0;
    Pose pose;
};

// The keys of a clip, following "like" copies; nullopt with a reason on any fault.
std::optional<std::vector<Key>> clipKeys(const Table& t, const std::string& name, int depth, std::string& why) {
    if (depth > MAX_POSE_DEPTH) {
        why = "\"like\" goes round in a circle";
        return std::nullopt;
    }
    const auto& def = engine::member(*t.clips, name);
    if (!def.is_object()) {
        why = "no clip " + name;
        return std::nullopt;
    }
    std::vector<Key> keys;
    // "like" takes precedence: when it is a string, the clip's own "keys" are never read. "speed"
    // counts only on this branch.
    if (const auto& like = engine::member(def, "like"); like.is_string()) {
        auto base = clipKeys(t, like.get<std::string>(), depth + 1, why);
        if (!base) return std::nullopt;
        const double speed = engine::asReal(engine::member(def, "speed"), 1.0);
        // Written as a negated range so that NaN is refused too. Both bounds are exclusive, which
        // also keeps the division below away from zero.
        if (!(speed > 0.01 && speed < 100)) {
            why = "speed must be above 0";
            return std::nullopt;
        }
        keys = *base;
        // A speed of 2 moves a key from 1.0 to 0.5 seconds. Along a chain the speeds multiply,
        // since the base's times are already divided.
        for (auto& k : keys) k.time /= speed;
    } else {
        const auto& list = engine::member(def, "keys");
        if (!list.is_array() || list.empty() || list.size() > MAX_KEYS) {
            why = "\"keys\" must list 1 to 64 keys";
            return std::nullopt;
        }
        for (const auto& k : list) {
            if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_string()) {
                why = "a key must be [time, pose, {changes}]";
                return std::nullopt;
            }
            auto pose = resolvePose(t, k[1].get<std::string>(), 0);
            if (!pose) {
                why = "unknown or broken pose " + k[1].get<std::string>();
                return std::nullopt;
            }
            if (k.size() > 2 && !applyChanges(*pose, k[2])) {
                why = "changes must be numbers";
                return std::nullopt;
            }
            const double time = k[0].get<double>();
            // Times must grow strictly: 0, 0.3, 0.3 is refused at the third key. The first key may
            // start later than 0.
            if (!(time >= 0 && time < 600) || (!keys.empty() && time <= keys.back().time)) {
                why = "key times must grow from 0";
                return std::nullopt;
            }
            keys.push_back({time, std::move(*pose)});
        }
    }
    // Applied last and to each key, so these values override both the pose and the key's own
    // changes. In a "like" copy the base's changes are already in the keys, and the copy's win.
    if (const auto& changes = engine::member(def, "changes"); !changes.is_null()) {
        for (auto& k : keys) {
            if (!applyChanges(k.pose, changes)) {
                why = "changes must be numbers";
                return std::nullopt;
            }
        }
    }
    return keys;
}

// A copy loops as its original does unless it says otherwise.
bool clipLoops(const Table& t, const std::string& name, int depth) {
    const auto& def = engine::member(*t.clips, name);
    if (const auto& loop = engine::member(def, "loop"); loop.is_boolean()) return loop.get<bool>();
    const auto& like = engine::member(def, "like");
    // The depth test makes this end by itself, though buildClip asks only after clipKeys has
    // accepted the same chain.
    if (like.is_string() && depth < MAX_POSE_DEPTH) return clipLoops(t, like.get<std::string>(), depth + 1);
    return false;
}

// A channel the pose does not mention counts as 0, so each key can write a value for each track
// and no bone keeps an angle left over from another clip.
float value(const Pose& p, std::string_view channel) {
    auto it = p.find(channel);
    return it == p.end() ? 0.0f : it->second;
}

std::shared_ptr<engine::Animation> buildClip(const Table& t, const std::string& name, std::string& why) {
    auto keys = clipKeys(t, name, 0, why);
    if (!keys) return nullptr;
    const auto& def = engine::member(*t.clips, name);
    // clipKeys never hands back an empty list, so there is a last key to read. A still clip with
    // its single key at 0 gets a length of 0.1 instead of none.
    double length = keys->back().time;
    if (length <= 0) length = 0.1;
    auto anim = std::make_shared<engine::Animation>(length, clipLoops(t, name, 0));
    for (const auto& [shortName, path] : t.channels) {
        auto& track = anim->track(path, "rotation_degrees");
        for (const auto& k : *keys) track.add(k.time, value(k.pose, shortName));
    }
    for (const auto& path : t.lift) {
        // The rest position of the bone plus the hip shift.
        const std::string_view boneName = std::string_view(path).substr(path.rfind('/') + 1);
        // Without a slash in the path, rfind gives npos, and adding 1 wraps to 0, so the whole
        // path is the bone name. A name the rig does not have leaves rest at its default.
        engine::Vec2 rest;
        for (const auto& b : rig::bones)
            if (b.name == boneName) rest = {b.x, b.y};
        auto& track = anim->track(path, "position");
        for (const auto& k : *keys) {
            track.add(k.time, engine::Vec2{rest.x + value(k.pose, "dx"), rest.y + value(k.pose, "dy")});
        }
    }
    // Read from the clip's own entry: a "like" copy must state its own fade, and the times are
    // used as written, not divided by "speed". A malformed pair is passed over without failing the
    // clip.
    if (const auto& alpha = engine::member(def, "alpha"); alpha.is_array()) {
        auto& track = anim->track(".", "modulate:a");
        for (const auto& k : alpha) {
            if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
                track.add(k[0].get<double>(), k[1].get<float>());
            }
        }
    }
    return anim;
}

}  // namespace

std::optional<Map> GladiatorAnimations::parse(std::string_view text, std::string_view source) {
    auto read = engine::readJson(text, MAX_FILE_BYTES);
    if (!read) {
        engine::log(std::string(source) + ": " + read.reason());
        return std::nullopt;
    }
    const engine::Json& root = *read.value;
    Table t;
    t.source = source;
    const auto& channels = engine::member(root, "channels");
    const auto& lift = engine::member(root, "lift");
    // These addresses point into the document owned by `read`, which stays alive until the
    // function returns.
    t.poses = &engine::member(root, "poses");
    t.clips = &engine::member(root, "clips");
    if (!channels.is_object() || !t.poses->is_object() || !t.clips->is_object()) {
        engine::log(std::string(source) + ": needs \"channels\", \"poses\" and \"clips\" objects");
        return std::nullopt;
    }
    for (const auto& [k, v] : channels.items()) {
        if (v.is_string()) t.channels.emplace_back(k, v.get<std::string>());
    }
    if (lift.is_array()) {
        for (const auto& v : lift)
            if (v.is_string()) t.lift.push_back(v.get<std::string>());
    }
    Map out;
    for (const auto& [name, def] : t.clips->items()) {
        std::string why;
        if (auto anim = buildClip(t, name, why)) {
            out.emplace(name, std::move(anim));
        } else {
            engine::log(std::string(source) + ": clip " + name + " skipped: " + why);
        }
    }
    // May be an empty map if every clip was refused; nullopt is kept for text or a table that
    // cannot be used at all.
    return out;
}

const Map& GladiatorAnimations::library() {
    auto& c = cache();
    if (!c) {
        const auto path = engine::findResource(POSE_FILE);
        std::optional<Map> parsed;
        // The limit is checked as the file is read, so a file that grows meanwhile is caught too.
        const engine::FileRead text = engine::readRegularFile(path, MAX_FILE_BYTES);
        if (!text) {
            engine::log(path.string() + " " + text.reason + "; the fighters stand still");
        } else {
            parsed = parse(*text.bytes, path.string());
        }
        // A failure is cached as an empty map, so the file is not read again, nor the error logged
        // again, until reset is called.
        c = std::make_unique<Map>(parsed ? std::move(*parsed) : Map{});
    }
    return *c;
}

// Destroys the stored map, so a reference obtained from library() must not be used after this; the
// next library() call reads the file again.
void GladiatorAnimations::reset() { cache().reset(); }

std::string GladiatorAnimations::swingName(std::string_view base, std::string_view weaponForm, int variant) {
    // Six is the length of "Attack": "AttackTorso" with "Dual" and 1 becomes "AttackDualTorso1".
    // The minimum keeps substr within a shorter base, which then gets the form and number at its
    // end.
    const std::size_t cut = std::min<std::size_t>(6, base.size());
    std::string name(base.substr(0, cut));
    name += weaponForm;
    name += base.substr(cut);
    name += std::to_string(variant);
    return name;
}

std::string GladiatorAnimations::attackSwingName(std::string_view skillAnim, std::string_view area,
                                                 std::string_view weaponForm, int variant) {
    // isdigit needs a value in unsigned char range, hence the cast. "AttackTorso1" comes back
    // unchanged, whatever the form and variant.
    if (!skillAnim.empty() && std::isdigit(static_cast<unsigned char>(skillAnim.back()))) return std::string(skillAnim);
    static constexpr std::string_view areas[] = {"legs", "arms", "torso", "head"};
    std::string_view base = skillAnim;
    if (base.empty()) {
        base = "ATTACK_MEDIUM";
        for (std::size_t i = 0; i < std::size(areas); ++i) {
            // Pairs the two arrays by index, so `areas` and SWING_AREAS must keep the same order.
            // An area that matches none leaves the base at "ATTACK_MEDIUM".
            if (area == areas[i]) base = SWING_AREAS[i];
        }
    }
    return swingName(base, weaponForm, variant);
}

std::vector<std::string> GladiatorAnimations::allPlayableNames(const RowTable<SkillRow>& skillsTable) {
    // The set drops duplicates, such as "Celebrate4" from both the families and the routine poses,
    // and makes the returned list sorted.
    std::set<std::string> names;
    for (auto n : Animations::allAnimNames) names.emplace(n);
    // Every swing an attack can play: each area it may aim at, in every variant and weapon form.
    static constexpr std::string_view areas[] = {"legs", "arms", "torso", "head"};
    for (const SkillRow& row : skillsTable) {
        if (!row.animUseName.empty()) names.insert(row.animUseName);
        const std::string_view anim = row.animUseName.empty() ? std::string_view("ATTACK_MEDIUM") : row.animUseName;
        if (engine::utf8::asciiUpper(anim.substr(0, 6)) != "ATTACK" || row.skillName == "ATTACK_LEAP") continue;
        for (std::string_view area : areas) {
            if (row.attackArea != "all" && row.attackArea != area) continue;
            // An attack at "all" areas loses its own animation when the area is drawn, so it is
            // listed here with an empty name: 4 areas times 3 variants plus 3 forms give 24 names.
            const std::string_view own = row.attackArea == "all" ? std::string_view() : std::string_view(row.animUseName);
            for (int v = 1; v <= SWING_VARIANTS; ++v) names.insert(attackSwingName(own, area, "", v));
            // Weapon forms are played with variant 1 only, as doNormalAttack draws a variant just
            // for the plain swing.
            for (std::string_view form : SWING_FORMS) names.insert(attackSwingName(own, area, form, 1));
        }
    }
    // Families that screens compose from a prefix and a number.
    const std::pair<std::string_view, int> families[] = {
        {"Celebrate", 11}, {"WinnerSpare", 5}, {"LoserSpare", 5}, {"WinnerSlay", 7},
        {"LoserSlain", 5}, {"ReactGood", 4},   {"ReactBad", 4}};
    for (const auto& [prefix, count] : families) {
        for (int i = 1; i <= count; ++i) names.insert(std::string(prefix) + std::to_string(i));
    }
    // Poses the skill routines play by name rather than from a skill row.
    static constexpr std::string_view routinePoses[] = {
        "Burp", "Fart", "Fartacus", "Fartacus2", "FallOver", "Shoved", "PsycheUp2", "PsycheUp3",
        "AnimSpiritGood", "AnimSpiritBad", "CastMisc", "StandingBurdened", "LightningBolt",
        "AttackDualTorso1", "Supragenius", "GreatAura", "TheHumanSpirit", "HeroicWarcry", "OccultAura",
        "CallofTheSea", "ElementalFusing", "MountainAir", "HogHack", "FleetFoot", "WrathOfElitia",
        "WrathOfElitiad", "GravePact", "LimbFromLimb", "RockOfAges", "Photosynthesis", "BubbleUp",
        "ParasiticBite", "Electrified", "Poisoned", "GravityPlunged", "NeutronCollision", "DamageTorso1",
        "ReapersBargain", "HolyHeal", "HolySmite", "UnholySmite", "Celebrate4", "Celebrate7",
        "DeathSurrender"};
    for (std::string_view n : routinePoses) names.emplace(n);
    names.insert("StarboundCarry");
    names.insert("StarboundCarried");
    return {names.begin(), names.end()};
}

}  // namespace game
