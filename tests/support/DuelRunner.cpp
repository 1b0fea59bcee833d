#include "support/DuelRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/battle/FirstTurnDice.h"
#include "game/characters/Gladiator.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/TomeOfSkills.h"

namespace harness {

namespace {

using S = game::TomeOfSkills::skills;

struct DuelArena : game::ArenaServices {
    DuelReport* report = nullptr;
    void beginRound() override { ++report->rounds; }
    void doSpecialArenaDeath(std::string_view deathType) override {
        report->winner = std::string(deathType);
        report->endedBy = "time limit";
        battleIsOver = true;
    }
    // No cut-scene to watch: the fighter's round goes straight on.
    void doSpiritCutScene(game::Gladiator* fighter) override {
        if (fighter) fighter->endSpiritCutScene();
    }
    void doBattleOver(game::Gladiator* winner, game::Gladiator* loser) override {
        report->winner = winner == heroGladiator ? "hero" : "enemy";
        report->endedBy = loser && loser->surrendered ? "surrender" : "death";
        battleIsOver = true;
    }
    // Every performed action writes one log line, after its usability test.
    void doFightLog(std::string_view /*message*/, game::Gladiator* fighter) override {
        if (!fighter || !fighter->currentSkill) return;
        report->actions.push_back((fighter == heroGladiator ? "hero:" : "enemy:") +
                                  std::to_string(fighter->currentSkill->ID));
    }
};

}  // namespace

DuelReport runDuel(engine::SceneTree& tree, std::shared_ptr<game::GladiatorObject> hero,
                   std::shared_ptr<game::GladiatorObject> enemy, std::uint64_t seed, std::int64_t maxFrames) {
    DuelReport report;
    engine::LogCapture console;
    engine::resetRng(seed);
    DuelArena arena;
    arena.report = &report;

    auto heroNode = game::makeGladiator("DuelHero");
    auto enemyNode = game::makeGladiator("DuelEnemy");
    heroNode->setPosition({400, 620});
    enemyNode->setPosition({880, 620});
    game::Gladiator* h = tree.getRoot().addChild(std::move(heroNode));
    game::Gladiator* e = tree.getRoot().addChild(std::move(enemyNode));
    h->skinGladiator(hero);
    e->skinGladiator(enemy);
    for (game::Gladiator* g : {h, e}) {
        g->arena = &arena;
        g->isPlayer = false;
        if (g->myGladiatorObject->mySkills) g->currentSkill = g->myGladiatorObject->mySkills->getSkill(S::NO_SKILL);
    }
    h->myEnemyGladiator = e;
    e->myEnemyGladiator = h;
    arena.heroGladiator = h;
    arena.enemyGladiator = e;

    auto* ai = tree.getRoot().addChild(std::make_unique<game::BattleAI>());
    ai->setup(&arena);
    const game::DiceNumbers dice = game::rollSoloDice(*hero, *enemy, false);
    ai->beginBattle(std::string(game::diceResult(dice)));

    while (!arena.battleIsOver && report.frames < maxFrames) {
        tree.step();
        ++report.frames;
    }
    report.ended = arena.battleIsOver;
    if (!report.ended) report.winner = "none";
    report.turns = ai->turnsPassed;
    report.watchdogFirings = ai->watchdogFirings;
    if (!report.ended) report.endedBy = "none";

    // Let the last waits end before the fighters go.
    for (game::Gladiator* g : {h, e}) {
        g->battleOver = true;
        g->arena = nullptr;
    }
    ai->queueFree();
    h->queueFree();
    e->queueFree();
    tree.step();
    for (const std::string& line : console.lines()) {
        if (line.rfind("A sequence", 0) == 0) ++report.exceptions;
    }
    return report;
}

}  // namespace harness
