/*
 * Lines up five fighters on a plain backdrop, each frozen at a chosen moment of one animation, and
 * saves them in a single picture. Each pass of the loop builds a fighter node and a separate
 * record, joins them through skinGladiator, then poses the node. The last fighter also gets a
 * shield effect and an orb.
 */
#include "game/characters/EssenceOrb.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include "support/ScreenshotStage.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/ColorRect.h"

#include <gtest/gtest.h>

namespace {

// Fighters caught in the poses of skills, one inside its essence shield's orb.
using SkillsScreenshot = harness::ScreenshotStage;

struct Pose {
    const char* anim;
    double at;
    bool orb;
};

TEST_F(SkillsScreenshot, SkillPosesAndTheEssenceOrb) {
    auto& gv = game::GlobalVars::get();
    if (!gv.gameData) gv.createNewGameData();
    auto* stage = app_.tree().getRoot().createChild<engine::Node2D>("SkillPoses");
    auto* bg = stage->createChild<engine::ColorRect>("Backdrop");
    bg->setColor(engine::Color::fromBytes(86, 104, 124));
    bg->setSize({1280, 720});
    const Pose poses[] = {
        {"PsycheUp2", 0.35, false}, {"PsycheUp3", 0.4, false}, {"Fartacus", 0.5, false},
        {"CastMisc", 0.5, false},   {"Idle", 0.5, true},
    };
    int i = 0;
    for (const Pose& p : poses) {
        auto made = game::makeGladiator("Posed" + std::to_string(i));
        // Fighters stand 250 apart from x = 140, so the fifth is at 140 + 4 * 250 = 1140, inside
        // the 1280-wide backdrop. A sixth pose would land at 1390, outside it.
        made->setPosition({140.0f + 250.0f * static_cast<float>(i), 560.0f});
        auto* g = stage->addChild(std::move(made));
        auto record = std::make_shared<game::GladiatorObject>();
        record->setIsPlayer(false);
        record->clearAllSystems();
        record->setCharacterSpecies(1 + i);
        record->setGladiatorParameters();
        record->characterLevel = 80;
        for (auto id : {10010, 7009, 2009}) record->myInventory->addItemToInventoryByID(id);
        record->updateGladiatorStats();
        // Comes after the stats update because the fill is a share of maxEssence, which should
        // reflect the level and items set above.
        record->currentEssence = record->maxEssence * 0.7;
        g->skinGladiator(record);
        g->forcePlayAnim(p.anim, 0, 1, false, true);
        g->animationPlayer->seek(p.at, true);
        // Stops on the sought moment, so the frames stepped for the orb don't carry the pose
        // onward.
        g->animationPlayer->stop(false);
        if (p.orb) {
            game::StatusEffect shield;
            shield.statusEffectType = std::string(game::TomeOfStatusEffects::statusEffectTypes::ESSENCE_SHIELD);
            shield.amt = 1;
            shield.cooldown = shield.cooldownMax = 6;
            record->myStatusEffects->statusEffectsArray.push_back(shield);
            auto* orb = g->addChild(std::make_unique<game::EssenceOrb>());
            // The orb is a child of the fighter, so its position is an offset: torso minus
            // fighter, both global. Without a torso node it keeps its default place.
            if (g->torsoNode) orb->setPosition(g->torsoNode->getGlobalPosition() - g->getGlobalPosition());
            orb->setupOrb(g);
            orb->setOrbReady();
        }
        ++i;
    }
    frames(40);  // the orb has grown to its full size
    shot("skill_poses.png");
}

}  // namespace
