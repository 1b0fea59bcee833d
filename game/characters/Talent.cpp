#include "game/characters/Talent.h"

#include <string>

namespace game {

using engine::asString;
using engine::asWhole;
using engine::member;

Talent::Talent(const engine::Json& row) {
    ID = asWhole(member(row, "ID"));
    talentID = ID;
    talentName = asString(member(row, "talentName"));
    fileName = asString(member(row, "fileName"));
    talentTree = asString(member(row, "talentTree"));
    talentPointsReq = asWhole(member(row, "talentPointsReq"));
    currentLevel = asWhole(member(row, "currentLevel"));
    maxLevel = asWhole(member(row, "maxLevel"));
    const engine::Json& virtue = member(row, "isVirtue");
    isVirtue = virtue.is_boolean() ? virtue.get<bool>() : true;
}

engine::Json& Talent::saveData(engine::Json& entries) const {
    if (!entries.is_object()) entries = engine::Json::object();
    engine::Json entry = engine::Json::object();
    entry["ID"] = ID;
    entry["talentID"] = ID;
    entry["currentLevel"] = currentLevel;
    entries[std::to_string(talentID)] = std::move(entry);
    return entries;
}

void Talent::loadData(const engine::Json& entry) {
    ID = asWhole(member(entry, "ID"), ID);
    talentID = asWhole(member(entry, "talentID"), ID);
    currentLevel = asWhole(member(entry, "currentLevel"), currentLevel);
}

}  // namespace game
