// Splats, status icons and the fight log on the real arena screen: the player's blows on a
// training dummy pop the dummy's damage splat and write the log, effects put on a fighter show
// in its panel's row, and a status tick's splat shows beside the fighter it struck.

#include "game/battle/ArenaScene.h"
#include "game/panels/BattleButtons.h"
#include "game/buttons/BattleButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"
#include "game/misc/DamageSplat.h"
#include "game/misc/StatusSplat.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/FightLog.h"
#include "game/panels/MiniStatsPopup.h"
#include "game/panels/StatusEffectIcon.h"
#include "game/panels/StatusEffectsPanel.h"
#include "game/tomes/TomeOfArenas.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"
#include "support/ScreenshotStage.h"

#include "engine/core/InputEvent.h"
#include "engine/core/Translation.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ArenaSplatsFlow = harness::TrainingArenaFlow;

TEST_F(ArenaSplatsFlow, BlowsPopTheSplatAndWriteTheLogAndEffectsShowInTheRow) {
    auto* dummySplat = dynamic_cast<game::DamageSplat*>(arena->enemyGladiator->myDamageSplat);
    auto* log = dynamic_cast<game::FightLog*>(arena->uiNode("FightLog"));
    ASSERT_TRUE(bar != nullptr && dummySplat != nullptr && log != nullptr);
    EXPECT_EQ(dummySplat->myGladiator.get(), arena->enemyGladiator) << "each fighter is bound to its side's splat";
    EXPECT_NE(arena->heroGladiator->myDamageSplat, arena->enemyGladiator->myDamageSplat);

    // Walk up to the dummy and strike until a blow lands or is defended.
    for (int i = 0; i < 60 * 90 && dummySplat->tex.empty(); ++i) {
        world.stepFrames(1);
        if (!bar->buttonsShowing) continue;
        world.stepFrames(20);
        game::BattleButton* attack = bar->findSkillButton("ATTACK_QUICK");
        ASSERT_TRUE(world.pressButton(attack != nullptr && !attack->isDisabled() ? "ATTACK_QUICK" : "WALK_FORWARD"));
    }
    EXPECT_FALSE(dummySplat->tex.empty()) << "the dummy's splat showed a blow";
    const std::string name = g->myGladiatorObject->characterName;
    const std::string line1 = log->getLine(1)->getParsedText();
    const std::string line2 = log->getLine(2)->getParsedText();
    EXPECT_TRUE(line1.starts_with(name + ":") || line2.starts_with(name + ":")) << line1 << " / " << line2;

    // An effect put on the player shows in the player's row at once.
    auto* heroPanel = dynamic_cast<game::CharacterMiniPanel*>(arena->uiNode("CharacterMiniPanel"));
    ASSERT_NE(heroPanel, nullptr);
    g->myGladiatorObject->myStatusEffects->addStatusEffectByName("immolated", true, 4, 3);
    EXPECT_TRUE(heroPanel->getStatusEffectsPanel()->isVisible());
    ASSERT_GE(heroPanel->getStatusEffectsPanel()->shownCount(), 1u);
    EXPECT_EQ(heroPanel->getStatusEffectsPanel()->getSlot(heroPanel->getStatusEffectsPanel()->shownCount() - 1)->shownType(),
              "immolated");

    // The pointer resting on the panel's header brings up the statistics; moving off hides them.
    auto pointerAt = [&](engine::Vec2 at) {
        engine::InputEvent e;
        e.type = engine::InputEventType::MOUSE_MOTION;
        e.position = at;
        engine::Gui::get().dispatch(world.tree().getRoot(), e);
    };
    game::MiniStatsPopup* popup = heroPanel->getMiniStatsPopup();
    pointerAt({200, 30});
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->statValue(1)->getText(), std::to_string(static_cast<long long>(g->myGladiatorObject->totalStrength)));
    pointerAt({640, 700});
    EXPECT_FALSE(popup->isVisible());

    // A tick's splat stands beside the fighter it struck.
    arena->doStatusSplat(arena->heroGladiator, "immolated", 4);
    auto* heroStatus = dynamic_cast<game::StatusSplat*>(arena->heroGladiator->myStatusSplat);
    ASSERT_NE(heroStatus, nullptr);
    EXPECT_TRUE(heroStatus->isVisible());
    EXPECT_EQ(heroStatus->getStatusText2()->getText(), "-4 damage");

    std::string missing;
    for (const auto& key : engine::translation().missingKeys()) missing += key + " ";
    EXPECT_TRUE(missing.empty()) << "keys without an English text: " << missing;
}

// A picture of the splats, the status rows and the fight log in a fight, for looking at.
using ArenaSplatsScreenshot = harness::ArenaStage;

TEST_F(ArenaSplatsScreenshot, SplatsIconsAndLog) {
    game::GameData& g = harness::newNoonFight(game::TomeOfArenas::arenas::ARENA_THE_HALL_OF_CHAMPIONS);
    auto* arena = openAndRoll();
    ASSERT_NE(arena, nullptr);
    auto* bar = harness::commandBar(*arena);
    ASSERT_NE(bar, nullptr);
    // The fight must still be on when the picture is taken: the player's health is kept up.
    playCommands(*bar, 2, [&] { g.myGladiatorObject->currentHealth = g.myGladiatorObject->maxHealth; });
    ASSERT_FALSE(arena->battleIsOver) << "winner " << (arena->winner && arena->winner->myGladiatorObject ? arena->winner->myGladiatorObject->characterName : "?") << " hero " << g.myGladiatorObject->currentHealth << " enemy " << g.enemyGladiatorObject->currentHealth;
    // A few effects on both sides, one of them new and self-cast.
    auto& hero = *g.myGladiatorObject->myStatusEffects;
    hero.addStatusEffectByName("extra_strength", false, 5, 4);
    hero.addStatusEffectByName("hastened", false, 2, 3);
    hero.addStatusEffectByName("essence_shield", false, 20, 100);
    auto& enemy = *g.enemyGladiatorObject->myStatusEffects;
    enemy.addStatusEffectByName("immolated", true, 6, 3);
    enemy.addStatusEffectByName("penalty_defence", true, 3, 3);
    if (!enemy.statusEffectsArray.empty()) enemy.statusEffectsArray.front().cooldown = 1;
    splatBlowAndTick(*arena);
    frames(20);
    shot("arena_splats.png");
    arena->doSpiritSplat(arena->heroGladiator, 10, 60, 100);
    game::DamageSplatInfo parry;
    parry.level = "parried";
    arena->doDamageSplat(arena->heroGladiator, parry);
    frames(14);
    shot("arena_splats_spirit.png");
    // The statistics pop-up, as a hover on the opponent's panel brings it up.
    auto* enemyPanel = dynamic_cast<game::CharacterMiniPanel*>(arena->uiNode("EnemyCharacterMiniPanel"));
    ASSERT_NE(enemyPanel, nullptr);
    enemyPanel->getMiniStatsPopup()->onHover(true);
    frames(100);
    shot("arena_stats_popup.png");
}

}  // namespace
