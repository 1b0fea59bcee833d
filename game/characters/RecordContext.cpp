/*
 * Answers questions about the surroundings of a gladiator record by passing them on to whatever
 * holds the answer. Anything that depends on the current game goes through world(), which prefers
 * the last swapped-in world, then the running game's own, then a fallback without a game. The game
 * found that way may be null, and the accessors built on it then return a fixed default instead of
 * failing. Mode, build and settings come straight from their global singletons, so swapping a
 * world does not change them. A Swap has to stay alive for as long as its world is to be asked,
 * because its destructor takes the world off the shared stack.
 */
#include "game/characters/RecordContext.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/globals/SingleInstance.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameDifficulties.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfTime.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/globals/StoreBridge.h"
#include "game/utils/DecimalRounding.h"

#include "engine/core/Translation.h"
#include "engine/platform/Os.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The swapped-in worlds and the world without a game, dropped with the rest of the world.
struct Worlds : SingleInstance<Worlds> {
    // Used as a stack whose last entry is the world being asked. The pointers do not own their
    // worlds, so a world has to outlive the Swap that listed it.
    std::vector<RecordContext::World*> swapped;
    RecordContext::World noGame;
};

// The list is static because dailyArenaRules() returns a reference, which has to stay valid after
// the call.
const std::vector<std::string>& noRules() {
    static const std::vector<std::string> empty;
    return empty;
}

}  // namespace

// Swaps may nest, and the same world may be listed more than once; each Swap adds one entry and
// removes at most one.
RecordWorld::Swap::Swap(RecordWorld& world) : world_(&world) { Worlds::get().swapped.push_back(world_); }

RecordWorld::Swap::~Swap() {
    auto& swapped = Worlds::get().swapped;
    // Searching from the back removes the latest entry of this world, so swaps that end out of
    // order leave the others in place: from [A, B, A], ending a swap of A leaves [A, B]. A world
    // that is no longer listed is passed over.
    if (auto it = std::find(swapped.rbegin(), swapped.rend(), world_); it != swapped.rend())
        swapped.erase(std::next(it).base());
}

// The choice is made anew on every call, so a reference kept across the start or end of a Swap may
// name a world that is no longer the one being asked.
RecordContext::World& RecordContext::world() {
    Worlds& worlds = Worlds::get();
    if (!worlds.swapped.empty()) return *worlds.swapped.back();
    if (GameData* g = GlobalVars::get().gameData.get()) return g->world();
    return worlds.noGame;
}

// The asked world decides which game this is, so during a swap it can differ from the one
// GlobalVars holds. Callers have to handle null.
GameData* RecordContext::game() { return world().game(); }

GladiatorObject* RecordContext::player() {
    auto* g = game();
    return g ? g->myGladiatorObject.get() : nullptr;
}

bool RecordContext::inCombat() {
    auto* g = game();
    return g && g->inCombat;
}

bool RecordContext::isLevellingUp() {
    auto* g = game();
    return g && g->isLevellingUp;
}

bool RecordContext::gameInProgress() { return GlobalVars::get().gameInProgress; }

int RecordContext::gameDifficultyLevel() {
    auto* g = game();
    // Without a game the difficulty reads as 3, the same default the boss difficulty uses.
    return g ? g->gameDifficultyLevel : 3;
}

int RecordContext::bossDifficultyLevel() {
    auto* g = game();
    return g ? g->bossDifficultyLevel : 3;
}

const std::vector<std::string>& RecordContext::dailyArenaRules() {
    auto* g = game();
    // Both branches name lasting lists, so no temporary is made. The reference into the game's
    // list is good only while that game exists.
    return g ? g->dailyArenaRules : noRules();
}

bool RecordContext::dailyRulesContain(std::string_view rule) {
    const auto& rules = dailyArenaRules();
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
}

bool RecordContext::checkArenaHasRule(std::string_view rule) {
    auto* g = game();
    if (!g) return false;
    // The rule is judged against the list of the asked game, so a swapped-in world is checked by
    // its own rules.
    return ArenaRules::get().checkArenaHasRule(rule, g->dailyArenaRules);
}

std::int64_t RecordContext::getUniqueItemID() {
    if (auto* g = game()) return g->getUniqueItemID();
    // Without a current game (tools), the same counting rule on the world's own counter.
    std::int64_t& counter = world().itemCounter;
    counter += 1;
    // The test comes after the increment, so the highest number given out is 9999998 and the next
    // is 1. A negative or zero result also restarts at 1. Numbers repeat after the wrap.
    if (counter >= 9999999 || counter < 1) counter = 1;
    return counter;
}

std::string RecordContext::getUniqueID() {
    // Held by reference so that the draw and the increment below are kept in the game, or in the
    // world when there is no game.
    std::int64_t& counter = game() ? game()->uniqueIDCount : world().uniqueCounter;
    // Zero marks a counter that has not been used yet. It gets a random start, and the increment
    // then applies to that start too, so a draw of 40 gives 41 as the first number.
    if (counter == 0) counter = randomBetween(1, 10000);
    counter += 1;
    // Here 999999 itself is still given out, and the next value is 1. Restarting at 1 rather than
    // 0 keeps the random start from being drawn again.
    if (counter > 999999) counter = 1;
    const engine::DateTime now = engine::dateTime();
    // The numbers are joined without separators or leading zeros: counter 57 at 9:05:03 gives
    // 57953 between the two letters. The text therefore cannot be split back into its parts.
    return TomeOfCharacterNames::get_consonant() + std::to_string(counter) +
           std::to_string(now.hour) + std::to_string(now.minute) + std::to_string(now.second) +
           TomeOfCharacterNames::get_vowel();
}

std::int64_t RecordContext::getRandomID() {
    std::int64_t& counter = game() ? game()->randomID : world().randomCounter;
    counter += 1;
    // The last number before the restart is 9999999, one more than getUniqueItemID() reaches in
    // its own counting.
    if (counter > 9999999) counter = 1;
    return counter;
}

// Points into the game's own data, so it must not be kept longer than that game. The skill and
// talent tables below follow the same rule, and all three are null without a game.
const RowTable<ItemRow>* RecordContext::itemTable() {
    auto* g = game();
    return g ? &g->itemData : nullptr;
}

const RowTable<SkillRow>* RecordContext::skillsTable() {
    auto* g = game();
    return g ? &g->skillsData : nullptr;
}

const RowTable<TalentRow>* RecordContext::talentsTable() {
    auto* g = game();
    return g ? &g->talentsData : nullptr;
}

bool RecordContext::isMultiplayer() { return GameModes::get().isMultiplayer(); }
bool RecordContext::isBossRush() { return GameModes::get().isBossRush(); }
std::string RecordContext::getGameMode() { return GameModes::get().getGameMode(); }

bool RecordContext::isMobile() {
    const auto& b = GlobalVars::get().gameBuild;
    // The match is exact, so a build name in other letter case counts as not mobile.
    return b == "Android" || b == "iOS";
}

bool RecordContext::zenMaster() { return GlobalVars::get().zenMaster; }
bool RecordContext::createBossMode() { return GlobalVars::get().CREATE_BOSS_MODE; }
std::string RecordContext::versionNumber() { return GlobalVars::get().versionNumber; }
std::int64_t RecordContext::versionNumberInt() { return GlobalVars::get().versionNumberInt; }
std::optional<std::uint64_t> RecordContext::storeAccountID() {
    const auto& bridge = GlobalVars::get().steamBridge;
    if (!bridge || isMobile()) return std::nullopt;
    return bridge->STEAM_ID;
}
std::string RecordContext::currentSceneName() { return GlobalVars::get().currentSceneName; }

std::int64_t RecordContext::getUniqueGladiatorID() { return GlobalVars::get().settings().getUniqueGladiatorID(); }
bool RecordContext::completedGameOnce() { return GlobalVars::get().settings().completedGameOnce; }
bool RecordContext::useSaganBlobVoices() { return GlobalVars::get().settings().useSaganBlobVoices; }
bool RecordContext::doShowCharacterAfterEquip() { return GlobalVars::get().settings().doShowCharacterAfterEquip; }
bool RecordContext::useMetricSystem() { return GlobalVars::get().settings().useMetricSystem; }
bool RecordContext::allowLimbLoss() { return GlobalVars::get().settings().allowLimbLoss; }

int RecordContext::dayOfMonth() { return engine::dateTime().day; }

// The game is tested first in these world questions, so without one there is no time of day,
// weather or arena and the answer is false.
bool RecordWorld::isDaytime() const { return game_ && GameData::isDaytimeHour(game_->currentHour); }
bool RecordWorld::isSunset() const { return game_ && GameData::isSunsetHour(game_->currentHour); }
bool RecordWorld::isEvening() const { return game_ && GameData::isEveningHour(game_->currentHour); }
bool RecordWorld::isExtremeHeat() const {
    // The threshold counts as extreme on both sides: with a threshold of T, a temperature of
    // exactly T is heat and exactly -T is cold.
    return game_ && game_->temperature >= TomeOfTime::extremeWeatherThreshold;
}
bool RecordWorld::isExtremeCold() const {
    return game_ && game_->temperature <= -TomeOfTime::extremeWeatherThreshold;
}
bool RecordWorld::isStormy() const { return game_ && game_->weather == TomeOfTime::STORM; }
bool RecordWorld::isSnowing() const { return game_ && game_->weather == TomeOfTime::SNOWSTORM; }
bool RecordWorld::isIndoors() const { return game_ && game_->arenaData.isIndoors; }
std::string RecordWorld::arenaTerrain() const { return game_ ? game_->arenaData.terrain : std::string(); }

int RecordWorld::commonDiceRoll() const {
    // A query set on the world replaces the local roll. Without one, each call rolls anew, so a
    // caller that needs the same roll twice has to keep it.
    if (commonDiceQuery) return commonDiceQuery();
    return static_cast<int>(JEXUtils::randomBetween(1, 100));
}

bool RecordWorld::inMeleeRange(const GladiatorObject& g) const {
    // Only the query knows where fighters stand, so a world without one reports nobody in range.
    return meleeRangeQuery ? meleeRangeQuery(g) : false;
}

bool RecordContext::isDaytime() { return world().isDaytime(); }
bool RecordContext::isSunset() { return world().isSunset(); }
bool RecordContext::isEvening() { return world().isEvening(); }
bool RecordContext::isExtremeWeather() { return isExtremeHeat() || isExtremeCold(); }
bool RecordContext::isExtremeHeat() { return world().isExtremeHeat(); }
bool RecordContext::isExtremeCold() { return world().isExtremeCold(); }
bool RecordContext::isStormy() { return world().isStormy(); }
bool RecordContext::isSnowing() { return world().isSnowing(); }
bool RecordContext::isIndoors() { return world().isIndoors(); }
std::string RecordContext::arenaTerrain() { return world().arenaTerrain(); }
int RecordContext::commonDiceRoll() { return world().commonDiceRoll(); }
bool RecordContext::inMeleeRange(const GladiatorObject& g) { return world().inMeleeRange(g); }

void RecordContext::emitStatusEffectChanged() { SignalManager::get().statusEffectChanged.emit(); }

void RecordContext::emitArmourWasDestroyed(const GladiatorObject& owner, const std::shared_ptr<InventoryItem>& item) {
    // The owner's address goes along with the name, since two records may share a name and the
    // name alone could not tell them apart.
    SignalManager::get().armourWasDestroyed.emit(owner.characterName, item, &owner);
}

void RecordContext::playSFX(std::string_view key, double pitch) {
    JEXSoundManager::get().playSFX(key, 0.0, 0.0, pitch);
}
void RecordContext::doAchievement(std::string_view key) { Achievements::get().doAchievement(key); }

double RecordContext::roundHalfAway(double v) { return decimalRound(v); }
double RecordContext::addPercent(double value, double percent) {
    return JEXUtils::addPercent(value, percent);
}
double RecordContext::subtractPercent(double value, double percent) {
    return JEXUtils::subtractPercent(value, percent);
}
double RecordContext::returnPercent(double value, double percent) {
    return JEXUtils::returnPercent(value, percent);
}
double RecordContext::getPercent(double current, double maximum, bool whole) {
    return JEXUtils::getPercent(current, maximum, whole);
}
std::int64_t RecordContext::randomBetween(std::int64_t low, std::int64_t high) {
    return JEXUtils::randomBetween(low, high);
}
std::int64_t RecordContext::battleRandomBetween(std::int64_t low, std::int64_t high) {
    // The shared draw belongs to the asked world, so a swap changes the source as well. A draw
    // that decides the battle has to come through here, because randomBetween() draws locally even
    // when a shared source is set.
    if (const auto& shared = world().battleDrawQuery) return shared(low, high);
    return JEXUtils::randomBetween(low, high);
}
double RecordContext::randomRealBetween(double low, double high) {
    // The third argument asks the helper for a real number instead of a whole one.
    return JEXUtils::randomBetween(low, high, true);
}
bool RecordContext::coinFlip(double p) { return JEXUtils::coinFlip(p); }
double RecordContext::getPitchVariance() { return JEXUtils::getPitchVariance(); }
std::string RecordContext::getMetricAmount(double length, bool metric) {
    return JEXUtils::getMetricAmount(length, metric);
}
std::string RecordContext::getRandomColor(bool hueSet) { return JEXUtils::getRandomColor(hueSet); }
std::string RecordContext::tr(std::string_view key) { return engine::tr(key); }

}  // namespace game
