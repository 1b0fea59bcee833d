// The current game's campaign bookkeeping: shop stocking and its countdowns, the day's
// opponents, the daily arena and rules, progress and the next champion, survival runs, the
// boss rush, festival days and redeemed bonus codes.

#include "game/globals/GameData.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfShopKeepers.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/TaskSlot.h"
#include "engine/core/Translation.h"

#include <algorithm>

namespace game {

namespace {

using Arenas = TomeOfArenas::arenas;
using Rules = ArenaRules::arenaRules;

template <typename T>
bool has(const std::vector<T>& list, const T& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Keeps the list in first-added order with one entry per value: a second add of the same value
// changes nothing.
template <typename T>
void addOnce(std::vector<T>& list, const T& v) {
    if (!has(list, v)) list.push_back(v);
}

// Without a running frame loop (a tool, a bare test) the background runs finish at once.
bool haveFrameLoop() { return engine::SceneTree::current() != nullptr; }

// The player flag is cleared before anything else fills the record. Both generated opponents and
// loaded champions start from here.
std::shared_ptr<GladiatorObject> blankOpponent() {
    auto record = std::make_shared<GladiatorObject>();
    record->setIsPlayer(false);
    return record;
}

// Reads champion `id` into a fresh record; none when its record cannot be read.
std::shared_ptr<GladiatorObject> loadChampion(int id) {
    auto record = blankOpponent();
    // The load has two ways to fail: no answer at all, or an answer of false. Both must be tested
    // before the record is used, and both end in a null pointer for the caller.
    const auto ok = SaveGamesData::get().doLoadGladiator(id, *record, true);
    if (!ok || !*ok) return nullptr;
    return record;
}

// Fills shops 1 to 9 one at a time, with a short pause after each so the work is spread over
// frames. Entry 0 is skipped. The task holds a plain pointer, so the GameData must outlive it.
engine::Task<> runRestock(GameData* game, int level) {
    for (std::size_t i = 1; i <= 9; ++i) {
        auto stock = co_await TomeOfShopKeepers::setShopKeeperInventory(
            std::string(TomeOfShopKeepers::shopNames[i]), level);
        // The keeper list is looked up again after each wait, because it may have been dropped or
        // replaced while the stock was being built.
        if (game->shopKeepers && i < game->shopKeepers->size()) (*game->shopKeepers)[i].inventory = std::move(stock);
        co_await engine::delay(0.05);
    }
}

std::shared_ptr<GladiatorObject> makeOpponent(std::int64_t level) {
    auto record = blankOpponent();
    record->createNewGladiator(level, true);
    return record;
}

// Each opponent is one level above the one before, except that the step after the fourth is two.
// Starting at level 5, the run is 5, 6, 7, 8, 10, 11, held at maxCharacterLevel.
std::int64_t nextOpponentLevel(std::int64_t level, int made) {
    level += made == 4 ? 2 : 1;
    return std::min<std::int64_t>(level, TomeOfKnowledge::maxCharacterLevel);
}

// Builds opponents one by one, idling between them. The first gets the given level unchanged, and
// the level is raised only after each record is made.
engine::Task<> runGeneration(GameData* game, int amt, std::int64_t level) {
    for (int i = 1; i <= amt; ++i) {
        auto record = makeOpponent(level);
        co_await engine::nextIdleFrame();
        co_await engine::delay(0.5);
        level = nextOpponentLevel(level, i);
        // The record joins the list only after the waits, so readers can see a partly filled list,
        // and a run cancelled while waiting adds nothing for that opponent. The list is tested
        // here since it may be gone by now.
        if (game->npcGladiatorsData) game->npcGladiatorsData->push_back(std::move(record));
    }
}

engine::Task<> openArenaSoon() {
    co_await engine::delay(0.2);
    GlobalVars::get().askForScreen(SceneNames::ARENA_SCENE);
}

}  // namespace

// --- shops ---

void GameData::createShopKeepers() {
    if (!shopKeepers) shopKeepers = TomeOfShopKeepers::createShopKeepers();
    doStockShops();
    // Opponents are generated only when no list exists yet, so calling this again does not replace
    // the day's opponents. An empty list counts as existing.
    if (!npcGladiatorsData) generateNPCGladiators();
}

// Restocks only when the countdown has run out. Forcing sets the countdown to zero first, so a
// forced and a due restock take the same path and both start a full new countdown.
void GameData::doStockShops(bool forceRestock) {
    if (forceRestock) battlesUntilRestock = 0;
    if (battlesUntilRestock > 0) return;
    specialDoomsDayMessage = engine::tr("SHOPS_RESTOCKED");
    battlesUntilRestock = maxBattlesUntilRestock;
    // Stock is made for one level above the player's: a level 7 gladiator gets level 8 stock.
    // Without a player record the level is 2, as for a level 1 gladiator.
    const int level = myGladiatorObject ? static_cast<int>(myGladiatorObject->characterLevel) + 1 : 2;
    if (!shopKeepers) shopKeepers = TomeOfShopKeepers::createShopKeepers();
    // Every shop is emptied before the refill begins. With a frame loop the shops then fill one
    // after another, so a shop can be empty for a while; restockRunning tells whether that is
    // still going on.
    for (auto& shop : *shopKeepers) shop.inventory = {};
    if (!haveFrameLoop()) {
        // A background run still in progress would later overwrite the stock built here, so it is
        // cancelled first.
        restockTask_->cancel();
        for (std::size_t i = 1; i <= 9 && i < shopKeepers->size(); ++i)
            (*shopKeepers)[i].inventory =
                TomeOfShopKeepers::buildShopKeeperInventory(TomeOfShopKeepers::shopNames[i], level);
        return;
    }
    // A restock started while another runs replaces it, so no shop is filled twice.
    restockTask_->run(runRestock(this, level));
}

bool GameData::restockRunning() const { return restockTask_->running(); }

// Counts one battle. Going from 1 to 0 restocks, and doStockShops sets the countdown back to its
// maximum. Going from 0 to -1 only resets the countdown, without a restock.
void GameData::changeBattlesUntilRestock() {
    battlesUntilRestock -= 1;
    if (battlesUntilRestock == 0) doStockShops();
    else if (battlesUntilRestock < 0) battlesUntilRestock = maxBattlesUntilRestock;
}

// A separate count of five fights. When it runs out it forces a restock, which also restarts
// battlesUntilRestock, however many battles that one still had to go.
void GameData::updateFightsUntilRestock() {
    MPFightsUntilRestock -= 1;
    if (MPFightsUntilRestock > 0) return;
    MPFightsUntilRestock = 5;
    showNewItemsText = true;
    doStockShops(true);
}

// The result points into the keeper list itself, so changes through it reach the shop. Don't keep
// it past a replacement or resize of that list. Null means there is no list or no shop of that
// exact name.
ShopKeeper* GameData::getShopKeeper(std::string_view sName) {
    if (!shopKeepers) return nullptr;
    for (auto& shop : *shopKeepers)
        if (shop.shopName == sName) return &shop;
    return nullptr;
}

// Without a frame loop the search is done on the spot, and one broken item is enough to restock
// all shops through the forced path. Otherwise the check runs in its own task slot.
void GameData::checkForBrokenShopItems() {
    if (!shopKeepers) return;
    if (!haveFrameLoop()) {
        if (TomeOfShopKeepers::findBrokenStock(*shopKeepers, itemData)) {
            engine::log("Restock of items required.");
            doStockShops(true);
        }
        return;
    }
    brokenStockTask_->run(TomeOfShopKeepers::checkForBrokenShopItems(*shopKeepers));
}

// --- the day's opponents ---

void GameData::generateNPCGladiators(int amt) {
    readyToGenerateNewGladiators = false;
    // The old list is replaced by an empty one at once, before any new opponent exists. Code that
    // reads the list during a background run must allow for fewer than amt entries.
    npcGladiatorsData.emplace();
    std::int64_t level = myGladiatorObject ? myGladiatorObject->characterLevel : 1;
    if (GameModes::get().isMultiplayer()) level -= 1;
    if (!haveFrameLoop()) {
        npcTask_->cancel();
        for (int i = 1; i <= amt; ++i) {
            npcGladiatorsData->push_back(makeOpponent(level));
            level = nextOpponentLevel(level, i);
        }
        return;
    }
    // A newer generation ends the older one, which then adds nothing more.
    npcTask_->run(runGeneration(this, amt, level));
}

bool GameData::generatingNPCGladiators() const { return npcTask_->running(); }

// --- the daily arena ---

void GameData::setDailyArena() {
    dailyArena = getDailyArenaName();
    arenaData = TomeOfArenas::get().getArenaData(dailyArena);
    dailyArenaRules = getDailyArenaRules();
}

// More than a getter: it also stores the pick in arenaName, and after day 1 each call draws again.
// Day 1 has a fixed arena and makes no draw.
std::string GameData::getDailyArenaName() {
    std::string name(Arenas::ARENA_ULTRATUS_ARENA);
    if (currentDay != 1) {
        // Every arena but the last, the Hall of Champions.
        const auto last = static_cast<std::int64_t>(TomeOfArenas::arenaKeys.size()) - 2;
        name = std::string(TomeOfArenas::arenaKeys[static_cast<std::size_t>(JEXUtils::randomBetween(0, last))]);
    }
    arenaName = name;
    return name;
}

std::vector<std::string> GameData::getDailyArenaRules() {
    // Champion battles and the no-specials setting get the standard rule alone. This path returns
    // before the draw, so dailyRules keeps its earlier contents.
    if (isChampionBattle() || arenaRulesSetting == ArenaRules::settings::NO_SPECIALS)
        return {std::string(Rules::RULE_STANDARD)};
    dailyRules = ArenaRules::get().setRandomRules(arenaData.hasChasm, arenaData.hasSpikes);
    return dailyRules;
}

void GameData::getChampionArena(bool isAutomaton) {
    arenaName = std::string(isAutomaton ? Arenas::ARENA_ULTRATUS_ARENA : Arenas::ARENA_THE_HALL_OF_CHAMPIONS);
    dailyArena = arenaName;
}

// The order of the tests decides the answer. Tag team holds whenever the team mate is present,
// even in a training or simulacrum battle. Those battles refuse all other rules, and elsewhere a
// rule must be listed for the day and the arena must not be the Ultratus one.
bool GameData::checkIsBattleType(std::string_view rule) const {
    if (rule == Rules::RULE_TAG_TEAM && hasAntaresTeamMate) return true;
    if (battleType == TRAINING_DUMMY || battleType == SIMULACRUM_BATTLE) return false;
    const bool listed = std::find(dailyArenaRules.begin(), dailyArenaRules.end(), rule) != dailyArenaRules.end();
    return listed && arenaName != Arenas::ARENA_ULTRATUS_ARENA;
}

// --- progress, chapters and the next champion ---

void GameData::addToChampionsDefeated(int id) { addOnce(championsDefeated, id); }
void GameData::addToLocalChampionsDefeated(int id) { addOnce(localChampionsDefeated, id); }
void GameData::addToGrandChampionsDefeated(int id) { addOnce(grandChampionsDefeated, id); }

// Marks grand champions 1 to 12 and local champions 1 to 50 as beaten. Entries already there are
// kept and not doubled, so repeated calls are harmless.
void GameData::addDebugChampions() {
    for (int id = 1; id <= 12; ++id) addToGrandChampionsDefeated(id);
    for (int id = 1; id <= 50; ++id) addToLocalChampionsDefeated(id);
}
void GameData::addToGrandChampionsFaced(int id) { addOnce(grandChampionsFaced, id); }
bool GameData::checkHasDefeatedGrandChampion(int id) const { return has(grandChampionsDefeated, id); }
bool GameData::checkHasFacedGrandChampion(int id) const { return has(grandChampionsFaced, id); }

// Returns a copy without ids of zero or less and without repeats, in order of first appearance: 3,
// 0, 3, 7 gives 3, 7. The stored list is unchanged.
std::vector<int> GameData::getTotalChampionsDefeatedArray() const {
    std::vector<int> out;
    for (int id : championsDefeated)
        if (id > 0) addOnce(out, id);
    return out;
}

bool GameData::checkIsGreatSentinel() const {
    return has(grandChampionsDefeated, static_cast<int>(TomeOfChampions::FALLEN_EMPEROR_ANTARES));
}

// The chapter stops at maxChapter, so completing the last one again returns the same number.
int GameData::doChapterComplete() {
    currentChapter = std::min(currentChapter + 1, maxChapter);
    return currentChapter;
}

// Never less than 1, even in the last chapter. With maxChapter at 12, chapter 9 gives 3 and
// chapter 12 gives 1 rather than 0.
int GameData::doGetRemainingChampions() const { return std::max(1, maxChapter - currentChapter); }

// Reads the chapter's champion only to learn its level and name. enemyGladiatorObject serves as
// working space and is cleared at the end whether or not the read succeeds, so no opponent is set
// afterwards.
void GameData::doSetupNextChampion() {
    if (!enemyGladiatorObject) enemyGladiatorObject = blankOpponent();
    const int id = TomeOfChampions::getGrandChampionID(currentChapter);
    const auto ok = SaveGamesData::get().doLoadGladiator(id, *enemyGladiatorObject, true);
    if (ok && *ok) {
        // The shown level is four above the record's own: a level 10 record gives 14.
        championLevel = 4 + static_cast<int>(enemyGladiatorObject->characterLevel);
        championName = enemyGladiatorObject->characterName;
    } else {
        engine::log("The record of champion " + std::to_string(id) + " could not be read; the champion level stays " +
                    std::to_string(championLevel) + ".");
    }
    enemyGladiatorObject.reset();
}

// Returns nothing on success and a reason key when the fight is refused. Unlike
// doSetupNextChampion, it leaves the champion in place as the opponent.
std::optional<std::string> GameData::setupArenaChampion() {
    const int id = TomeOfChampions::getGrandChampionID(getCurrentChampionID());
    // Read into a fresh record, so a failed read leaves the opponent and the day as they were.
    auto champion = loadChampion(id);
    if (!champion) {
        engine::log("The champion fight was refused: the record of champion " + std::to_string(id) +
                    " could not be read.");
        return std::string("CHAMPION_RECORD_UNREADABLE");
    }
    enemyGladiatorObject = std::move(champion);
    setBattleType(ARENA_CHAMPION_BATTLE);
    // The arena depends on the champion, so this must come after the new record is in place: an
    // automaton fights in the Ultratus arena, others in the Hall of Champions.
    getChampionArena(enemyGladiatorObject->checkIsAutomaton());
    return std::nullopt;
}

// --- survival and festival ---

void GameData::prepareNextSurvivalRound() {
    currentSurvivalRound += 1;
    // Passing the last round ends the run: the round goes back to 0, twelve hours pass, and the
    // next day is made ready. With a maximum of 5, the sixth call takes this branch and sets no
    // opponent.
    if (currentSurvivalRound > maxSurvivalRound) {
        currentSurvivalRound = 0;
        TomeOfTime::get().addHours(12);
        readyToBeginNextDay = true;
        enforcedSlumber = true;
        GlobalVars::get().askForScreen(SceneNames::BATTLE_CARAVAN_SCENE, 1);
        return;
    }
    // Rounds count from 1 and list entries from 0, so round 1 meets entry 0. If the list is too
    // short, the opponent already set stays. The record is shared with the list, so changes to the
    // opponent show there too.
    const auto slot = static_cast<std::size_t>(currentSurvivalRound - 1);
    if (npcGladiatorsData && slot < npcGladiatorsData->size()) enemyGladiatorObject = (*npcGladiatorsData)[slot];
    GlobalVars::get().askForScreen(SceneNames::ARENA_SCENE, 1);
}

// Meant to be called once per day. The flag is cleared first, so a festival lasts until the next
// call. A countdown of 1 drops to 0 and starts the festival; one already at zero or below never
// starts any.
void GameData::prepareForFestival() {
    isFestivalDay = false;
    if (daysUntilNextFestival <= 0) return;
    daysUntilNextFestival -= 1;
    if (daysUntilNextFestival != 0) return;
    isFestivalDay = true;
    daysUntilNextFestival = static_cast<int>(JEXUtils::randomBetween(7, 21));
    const auto origin = static_cast<int>(JEXUtils::randomBetween(0, 24));
    const auto gender = static_cast<int>(JEXUtils::randomBetween(1, 2));
    festivalSaint = TomeOfCharacterNames::getRandomName(origin, gender);
    festivalDiscount = static_cast<int>(JEXUtils::randomBetween(2, 5)) * 10;
}

// --- boss rush ---

void GameData::clearBossRush() {
    bossRushCurrentRound = 0;
    bossRushMaxRounds = 0;
    bossRushTotalRounds = 0;
    bossRushLoopLevel = 0;
    bossRushHour = 9;
    bossRushChampionsArray.clear();
    bossRushRandomized = false;
}

// Builds the list afresh, which is why everything is cleared first: entries would otherwise pile
// up. Without doNextRound the list, round count and arena are prepared in plain order, and no
// fight starts.
void GameData::setupBossRush(bool randomized, bool doNextRound) {
    clearBossRush();
    if (doNextRound) bossRushRandomized = randomized;
    for (int id = 0; id <= TomeOfChampions::championIDCount; ++id) {
        if (id == 0 || id == TomeOfChampions::TRAINING_DUMMY || id == TomeOfChampions::ULTRATUS_OMEGA) continue;
        bossRushChampionsArray.push_back(id);
    }
    // Left out of the loop above and added last, so it closes each lap of the list unless the
    // order is shuffled.
    bossRushChampionsArray.push_back(TomeOfChampions::ULTRATUS_OMEGA);
    if (bossRushRandomized) engine::rng().shuffle(std::span<int>(bossRushChampionsArray));
    bossRushMaxRounds = static_cast<int>(bossRushChampionsArray.size());
    arenaName = std::string(Arenas::ARENA_ULTRATUS_ARENA);
    arenaData = TomeOfArenas::get().getArenaData(arenaName);
    if (!doNextRound) return;
    if (myGladiatorObject && myGladiatorObject->myInventory && !myGladiatorObject->myInventory->hasAnyWeaponEquipped())
        myGladiatorObject->addStartingWeapon();
    doNextBossRushRound();
}

void GameData::doNextBossRushRound() {
    TomeOfTime::get().setHour(bossRushHour);
    bossRushHour += 1;
    // The hour runs up to 22 and then wraps to 2. A fresh rush starts from 9.
    if (bossRushHour > 22) bossRushHour = 2;
    currentHour = bossRushHour;
    // A champion whose record is missing is passed over, so the rush goes on.
    for (int tries = 0; tries < std::max(bossRushMaxRounds, 1); ++tries) {
        bossRushCurrentRound += 1;
        // The last place in the list is reached as round 0, together with a higher loop level.
        // With five champions, rounds 1 to 4 use entries 0 to 3, and the fifth step becomes round
        // 0 and uses entry 4.
        if (bossRushCurrentRound >= bossRushMaxRounds) {
            bossRushCurrentRound = 0;
            bossRushLoopLevel += 1;
        }
        bossRushTotalRounds += 1;
        if (bossRushChampionsArray.empty()) return;
        const std::size_t at = bossRushCurrentRound == 0 ? bossRushChampionsArray.size() - 1
                                                          : static_cast<std::size_t>(bossRushCurrentRound - 1);
        if (auto champion = loadChampion(bossRushChampionsArray[at])) {
            enemyGladiatorObject = std::move(champion);
            bossRushChampionName = enemyGladiatorObject->characterName;
            // The opponent is already set when the arena screen is asked for a moment later.
            // Without a frame loop the round is prepared but no screen is requested.
            if (haveFrameLoop()) bossRushTask_->run(openArenaSoon());
            return;
        }
        // A champion passed over does not count as a round fought. The place in the list still
        // moves on, so the next try takes the following champion, for at most one lap.
        bossRushTotalRounds -= 1;
    }
}

// Plain and shuffled rushes keep separate best results. An equal round count also replaces the
// record, so the champion name is that of the latest rush. The totals must be compared before
// clearBossRush resets them.
void GameData::doBossRushComplete() {
    SettingsData& s = GlobalVars::get().settings();
    if (!bossRushRandomized && bossRushTotalRounds >= s.bossRushBestRound) {
        s.bossRushBestRound = bossRushTotalRounds;
        s.bossRushBestChampion = bossRushChampionName;
    } else if (bossRushRandomized && bossRushTotalRounds >= s.bossRushBestRoundRandom) {
        s.bossRushBestRoundRandom = bossRushTotalRounds;
        s.bossRushBestChampionRandom = bossRushChampionName;
    }
    clearBossRush();
    (void)s.saveSettings(true);
}

// --- bonus codes ---

bool GameData::checkCodeValid(std::string_view code) const { return TomeOfKnowledge::isSpecialCode(code); }

bool GameData::checkCodesUsed(std::string_view code) const {
    return std::find(codesUsed.begin(), codesUsed.end(), code) != codesUsed.end();
}

// Returns false for a code already redeemed and leaves the list as it was. The comparison is
// exact, so letter case matters. Whether a code is valid at all is answered by checkCodeValid, not
// here.
bool GameData::addCode(std::string_view code) {
    if (checkCodesUsed(code)) return false;
    codesUsed.emplace_back(code);
    return true;
}

}  // namespace game
