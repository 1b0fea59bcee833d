/*
 * Plays the champion's change of phase as one timed sequence. The healing and the new skin come at
 * once, then waits of 3.1 and 0.5 seconds space the two leaps, and allowMoves is set last. A
 * missing arena only drops the camera, button and light steps.
 */
#include "game/battle/StarboundPhase.h"

#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/NodeHandle.h"

namespace game::routines {

engine::Task<> doStarboundGladiatorFallen(Gladiator& g) {
    engine::NodeHandle<Gladiator> self(&g);
    using Anim = Animations::animNames;
    ArenaServices* screen = skillkit::screenOf(g);
    if (screen) screen->focusOnGladiator(&g);
    if (g.myShadow) g.myShadow->hide();
    if (screen && screen->battleAI) screen->battleAI->hideBattleButtons();
    g.playAnim(std::string(Anim::MALEVOLENT_HEAL));
    if (screen) screen->doVisualFX(SpecialFX::effects::UNHOLY_HEAL, &g);
    JEXSoundManager& sound = JEXSoundManager::get();
    sound.playSFX("UnholyHeal");
    if (g.myGladiatorObject) {
        g.myGladiatorObject->doRejuvinate();
        // Skinned after the healing, so that the rig is drawn from the restored record.
        g.skinGladiator(g.myGladiatorObject, true);
    }
    sound.playSFX("Jump");
    sound.playSFX("StarboundShipAccelerate");
    g.playAnim(std::string(Anim::PRE_JUMP), 0.5);
    g.doFacialExpression(ExpressionTypes::eyes::UP);
    co_await engine::delay(3.1);
    // g is a plain reference and does not keep the fighter alive, so the handle is asked after
    // each wait before g is used again.
    if (!self.get()) co_return;
    g.playAnim(std::string(Anim::JUMP_UP_TAG), 0.5);
    co_await engine::delay(0.5);
    if (!self.get()) co_return;
    if (g.myEnemyGladiator) g.myEnemyGladiator->playAnim(std::string(Anim::JUMP_UP_TAG), 0.5);
    g.allowMoves = true;
}

}  // namespace game::routines
