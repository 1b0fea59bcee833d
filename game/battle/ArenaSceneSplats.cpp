// The arena screen's splats and fight log: four splats on the interface layer, a damage and a
// status splat for each side, bound to the side's front fighter, and the two-line log.

#include "game/battle/ArenaScene.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/misc/DamageSplat.h"
#include "game/misc/StatusSplat.h"
#include "game/panels/FightLog.h"

#include <memory>

namespace game {

namespace {

// Bottom right, beside the camera button, clear of the fighters' feet.
constexpr engine::Vec2 FIGHT_LOG_POS{1070 - FightLog::WIDTH, 664};

}  // namespace

void ArenaScene::makeSplatsAndFightLog(engine::Node* ui) {
    for (const char* name : {"HeroDamageSplat", "EnemyDamageSplat"}) ui->addChild(std::make_unique<DamageSplat>(name))->hide();
    for (const char* name : {"HeroStatusSplat", "EnemyStatusSplat"}) ui->addChild(std::make_unique<StatusSplat>(name))->hide();
    ui->addChild(std::make_unique<FightLog>())->setPosition(FIGHT_LOG_POS);
}

void ArenaScene::bindSplats() {
    for (Gladiator* g : {heroGladiator, enemyGladiator}) {
        if (g == nullptr) continue;
        if (auto* splat = dynamic_cast<DamageSplat*>(g->myDamageSplat)) splat->setupPanel(g);
        if (auto* splat = dynamic_cast<DamageSplat*>(g->myStatusSplat)) splat->setupPanel(g);
    }
    if (auto* log = dynamic_cast<FightLog*>(uiNode("FightLog"))) log->setupFightLog(heroGladiator, enemyGladiator);
}

namespace {

// A fighter's own splat, or its side's when it was never bound (a partner before its tag).
template <typename T>
T* splatOf(ArenaScene& arena, Gladiator* fighter, bool status) {
    if (fighter == nullptr) return nullptr;
    if (auto* own = dynamic_cast<T*>(status ? fighter->myStatusSplat : fighter->myDamageSplat)) return own;
    const bool heroSide = fighter->myGladiatorObject && fighter->myGladiatorObject->isPlayer;
    auto handle = status ? (heroSide ? arena.heroStatusSplat : arena.enemyStatusSplat)
                         : (heroSide ? arena.heroDamageSplat : arena.enemyDamageSplat);
    return dynamic_cast<T*>(handle.get());
}

}  // namespace

void ArenaScene::doDamageSplat(Gladiator* fighter, const DamageSplatInfo& splat) {
    if (auto* s = splatOf<DamageSplat>(*this, fighter, false)) s->doDamageSplat(splat);
}

void ArenaScene::doStatusSplat(Gladiator* fighter, std::string_view statusEffect, double amt) {
    if (auto* s = splatOf<StatusSplat>(*this, fighter, true)) s->doStatusSplat(statusEffect, amt);
}

void ArenaScene::doSpiritSplat(Gladiator* fighter, double tsa, double csv, double msv, std::string_view forceCondition) {
    if (auto* s = splatOf<StatusSplat>(*this, fighter, true)) s->doSpiritSplat(tsa, csv, msv, forceCondition);
}

}  // namespace game
