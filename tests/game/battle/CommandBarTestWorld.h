#pragma once

// The command bar on a stand-in arena: the real game-data tables and texts, the player's record
// as the bar's record, an opponent, and a scene tree on fixed frames. The arena forwards the
// turn controller's command-bar calls to the bar, as the battle screen does, and records every
// command the bar sends.

#include "../tomes/RulesTestWorld.h"

#include "game/battle/ArenaServices.h"
#include "game/panels/BattleButtons.h"
#include "game/buttons/BattleButton.h"
#include "game/characters/RecordContext.h"
#include "game/globals/SignalManager.h"
#include "support/HeadlessWorld.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::test {

struct CommandBarArena : ArenaServices {
    BattleButtons* bar = nullptr;
    bool multiplayer = false;
    double distance = 200;
    std::vector<std::string> fightLog;

    [[nodiscard]] bool checkIsMultiplayer() const override { return multiplayer; }
    [[nodiscard]] double gladiatorDistance() const override { return distance; }
    [[nodiscard]] bool buttonsShowing() const override { return bar != nullptr && bar->buttonsShowing; }
    [[nodiscard]] bool swipeDetectorShowing() const override { return bar != nullptr && bar->swipeDetectorShowing; }
    void showCommandBar(bool inMelee, bool isHeroRound) override {
        bar->show();
        bar->doShowTimeBar(true);
        bar->setButtonPhase(ButtonPhases::UNIVERSAL, inMelee, isHeroRound);
    }
    void hideCommandBar() override { bar->hide(); }
    void doJumpSwipeDetect() override { bar->doJumpSwipeDetect(); }
    void doFightLog(std::string_view message, Gladiator* /*fighter*/) override { fightLog.emplace_back(message); }
};

class CommandBarTestWorld {
public:
    CommandBarTestWorld() : world_(20261231), rules_(7) {
        enemy_ = game::testing::RulesTestWorld::makeGladiator();
        rules_.game().enemyGladiatorObject = enemy_;
        rules_.game().myGladiatorObject->characterName = "Hero";
        enemy_->characterName = "Enemy";
        auto panel = std::make_unique<BattleButtons>();
        panel->setPosition({640, 420});
        bar = world_.root().addChild(std::move(panel));
        arena.bar = bar;
        bar->linkToArena(&arena);
        bar->battleButtonPressed.connect(bar->tracker(), [this](SkillPtr s) {
            pressed.push_back(s ? s->skillName : std::string("(none)"));
        });
        // The rules ask the battle whether the fighters are in reach, as the turn controller answers.
        RecordContext::world().meleeRangeQuery = [this](const GladiatorObject&) { return arena.inMeleeRange(); };
    }
    ~CommandBarTestWorld() { RecordContext::world().meleeRangeQuery = nullptr; }
    CommandBarTestWorld(const CommandBarTestWorld&) = delete;
    CommandBarTestWorld& operator=(const CommandBarTestWorld&) = delete;

    [[nodiscard]] GladiatorObject& player() { return rules_.player(); }
    [[nodiscard]] std::shared_ptr<GladiatorObject> playerPtr() { return rules_.game().myGladiatorObject; }
    [[nodiscard]] GladiatorObject& enemy() { return *enemy_; }
    [[nodiscard]] std::shared_ptr<GladiatorObject> enemyPtr() { return enemy_; }
    [[nodiscard]] GameData& game() { return rules_.game(); }
    [[nodiscard]] harness::HeadlessWorld& world() { return world_; }

    // Binds the player's record and shows the universal phase.
    void begin(bool inMelee = true) {
        bar->doInitBattleButtons();
        arena.showCommandBar(inMelee, true);
        world_.stepFrames(20);
    }

    // The skill key on button k ("" when the button is empty or hidden).
    [[nodiscard]] std::string skillOn(int k) const {
        BattleButton* b = bar->getButton(k);
        if (b == nullptr || !b->isVisible()) return {};
        if (!b->skill) return b->skillName;
        return b->skill->skillName;
    }

    // Presses the button as a click would; false when it is absent or disabled.
    bool press(JEXButton* b) {
        if (b == nullptr || b->isDisabled() || !b->isVisibleInTree()) return false;
        b->pressButton();
        // Past the screen's quarter-second press gate.
        world_.stepFrames(20);
        return true;
    }
    bool pressSkill(std::string_view key) { return press(bar->findSkillButton(key)); }

    // The tooltip body a button shows when the pointer rests on it.
    [[nodiscard]] static std::string tooltipOf(engine::Node* control) {
        std::string body;
        SignalManager& signals = SignalManager::get();
        engine::ScopedConnection c = signals.toggleToolTip.connect([&body](bool shown, engine::Node*, std::string, std::string main) {
            if (shown) body = main;
        });
        signals.onToolTipPointer(control, true);
        signals.onToolTipPointer(control, false);
        return body;
    }

    CommandBarArena arena;
    BattleButtons* bar = nullptr;
    std::vector<std::string> pressed;

private:
    harness::HeadlessWorld world_;
    game::testing::RulesTestWorld rules_;
    std::shared_ptr<GladiatorObject> enemy_;
};

}  // namespace game::test
