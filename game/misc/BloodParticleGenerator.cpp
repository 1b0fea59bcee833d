/*
 * Turns one hit into blood drops and splashes. doBloodSplat checks the setting, picks the drop
 * count and hands over to splatter, which builds and sets up the drops at once but adds them to
 * the arena by deferred call. Arena, fighter and part are held by handles until then and looked up
 * again when the call runs. Splashes go onto the effects picture immediately.
 */
#include "game/misc/BloodParticleGenerator.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/misc/BloodParticle.h"
#include "game/misc/BloodSplat.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/SceneTree.h"

#include <memory>

namespace game {

namespace {

// Middle height of the splashes in the effects picture's own coordinates; the jitter of 300 either
// way spreads them from 20 to 620.
constexpr float SPLASH_Y = 320.0f;

// Where a drop starts: jittered about the part, or high on the fighter's body.
engine::Vec2 dropStart(engine::Node2D* part, Gladiator* fighter) {
    if (part) {
        return part->getGlobalPosition() + engine::Vec2{static_cast<float>(JEXUtils::randomBetween(-30, 30)),
                                                        static_cast<float>(JEXUtils::randomBetween(-30, 10))};
    }
    const engine::Vec2 at = fighter ? fighter->getGlobalPosition() : engine::Vec2{};
    // Y grows downward, so subtracting moves the start up. With neither part nor fighter the drop
    // starts at x 0 and y between -200 and -300.
    return {at.x, at.y - static_cast<float>(JEXUtils::randomBetween(200, 300))};
}

}  // namespace

BloodParticleGenerator::BloodParticleGenerator(std::string name) : engine::Node2D(std::move(name)) {}

void BloodParticleGenerator::splatter(engine::Node* arena, Gladiator* whichGladiator, engine::Node* wNode,
                                      int particlesToSpawn, bool splatter) {
    if (!arena) return;
    const int count = particlesToSpawn > 0 ? particlesToSpawn : BloodParticleNumber;
    engine::NodeHandle<engine::Node> home(arena);
    engine::NodeHandle<Gladiator> fighter(whichGladiator);
    // This burst's own part, so a burst asked for later in the frame cannot move these drops.
    engine::NodeHandle<engine::Node2D> part(dynamic_cast<engine::Node2D*>(wNode));
    const bool hadPart = wNode != nullptr;
    for (int i = 0; i < count; ++i) {
        // A lambda holding a unique_ptr cannot be copied, so the pointer sits in a shared_ptr.
        // Moving the drop out leaves it empty, and a second run of the lambda adds nothing. If the
        // arena has gone, the drop is freed with the last copy of the lambda.
        auto drop = std::make_shared<std::unique_ptr<BloodParticle>>(std::make_unique<BloodParticle>());
        (*drop)->setup(whichGladiator, splatter);
        auto add = [home, fighter, part, hadPart, drop] {
            engine::Node* to = home.get();
            if (!to || !*drop) return;
            // A part that went meanwhile leaves its drops where the fighter bleeds.
            engine::Node2D* at = hadPart ? part.get() : nullptr;
            BloodParticle* added = to->addChild(std::move(*drop));
            // Set after adding, because a global position is worked out through the parent's
            // transform.
            added->setGlobalPosition(dropStart(at, fighter.get()));
        };
        if (engine::SceneTree* tree = engine::SceneTree::current()) {
            tree->callDeferred(add, arena);
        } else {
            // With no current tree there is nothing to defer to, so the drop is added on the spot.
            add();
        }
    }
}

int BloodParticleGenerator::doBloodSplat(int shakeSize, Gladiator* wGladiator, engine::Node* wNode, bool splatter,
                                         engine::Node* arena, engine::Node* effectsSprite) {
    if (!GlobalVars::get().settings().doBloodFX || !wGladiator) return 0;
    if (!splatter) {
        // The bool parameter hides the method of the same name, hence the explicit this.
        this->splatter(arena, wGladiator, wNode, DRIP_DROPS, false);
        return 0;
    }
    // A shakeSize of 3 gives 10 + 20 * 3 = 70 drops. A size of -1 would give -10, which splatter
    // replaces with BloodParticleNumber.
    this->splatter(arena, wGladiator, wNode, dropsFor(shakeSize, true), true);
    const GladiatorObject* record = wGladiator->myGladiatorObject.get();
    // From here on only the splashes are decided: a 0 returned here does not mean that no drops
    // were sprayed.
    if (!record || !record->hasBlood || shakeSize <= TomeOfKnowledge::shakeSizes::MEDIUM || !effectsSprite) return 0;
    // Behind the fighter: to the right when it faces left.
    const float behind = record->facingLeft() ? 1.0f : -1.0f;
    for (int i = 0; i < shakeSize; ++i) {
        auto* splash = effectsSprite->addChild(std::make_unique<BloodSplat>());
        splash->setup(record->bloodColorHex);
        splash->setPosition({behind * static_cast<float>(JEXUtils::randomBetween(50, 400)),
                             SPLASH_Y + static_cast<float>(JEXUtils::randomBetween(-300, 300))});
    }
    return shakeSize;
}

}  // namespace game
