/*
 * Prepares arena battles for tests and drives them through the game's own scene and buttons. The
 * opponent and the day's arena are written into the game data first, and the arena scene is opened
 * afterwards. Training flows fight a loaded record, while picture tests use a freshly made pair of
 * fighters. Commands are played by stepping frames until the command bar shows, then pressing a
 * button by name.
 */
#include "support/ArenaFlowFixture.h"

#include "game/battle/ArenaScene.h"
#include "game/battle/ArenaServices.h"
#include "game/panels/BattleButtons.h"
#include "game/buttons/BattleButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/tomes/TomeOfChampions.h"

#include "engine/core/SceneTree.h"

#include <gtest/gtest.h>

namespace harness {

std::shared_ptr<game::GladiatorObject> loadTrainingDummy() {
    auto dummy = std::make_shared<game::GladiatorObject>();
    // A load that gives no value and one that gives false are treated alike: both return null.
    if (!game::SaveGamesData::get().doLoadGladiator(game::TomeOfChampions::TRAINING_DUMMY, *dummy, true).value_or(false))
        return nullptr;
    return dummy;
}

game::ArenaScene* openTrainingArena(GameWorld& world, game::GameData& g) {
    auto dummy = loadTrainingDummy();
    if (!dummy) {
        ADD_FAILURE() << "the training dummy's record does not load";
        return nullptr;
    }
    g.enemyGladiatorObject = dummy;
    // The cast gives null when no scene comes back or it is not an arena, and no failure is
    // recorded here for that.
    return dynamic_cast<game::ArenaScene*>(world.openScene(game::SceneNames::ARENA_SCENE));
}

game::BattleButtons* commandBar(game::ArenaScene& arena) {
    return dynamic_cast<game::BattleButtons*>(arena.uiNode("BattleButtons"));
}

void TrainingArenaFlow::SetUp() {
    g = &startCampaignDay(world);
    arena = openTrainingArena(world, *g);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use arena and bar
    // without null checks.
    ASSERT_NE(arena, nullptr);
    bar = commandBar(*arena);
    ASSERT_NE(bar, nullptr);
}

game::GameData& newFight(const FightSetUp& setUp) {
    auto& gv = game::GlobalVars::get();
    gv.createNewGameData();
    if (setUp.developerMode) gv.zenMaster = true;
    // Taken only after createNewGameData(), so that it refers to the new game's data.
    game::GameData& g = *gv.gameData;
    g.setupNewGladiatorObject(true);
    g.myGladiatorObject->characterLevel = setUp.playerLevel;
    armPlayer(g);
    g.setupNewGladiatorObject(false, false, true);
    return g;
}

void setDailyArena(game::GameData& g, std::string_view arena, int hour, std::vector<std::string> rules) {
    g.arenaName = std::string(arena);
    // Both names are kept equal, so change them together.
    g.dailyArena = g.arenaName;
    g.currentHour = hour;
    g.battlesFoughtToday = 3;
    g.dailyArenaRules = std::move(rules);
}

game::GameData& newNoonFight(std::string_view arena, const FightSetUp& setUp) {
    game::GameData& g = newFight(setUp);
    setDailyArena(g, arena, 12, {"RULE_STANDARD"});
    return g;
}

game::ArenaScene* ArenaStage::openAndRoll() {
    open(game::SceneNames::ARENA_SCENE);
    frames(45);
    press("ButtonRoll");
    return currentArena();
}

game::ArenaScene* ArenaStage::currentArena() { return dynamic_cast<game::ArenaScene*>(app_.tree().getCurrentScene()); }

// Returns quietly with fewer than count commands played if the loop runs out of passes, so a
// caller that needs the exact number must check for itself.
void ArenaStage::playCommands(game::BattleButtons& bar, int count, const std::function<void()>& everyFrame) {
    auto frame = [&] {
        if (everyFrame) everyFrame();
        frames(1);
    };
    int commands = 0;
    // The limit of 3600 counts passes, not frames: a pass that reaches the button press steps 1 +
    // 20 frames.
    for (int i = 0; i < 60 * 60 && commands < count; ++i) {
        frame();
        if (!bar.buttonsShowing || bar.getButton(1) == nullptr) continue;
        frames(20);
        // The bar may have gone during those 20 frames; then nothing is pressed or counted, and
        // the wait starts over.
        if (!bar.buttonsShowing) continue;
        game::BattleButton* attack = bar.findSkillButton("ATTACK_QUICK");
        // The step forward covers both a missing attack button and a disabled one.
        press(attack != nullptr && !attack->isDisabled() ? "ATTACK_QUICK" : "WALK_FORWARD");
        ++commands;
    }
    // Waits at most 1800 frames, and not at all if the bar is already showing.
    for (int i = 0; i < 60 * 30 && !bar.buttonsShowing; ++i) frame();
}

void ArenaStage::splatBlowAndTick(game::ArenaScene& arena) {
    // The numbers are fixed here instead of coming from a played blow, so they do not depend on
    // how the fight went.
    game::DamageSplatInfo blow;
    blow.value = 17;
    blow.level = "critical";
    blow.element = "fire";
    arena.doDamageSplat(arena.enemyGladiator, blow);
    arena.doStatusSplat(arena.heroGladiator, "poisoned", 6);
}

}  // namespace harness
