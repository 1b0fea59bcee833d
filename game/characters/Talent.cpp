/*
 * Copies one talents-table row into a held talent; the row's ID fills both ID and talentID, so
 * searches by either agree.
 */
#include "game/characters/Talent.h"

namespace game {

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

}  // namespace game
