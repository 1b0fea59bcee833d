#pragma once

// Two fighters facing each other on an arena that records what they show: splats, effects,
// blood and projectiles, for the damage, healing and limb tests.

#include "BattleTestWorld.h"

#include "engine/audio/AudioMixer.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/StatusEffectSystem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {

struct SplatArena : RecordingArena {
    struct Shown {
        Gladiator* fighter;
        DamageSplatInfo splat;
    };
    std::vector<Shown> splats;
    std::vector<std::pair<std::int64_t, Gladiator*>> effects;
    std::vector<std::string> statusSplats;
    std::vector<int> bloodSizes;
    int projectiles = 0;
    int bouncingItems = 0;
    bool melee = true;

    void doDamageSplat(Gladiator* fighter, const DamageSplatInfo& splat) override { splats.push_back({fighter, splat}); }
    void doStatusSplat(Gladiator*, std::string_view statusEffect, double) override {
        statusSplats.emplace_back(statusEffect);
    }
    void doVisualFX(std::int64_t effect, Gladiator* fighter, double) override { effects.emplace_back(effect, fighter); }
    void doBloodSplat(int size, Gladiator*, engine::Node*, bool) override { bloodSizes.push_back(size); }
    void createBouncingItem(engine::Node*, Gladiator*, std::string_view, std::string_view) override { ++bouncingItems; }
    void createProjectile(engine::Node* node, Gladiator* shooter, std::shared_ptr<InventoryItem> weapon,
                          Gladiator* target, std::shared_ptr<InventoryItem> item, std::int64_t skillID) override {
        ++projectiles;
        ArenaServices::createProjectile(node, shooter, std::move(weapon), target, std::move(item), skillID);
    }
    [[nodiscard]] double gladiatorDistance() const override { return melee ? 300 : 2000; }
    int commandBars = 0;
    void showCommandBar(bool, bool) override { ++commandBars; }
};

class DamageTestWorld : public BattleTestWorld {
protected:
    void SetUp() override {
        BattleTestWorld::SetUp();
        splatArena.heroGladiator = hero;
        splatArena.enemyGladiator = enemy;
        for (Gladiator* g : {hero, enemy}) g->arena = &splatArena;
        ai->setup(&splatArena);
        hero->myEnemyGladiator = enemy;
        enemy->myEnemyGladiator = hero;
        // As a round start binds them.
        hero->myGladiatorObject->myGladiator = hero;
        enemy->myGladiatorObject->myGladiator = enemy;
        hero->isActiveGladiator = true;
        // Records keep their health through equipment changes only in combat.
        game->inCombat = true;
        engine::AudioMixer::get().clearPlayLog();
    }

    // Nothing worn or carried.
    static void strip(GladiatorObject& r) {
        for (const auto& item : r.myInventory->invItems)
            if (item->itemEquipped) r.myInventory->unequipItem(item, item->inAltHand);
        r.myInventory->invItems.clear();
        r.myInventory->updateEquippedItems();
        r.myInventory->tallyArmourValues();
    }
    // Both fighters bare: no status effects, nothing worn or carried, 1000 health.
    void startBare() {
        for (Gladiator* g : {hero, enemy}) {
            auto& r = *g->myGladiatorObject;
            r.myStatusEffects->clearAllStatusEffects();
            strip(r);
            r.maxHealth = r.currentHealth = 1000;
        }
    }
    // The record's health and essence: each maximum and what is left of it.
    static void pools(GladiatorObject& r, double maxHealth, double health, double maxEssence, double essence) {
        r.maxHealth = maxHealth;
        r.currentHealth = health;
        r.maxEssence = maxEssence;
        r.currentEssence = essence;
    }

    static bool played(std::string_view key) {
        const auto& log = engine::AudioMixer::get().playLog();
        return std::any_of(log.begin(), log.end(), [&](const engine::PlayRecord& r) { return r.tag == key; });
    }

    // The fighter's own skill of that identifier, learnt if need be.
    static std::shared_ptr<Skill> skillOf(Gladiator* g, std::int64_t id) {
        auto& skills = *g->myGladiatorObject->mySkills;
        if (!skills.getSkill(id)) skills.addSkill(id);
        return skills.getSkill(id);
    }

    SplatArena splatArena;
};

}  // namespace game::test
