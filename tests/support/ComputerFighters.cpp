#include "support/ComputerFighters.h"

#include "engine/core/Random.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/TomeOfSpecies.h"

namespace harness {

std::shared_ptr<game::GladiatorObject> makeComputerFighter(const FighterKind& kind, std::uint64_t seed) {
    using game::TomeOfSpecies;
    engine::resetRng(seed);
    auto g = std::make_shared<game::GladiatorObject>();
    // The opponent's creation in its order, with the species and class fixed instead of drawn.
    g->setIsPlayer(false);
    g->characterLevel = kind.level;
    g->allowRandomInventory = true;
    g->randomID = game::RecordContext::getRandomID();
    g->uniqueID = game::RecordContext::getUniqueID();
    g->setDirection(game::GladiatorObject::facing.RIGHT);
    g->clearAllSystems();
    g->setCharacterSpecies(kind.species);
    g->genderNum = kind.species == TomeOfSpecies::SPECIES_HUMAN ? TomeOfSpecies::GENDER_MALE : TomeOfSpecies::GENDER_MISC;
    g->doRandomAlignment();
    g->setCharacterVoiceSet(0);
    g->setCharacterClass(kind.className);
    // The opponent's points, talents, skills and consumables; level 1 gets them too here, so
    // every kind fights as itself.
    g->doRandomStats(static_cast<double>(g->getRegularPowerOrbsBase()));
    g->setGladiatorParameters();
    g->setVoiceParameters();
    g->doRandomName();
    g->addEquipment();
    // Armour and weapons come with the second level; the first gets its weapon alone.
    if (kind.level <= 1 && g->myInventory) g->myInventory->setNPCArmour();
    g->updateGladiatorStats();
    g->currentHealth = g->maxHealth;
    g->currentEssence = g->maxEssence;
    return g;
}

}  // namespace harness
