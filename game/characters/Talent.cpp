#include "game/characters/Talent.h"

#include <string>

namespace game {

using engine::asWhole;
using engine::member;

Talent::Talent(const TalentRow& row)
    : ID(row.ID),
      talentID(row.ID),
      talentName(row.talentName),
      fileName(row.fileName),
      talentTree(row.talentTree),
      talentPointsReq(row.talentPointsReq),
      currentLevel(row.currentLevel),
      maxLevel(row.maxLevel),
      isVirtue(row.isVirtue) {}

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
