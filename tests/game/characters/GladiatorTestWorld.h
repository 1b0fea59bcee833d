#pragma once

// The gladiator-model world plus a headless scene tree to stand actors in, for the battle
// actor's rig, face and skinning tests.

#include "CharacterTestWorld.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorAnimations.h"

#include "engine/render/Textures.h"

#include <utility>

namespace game::test {

class GladiatorTestWorld : public CharacterTestWorld {
protected:
    void SetUp() override {
        world = std::make_unique<harness::HeadlessWorld>(20261231);
        CharacterTestWorld::SetUp();
        engine::Textures::reset();
    }
    void TearDown() override {
        world.reset();
        CharacterTestWorld::TearDown();
    }

    // A fresh actor in the tree; settings are set before it enters, as a screen does.
    Gladiator* addActor(bool portrait = false, std::string name = "Gladiator") {
        auto g = makeGladiator(std::move(name));
        g->isPortrait = portrait;
        g->setPosition({400, 620});
        return world->root().addChild(std::move(g));
    }

    // The player's fighter at x 300 facing its opponent at x 900, both dressed by makeRecord.
    // The opponent stands for a person elsewhere, so no computer decision acts for it: the
    // tests play the rounds themselves.
    std::pair<Gladiator*, Gladiator*> addDuellists() {
        Gladiator* hero = addActor(false, "Hero");
        Gladiator* enemy = addActor(false, "Enemy");
        hero->setPosition({300, 620});
        enemy->setPosition({900, 620});
        hero->skinGladiator(makeRecord());
        enemy->skinGladiator(makeRecord());
        hero->myGladiatorObject->setIsPlayer(true);
        hero->isPlayer = true;
        enemy->isPlayer = false;
        enemy->myGladiatorObject->isMultiplayerEnemy = true;
        return {hero, enemy};
    }

    // A created computer gladiator of one species and gender.
    std::shared_ptr<GladiatorObject> makeRecord(std::int64_t species = 1, std::int64_t gender = 1) {
        auto g = bareRecord(false);
        g->speciesNum = species;
        g->genderNum = gender;
        g->homelandNum = 0;
        g->setCharacterSpecies(species);
        g->genderNum = gender;
        g->setGladiatorParameters();
        g->characterLevel = 80;  // any item may be worn
        g->currentHealth = 100;
        g->maxHealth = 100;
        return g;
    }

    // Status effects are only taken in battle; tests put one on directly.
    static void bear(GladiatorObject& g, std::string_view kind) {
        StatusEffect effect;
        effect.statusEffectType = std::string(kind);
        effect.amt = 1;
        effect.cooldown = 3;
        effect.cooldownMax = 3;
        effect.element = "";
        g.myStatusEffects->statusEffectsArray.push_back(effect);
    }

    std::unique_ptr<harness::HeadlessWorld> world;
};

}  // namespace game::test
