/*
 * Shows one talent on a square button and switches it between an active and an inactive state. The
 * base class's ready calls setupButtonExtras, which disables and hides the button, so setActive
 * has to come after ready to have a lasting effect. setActive then fills in icon, caption and
 * level, and clearButton returns the button to the hidden state with a placeholder icon.
 */
#include "game/buttons/TalentTreeButton.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {
constexpr engine::Color WHITE{1, 1, 1, 1};
constexpr engine::Color GREEN{0.34f, 0.89f, 0.0f, 1};
}  // namespace

TalentTreeButton::TalentTreeButton(std::string sceneName_, std::string buttonName_, std::string nodeName)
    : JEXButton(std::move(sceneName_), std::move(buttonName_), bType::SQUARE, std::move(nodeName)) {
    setSize({96, 96});
    levelBox_ = createChild<engine::Panel>("LevelBox");
    levelBox_->setRect({{66, 66}, {30, 30}});
    levelBox_->setBackgroundColor({0.1f, 0.08f, 0.06f, 0.95f});
    levelBox_->setBorder({0.85f, 0.68f, 0.38f, 1}, 1);
    levelBox_->setMouseFilter(engine::MouseFilter::IGNORE);
    levelLabel_ = levelBox_->createChild<engine::Label>("LevelLabel");
    levelLabel_->setRect({{0, 0}, {30, 30}});
    levelLabel_->setHorizontalAlignment(engine::HAlign::CENTER);
    levelLabel_->setVerticalAlignment(engine::VAlign::CENTER);
    levelLabel_->setFontStyle({16, true, 1});
    levelBox_->hide();
}

void TalentTreeButton::setupButtonExtras() { setInactive(); }

void TalentTreeButton::setActive(const std::optional<Talent>& t, std::int64_t tLev, std::int64_t treePoints,
                                 GladiatorObject* gObj) {
    myGladiatorObject = gObj;
    show();
    buttonActive = true;
    set_btn_enabled(true, true);
    // Without a talent the button is still shown and enabled, but keeps its previous talent,
    // caption and icon.
    if (!t) return;
    talent = t;
    levelLabel_->setText(std::to_string(tLev));
    levelBox_->setVisible(tLev > 0);
    setIconPath("graphics/ui/icons/talents/" + t->fileName + ".png");
    setText(engine::tr(t->talentName));
    getLabel()->setFontColor(WHITE);
    const GlobalVars& gv = GlobalVars::get();
    const GameData* game = gv.gameData.get();
    const bool levelling = game != nullptr && game->isLevellingUp;
    // Outside levelling up, a talent with an entry above zero in BONUS_ARRAY gets a green caption;
    // the white set just before clears the green of an earlier talent.
    if (!levelling && game != nullptr && game->myGladiatorObject && game->myGladiatorObject->myTalents &&
        game->myGladiatorObject->myTalents->checkForTalent(t->talentID, TalentSystem::BONUS_ARRAY) > 0)
        getLabel()->setFontColor(GREEN);
    // This must follow set_btn_enabled, which resets the icon's tint. A talent needing 10 points
    // is drawn at quarter opacity with 9 in the tree and fully with 10; the button stays enabled
    // either way.
    getIcon()->setModulate({1, 1, 1, t->talentPointsReq > treePoints ? 0.25f : 1.0f});
}

void TalentTreeButton::clearButton() {
    // Hiding comes first, so the caption change below does not count as an arrival on screen.
    setupButtonExtras();
    setText({});
    setIconPath("graphics/ui/icons/icon_settings.png");
}

void TalentTreeButton::setInactive(bool keepVisible) {
    buttonActive = false;
    // The second argument selects the red disabled caption, seen when keepVisible leaves the
    // button on screen.
    set_btn_enabled(false, true);
    setVisible(keepVisible);
}

void TalentTreeButton::_on_JEXButton_pressed() { JEXSoundManager::get().playUI("button_click2"); }

}  // namespace game
