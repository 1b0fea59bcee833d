#pragma once

// Two fighters 300 apart, well inside the floor's bounds, on a headless arena that measures their real distance, records what
// is shown and ends spirit cut-scenes at once: every skill can be performed and watched to its
// round's end. Both start with full health (the hero at half), half their essence, a sword in
// the hero's hand and an armoured enemy.

#include "DamageTestWorld.h"

#include "engine/core/Log.h"
#include "game/battle/ActionDispatch.h"
#include "game/battle/RoundFlow.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/GlobalVars.h"

#include <memory>
#include <string>

namespace game::test {

struct RoutineArena : SplatArena {
    [[nodiscard]] double gladiatorDistance() const override { return ArenaServices::gladiatorDistance(); }
    void doSpiritCutScene(Gladiator* fighter) override {
        if (fighter) routines::endSpiritCutScene(*fighter);
    }
    std::vector<std::int64_t> projectileSkills;
    void createProjectile(engine::Node* node, Gladiator* shooter, std::shared_ptr<InventoryItem> weapon,
                          Gladiator* target, std::shared_ptr<InventoryItem> item, std::int64_t skillID) override {
        projectileSkills.push_back(skillID);
        SplatArena::createProjectile(node, shooter, std::move(weapon), target, std::move(item), skillID);
    }
};

class SkillRoutineWorld : public DamageTestWorld {
protected:
    static constexpr double START_X = 2000;
    static constexpr double ENEMY_X = 2300;

    void SetUp() override {
        DamageTestWorld::SetUp();
        routineArena = RoutineArena{};
        routineArena.heroGladiator = hero;
        routineArena.enemyGladiator = enemy;
        for (Gladiator* g : {hero, enemy}) g->arena = &routineArena;
        ai->setup(&routineArena);
        hero->setPosition({static_cast<float>(START_X), 620});
        enemy->setPosition({static_cast<float>(ENEMY_X), 620});
        GlobalVars::get().settings().allowLimbLoss = false;
        for (Gladiator* g : {hero, enemy}) {
            auto& r = *g->myGladiatorObject;
            r.myStatusEffects->clearAllStatusEffects();
            for (const auto& item : r.myInventory->invItems)
                if (item->itemEquipped) r.myInventory->unequipItem(item, item->inAltHand);
            r.myInventory->invItems.clear();
            r.myInventory->updateEquippedItems();
        }
        wear(me(), 10000);  // a sword
        wear(foe(), 1001, 50);
        wear(foe(), 2001, 50);
        for (Gladiator* g : {hero, enemy}) {
            auto& r = *g->myGladiatorObject;
            r.myInventory->tallyArmourValues();
            // The maxima as the record computes them, which any new status effect renews.
            r.updateGladiatorStats();
            r.currentHealth = r.maxHealth;
            r.currentEssence = r.maxEssence / 2;
            r.currentSpirit = 0;
        }
        me().currentHealth = me().maxHealth / 2;
        ai->gladiatorsFaceEachOther();
        enemy->diceRoll = 1;  // every roll lands
        enemy->diceRoll2 = 100;
        hero->diceRoll = 50;
        hero->diceRoll2 = 100;
        reports = 0;
        reportSlot = hero->roundComplete.connect(hero, [this](bool) { ++reports; });
        engine::AudioMixer::get().clearPlayLog();
    }

    GladiatorObject& me() { return *hero->myGladiatorObject; }
    GladiatorObject& foe() { return *enemy->myGladiatorObject; }

    static InventoryItemPtr wear(GladiatorObject& r, std::int64_t id, double armour = 0) {
        auto item = r.myInventory->addItemToInventoryByID(id);
        if (!item) return nullptr;
        r.myInventory->equipItem(item);
        if (armour > 0) item->itemCurrentArmour = static_cast<std::int64_t>(armour);
        r.myInventory->updateEquippedItems();
        r.myInventory->tallyArmourValues();
        return item;
    }

    // Performs the skill through the action entry, learnt if need be, skipping the usability
    // test (the weather, gear and once-a-battle marks are not the routine's business).
    void perform(std::int64_t id, ActionParams params = {}) {
        (void)skillOf(hero, id);
        routines::doAction(*hero, id, params, true);
    }

    // Frames until the round's report, at most `limit`; -1 when none came.
    int framesToReport(int limit) {
        for (int f = 1; f <= limit; ++f) {
            world->stepFrames(1);
            if (reports > 0) return f;
        }
        return -1;
    }

    bool shown(int effect, Gladiator* on) const {
        for (const auto& [e, g] : routineArena.effects)
            if (e == effect && g == on) return true;
        return false;
    }
    bool splatOn(Gladiator* on, std::string_view tex) const {
        for (const auto& s : routineArena.splats)
            if (s.fighter == on && s.splat.splatTex == tex) return true;
        return false;
    }
    static bool bearing(Gladiator* g, std::string_view kind) {
        return g->myGladiatorObject->myStatusEffects->checkForStatusEffect(kind) > 0;
    }

    RoutineArena routineArena;
    int reports = 0;
    engine::ScopedConnection reportSlot;
};

}  // namespace game::test
