#include "game/characters/Skill.h"

#include "game/tomes/TomeOfArtefacts.h"

#include <cmath>

namespace game {

using engine::asBool;
using engine::asReal;
using engine::asString;
using engine::asWhole;
using engine::member;

namespace {

bool isSet(const engine::Json& v) {
    if (v.is_null()) return false;
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0.0;
    if (v.is_string()) return !v.get<std::string>().empty();
    return !v.empty();
}

}  // namespace

std::int64_t Skill::levelForTier(double tier) {
    auto t = static_cast<std::int64_t>(std::trunc(tier));
    return t == 1 ? 3 : t * 6 - 6;
}

Skill::Skill(const engine::Json& row) {
    ID = asWhole(member(row, "ID"));
    skillID = ID;
    skillName = asString(member(row, "skillName"));
    fileName = asString(member(row, "fileName"));
    talentTree = asString(member(row, "talentTree"));
    element = asString(member(row, "element"));
    duration = asWhole(member(row, "duration"));
    skillRange = asString(member(row, "skillRange"));
    attackArea = asString(member(row, "attackArea"));
    targetSelf = asBool(member(row, "targetSelf"));
    skillTier = asReal(member(row, "skillTier"));
    buttonSlot = asWhole(member(row, "buttonSlot"));
    baseHitChance = asWhole(member(row, "baseHitChance"));
    cooldownMax = asWhole(member(row, "cooldownMax"));
    essenceCost = 0;
    cooldown = 0;
    if (const auto& v = member(row, "animUseName"); !v.is_null()) animUseName = asString(v);
    if (const auto& v = member(row, "bypassArmour"); !v.is_null()) bypassArmour = asBool(v);
    if (const auto& v = member(row, "availableInShop"); isSet(v)) availableInShop = asBool(v);
    if (const auto& v = member(row, "knockback"); isSet(v)) knockback = asBool(v);
    if (const auto& v = member(row, "itemID"); isSet(v)) itemID = asWhole(v);
    if (const auto& v = member(row, "skillMechanic"); isSet(v)) skillMechanic = asString(v, "none");
    if (const auto& v = member(row, "areaSpecial"); isSet(v)) areaSpecial = asString(v, "none");
    if (const auto& v = member(row, "uniqueSkill"); isSet(v)) uniqueSkill = asBool(v);
    skillLevel = levelForTier(skillTier);
    if (itemID > 0) item = TomeOfArtefacts::generateItemFromItemID(itemID);
}

}  // namespace game
