#pragma once

// Two fighters on a stand-in arena with a turn controller, for the duel's tests.

#include "../characters/GladiatorTestWorld.h"

#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Skill.h"

#include <string>
#include <tuple>
#include <vector>

namespace game::test {

// Records what the controller asks of the screen.
struct RecordingArena : ArenaServices {
    int roundsBegun = 0;
    bool commandBarUp = false;
    std::vector<std::string> specialDeaths;
    int battlesOver = 0;

    void beginRound() override { ++roundsBegun; }
    void doSpecialArenaDeath(std::string_view deathType) override {
        specialDeaths.emplace_back(deathType);
        battleIsOver = true;
    }
    void doBattleOver(Gladiator*, Gladiator*) override {
        ++battlesOver;
        battleIsOver = true;
    }
    [[nodiscard]] bool buttonsShowing() const override { return commandBarUp; }
    bool swipeUp = false;
    [[nodiscard]] bool swipeDetectorShowing() const override { return swipeUp; }
    int swipeDetects = 0;
    void doJumpSwipeDetect() override { ++swipeDetects; }
    std::vector<bool> hecklePanels;
    void doShowHecklePanel(bool show) override { hecklePanels.push_back(show); }
    int barsShown = 0;
    int barsHidden = 0;
    void showCommandBar(bool, bool) override { ++barsShown; }
    void hideCommandBar() override { ++barsHidden; }
    bool multiplayer = false;
    [[nodiscard]] bool checkIsMultiplayer() const override { return multiplayer; }

    // Every performed action writes one fight-log line: who and which skill.
    struct Logged {
        Gladiator* fighter;
        std::int64_t skillID;
        std::string text;
    };
    std::vector<Logged> logged;
    void doFightLog(std::string_view message, Gladiator* fighter) override {
        logged.push_back({fighter, fighter && fighter->currentSkill ? fighter->currentSkill->ID : 0, std::string(message)});
    }
    struct Blood {
        int size;
        engine::Node* node;
        bool splatter;
    };
    std::vector<Blood> blood;
    void doBloodSplat(int shakeSize, Gladiator*, engine::Node* bodyNode, bool splatter) override {
        blood.push_back({shakeSize, bodyNode, splatter});
    }
    struct Spirit {
        Gladiator* fighter;
        double tsa, csv, msv;
        std::string condition;
    };
    std::vector<Spirit> spiritSplats;
    void doSpiritSplat(Gladiator* fighter, double tsa, double csv, double msv, std::string_view forceCondition) override {
        spiritSplats.push_back({fighter, tsa, csv, msv, std::string(forceCondition)});
    }
    int tagIns = 0;
    void doTagInTeamMate(bool, bool, bool, bool) override { ++tagIns; }
    std::vector<Gladiator*> spiritEnds;
    void endSpiritCutScene(Gladiator* fighter) override { spiritEnds.push_back(fighter); }
    int cameraInForce = 0;
    std::vector<Gladiator*> cameraReturns;
    [[nodiscard]] int cameraTypeInForce() const override { return cameraInForce; }
    void returnCameraToDefault(Gladiator* focus) override { cameraReturns.push_back(focus); }
};

class BattleTestWorld : public GladiatorTestWorld {
protected:
    void SetUp() override {
        GladiatorTestWorld::SetUp();
        arena = RecordingArena{};
        std::tie(hero, enemy) = addDuellists();
        arena.heroGladiator = hero;
        arena.enemyGladiator = enemy;
        ai = world->root().addChild(std::make_unique<BattleAI>());
        ai->setup(&arena);
    }

    // The two stand on the screen as each other's opponents; no round is begun for them.
    void standOpposite(ArenaServices& screen) {
        for (Gladiator* g : {hero, enemy}) g->arena = &screen;
        hero->myEnemyGladiator = enemy;
        enemy->myEnemyGladiator = hero;
    }

    // Starts the battle and lets its first round begin.
    void begin(const std::string& result) {
        ai->beginBattle(result);
        world->stepFrames(40);
    }

    // The active fighter ends its round; the next one starts on the next frame, and the
    // frames after it let the gap between round starts pass.
    void finishRound() {
        ai->activeGladiator->roundComplete.emit(true);
        world->stepFrames(40);
    }

    RecordingArena arena;
    Gladiator* hero = nullptr;
    Gladiator* enemy = nullptr;
    BattleAI* ai = nullptr;
};

}  // namespace game::test
