// The final champion's fall between the phases of its battle: it heals itself in full with an
// unholy light, rises and leaps out of the ring; the player's fighter leaps after it.

#include "game/characters/Gladiator.h"

#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/GladiatorObject.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/NodeHandle.h"

namespace game {

engine::Task<> Gladiator::doStarboundGladiatorFallen() {
    engine::NodeHandle<Gladiator> self(this);
    using Anim = Animations::animNames;
    ArenaServices* screen = services();
    if (screen) screen->focusOnGladiator(this);
    if (myShadow) myShadow->hide();
    if (screen && screen->battleAI) screen->battleAI->hideBattleButtons();
    playAnim(std::string(Anim::MALEVOLENT_HEAL));
    if (screen) screen->doVisualFX(SpecialFX::effects::UNHOLY_HEAL, this);
    JEXSoundManager& sound = JEXSoundManager::get();
    sound.playSFX("UnholyHeal");
    if (myGladiatorObject) {
        myGladiatorObject->doRejuvinate();
        skinGladiator(myGladiatorObject, true);
    }
    sound.playSFX("Jump");
    sound.playSFX("StarboundShipAccelerate");
    playAnim(std::string(Anim::PRE_JUMP), 0.5);
    doFacialExpression(ExpressionTypes::eyes::UP);
    co_await engine::delay(3.1);
    if (!self.get()) co_return;
    playAnim(std::string(Anim::JUMP_UP_TAG), 0.5);
    co_await engine::delay(0.5);
    if (!self.get()) co_return;
    if (myEnemyGladiator) myEnemyGladiator->playAnim(std::string(Anim::JUMP_UP_TAG), 0.5);
    allowMoves = true;
}

}  // namespace game
