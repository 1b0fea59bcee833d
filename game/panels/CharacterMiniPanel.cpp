/*
 * Keeps one fighter's panel in step with the record bound to it. The constructor creates the
 * nodes, ready lays them out for the left or right side, and setup_panel then binds the record and
 * fills everything in. From there miscStatChanged refreshes the name, level and alignment, while
 * process polls the money and summary rows on a frame counter. Short animations share one tween,
 * except the bonus mark, which has its own. Saving captures the portrait node as a picture before
 * handing over to SaveGamesData.
 */
#include "game/panels/CharacterMiniPanel.h"

#include "game/buttons/JEXButton.h"
#include "game/framework/PanelInterfaces.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/panels/ArmourAreas.h"
#include "game/panels/BattleSpeechBubble.h"
#include "game/panels/MiniBar.h"
#include "game/panels/MiniStatsPopup.h"
#include "game/panels/StatusEffectsPanel.h"
#include "game/panels/TeamMatePanel.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Plural.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/core/Utf8.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Cursors.h"
#include "engine/ui/Label.h"
#include "engine/ui/NinePatchRect.h"
#include "engine/ui/TextureRect.h"

#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr std::string_view PORTRAIT_BACKGROUND = "graphics/backgrounds/homelands/generic.jpg";
constexpr std::string_view PORTRAIT_FRAME = "graphics/ui/misc/portrait_frame.png";
constexpr std::string_view DUMMY_PORTRAIT = "resources/champions/corvalon3/gladiator1.png";
constexpr std::string_view DIE_BAD = "graphics/spritesheets/d20small_bad.png";
constexpr std::string_view DIE_GOOD = "graphics/spritesheets/d20small_good.png";
constexpr std::string_view HEADER_TURN = "ui_themes/NinePatches/ninepatch/9slice_orange_headerbox.png";
constexpr std::string_view HEADER_TURN_BG = "ui_themes/NinePatches/ninepatch/9slice_orange_headerbox_bg.png";
constexpr std::string_view HEADER_WAIT = "ui_themes/NinePatches/ninepatch/9slice_royalblue_headerbox.png";
constexpr std::string_view HEADER_WAIT_BG = "ui_themes/NinePatches/ninepatch/9slice_royalblue_headerbox_bg.png";
constexpr std::string_view ICON_GOOD = "graphics/ui/misc/alignmentGoodIcon.png";
constexpr std::string_view ICON_EVIL = "graphics/ui/misc/alignmentEvilIcon.png";
constexpr std::string_view BONUS_MARK = "graphics/ui/misc/special_bonus_procced.png";
constexpr float BONUS_MARK_SIZE = 56;
constexpr double BONUS_MARK_SECONDS = 1.2;
constexpr engine::Color ROYAL_BLUE{0x41 / 255.0f, 0x69 / 255.0f, 0xe1 / 255.0f, 1};
constexpr engine::Color RED{1, 0, 0, 1};
constexpr int DEFAULT_NAME_FONT = 24;
constexpr int TITLE_FONT = 15;
constexpr int SMALLEST_TITLE_FONT = 10;
// Lower limit for the six labels of the money and summary rows, which shrink to fit their boxes.
constexpr int SMALLEST_ROW_FONT = 10;
// Head and shoulders: the rig stands smaller than in the ring, its feet below the picture.
constexpr float PORTRAIT_RIG_SCALE = 0.55f;
// The y of 186 lies 90 px under the lower edge of the 96 px picture; savePortrait_ clips its
// contents, which cuts off what hangs below.
constexpr engine::Vec2 PORTRAIT_RIG_FEET{46, 186};

// The label ignores the pointer so that it does not block the hover area or the button. An empty
// rect is passed where buildLayout sets the real one later.
engine::Label* makeLabel(engine::Node& parent, const char* name, int size, engine::Rect2 rect) {
    auto* l = parent.createChild<engine::Label>(name);
    l->setRect(rect);
    l->setFontStyle({size, true, 2});
    l->setVerticalAlignment(engine::VAlign::CENTER);
    l->setMouseFilter(engine::MouseFilter::IGNORE);
    return l;
}

engine::Control* makeGroup(engine::Node& parent, const char* name) {
    auto* c = parent.createChild<engine::Control>(name);
    c->setMouseFilter(engine::MouseFilter::IGNORE);
    return c;
}

}  // namespace

// Sizes and positions are mostly left to buildLayout, because panelOnLeft is set by the screen
// after construction.
CharacterMiniPanel::CharacterMiniPanel() : engine::Control("CharacterMiniPanel") {
    setMouseFilter(engine::MouseFilter::IGNORE);
    setSize({PANEL_WIDTH, 200});

    savePortrait_ = makeGroup(*this, "SavePortrait");
    savePortrait_->setClipContents(true);
    portraitBg_ = savePortrait_->createChild<engine::TextureRect>("PortraitBG");
    portraitBg_->setRect({{0, 0}, {PORTRAIT_SIZE, PORTRAIT_SIZE}});
    portraitBg_->setMouseFilter(engine::MouseFilter::IGNORE);
    auto rig = makeGladiator("Gladiator");
    rig->isPortrait = true;
    rig->useCircularShadow = false;
    rig->setPosition(PORTRAIT_RIG_FEET);
    rig->setScale({PORTRAIT_RIG_SCALE, PORTRAIT_RIG_SCALE});
    // Ownership moves into the tree here and rig is empty afterwards, so later code must go
    // through the gladiator pointer.
    gladiator = savePortrait_->addChild(std::move(rig));
    portraitFg_ = savePortrait_->createChild<engine::TextureRect>("PortraitFG");
    portraitFg_->setRect({{0, 0}, {PORTRAIT_SIZE, PORTRAIT_SIZE}});
    portraitFg_->setTexturePath(PORTRAIT_FRAME);
    portraitFg_->setMouseFilter(engine::MouseFilter::IGNORE);

    auto* namePanel = makeGroup(*this, "NamePanel");
    headerBg_ = namePanel->createChild<engine::NinePatchRect>("HeaderBG");
    headerBg_->setPatchMargins(12, 12, 12, 12);
    headerBox_ = namePanel->createChild<engine::NinePatchRect>("HeaderBox");
    headerBox_->setPatchMargins(12, 12, 12, 12);
    headerBox_->setDrawCenter(false);
    nameText_ = makeLabel(*namePanel, "CharacterNameText", DEFAULT_NAME_FONT, {});
    titleText_ = makeLabel(*namePanel, "CharacterTitleText", TITLE_FONT, {});
    titleText_->setFontColor({0.85f, 0.85f, 0.80f, 1});
    dice_ = namePanel->createChild<engine::TextureRect>("Dice");
    // The middle of the 48 by 48 die, so that the roll in play() turns and scales it about its
    // centre.
    dice_->setPivotOffset({24, 24});
    dice_->setMouseFilter(engine::MouseFilter::IGNORE);
    diceRoll_ = makeLabel(*dice_, "DiceRoll", 18, {{0, 0}, {48, 48}});
    diceRoll_->setHorizontalAlignment(engine::HAlign::CENTER);

    miscStatsPanel_ = makeGroup(*this, "MiscStatsPanel");
    // Labels without a member of their own are fetched again through label() by this name;
    // renaming one here means renaming it in every lookup.
    makeLabel(*miscStatsPanel_, "CharacterLevel", 16, {});
    alignmentIcon_ = miscStatsPanel_->createChild<engine::TextureRect>("Alignment");
    alignmentIcon_->setMouseFilter(engine::MouseFilter::IGNORE);
    makeLabel(*miscStatsPanel_, "AlignmentText", 16, {});
    makeLabel(*miscStatsPanel_, "PowerScore", 16, {});

    healthManaPanel_ = makeGroup(*this, "HealthManaPanel");
    healthBar = healthManaPanel_->addChild(std::make_unique<MiniBar>("health", false, "HealthBar"));
    essenceBar = healthManaPanel_->addChild(std::make_unique<MiniBar>("essence", false, "EssenceBar"));
    spiritBar = healthManaPanel_->addChild(std::make_unique<MiniBar>("spirit", false, "SpiritBar"));

    armourPanel_ = makeGroup(*this, "ArmourPanel");
    armourBar = armourPanel_->addChild(std::make_unique<MiniBar>("armour", false, "ArmourBar"));
    armourAreas = armourPanel_->addChild(std::make_unique<ArmourAreas>());

    moneyPanel_ = makeGroup(*this, "MoneyPanel");
    makeLabel(*moneyPanel_, "MoneyPanelGold", 16, {});
    makeLabel(*moneyPanel_, "MoneyPanelStar", 16, {});
    makeLabel(*moneyPanel_, "FightRecord", 16, {});

    summaryPanel_ = makeGroup(*this, "SummaryPanel");
    makeLabel(*summaryPanel_, "Health", 16, {});
    makeLabel(*summaryPanel_, "Essence", 16, {});
    makeLabel(*summaryPanel_, "Armour", 16, {});
    potion_ = summaryPanel_->createChild<engine::TextureRect>("potion");
    potion_->setMouseFilter(engine::MouseFilter::IGNORE);
    xpBar = summaryPanel_->addChild(std::make_unique<MiniBar>("xp", false, "XPBar"));

    // The pointer resting on the portrait and header brings up the statistics in a battle.
    miniStatsHover_ = createChild<engine::Control>("ButtonMiniStatsPopup");
    miniStatsHover_->setMouseFilter(engine::MouseFilter::PASS);
    infoButton_ = addChild(std::make_unique<JEXButton>(std::string(), "ButtonCharacterPanel"));
    infoButton_->pressed.connect(tracker(), [this] { onInfoPressed(); });

    statusEffectsPanel_ = addChild(std::make_unique<StatusEffectsPanel>());
    statusEffectsPanel_->hide();
    teamMatePanel_ = addChild(std::make_unique<TeamMatePanel>());
    speechBubble_ = addChild(std::make_unique<BattleSpeechBubble>());
    bonusMark_ = createChild<engine::TextureRect>("SpecialBonusMark");
    bonusMark_->setTexturePath(BONUS_MARK);
    bonusMark_->setStretchMode(engine::StretchMode::SCALE);
    // The pivot at the centre lets the mark grow and turn on the spot in popBonusMark.
    bonusMark_->setPivotOffset({BONUS_MARK_SIZE / 2, BONUS_MARK_SIZE / 2});
    bonusMark_->setMouseFilter(engine::MouseFilter::IGNORE);
    bonusMark_->hide();
    miniStatsPopup_ = addChild(std::make_unique<MiniStatsPopup>());
    miniStatsPopup_->bindHoverArea(miniStatsHover_);
    setProcess(true);
}

CharacterMiniPanel::~CharacterMiniPanel() = default;

// Takes a rect laid out for the left-hand panel and mirrors it when the panel stands on the right.
// The header box at x 102, 318 wide, lands at 420 - 102 - 318 = 0, and the 96 px portrait at x 0
// lands at 324. This holds only for a parent that starts at the panel's left edge, since the sum
// uses the full PANEL_WIDTH.
void CharacterMiniPanel::place(engine::Control* c, engine::Rect2 rect) const {
    // The opponent's panel is the mirror image of the player's.
    if (!panelOnLeft) rect.position.x = PANEL_WIDTH - rect.position.x - rect.size.x;
    c->setRect(rect);
}

// Runs once from ready, so panelOnLeft must have its final value before the panel enters the tree;
// changing it later moves nothing.
void CharacterMiniPanel::buildLayout() {
    // Compact enough that the command bar's ring, centred 390 px down, clears it.
    constexpr float X = PORTRAIT_SIZE + 6;
    // With X at 102 this leaves 318 px beside the portrait.
    constexpr float W = PANEL_WIDTH - X;
    place(savePortrait_, {{0, 0}, {PORTRAIT_SIZE, PORTRAIT_SIZE}});
    place(headerBg_, {{X, 0}, {W, 50}});
    place(headerBox_, {{X, 0}, {W, 50}});
    place(nameText_, {{X + 10, 1}, {HEADER_TEXT_WIDTH, 27}});
    place(titleText_, {{X + 10, 27}, {HEADER_TEXT_WIDTH, 20}});
    place(dice_, {{PANEL_WIDTH - 50, 1}, {48, 48}});
    const engine::HAlign align = panelOnLeft ? engine::HAlign::LEFT : engine::HAlign::RIGHT;
    nameText_->setHorizontalAlignment(align);
    titleText_->setHorizontalAlignment(align);

    // The groups are not mirrored themselves: they span the whole panel from x 0, so that place()
    // can mirror their children in the same coordinates as the panel's own.
    for (engine::Control* group : {miscStatsPanel_, healthManaPanel_, armourPanel_, moneyPanel_, summaryPanel_})
        group->setRect({{0, 0}, {PANEL_WIDTH, 160}});
    place(label("CharacterLevel"), {{X + 4, 52}, {50, 20}});
    place(alignmentIcon_, {{X + 56, 52}, {20, 20}});
    place(label("AlignmentText"), {{X + 80, 52}, {60, 20}});
    place(label("PowerScore"), {{X + 144, 52}, {110, 20}});
    alignmentIcon_->setFlipH(!panelOnLeft);

    // 318 - 62 = 256, so the bars end at x 358 and leave a gap before the armour figure at 366.
    constexpr float BAR_W = W - 62;
    place(healthBar, {{X, 74}, {BAR_W, 20}});
    place(essenceBar, {{X, 96}, {BAR_W, 16}});
    place(spiritBar, {{X, 114}, {BAR_W, 14}});
    place(armourBar, {{X, 130}, {BAR_W, 14}});
    for (auto [bar, size] : {std::pair{healthBar, 15}, std::pair{essenceBar, 13}, std::pair{spiritBar, 12},
                             std::pair{armourBar, 12}})
        bar->getStatText()->setFontStyle({size, true, 2});
    place(armourAreas, {{PANEL_WIDTH - 54, 56}, {52, 72}});
    armourAreas->setScale({0.8f, 0.8f});

    // The money and summary rows use the same heights as the stat bars, and the XP bar has the
    // very rect of the armour bar. A screen should therefore turn on one set or the other, as the
    // default settings do.
    place(label("MoneyPanelGold"), {{X + 4, 74}, {100, 22}});
    place(label("MoneyPanelStar"), {{X + 106, 74}, {90, 22}});
    place(label("FightRecord"), {{X + 198, 74}, {110, 22}});

    place(potion_, {{X + 2, 98}, {22, 28}});
    place(label("Health"), {{X + 28, 98}, {80, 22}});
    place(label("Essence"), {{X + 110, 98}, {80, 22}});
    place(label("Armour"), {{X + 192, 98}, {100, 22}});
    // Money and record side by side: a longer language's words shrink rather than overlap.
    for (const char* name : {"MoneyPanelGold", "MoneyPanelStar", "FightRecord", "Health", "Essence", "Armour"})
        label(name)->setShrinkToFit(SMALLEST_ROW_FONT);
    place(xpBar, {{X, 130}, {BAR_W, 14}});
    label("Health")->setFontColor({1, 0.45f, 0.4f, 1});
    label("Essence")->setFontColor({0.5f, 0.7f, 1, 1});

    place(infoButton_, {{0, PORTRAIT_SIZE + 4}, {PORTRAIT_SIZE, 28}});
    place(miniStatsHover_, {{0, 0}, {PANEL_WIDTH, PORTRAIT_SIZE}});
    // The status row under the bars, inset a little so the outermost name stays on the screen.
    statusEffectsPanel_->setPosition({panelOnLeft ? 10.0f : -10.0f, 148});
    statusEffectsPanel_->setMirrored(!panelOnLeft);
    place(teamMatePanel_, {{X, 212}, {220, 40}});
    // Below the status row, its tail up at the portrait; the opponent's bubble is the mirror image.
    speechBubble_->enemyBubble = !panelOnLeft;
    place(speechBubble_, {{24, 212}, {BattleSpeechBubble::WIDTH, BattleSpeechBubble::HEIGHT}});
    // Over the portrait's inner top corner.
    place(bonusMark_, {{PORTRAIT_SIZE - 40, -10}, {BONUS_MARK_SIZE, BONUS_MARK_SIZE}});
    // The pop-up gets both possible positions; which side applies is passed along in updatePanel.
    miniStatsPopup_->leftPosition = {0, 212};
    miniStatsPopup_->rightPosition = {PANEL_WIDTH - MiniStatsPopup::WIDTH, 212};
}

// Searches by name at every call. The callers in this class use the result without a null test, so
// the name must belong to a label made in the constructor.
engine::Label* CharacterMiniPanel::label(std::string_view nodeName) const { return findChild<engine::Label>(nodeName); }

// --- creation and binding ---

void CharacterMiniPanel::ready() {
    buildLayout();
    // Decided once from the scene's name, so this flag means being in the arena; whether a fight
    // is running is a separate flag in GameData.
    inCombat = GlobalVars::get().currentSceneName == SceneNames::ARENA_SCENE;
    // The panel starts hidden, and the screen brings it up with set_visible(true).
    set_visible(false);
    // The opponent's panel must not register, or it would replace the player's as the one other
    // code refreshes, such as CharacterInventoryPanel::doEquip after an item change.
    if (isHeroPanel) GlobalVars::get().characterMiniPanel = engine::NodeHandle<CharacterMiniPanel>(this);
    portraitBg_->setTexturePath(PORTRAIT_BACKGROUND);
    SignalManager::get().miscStatChanged.connect(tracker(), [this] { updateMiscPanel(); });
}

// Binds a record and brings the whole panel in line with it. A null record is accepted: the bars
// are not initialised, the text updates return early and leave the old texts, and the info button
// is switched off unless boss creation is on.
void CharacterMiniPanel::setup_panel(std::shared_ptr<GladiatorObject> gObject) {
    myGladiatorObject = std::move(gObject);
    const GameData* game = currentGame();
    const bool dummy = game != nullptr && game->battleType == GameData::TRAINING_DUMMY;
    // Against a training dummy the opponent has no rig to show, so a finished picture takes the
    // place of the portrait frame.
    if (dummy && !isHeroPanel) {
        gladiator->hide();
        portraitFg_->setTexturePath(DUMMY_PORTRAIT);
        // 96 * 1.06 = 101.76 px high; the part beyond 96 is clipped away by savePortrait_.
        portraitFg_->setRect({{0, 0}, {PORTRAIT_SIZE, PORTRAIT_SIZE * 1.06f}});
    } else {
        gladiator->show();
        portraitBg_->setTexturePath(PORTRAIT_BACKGROUND);
        portraitFg_->setTexturePath(PORTRAIT_FRAME);
    }
    // From here on process() may refresh the panel.
    panelReady = true;
    // The status row is bound everywhere and shown only in a battle.
    statusEffectsPanel_->setupStatusEffects(myGladiatorObject);
    statusEffectsPanel_->setVisible(inCombat);
    bindBars();
    if (myGladiatorObject) {
        // Bars of a sub-panel that is turned off are not bound to the record, so turning its
        // setting on later needs another setup_panel.
        if (showHealthPanel) {
            healthBar->initBar(myGladiatorObject);
            essenceBar->initBar(myGladiatorObject);
            spiritBar->initBar(myGladiatorObject);
        }
        if (showArmourPanel) {
            armourBar->initBar(myGladiatorObject);
            armourAreas->initBar(myGladiatorObject);
        }
        if (showSummaryPanel) xpBar->initBar(myGladiatorObject);
    }
    updateMiscPanel();
    updatePanel();
    // The opponent's portrait looks the same way as the player's, not mirrored.
    if (!panelOnLeft && GameModes::get().isMultiplayer() && gladiator->skeleton() != nullptr) {
        // Done after updatePanel, which skins and scales the rig first. Taking the absolute value
        // works for either facing: -0.5 becomes 0.5, and 0.5 stays.
        engine::Vec2 s = gladiator->skeleton()->getScale();
        s.x = std::abs(s.x);
        gladiator->skeleton()->setScale(s);
    }
    showDice(false);
    // The info button belongs to a player's record; the opponent controlled by the game gets none.
    set_panel_enabled(myGladiatorObject && myGladiatorObject->isPlayer);
    // Boss creation overrides the line above, whatever record is bound.
    if (GlobalVars::get().CREATE_BOSS_MODE) set_panel_enabled(true);
}

// Called on binding and on every visibility change, so a changed setting takes effect at the next
// of either.
void CharacterMiniPanel::bindBars() {
    // The bars are children made with the panel; a sub-panel's setting decides whether it shows.
    moneyPanel_->setVisible(showMoneyPanel);
    armourPanel_->setVisible(showArmourPanel);
    healthManaPanel_->setVisible(showHealthPanel);
    summaryPanel_->setVisible(showSummaryPanel);
}

// Shows or hides the panel and its rig together. The training dummy's rig is left out, since
// showing the panel would otherwise undo the hide() in setup_panel. On showing, the contents are
// brought up to date, which does nothing as long as no record is bound.
void CharacterMiniPanel::set_visible(bool isVisible) {
    setVisible(isVisible);
    gladiator->setVisible(isVisible && !(currentGame() != nullptr && currentGame()->battleType == GameData::TRAINING_DUMMY &&
                                         !isHeroPanel));
    bindBars();
    if (isVisible) updatePanel();
}

void CharacterMiniPanel::updatePanel() {
    if (!myGladiatorObject) return;
    // Compared before skinGladiator receives the record, while the rig still knows the previous
    // one. With a different fighter the old portrait angle no longer applies.
    if (gladiator->myGladiatorObject != myGladiatorObject) gladiator->portraitAngleAssigned = false;
    gladiator->skinGladiator(myGladiatorObject, true);
    gladiator->scaleGladiator();
    miniStatsPopup_->setupPanel(myGladiatorObject, panelOnLeft);
    updateMoneyPanel();
    updateSummaryPanel();
    const GameData* game = currentGame();
    // The fight record is read from the game's player and not from the bound record, so it shows
    // the player's wins and losses on either panel, and nothing without a game.
    const GladiatorObject* player = game != nullptr ? game->myGladiatorObject.get() : nullptr;
    label("FightRecord")->setText(player != nullptr ? fightRecordText(player->fightsWon, player->fightsLost) : std::string());
}

// --- texts ---

std::string CharacterMiniPanel::fightRecordText(std::int64_t wins, std::int64_t losses) {
    // Large counts drop the spaces to save width: 999 wins and 12 losses still give "999 - 12".
    const char* separator = (wins > 999 || losses > 999) ? "-" : " - ";
    return std::to_string(wins) + separator + std::to_string(losses);
}

std::string CharacterMiniPanel::potionPicture(int healthPercent) {
    // Rounds down to a step of 20, as pictures exist in those steps: 79 gives 60, 19 gives 0.
    // Values above 100 or below 0 end at the outer pictures.
    const int n = healthPercent >= 100 ? 100 : healthPercent >= 80 ? 80 : healthPercent >= 60 ? 60
                : healthPercent >= 40 ? 40 : healthPercent >= 20 ? 20 : 0;
    return "graphics/ui/misc/health_potion_big_" + std::to_string(n) + ".png";
}

// Picks the line under the name, first match wins: the oathbreaker mark, then an earned title,
// then species and class. It dereferences the record without a test, so the caller must have
// checked it.
std::string CharacterMiniPanel::titleLine() {
    GladiatorObject& g = *myGladiatorObject;
    if (g.isPlayer && g.oathBreaker) return engine::tr("OATHBREAKER");
    if (g.characterTitle && !g.characterTitle->empty()) {
        // A title that is set but yields no text falls through to species and class.
        if (auto title = g.getCharacterTitle()) return *title;
    }
    // Already in the player's language.
    const std::string species = g.speciesName.value_or(std::string());
    // A record without a subclass (a dummy, some champions) shows its class alone.
    const bool hasSubclass = g.characterSubClassName && !g.characterSubClassName->empty();
    const std::string className = g.getCharacterClassNameTitle(true, hasSubclass);
    // The right-hand panel puts the alignment word first.
    if (!panelOnLeft)
        return TitleCase::capitalised(TomeOfKnowledge::getAlignmentString(g.alignmentValue)) + " " + species + " " + className;
    return species + " " + className;
}

// Also runs on the miscStatChanged signal, which is connected in ready and can fire before a
// record is bound; hence the test. Since it rewrites name and title, it also ends the texts put
// there by setSpiritStatusOn.
void CharacterMiniPanel::updateMiscPanel() {
    if (!myGladiatorObject) return;
    GladiatorObject& g = *myGladiatorObject;
    nameText_->setText(g.characterName);
    std::string title = titleLine();
    if (g.isBot) title += " [ " + engine::tr("BOT") + " ]";
    titleText_->setText(title);
    // A long title gets a smaller font rather than run under the portrait or the dice.
    titleText_->fitFontSize(HEADER_TEXT_WIDTH, TITLE_FONT, SMALLEST_TITLE_FONT);
    // Counted in characters, not bytes, so accented names are not shrunk early: 18 characters keep
    // size 24, 19 get size 20.
    nameText_->setFontSize(engine::utf8::length(g.characterName) > LONG_NAME ? LONG_NAME_FONT : DEFAULT_NAME_FONT);
    label("CharacterLevel")->setText(std::to_string(g.characterLevel));
    label("PowerScore")->setText(std::to_string(static_cast<std::int64_t>(g.getPowerScore())));
    engine::Label* alignment = label("AlignmentText");
    alignment->setText(std::to_string(g.alignmentValue));
    const bool good = g.checkIsGood();
    alignmentIcon_->setTexturePath(good ? ICON_GOOD : ICON_EVIL);
    alignment->setFontColor(good ? ROYAL_BLUE : RED);
}

void CharacterMiniPanel::updateSummaryPanel() {
    if (!myGladiatorObject) return;
    GladiatorObject& g = *myGladiatorObject;
    const GameData* game = currentGame();
    // Uses the game's own fight flag, not the panel's inCombat: the value getters are asked
    // differently while a fight is running.
    const bool battle = game != nullptr && game->inCombat;
    label("Health")->setText(std::to_string(static_cast<std::int64_t>(g.getHealthValue(!battle))));
    label("Essence")->setText(std::to_string(static_cast<std::int64_t>(g.getEssenceValue(true, !battle))));
    // A record without an armour total shows 0. The casts in these rows cut fractions off, so 12.9
    // reads as 12.
    label("Armour")->setText(std::to_string(static_cast<std::int64_t>(g.maxArmourTotal.value_or(0.0))));
    // The fraction is dropped before the step is chosen, so 79.9 percent counts as 79 and shows
    // the 60 picture.
    potion_->setTexturePath(potionPicture(static_cast<int>(JEXUtils::getPercent(g.currentHealth, g.maxHealth))));
}

void CharacterMiniPanel::updateMoneyPanel() {
    if (!showMoneyPanel || !myGladiatorObject) return;
    label("MoneyPanelGold")->setText(engine::format(engine::tr("MINI_PANEL_GOLD"), {std::to_string(myGladiatorObject->getGold())}));
    // The star count goes in twice: as the number that selects the plural form and as the text
    // filled into it.
    label("MoneyPanelStar")->setText(engine::formatCount("MINI_PANEL_STARS", myGladiatorObject->getStars(), {std::to_string(myGladiatorObject->getStars())}));
}

// --- battle display ---

void CharacterMiniPanel::showDice(bool doShow, std::int64_t diceRoll, bool wasDefended) {
    // Hiding needs no roll and returns before the number and picture are touched.
    dice_->setVisible(doShow);
    if (!doShow) return;
    dice_->setTexturePath(wasDefended ? DIE_BAD : DIE_GOOD);
    diceRoll_->setText(std::to_string(diceRoll));
    play("DiceRoll");
}

void CharacterMiniPanel::showCombatSelectedHighlight(bool isTurn) {
    // Outside the arena there are no turns, so the header keeps the textures it has.
    if (!inCombat) return;
    headerBox_->setTexturePath(isTurn ? HEADER_TURN : HEADER_WAIT);
    headerBg_->setTexturePath(isTurn ? HEADER_TURN_BG : HEADER_WAIT_BG);
}

// Puts the spirit's name and description in the header in place of the title, until
// updateMiscPanel next runs. The translation keys come from the type: "rage" would give
// SPIRIT_RAGE and SPIRIT_RAGE_DESC.
void CharacterMiniPanel::setSpiritStatusOn() {
    if (!myGladiatorObject) return;
    const std::string key = "SPIRIT_" + engine::utf8::asciiUpper(myGladiatorObject->spiritType);
    nameText_->setText(myGladiatorObject->characterName + " : " + TitleCase::capitalised(engine::tr(key)));
    titleText_->setText(TitleCase::capitalised(engine::tr(key + "_DESC")));
    // A spirit of exactly 0 counts as bad.
    play(myGladiatorObject->currentSpirit > 0 ? "MiniPanelSpiritGood" : "MiniPanelSpiritBad");
}

void CharacterMiniPanel::showSpecialBonusProcced() { play("SpecialBonusProcced"); }

void CharacterMiniPanel::doSpeechBubble(const std::vector<std::string>& sText) {
    // The callers pass the line as it is to be said (already translated).
    if (sText.empty()) return;
    speechBubble_->say(sText);
}

// Starts one of the named animations. A name it does not know still flashes the header, in yellow.
void CharacterMiniPanel::play(std::string_view animation) {
    lastAnimation_ = std::string(animation);
    // The previous animation is stopped first, as two tweens would otherwise write to the same
    // node in turn.
    if (animTween_) animTween_->kill();
    animTween_ = createTween();
    if (animation == "DiceRoll") {
        engine::TextureRect* die = dice_;
        // The die swings from -1.2 radians past upright and settles there, while in the same 0.35
        // seconds it shrinks from 1.6 times its size to normal.
        animTween_->tweenValue<float>([die](float r) { die->setRotation(r); }, -1.2f, 0.0f, 0.35)
            .setTrans(engine::Trans::BACK)
            .setEase(engine::Ease::OUT);
        animTween_->parallel().tweenValue<engine::Vec2>([die](engine::Vec2 s) { die->setScale(s); }, {1.6f, 1.6f}, {1, 1}, 0.35);
        return;
    }
    // The mark runs on its own tween, so a later header flash or die roll does not cut it short.
    // The header flashes as well, since there is no return here.
    if (animation == "SpecialBonusProcced") popBonusMark();
    // The header flashes in the state's colour.
    const engine::Color flash = animation == "MiniPanelSpiritBad" ? engine::Color{1, 0.4f, 1, 1} : engine::Color{1, 1, 0.5f, 1};
    engine::NinePatchRect* box = headerBg_;
    animTween_->tweenValue<engine::Color>([box](engine::Color c) { box->setModulate(c); }, flash, {1, 1, 1, 1}, 0.6);
}

// Plays the mark's whole life: 0.35 seconds growing and turning into place, 1.2 held, 0.4 fading,
// then hidden, about 1.95 in all.
void CharacterMiniPanel::popBonusMark() {
    // A second bonus during the first restarts the mark, and stops the old tween before its last
    // step can hide the new one.
    if (bonusTween_) bonusTween_->kill();
    engine::TextureRect* mark = bonusMark_;
    mark->show();
    // An earlier run ends with the alpha at 0, so without this the mark would stay invisible while
    // it grows.
    mark->setModulate({1, 1, 1, 1});
    bonusTween_ = createTween();
    bonusTween_->tweenValue<float>([mark](float s) { mark->setScale({s, s}); }, 0.2f, 1.0f, 0.35)
        .setTrans(engine::Trans::BACK)
        .setEase(engine::Ease::OUT);
    bonusTween_->parallel().tweenValue<float>([mark](float r) { mark->setRotation(r); }, -1.0f, 0.0f, 0.35);
    bonusTween_->tweenInterval(BONUS_MARK_SECONDS);
    bonusTween_->tweenValue<float>([mark](float a) { mark->setModulate({1, 1, 1, a}); }, 1.0f, 0.0f, 0.4);
    bonusTween_->tweenCallback([mark] { mark->hide(); });
}

// --- the info button ---

void CharacterMiniPanel::set_panel_enabled(bool enabled) {
    // The permission and the button are kept apart: in a multiplayer battle the button disappears
    // although isEnabled stays as given.
    isEnabled = enabled;
    bool shown = enabled;
    if (inCombat && GameModes::get().isMultiplayer()) shown = false;
    infoShownEnabled_ = shown;
    infoButton_->setVisible(shown);
    infoButton_->set_btn_enabled(shown);
    infoButton_->setText(engine::tr("INFO_PANEL"));
}

// Changes the button alone; isEnabled, which onInfoPressed tests, is left as it was.
void CharacterMiniPanel::setInfoButtonEnabled(bool enabled) { infoButton_->set_btn_enabled(enabled); }

void CharacterMiniPanel::onInfoPressed() {
    if (!isEnabled) {
        engine::Cursors::get().setShape(engine::CursorShape::FORBIDDEN);
        return;
    }
    engine::Cursors::get().setShape(engine::CursorShape::POINTING_HAND);
    // In the arena the button opens the settings; elsewhere it toggles the character sheet.
    if (inCombat) {
        GlobalVars::get().toggleSettingsPanel();
        return;
    }
    engine::Node* screen = getTree() != nullptr ? getTree()->getCurrentScene() : nullptr;
    // The cast gives null for a missing scene as well as for one that does not host the sheet, and
    // the press then does nothing.
    if (auto* host = dynamic_cast<CharacterPanelHost*>(screen)) host->toggleCharacterPanel();
}

// --- saving ---

engine::TexturePtr CharacterMiniPanel::takePortrait() {
    // The capture is shifted by the portrait's own position so that it fills the 96 by 96 picture
    // from its corner. On the right-hand panel, for example, x 324 is moved back to 0.
    engine::Renderer* renderer = engine::Renderer::current();
    if (renderer == nullptr) return nullptr;
    // Our capture is upright already; no flip is needed before writing it.
    return engine::captureNode(*savePortrait_, *renderer, PORTRAIT_SIZE, PORTRAIT_SIZE,
                               engine::Transform2D::translation({-savePortrait_->getPosition().x, -savePortrait_->getPosition().y}));
}

// Takes the picture first, waits two idle frames, then writes. The result is true for a completed
// write and for a boss rush, where nothing is written.
engine::Task<bool> CharacterMiniPanel::saveGladiator() {
    GameData* game = currentGame();
    engine::TexturePtr picture;
    // Once the end of the game is reached no new picture is taken and the writer receives null.
    if (game == nullptr || !game->endGameReached) picture = takePortrait();
    co_await engine::nextIdleFrame();
    co_await engine::nextIdleFrame();
    // Boss-rush runs are never written; that is no failure.
    if (GameModes::get().isBossRush()) co_return true;
    // Fetched again because the game may have been replaced or removed during the two frames.
    game = currentGame();
    std::optional<std::int64_t> id;
    // Without a gladiator the id stays empty and the writer is still called.
    if (game != nullptr && game->myGladiatorObject) id = game->myGladiatorObject->gladiatorID;
    // The writer gets a bare pointer; picture keeps the texture alive until the call returns.
    const int written = SaveGamesData::get().doSaveGladiator(id, picture.get());
    // Any result other than 1 is reported as a failure.
    co_return written == 1;
}

// --- per frame ---

void CharacterMiniPanel::process(double /*delta*/) {
    if (!panelReady) return;
    // Counts down from 30, so the rows are refreshed on the 30th call and each 30th after that,
    // which keeps the text work out of the other frames. Before binding, the counter does not
    // move.
    if (--uCounter > 0) return;
    uCounter = uCounterMax;
    updateMoneyPanel();
    updateSummaryPanel();
}

}  // namespace game
