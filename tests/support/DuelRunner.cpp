/*
 * Plays a duel by placing two fighters and a BattleAI in the caller's tree and stepping it until
 * the arena hears of an ending or the frame cap is reached. DuelArena takes the place of the
 * battle screen: the fight calls it for splats, effects, dice and log messages, and it turns them
 * into the report and, when traced, into text lines. The frame digest is fed between steps and
 * printed with each action, which shows differences that no single line would. The arena and
 * report are locals of runDuel, so the fighters are detached and a last step is run before it
 * returns.
 */
#include "support/DuelRunner.h"

#include "engine/audio/AudioMixer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/battle/FirstTurnDice.h"
#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/TomeOfSkills.h"

#include <cstdio>
#include <cstring>

namespace harness {

namespace {

using S = game::TomeOfSkills::skills;

// Numbers in the trace carry every bit, so a change in the last place shows.
std::string num(double v) {
    // Seventeen significant digits are enough to tell any two different doubles apart; 0.1 comes
    // out as 0.10000000000000001. The longest result is well under 40 characters.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// A running digest of what every frame shows of the two fighters.
struct FrameDigest {
    std::uint64_t value = 1469598103934665603ULL;
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Each byte is mixed into the result of those before it, so the order of the values counts
        // as well as the values. Adding or reordering a field changes the digests of all traces.
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ULL;
    }
    void add(double v) { add(&v, sizeof v); }
    void add(const std::string& s) { add(s.data(), s.size()); }
    void addFighter(const game::Gladiator* g) {
        if (!g) return;
        const engine::Vec2 at = g->getPosition();
        add(at.x);
        add(at.y);
        if (g->animationPlayer) add(g->animationPlayer->getCurrentAnimation());
        if (const auto& r = g->myGladiatorObject) {
            add(r->currentHealth);
            add(r->currentEssence);
            // -1 stands for a record without an armour total, which keeps it distinct from a total
            // of 0.
            add(r->currentArmourTotal.value_or(-1));
        }
    }
};

// The battle screen as the fight sees it, with nothing drawn. The report pointer must be set
// before the first call arrives, since several methods write through it without a test.
struct DuelArena : game::ArenaServices {
    DuelReport* report = nullptr;
    bool traced = false;
    FrameDigest digest;
    // Index of the first entry in the mixer's play log that the trace has not yet taken. It only
    // moves forward, so each sound is written once.
    std::size_t soundsSeen = 0;

    [[nodiscard]] std::string side(const game::Gladiator* g) const {
        if (g == heroGladiator) return "hero";
        if (g == enemyGladiator) return "enemy";
        return g ? "other" : "none";
    }
    [[nodiscard]] static std::string state(const game::Gladiator* g) {
        if (!g || !g->myGladiatorObject) return "-";
        const engine::Vec2 at = g->getPosition();
        const auto& r = *g->myGladiatorObject;
        return num(at.x) + "," + num(at.y) + " hp " + num(r.currentHealth) + " es " + num(r.currentEssence) +
               " ar " + num(r.currentArmourTotal.value_or(-1));
    }
    void line(std::string text) {
        if (!traced) return;
        // Sounds go in ahead of the new line because they were played before the event it
        // describes. They wait in the mixer's log until some line is written.
        takeSounds();
        report->trace.push_back(std::move(text));
    }
    // The sounds played since the last line, in order.
    void takeSounds() {
        const auto& log = engine::AudioMixer::get().playLog();
        for (; soundsSeen < log.size(); ++soundsSeen) {
            report->trace.push_back("  sound " + log[soundsSeen].tag + " " +
                                    num(log[soundsSeen].pitch));
        }
    }
    void doDamageSplat(game::Gladiator* fighter, const game::DamageSplatInfo& s) override {
        line("  splat " + side(fighter) + " " + num(s.value) + " '" + s.valueText + "' " + s.splatTex + " " + s.level +
             " " + s.element + " '" + s.text + "' " + std::to_string(s.diceRoll));
    }
    void doStatusSplat(game::Gladiator* fighter, std::string_view statusEffect, double amt) override {
        line("  status " + side(fighter) + " " + std::string(statusEffect) + " " + num(amt));
    }
    void doSpiritSplat(game::Gladiator* fighter, double tsa, double csv, double msv,
                       std::string_view forceCondition) override {
        line("  spirit " + side(fighter) + " " + num(tsa) + " " + num(csv) + " " + num(msv) + " " +
             std::string(forceCondition));
    }
    void doEffect(std::string_view effect, engine::Vec2 position, double power) override {
        line("  effect " + std::string(effect) + " " + num(position.x) + "," + num(position.y) + " " + num(power));
    }
    void doVisualFX(std::int64_t effect, game::Gladiator* fighter, double extra) override {
        line("  fx " + std::to_string(effect) + " " + side(fighter) + " " + num(extra));
    }
    void doBloodSplat(int size, game::Gladiator* fighter, engine::Node* node, bool splatter) override {
        line("  blood " + std::to_string(size) + " " + side(fighter) + " " + (node ? node->getName() : "-") +
             (splatter ? " splatter" : ""));
    }
    void createBouncingItem(engine::Node* node, game::Gladiator* fighter, std::string_view itemColor,
                            std::string_view bloodColor) override {
        line("  bounce " + side(fighter) + " " + (node ? node->getName() : "-") + " " + std::string(itemColor) + " " +
             std::string(bloodColor));
    }
    void doScreenShake(int shakeSize) override { line("  shake " + std::to_string(shakeSize)); }
    void showDice(game::Gladiator* fighter, std::int64_t roll, bool gotThrough) override {
        line("  dice " + side(fighter) + " " + std::to_string(roll) + (gotThrough ? " through" : " stopped"));
    }
    // Counted with or without tracing, as are the winner and the actions.
    void beginRound() override { ++report->rounds; }
    void doSpecialArenaDeath(std::string_view deathType) override {
        // The winner field takes the kind of death here, since neither side is named as having
        // won.
        report->winner = std::string(deathType);
        report->endedBy = "time limit";
        battleIsOver = true;
    }
    // No cut-scene to watch: the fighter's round goes straight on.
    void doSpiritCutScene(game::Gladiator* fighter) override {
        if (fighter) game::routines::endSpiritCutScene(*fighter);
    }
    void doBattleOver(game::Gladiator* winner, game::Gladiator* loser) override {
        // Any winner other than the hero is reported as the enemy, and a missing loser counts as a
        // death.
        report->winner = winner == heroGladiator ? "hero" : "enemy";
        report->endedBy = loser && loser->surrendered ? "surrender" : "death";
        battleIsOver = true;
    }
    // Every performed action writes one log line, after its usability test.
    void doFightLog(std::string_view message, game::Gladiator* fighter) override {
        // A message without a fighter or a current skill is not an action and leaves no entry.
        if (!fighter || !fighter->currentSkill) return;
        // Recorded before the tracing test, so an untraced report still lists the actions. A hero
        // using skill 106 gives "hero:106".
        report->actions.push_back((fighter == heroGladiator ? "hero:" : "enemy:") +
                                  std::to_string(fighter->currentSkill->ID));
        if (!traced) return;
        char digestText[20];
        std::snprintf(digestText, sizeof digestText, "%016llx", static_cast<unsigned long long>(digest.value));
        // Both the frame count and the digest are brought up to date after a step, so an action
        // inside the first step shows frame 0 and the digest's starting value.
        line(report->actions.back() + " '" + std::string(message) + "' frame " + std::to_string(report->frames) +
             " digest " + digestText + " | hero " + state(heroGladiator) + " | enemy " + state(enemyGladiator));
    }
};

}  // namespace

// Both records must be non-null: they are dereferenced for the opening dice. The generator is
// reseeded here, so whatever the caller drew before has no influence on the duel.
DuelReport runDuel(engine::SceneTree& tree, std::shared_ptr<game::GladiatorObject> hero,
                   std::shared_ptr<game::GladiatorObject> enemy, std::uint64_t seed, std::int64_t maxFrames,
                   bool traced) {
    DuelReport report;
    // Opened before the fighters exist, so that log lines from their set-up are captured too.
    engine::LogCapture console;
    engine::resetRng(seed);
    DuelArena arena;
    arena.report = &report;
    arena.traced = traced;
    // Skips what the mixer logged before this duel; otherwise the first trace line would bring
    // along sounds from earlier work.
    arena.soundsSeen = engine::AudioMixer::get().playLog().size();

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
        // Neither fighter counts as the player, so the hero's side is also left to the computer.
        g->isPlayer = false;
        if (g->myGladiatorObject->mySkills) g->currentSkill = g->myGladiatorObject->mySkills->getSkill(S::NO_SKILL);
    }
    // Linked only now because each fighter needs the other to exist, and the arena needs both
    // before the AI is set up with it.
    h->myEnemyGladiator = e;
    e->myEnemyGladiator = h;
    arena.heroGladiator = h;
    arena.enemyGladiator = e;

    auto* ai = tree.getRoot().addChild(std::make_unique<game::BattleAI>());
    ai->setup(&arena);
    // The opening roll draws after the reseeding, so who begins also follows from the seed.
    const game::DiceNumbers dice = game::rollSoloDice(*hero, *enemy, false);
    ai->beginBattle(std::string(game::diceResult(dice)));

    // The cap ends a duel that never reaches a result. The ending is looked at between steps, so
    // the step in which it happens is completed and counted.
    while (!arena.battleIsOver && report.frames < maxFrames) {
        tree.step();
        ++report.frames;
        // Without tracing nobody reads the digest, so its cost on each frame is saved.
        if (traced) {
            arena.digest.addFighter(h);
            arena.digest.addFighter(e);
        }
    }
    report.ended = arena.battleIsOver;
    // Reached through the cap alone: the arena's two endings each fill in the winner and the
    // reason themselves.
    if (!report.ended) report.winner = "none";
    report.turns = ai->turnsPassed;
    report.watchdogFirings = ai->watchdogFirings;
    if (!report.ended) report.endedBy = "none";
    if (traced) {
        char digestText[20];
        std::snprintf(digestText, sizeof digestText, "%016llx", static_cast<unsigned long long>(arena.digest.value));
        // Written before the fighters are taken down, so the trace closes on the state in which
        // the duel stopped. It also collects the sounds still waiting.
        arena.line("end " + report.winner + " by " + report.endedBy + " turns " + std::to_string(report.turns) +
                   " rounds " + std::to_string(report.rounds) + " frames " + std::to_string(report.frames) +
                   " digest " + digestText + " | hero " + arena.state(h) + " | enemy " + arena.state(e));
    }

    // Let the last waits end before the fighters go.
    for (game::Gladiator* g : {h, e}) {
        g->battleOver = true;
        // The arena dies with this function, so no fighter may keep a pointer to it.
        g->arena = nullptr;
    }
    ai->queueFree();
    h->queueFree();
    e->queueFree();
    // Gives the queued removals a frame to happen while the arena, whose address the AI was given,
    // is still alive.
    tree.step();
    // Counted after the last step, so a sequence that fails while the duel winds down is included.
    for (const std::string& line : console.lines()) {
        if (line.rfind("A sequence", 0) == 0) ++report.exceptions;
    }
    return report;
}

}  // namespace harness
