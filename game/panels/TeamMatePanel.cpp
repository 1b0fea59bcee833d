/*
 * Puts a name label above a health bar and stays hidden until setupPanel receives a record;
 * forceInvisible then sets a flag that process enforces on later frames.
 */
#include "game/panels/TeamMatePanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/panels/MiniBar.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <utility>

namespace game {

TeamMatePanel::TeamMatePanel() : engine::Control("TeamMatePanel") {
    setSize({220, 44});
    setMouseFilter(engine::MouseFilter::IGNORE);
    nameText_ = createChild<engine::Label>("CharacterNameText");
    nameText_->setRect({{0, 0}, {220, 20}});
    nameText_->setFontStyle({15, true, 2});
    nameText_->setMouseFilter(engine::MouseFilter::IGNORE);
    healthBar_ = addChild(std::make_unique<MiniBar>("health", true, "HealthBar"));
    healthBar_->setRect({{0, 22}, {220, 14}});
    hide();
    setProcess(true);
}

void TeamMatePanel::setupPanel(std::shared_ptr<GladiatorObject> gObject, bool heroPanel) {
    myGladiatorObject = std::move(gObject);
    isHeroPanel = heroPanel;
    // A null record is still stored, but visibility, name and bar keep their last state.
    if (!myGladiatorObject) return;
    show();
    std::string name = myGladiatorObject->characterName;
    // The dead mark is worked out during this call; process does not refresh it.
    if (myGladiatorObject->checkIsDead()) name += " [ " + engine::tr("DEAD") + " ]";
    nameText_->setText(name);
    nameText_->setHorizontalAlignment(heroPanel ? engine::HAlign::LEFT : engine::HAlign::RIGHT);
    healthBar_->initBar(myGladiatorObject);
    healthBar_->updateBars();
}

void TeamMatePanel::forceInvisible() {
    doAlwaysInvisible = true;
    hide();
}

void TeamMatePanel::process(double /*delta*/) {
    // setupPanel calls show() without looking at the flag, so the hiding has to be repeated here.
    if (doAlwaysInvisible && isVisible()) hide();
}

}  // namespace game
