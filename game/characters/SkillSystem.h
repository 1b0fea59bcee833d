#pragma once

// The skills one fighter knows and its battle bar (the ordered skill ids the command bar shows).
// Also binds skills to usable backpack items, counts cooldowns and picks the computer's skills.

#include "engine/core/Json.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/Skill.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class GladiatorObject;

class SkillSystem {
public:
    static constexpr std::int64_t NO_SKILL_ID = 100;
    static constexpr std::size_t maxBattleBarEntries = 100;
    static constexpr std::size_t activeSkillCells = 100;
    // The ring shows entry e at position e + 1 of twelve, so only entries 1 to 11 can be seen
    // and reached; a skill is never put on a later entry, where it would be on neither the bar
    // nor the skills grid.
    static constexpr std::int64_t shownBattleBarEntries = 11;

    GladiatorObject* myGladiatorObject = nullptr;  // owner, not owned
    std::vector<SkillPtr> skillsArray;             // in the order added; at most one per id
    const RowTable<SkillRow>* skillsData = nullptr;  // the skills table, owned by GameData
    std::vector<std::int64_t> battleBarArray1;     // NO_SKILL marks an empty entry
    std::int64_t currentBattleBarNumber = 1;
    bool npcSkillsAdded = false;

    void setupSkills(GladiatorObject* gObject);
    void clearSkills(GladiatorObject* gObject);
    void addSkills(const std::vector<std::vector<std::int64_t>>& tempSkillsArray);
    void addSkill(std::int64_t skillID, InventoryItemPtr item = nullptr);
    void removeSkill(std::int64_t ID);
    void removeItemSkills();
    void getSkillsFromItems();
    // The table row of the id (with cooldown, essenceCost, skillID and skillLevel filled in).
    [[nodiscard]] std::optional<SkillRow> retrieveSkillFromData(std::int64_t skillID) const;
    // The owned skill, else a record built from the table row (the holy skills), else none.
    [[nodiscard]] SkillPtr getSkill(std::int64_t skillID) const;
    [[nodiscard]] bool checkForSkill(std::int64_t skillID) const;
    [[nodiscard]] std::int64_t checkSkillCooldown(std::int64_t skillID) const;
    [[nodiscard]] std::int64_t checkAllSkillCooldowns() const;
    [[nodiscard]] std::int64_t getCombatSkillsArraySize() const;
    // [skillName, talentTree, skillLevel] of the owned skills, the last added first.
    [[nodiscard]] std::vector<std::vector<std::string>> getSkillsIDArray() const;
    // 100 cells; cells 0..11 start as NO_SKILL, the rest empty (null).
    [[nodiscard]] std::vector<SkillPtr> setupActiveSkills(std::string_view talentTree,
                                                          bool inMeleeRange);
    [[nodiscard]] bool checkSkillAreaMatches(const Skill& skill) const;
    [[nodiscard]] static bool isInTalentTree(const Skill& skill, std::string_view talentTree);
    void addActiveSkill(SkillPtr skill, std::size_t slotNum,
                        std::vector<SkillPtr>& whichSkillsArray) const;
    void triggerCooldown(std::int64_t skillID);
    void resetCooldowns();
    void updateCooldowns();
    void setupBattleBars();
    [[nodiscard]] std::vector<SkillPtr> makeArrayFromBattleBar();
    [[nodiscard]] bool checkBattleBarHasSkill(std::int64_t skillID) const;
    [[nodiscard]] std::int64_t getSkillAtBattleBarSlot(std::size_t pos) const;
    // Position (counted from 1) of the first empty shown entry; 1 when those are full.
    [[nodiscard]] std::int64_t checkFreeBattleBarSlot() const;
    // Moves the skill to entry `pos` (1 to shownBattleBarEntries), or without one to the first
    // empty shown entry. False, with the bar unchanged, for any other entry; true otherwise,
    // also when a full bar leaves the skill off it.
    bool addSkillToBattleBar(std::int64_t skillID, std::optional<std::int64_t> pos = std::nullopt);
    void removeSkillFromBattleBar(std::int64_t skillID);
    void doNPCAddSkillsToBattleBar();
    [[nodiscard]] SkillPtr chooseCombatSkills(std::string_view skillMechanic,
                                              std::string_view skillRange, GladiatorObject* gObj,
                                              GladiatorObject* enemyGladiatorObject,
                                              std::int64_t sNum);
    [[nodiscard]] std::string getSkillsSummary(bool allowUniversal = false) const;

    engine::Json& saveData(engine::Json& data);
    void loadData(const engine::Json& data, const engine::Json& battleBarData,
                  GladiatorObject* gObject);

private:
    void cutBattleBar();
};

}  // namespace game
