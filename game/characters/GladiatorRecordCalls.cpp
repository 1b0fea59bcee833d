// What the record asks of its fighter during a battle: the mark of a talent that fired, the
// second wind's show, a save of a permanent death.

#include "game/characters/Gladiator.h"

#include "engine/core/Translation.h"
#include "game/battle/ArenaServices.h"
#include "game/characters/RecordContext.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfStatusEffects.h"

namespace game {

namespace {

using SE = TomeOfStatusEffects::statusEffectTypes;
using RC = RecordContext;

}  // namespace

engine::Task<> Gladiator::doSpecialBonusProcced(std::string /*talentName*/) {
    co_await engine::delay(0.5);
    if (ArenaServices* screen = services()) screen->showSpecialBonusProcced(this);
    RC::playSFX("AlteredReality");
}

ArenaServices* Gladiator::services() const { return dynamic_cast<ArenaServices*>(arena); }

engine::Task<> Gladiator::doSecondWinded() {
    if (ArenaServices* screen = services()) screen->doStatusSplat(this, SE::SECOND_WIND);
    co_await engine::delay(1.0);
    ArenaServices* screen = services();
    if (screen) {
        screen->doVisualFX(SpecialFX::effects::COLOSSUS, this);
        screen->doFightLog(engine::tr("SECOND_WIND") + " !", this);
    }
    RC::playSFX("SecondWind");
    playAnim("Celebrate4", 0.2);
}

void Gladiator::doSaveGladiator() {
    if (ArenaServices* screen = services()) screen->saveFightersRecord();
}

}  // namespace game
