// The record's save section "gladiatorData": the keys in their write order and the checked read.

#include "game/characters/GladiatorObjectParts.h"

#include "game/characters/LoadGuard.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/utils/DecimalRounding.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <cmath>
#include <functional>

namespace game {

using engine::Json;
using engine::member;

namespace {

using G = GladiatorObject;

// One key of the section: how it is written and how a stored value is read back.
struct KeySpec {
    const char* key;
    std::function<Json(G&)> save;
    std::function<void(G&, const Json&, const LoadGuard&)> load;
};

constexpr double kMaxCount = 1e12;

template <typename T>
Json opt(const std::optional<T>& v) {
    return v ? Json(*v) : Json(nullptr);
}

void loadOptWhole(const Json& v, std::string_view key, std::optional<std::int64_t>& field,
                  std::int64_t lo, std::int64_t hi, const LoadGuard& g) {
    if (!v.is_null() && !v.is_number()) {
        g.warn(key, "is not a number; kept the current value");
        return;
    }
    if (v.is_null()) {
        field.reset();
        return;
    }
    std::int64_t w = field.value_or(0);
    g.whole(v, key, w, lo, hi);
    field = w;
}

void loadOptReal(const Json& v, std::string_view key, std::optional<double>& field, double lo,
                 double hi, const LoadGuard& g) {
    if (v.is_null()) {
        field.reset();
        return;
    }
    double d = field.value_or(0.0);
    g.real(v, key, d, lo, hi);
    if (v.is_number()) field = d;
}

void loadOptText(const Json& v, std::string_view key, std::optional<std::string>& field,
                 const LoadGuard& g, bool plainKey = false) {
    if (v.is_null()) {
        field.reset();
        return;
    }
    std::string s = field.value_or("");
    if (plainKey) {
        g.safeKey(v, key, s);
    } else {
        g.text(v, key, s, 1024);
    }
    if (v.is_string()) field = s;
}

void loadOptFlag(const Json& v, std::string_view key, std::optional<bool>& field, const LoadGuard& g) {
    if (v.is_null()) {
        field.reset();
        return;
    }
    bool b = field.value_or(false);
    g.flag(v, key, b);
    field = b;
}

void loadOptColour(const Json& v, std::string_view key, std::optional<std::string>& field,
                   const LoadGuard& g) {
    if (v.is_null()) {
        field.reset();
        return;
    }
    std::string s = field.value_or("ffffffff");
    g.colour(v, key, s);
    if (v.is_string() && LoadGuard::normalColour(v.get<std::string>())) field = s;
}

void loadColourList(const Json& v, std::string_view key, std::vector<std::string>& field,
                    const LoadGuard& g) {
    if (!v.is_array()) {
        g.warn(key, "is not a list of colours; kept the current list");
        return;
    }
    std::vector<std::string> out;
    for (const auto& e : v) {
        auto c = e.is_string() ? LoadGuard::normalColour(e.get<std::string>()) : std::nullopt;
        if (!c) {
            g.warn(key, "holds an entry that is not a colour; dropped it");
            continue;
        }
        if (out.size() < 64) out.push_back(*c);
    }
    field = std::move(out);
}

void loadTextList(const Json& v, std::string_view key, std::vector<std::string>& field,
                  const LoadGuard& g) {
    if (!v.is_array()) {
        g.warn(key, "is not a list of texts; kept the current list");
        return;
    }
    std::vector<std::string> out;
    for (const auto& e : v) {
        if (e.is_string() && out.size() < 64) out.push_back(e.get<std::string>().substr(0, 256));
    }
    field = std::move(out);
}

// Values that are only carried: any small plain value; anything else becomes none.
void loadCarried(const Json& v, std::string_view key, Json& field, const LoadGuard& g) {
    if (v.is_structured() && v.dump().size() > 65536) {
        g.warn(key, "is too large; dropped");
        field = nullptr;
        return;
    }
    field = v;
}

#define WHOLE(name, lo, hi)                                                           \
    KeySpec {                                                                         \
        #name, [](G& o) { return Json(o.name); },                                     \
            [](G& o, const Json& v, const LoadGuard& g) { g.whole(v, #name, o.name, lo, hi); } \
    }
#define REAL(name, lo, hi)                                                            \
    KeySpec {                                                                         \
        #name, [](G& o) { return Json(o.name); },                                     \
            [](G& o, const Json& v, const LoadGuard& g) { g.real(v, #name, o.name, lo, hi); } \
    }
#define FLAG(name)                                                                    \
    KeySpec {                                                                         \
        #name, [](G& o) { return Json(o.name); },                                     \
            [](G& o, const Json& v, const LoadGuard& g) { g.flag(v, #name, o.name); } \
    }
#define TEXT(name, max)                                                               \
    KeySpec {                                                                         \
        #name, [](G& o) { return Json(o.name); },                                     \
            [](G& o, const Json& v, const LoadGuard& g) { g.text(v, #name, o.name, max); } \
    }
#define PLAINKEY(name)                                                                \
    KeySpec {                                                                         \
        #name, [](G& o) { return Json(o.name); },                                     \
            [](G& o, const Json& v, const LoadGuard& g) { g.safeKey(v, #name, o.name); } \
    }
#define COLOUR(name)                                                                  \
    KeySpec {                                                                         \
        #name, [](G& o) { return Json(o.name); },                                     \
            [](G& o, const Json& v, const LoadGuard& g) { g.colour(v, #name, o.name); } \
    }
#define OPT_WHOLE(name, lo, hi)                                                       \
    KeySpec {                                                                         \
        #name, [](G& o) { return opt(o.name); },                                      \
            [](G& o, const Json& v, const LoadGuard& g) { loadOptWhole(v, #name, o.name, lo, hi, g); } \
    }
#define OPT_REAL(name, lo, hi)                                                        \
    KeySpec {                                                                         \
        #name, [](G& o) { return opt(o.name); },                                      \
            [](G& o, const Json& v, const LoadGuard& g) { loadOptReal(v, #name, o.name, lo, hi, g); } \
    }
#define OPT_TEXT(name)                                                                \
    KeySpec {                                                                         \
        #name, [](G& o) { return opt(o.name); },                                      \
            [](G& o, const Json& v, const LoadGuard& g) { loadOptText(v, #name, o.name, g); } \
    }
#define OPT_KEY(name)                                                                 \
    KeySpec {                                                                         \
        #name, [](G& o) { return opt(o.name); },                                      \
            [](G& o, const Json& v, const LoadGuard& g) { loadOptText(v, #name, o.name, g, true); } \
    }
#define OPT_FLAG(name)                                                                \
    KeySpec {                                                                         \
        #name, [](G& o) { return opt(o.name); },                                      \
            [](G& o, const Json& v, const LoadGuard& g) { loadOptFlag(v, #name, o.name, g); } \
    }
#define OPT_COLOUR(name)                                                              \
    KeySpec {                                                                         \
        #name, [](G& o) { return opt(o.name); },                                      \
            [](G& o, const Json& v, const LoadGuard& g) { loadOptColour(v, #name, o.name, g); } \
    }
#define COLOUR_LIST(name)                                                             \
    KeySpec {                                                                         \
        #name, [](G& o) { return Json(o.name); },                                     \
            [](G& o, const Json& v, const LoadGuard& g) { loadColourList(v, #name, o.name, g); } \
    }
#define CARRIED(name)                                                                 \
    KeySpec {                                                                         \
        #name, [](G& o) { return o.name; },                                           \
            [](G& o, const Json& v, const LoadGuard& g) { loadCarried(v, #name, o.name, g); } \
    }
#define STAT(name) REAL(name, 1, 9999999)

const std::vector<KeySpec>& keySpecs() {
    static const std::vector<KeySpec> specs = {
        {"uniqueID", [](G& o) { return Json(o.uniqueID); },
         [](G& o, const Json& v, const LoadGuard& g) {
             if (v.is_string() && LoadGuard::isSafeKey(v.get<std::string>(), 64)) {
                 o.uniqueID = v.get<std::string>();
             } else {
                 g.warn("uniqueID", "is not an identifier text; a new one is made");
                 o.uniqueID = RecordContext::getUniqueID();
             }
         }},
        OPT_WHOLE(gladiatorID, 0, 999999999999),
        {"isPlayer", [](G&) { return Json(true); },
         [](G& o, const Json&, const LoadGuard&) { o.isPlayer = true; }},
        TEXT(characterName, 256),
        OPT_TEXT(characterTitle),
        WHOLE(characterLevel, 1, 80),
        WHOLE(currentXP, 0, 1000000000),
        {"alignmentValue", [](G& o) { return Json(o.alignmentValue); },
         [](G& o, const Json& v, const LoadGuard& g) {
             g.whole(v, "alignmentValue", o.alignmentValue, -1000, 1000);
             o.getNextXP();
         }},
        {"nextXP", [](G& o) { return Json(o.nextXP); }, [](G&, const Json&, const LoadGuard&) {}},
        TEXT(victoryQuote, 512),
        TEXT(tauntQuote, 512),
        FLAG(hasBlood),
        FLAG(showSeveredBones),
        COLOUR(bloodColorHex),
        WHOLE(hairColorNum, 0, 63),
        COLOUR(hairColorHex),
        WHOLE(skinColorNum, 0, 63),
        COLOUR(skinColorHex),
        WHOLE(eyeColorNum, 0, 63),
        COLOUR(eyeColorHex),
        COLOUR_LIST(skinColors),
        COLOUR_LIST(hairColors),
        COLOUR_LIST(eyeColors),
        WHOLE(preferredArmourPaletteNum, 0, 26),
        WHOLE(preferredSkinPaletteNum, 0, 26),
        FLAG(canChangeHairColor),
        FLAG(canChangeSkinColor),
        FLAG(canChangeEyeColor),
        OPT_WHOLE(maxHairColor, -1, 63),
        OPT_WHOLE(maxSkinColor, -1, 63),
        OPT_WHOLE(maxEyeColor, -1, 63),
        OPT_COLOUR(customHairColorHex),
        OPT_COLOUR(customSkinColorHex),
        OPT_COLOUR(customEyeColorHex),
        CARRIED(speciesData),
        WHOLE(speciesNum, 1, 16),
        WHOLE(homelandNum, 1, 55),
        WHOLE(genderNum, 1, 3),
        WHOLE(avatarNum, 0, 13),
        WHOLE(hairNum, 0, 82),
        WHOLE(skullType, 0, 99),
        WHOLE(beardNum, 0, 23),
        WHOLE(featuresNum, 0, 25),
        {"characterClassName", [](G& o) { return Json(engine::utf8::asciiUpper(o.characterClassName)); },
         [](G& o, const Json& v, const LoadGuard& g) {
             std::string s = o.characterClassName;
             g.safeKey(v, "characterClassName", s, 32);
             o.characterClassName = engine::utf8::asciiUpper(s);
         }},
        OPT_TEXT(speciesName),
        OPT_TEXT(homelandName),
        OPT_TEXT(homelandDesc),
        OPT_KEY(homelandBGPic),
        OPT_TEXT(speciesDesc),
        OPT_FLAG(featuresAvailable),
        OPT_FLAG(beardsAvailable),
        OPT_FLAG(hairAvailable),
        OPT_FLAG(genderAvailable),
        OPT_WHOLE(nameOriginNum, -1, 24),
        {"characterHeight", [](G& o) { return Json(o.characterHeight); },
         [](G& o, const Json& v, const LoadGuard& g) {
             g.real(v, "characterHeight", o.characterHeight, 1, 1000);
             o.characterHeight = decimalCeil(o.characterHeight);
         }},
        {"characterWeight", [](G& o) { return Json(o.characterWeight); },
         [](G& o, const Json& v, const LoadGuard& g) {
             g.real(v, "characterWeight", o.characterWeight, 1, 2000);
             o.characterWeight = decimalCeil(o.characterWeight);
         }},
        WHOLE(dummyArmourNum, 0, 99999),
        WHOLE(shieldNum, 0, 99999),
        WHOLE(weaponNum, 0, 99999),
        WHOLE(helmetNum, 0, 99999),
        WHOLE(breastplateNum, 0, 99999),
        WHOLE(shoulderguardNum, 0, 99999),
        WHOLE(gauntletNum, 0, 99999),
        WHOLE(thighguardNum, 0, 99999),
        WHOLE(shinguardNum, 0, 99999),
        WHOLE(bootNum, 0, 99999),
        WHOLE(capeNum, 0, 99999),
        WHOLE(specialHeadSkullNum, 0, 999),
        WHOLE(specialBeardNum, 0, 999),
        WHOLE(specialHairNum, 0, 999),
        WHOLE(specialHeadNum, 0, 999),
        WHOLE(specialEyesNum, 0, 999),
        WHOLE(specialFeaturesNum, 0, 999),
        WHOLE(specialRacialFeaturesNum, 0, 999),
        WHOLE(specialTorsoNum, 0, 999),
        WHOLE(specialGroinNum, 0, 999),
        WHOLE(specialUpperArmLeftNum, 0, 999),
        WHOLE(specialLowerArmLeftNum, 0, 999),
        WHOLE(specialHandLeftNum, 0, 999),
        WHOLE(specialHandLeftFrontNum, 0, 999),
        WHOLE(specialUpperArmRightNum, 0, 999),
        WHOLE(specialLowerArmRightNum, 0, 999),
        WHOLE(specialHandRightNum, 0, 999),
        WHOLE(specialUpperLegLeftNum, 0, 999),
        WHOLE(specialLowerLegLeftNum, 0, 999),
        WHOLE(specialFootLeftNum, 0, 999),
        WHOLE(specialUpperLegRightNum, 0, 999),
        WHOLE(specialLowerLegRightNum, 0, 999),
        WHOLE(specialFootRightNum, 0, 999),
        OPT_REAL(currentArmourTotal, 0, 1e9),
        OPT_REAL(maxArmourTotal, 0, 1e9),
        OPT_REAL(currentArmourHead, 0, 1e9),
        OPT_REAL(maxArmourHead, 0, 1e9),
        OPT_REAL(currentArmourTorso, 0, 1e9),
        OPT_REAL(maxArmourTorso, 0, 1e9),
        OPT_REAL(currentArmourArms, 0, 1e9),
        OPT_REAL(maxArmourArms, 0, 1e9),
        OPT_REAL(currentArmourShield, 0, 1e9),
        OPT_REAL(maxArmourShield, 0, 1e9),
        OPT_REAL(currentArmourLegs, 0, 1e9),
        OPT_REAL(maxArmourLegs, 0, 1e9),
        OPT_REAL(currentEquipmentBurden, 0, 1e9),
        OPT_REAL(maxEquipmentBurden, 0, 1e9),
        OPT_KEY(equipmentBurdenStatus),
        REAL(avatarScaleX, 0.01, 10),
        REAL(avatarScaleY, 0.01, 10),
        FLAG(updateAvatar),
        FLAG(hideHelmet),
        STAT(baseStrength),
        STAT(totalStrength),
        STAT(baseAgility),
        STAT(totalAgility),
        STAT(baseIntellect),
        STAT(totalIntellect),
        STAT(baseVitality),
        STAT(totalVitality),
        STAT(baseAttack),
        STAT(totalAttack),
        STAT(baseDefence),
        STAT(totalDefence),
        STAT(baseStamina),
        STAT(totalStamina),
        STAT(baseCharisma),
        STAT(totalCharisma),
        WHOLE(fireResist, 0, 90),
        WHOLE(physicalResist, 0, 90),
        WHOLE(sonicResist, 0, 90),
        WHOLE(frostResist, 0, 90),
        WHOLE(lightningResist, 0, 90),
        WHOLE(poisonResist, 0, 90),
        WHOLE(necroticResist, 0, 90),
        WHOLE(psychicResist, 0, 90),
        WHOLE(powerOrbs, 0, 1000000000000),
        WHOLE(gold, 0, 1000000000000),
        WHOLE(stars, 0, 1000000000000),
        WHOLE(stellarCrystals, 0, 1000000000000),
        REAL(moveSpeed, -10000, 10000),
        REAL(jumpPower, -10000, 10000),
        {"facingDirection", [](G& o) { return opt(o.facingDirection); },
         [](G& o, const Json& v, const LoadGuard& g) {
             if (v.is_null()) {
                 o.facingDirection.reset();
                 return;
             }
             std::string s = o.facingDirection.value_or("right");
             g.oneOf(v, "facingDirection", s, {"left", "right"});
             o.facingDirection = s;
         }},
        REAL(weaponReach, 0, 1000),
        REAL(currentHealth, 0, 1e9),
        REAL(maxHealth, 0, 1e9),
        REAL(currentEssence, 0, 1e9),
        REAL(maxEssence, 0, 1e9),
        REAL(currentSpirit, -10000, 10000),
        REAL(maxSpirit, 1, 10000),
        REAL(spiritUnits, 0, 10000),
        REAL(powerScore, 0, kMaxCount),
        FLAG(isDead),
        FLAG(startingGearAdded),
        WHOLE(voiceSet, 0, 41),
        FLAG(voiceAssigned),
        REAL(voicePitch, 0.1, 4),
        CARRIED(altMeleeWeapon),
        FLAG(hasUniqueHead),
        REAL(minHeight, 1, 2000),
        REAL(maxHeight, 1, 2000),
        REAL(minWeight, 1, 2000),
        REAL(maxWeight, 1, 2000),
        {"gameMode", [](G&) { return Json(RecordContext::getGameMode()); },
         [](G& o, const Json& v, const LoadGuard& g) { loadOptText(v, "gameMode", o.gameMode, g); }},
        WHOLE(championID, 0, 99),
        WHOLE(grandChampionID, 0, 99),
        {"championTRName", [](G& o) { return Json(o.championTRName); },
         [](G& o, const Json& v, const LoadGuard& g) {
             g.safeKey(v, "championTRName", o.championTRName);
             if (o.championID > 0) o.characterName = RecordContext::tr(o.championTRName);
         }},
        {"todaysFightsArray", [](G& o) { return Json(o.todaysFightsArray); },
         [](G& o, const Json& v, const LoadGuard& g) {
             if (!v.is_array()) {
                 g.warn("todaysFightsArray", "is not a list; kept the current list");
                 return;
             }
             std::vector<bool> fights(5, false);
             for (std::size_t i = 0; i < 5 && i < v.size(); ++i) fights[i] = engine::asBool(v[i]);
             if (v.size() != 5) g.warn("todaysFightsArray", "does not hold five entries; repaired");
             o.todaysFightsArray = fights;
         }},
        {"rewardsArray", [](G& o) { return o.rewardsArray; },
         [](G& o, const Json& v, const LoadGuard& g) {
             Json out = Json::array();
             if (!v.is_array()) {
                 g.warn("rewardsArray", "is not a list; emptied");
             } else {
                 for (const auto& e : v) {
                     if (e.is_array() && e.size() <= 6 && out.size() < 64) out.push_back(e);
                 }
             }
             o.rewardsArray = std::move(out);
         }},
        FLAG(readyToLevelUp),
        WHOLE(customSkinShader, 0, 26),
        WHOLE(fightsWon, 0, 1000000000),
        WHOLE(fightsLost, 0, 1000000000),
        WHOLE(talentResetsUsed, 0, 1000000),
        {"characterTitlesArray", [](G& o) { return Json(o.characterTitlesArray); },
         [](G& o, const Json& v, const LoadGuard& g) {
             loadTextList(v, "characterTitlesArray", o.characterTitlesArray, g);
         }},
        FLAG(oathBreaker),
        {"alwaysSpare", [](G& o) { return Json(o.alwaysSpare); },
         [](G& o, const Json& v, const LoadGuard& g) {
             g.oneOf(v, "alwaysSpare", o.alwaysSpare, {"", "spare", "kill"});
         }},
        REAL(customCharacterWeight, 0, 2000),
        REAL(customCharacterHeight, 0, 2000),
        WHOLE(customAvatarNum, 0, 13),
        PLAINKEY(customHomelandName),
        PLAINKEY(customSpeciesName),
        PLAINKEY(customSeason),
        {"compassPoint", [](G& o) { return Json::array({o.compassPoint.x, o.compassPoint.y}); },
         [](G& o, const Json& v, const LoadGuard& g) {
             if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
                 double x = 0, y = 0;
                 g.real(v[0], "compassPoint", x, -1e7, 1e7);
                 g.real(v[1], "compassPoint", y, -1e7, 1e7);
                 o.compassPoint = {x, y};
             } else if (!v.is_null() && !v.is_string()) {
                 g.warn("compassPoint", "is not a position; kept the current one");
             }
         }},
        TEXT(favMeleeWeapon, 256),
        TEXT(favMeleeAltWeapon, 256),
        TEXT(favShield, 256),
        TEXT(favRangedWeapon, 256),
        OPT_KEY(baseSpeciesName),
        WHOLE(levelSeal, 0, 999999999999),
        WHOLE(crime, 0, 1000000),
        {"steamID", [](G& o) { return o.steamID; },
         [](G& o, const Json& v, const LoadGuard& g) {
             if (v.is_structured()) {
                 g.warn("steamID", "is not an account identifier; cleared");
                 o.steamID = nullptr;
             } else {
                 o.steamID = v;
             }
         }},
        TEXT(versionNumber, 32),
        WHOLE(versionNumberInt, 0, 1000000000),
        FLAG(isMultiplayerCharacter),
        WHOLE(preferredArenaNumber, -1, 1000),
        WHOLE(totalFights, 0, 1000000000),
        WHOLE(botFightsLeft, 0, 1000),
        {"lastLoginDay", [](G&) { return Json(RecordContext::dayOfMonth()); },
         [](G& o, const Json& v, const LoadGuard& g) { g.whole(v, "lastLoginDay", o.lastLoginDay, 0, 31); }},
        {"characterSubClassName", [](G& o) { return opt(o.characterSubClassName); },
         [](G& o, const Json& v, const LoadGuard& g) {
             loadOptText(v, "characterSubClassName", o.characterSubClassName, g, true);
         }},
        WHOLE(invMemRef, 0, 999999999999),
        PLAINKEY(automatonCoreStat),
    };
    return specs;
}

}  // namespace

engine::Json& GladiatorObject::saveData(engine::Json& data) {
    if (myInventory) {
        usingRangedWeapon = myInventory->hasRangedWeaponEquipped();
        usingShield = myInventory->hasShieldEquipped();
    }
    assignIDs();
    checkLoginDay();
    Json section = Json::object();
    for (const auto& spec : keySpecs()) section[spec.key] = spec.save(*this);
    if (!data.is_object()) data = Json::object();
    data["gladiatorData"] = std::move(section);
    return data;
}

void GladiatorObject::loadData(const engine::Json& data) {
    const LoadGuard guard("gladiatorData");
    if (!data.is_object()) {
        if (!data.is_null()) guard.warn("gladiatorData", "is not a dictionary; nothing read");
        return;
    }
    for (const auto& spec : keySpecs()) {
        auto it = data.find(spec.key);
        if (it != data.end()) spec.load(*this, *it, guard);
    }
    if (auto it = data.find("characterClassNum"); it != data.end()) {
        std::int64_t n = characterClassNum.value_or(0);
        guard.whole(*it, "characterClassNum", n, 0, 7);
        characterClassNum = n;
    }
    if (auto it = data.find("nickname"); it != data.end()) guard.text(*it, "nickname", nickname, 256);

    // Indices into the colour lists must point into them.
    auto fitIndex = [&](std::int64_t& num, const std::vector<std::string>& list, const char* key) {
        if (num > 0 && num >= static_cast<std::int64_t>(list.size())) {
            guard.warn(key, "points past its colour list; using 0");
            num = 0;
        }
    };
    fitIndex(hairColorNum, hairColors, "hairColorNum");
    fitIndex(skinColorNum, skinColors, "skinColorNum");
    fitIndex(eyeColorNum, eyeColors, "eyeColorNum");

    // The class decides the subclass; a missing or foreign subclass is drawn again.
    characterClassNum = TomeOfCharacterClasses::getCharacterClassNum(characterClassName);
    const int classNum = static_cast<int>(characterClassNum.value_or(-1));
    if (!characterSubClassName || characterSubClassName->empty()) {
        characterSubClassName = TomeOfCharacterClasses::setCharacterSubClass(classNum);
    }
    if (!TomeOfCharacterClasses::checkSubclassLegit(classNum, characterSubClassName.value_or(""))) {
        characterSubClassName = TomeOfCharacterClasses::setCharacterSubClass(classNum);
    }

    checkLoginDay();
    doColorsToHTML();
    if (RecordContext::isMultiplayer()) {
        // The multiplayer basics of the current game: fixed difficulties, no campaign options.
        if (GameData* g = RecordContext::game()) {
            g->gameDifficultyLevel = 3;
            g->bossDifficultyLevel = 3;
            g->permadeathMode = false;
            g->boostChampions = false;
        }
    } else {
        resetStellarCrystals();
    }
    updateGladiatorStats();
    attemptRestoreFavouriteWeapons();
}

}  // namespace game
