/*
 * Builds the battle bar, a ring or flat row of numbered buttons, and turns a press into a skill,
 * an item or a change of menu. Each phase change goes through prepareButtons, which throws the old
 * buttons away, makes new ones, fills them from the gladiator's skills and calls showButtons to
 * place them. Presses arrive at onButtonPressed, which either opens another phase, and so starts
 * that rebuild again, or emits battleButtonPressed. In a timed online fight physicsProcess counts
 * the remaining time down and, at zero, sends a forced choice through the same handler.
 * buttonsShowing, timeBarShowing and swipeDetectorShowing tie these paths together, since they
 * decide whether the clock runs. Outside combat the bar stands still, ignores presses and shows
 * drop targets.
 */
#include "game/panels/BattleButtons.h"

#include "game/battle/ArenaServices.h"
#include "game/battle/BattleAI.h"
#include "game/battle/DropHolder.h"
#include "game/battle/RestingPace.h"
#include "game/battle/SwipeDetector.h"
#include "game/buttons/BattleButton.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/panels/TimeLeftBar.h"
#include "game/tomes/CameraTypes.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace game {

namespace {

using S = TomeOfSkills::skills;

constexpr float BUTTON_SIZE = 88;
constexpr float HALF_BUTTON = BUTTON_SIZE / 2;
constexpr float SWOOSH_SIZE = 600;
constexpr float FLAT_SCALE = 0.9f;
constexpr float FLAT_Y = 150;
// Distance between column centres in the flat row. A button there is 88 * 0.9 = 79.2 px wide,
// which leaves about 25 px between neighbours.
constexpr float FLAT_STEP = 104;
constexpr float SWITCH_Y = 128;
constexpr float SWITCH_Y_ZOOMED_OUT = 86;
constexpr float SKILLS_SCREEN_DROP = 4;
constexpr engine::Vec2 DROP_OFFSET{58, 38};
constexpr double RING_SHOW_SCALE_TIME = 0.16;
constexpr double RING_FADE_IN_TIME = 0.25;
// Shorter than the shrink that runs beside it in hide_menu, so the ring is already invisible
// before it reaches its small scale.
constexpr double RING_FADE_OUT_TIME = 0.066;
constexpr std::string_view SWOOSH_PICTURE = "graphics/ui/battle/circular_swoosh.png";
constexpr std::string_view BACK_PICTURE = "graphics/ui/icons/icon_back.png";
constexpr std::string_view ARROW_PICTURE = "graphics/ui/battle/distance_arrow.png";
constexpr std::string_view TALENT_ICONS = "graphics/ui/icons/talents/";

// A text shorter than the prefix is simply no match, because substr stops at the end of the text.
// The button name "1" can therefore be tested against "ButtonInv" without a length check.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Both ranges include their ends and do not overlap: 1299 still belongs to the first and 1300 to
// the second. passesBarFilters relies on this to apply a separate used-this-battle flag to each.
bool isSpeciesSpecial(std::int64_t id) { return id >= 1200 && id <= 1299; }
bool isHolySkill(std::int64_t id) { return id >= 1300 && id <= 1400; }

// Captions: beside the buttons on the ring's sides, where the ring leaves room outward, and
// under the top and bottom buttons and the flat row, narrow enough to clear their neighbours.
// A long name wraps to two lines and shrinks before it would run into another button.
constexpr float CAPTION_GAP = 4;
constexpr float CAPTION_SIDE_WIDTH = 150;
constexpr float CAPTION_UNDER_WIDTH = 124;
// The caption is scaled together with its button, so on the stage it takes 112 * 0.9 = 100.8 px
// and stays inside its column.
constexpr float CAPTION_FLAT_WIDTH = 112;  // under 104 px columns at 0.9 scale
// Serves both as the wrap limit in captionSize and as the number of lines the caption box is tall,
// so the two cannot drift apart.
constexpr std::size_t CAPTION_LINES = 2;
constexpr int CAPTION_LARGEST = 15;
constexpr int CAPTION_SMALLEST = 10;
constexpr float CAPTION_INSIDE_FROM = 150;  // the ring's middle buttons stand 190-220 px out
constexpr int CAPTION_FLOOR = 8;

// Measuring and drawing share this one style. If they differed, a size found to fit in captionSize
// could still overflow once the label is drawn.
engine::FontStyle captionStyle(int size) { return {size, true, 2}; }

// Tries sizes from 15 down to 11 and returns the first at which the wrapped text has at most two
// lines, none of them wider than `width`.
int captionSize(const std::string& text, float width) {
    auto& fonts = engine::Fonts::get();
    for (int size = CAPTION_LARGEST; size > CAPTION_SMALLEST; --size) {
        const engine::FontStyle style = captionStyle(size);
        const auto lines = fonts.wrap(text, style, static_cast<int>(width));
        bool fits = lines.size() <= CAPTION_LINES;
        // The line count alone is not enough: a line that comes back wider than the box also rules
        // the size out.
        for (const auto& line : lines) fits = fits && static_cast<float>(fonts.measure(line, style).w) <= width;
        if (fits) return size;
    }
    // The smallest size is returned without being measured, so the text may still not fit.
    // placeCaption covers that case with its shrink-to-fit floor.
    return CAPTION_SMALLEST;
}

// The picture fills the face; the name sits beside or under it, so neither hides the other.
// `centre` is the button's centre relative to the bar, `barX` the bar's place on the stage.
void placeCaption(BattleButton& b, engine::Vec2 centre, bool flat, float barX) {
    // Leaves a 6 px rim on every side, so the picture is 76 px square on the 88 px face.
    if (b.getIcon() != nullptr) b.getIcon()->setRect({{6, 6}, {BUTTON_SIZE - 12, BUTTON_SIZE - 12}});
    engine::Label* caption = b.getLabel();
    if (caption == nullptr) return;
    // Always room for the full two lines, even for a one-line name. The vertical alignment then
    // decides where a single line sits in the box.
    const auto height = [](int size) { return static_cast<float>(engine::Fonts::get().lineHeight(captionStyle(size))) * CAPTION_LINES; };
    // A tolerance and not a test for zero: the top and bottom buttons get their x from a cosine,
    // which in floating point comes out as a tiny value beside 0.
    if (flat || std::abs(centre.x) < 1) {
        const float width = flat ? CAPTION_FLAT_WIDTH : CAPTION_UNDER_WIDTH;
        const int size = captionSize(caption->getText(), width);
        // Centres the box on the button, whose local x runs from 0 to 88. At a width of 124 the
        // left edge is 44 - 62 = -18, at 112 it is -12.
        caption->setRect({{HALF_BUTTON - width / 2, BUTTON_SIZE - 2}, {width, height(size)}});
        caption->setFontStyle(captionStyle(size));
        caption->setHorizontalAlignment(engine::HAlign::CENTER);
        caption->setVerticalAlignment(engine::VAlign::TOP);
    } else {
        bool right = centre.x > 0;
        const int size = captionSize(caption->getText(), CAPTION_SIDE_WIDTH);
        const float h = height(size);
        // Left edge of the box in the button's own coordinates: 88 + 4 = 92 on the right side, -4
        // - 150 = -154 on the left.
        const auto outwardX = [&](bool toRight) { return toRight ? BUTTON_SIZE + CAPTION_GAP : -CAPTION_GAP - CAPTION_SIDE_WIDTH; };
        // Near the stage's edge the outward side runs off it; the buttons level with the ring's
        // middle have room inside the ring instead (the ones nearer the top and bottom do not).
        const float onStage = barX + centre.x - HALF_BUTTON + outwardX(right);
        if ((onStage < 0 || onStage + CAPTION_SIDE_WIDTH > engine::Renderer::STAGE_WIDTH) &&
            std::abs(centre.x) > CAPTION_INSIDE_FROM)
            right = !right;
        // Worked out again because the side may just have been swapped.
        const float x = outwardX(right);
        caption->setRect({{x, HALF_BUTTON - h / 2}, {CAPTION_SIDE_WIDTH, h}});
        caption->setFontStyle(captionStyle(size));
        // The text hugs the button: a caption on the right starts at its left edge, one on the
        // left ends at its right edge.
        caption->setHorizontalAlignment(right ? engine::HAlign::LEFT : engine::HAlign::RIGHT);
        caption->setVerticalAlignment(engine::VAlign::CENTER);
    }
    caption->setAutowrap(true);
    // Past two lines even at the smallest size, the caption shrinks further rather than run on.
    caption->setShrinkToFit(CAPTION_FLOOR);
}

// Takes degrees and returns radians, the unit that std::cos and std::sin expect.
double degrees(double d) { return d * std::numbers::pi / 180.0; }

}  // namespace

// Makes the children that live as long as the bar. The battle buttons are not among them:
// recreateButtons makes those anew for each phase. The bar has no size of its own, so its origin
// is the centre of the ring and children are placed at offsets around it.
BattleButtons::BattleButtons(bool combat) : BaseScene(std::string(SCENE_NAME)), inCombat(combat) {
    setSize({0, 0});
    swoosh_ = createChild<engine::TextureRect>("CircularSwoosh");
    swoosh_->setRect({{-SWOOSH_SIZE / 2, -SWOOSH_SIZE / 2}, {SWOOSH_SIZE, SWOOSH_SIZE}});
    // Turning and scaling happen around the middle of the picture. With the pivot at the corner
    // the ring would swing around the bar instead of spinning in place.
    swoosh_->setPivotOffset({SWOOSH_SIZE / 2, SWOOSH_SIZE / 2});
    swoosh_->setMouseFilter(engine::MouseFilter::IGNORE);
    swoosh_->setTexturePath(SWOOSH_PICTURE);
    // It turns every frame in combat: only its band is drawn, and only a few times a second
    // while the fighters rest (not while it grows and fades in or out).
    swoosh_->setRingOnly(true);
    // The condition is asked again while the bar runs, so it tests `arena` and `tween_` for null
    // itself: neither has to be set when the constructor runs.
    swoosh_->setDrawnRate(RESTING_DRAWN_RATE,
                          [this] { return arena != nullptr && fightersAtRest(*arena) && !(tween_ && tween_->isRunning()); });
    swoosh_->hide();

    buttons_ = createChild<engine::Control>("Buttons");
    buttons_->setMouseFilter(engine::MouseFilter::IGNORE);

    invButtons_ = createChild<engine::Control>("InvButtons");
    invButtons_->setMouseFilter(engine::MouseFilter::IGNORE);
    invButtons_->setPosition({-2 * 56, 280});
    for (int k = 1; k <= PAGE_BUTTONS; ++k) {
        const std::string name = "ButtonInv" + std::to_string(k);
        auto* b = invButtons_->addChild(std::make_unique<JEXButton>(std::string(SCENE_NAME), name, bType::ROUND));
        // 48 px buttons every 56 px, which leaves gaps of 8 px.
        b->setRect({{static_cast<float>(56 * (k - 1)), 0}, {48, 48}});
        b->setText(std::to_string(k));
        b->hide();
        // The parent node owns the button and this array only points at it. Pages are numbered
        // from 1, so page 1 is at index 0.
        pageButtons_[static_cast<std::size_t>(k - 1)] = b;
    }

    buttonSwitch_ = addChild(std::make_unique<JEXButton>(std::string(SCENE_NAME), "ButtonSwitch"));
    buttonSwitch_->setRect({{-110, SWITCH_Y}, {220, 48}});
    buttonSwitch_->hide();

    farAwayPanel_ = createChild<engine::Control>("FarAwayPanel");
    farAwayPanel_->setRect({{-130, -330}, {260, 44}});
    farAwayPanel_->setMouseFilter(engine::MouseFilter::IGNORE);
    distanceArrow_ = farAwayPanel_->createChild<engine::TextureRect>("DistanceArrow");
    distanceArrow_->setRect({{0, 2}, {40, 40}});
    distanceArrow_->setPivotOffset({20, 20});
    distanceArrow_->setTexturePath(ARROW_PICTURE);
    distanceArrow_->setMouseFilter(engine::MouseFilter::IGNORE);
    farAwayText_ = farAwayPanel_->createChild<engine::Label>("FarAwayText");
    farAwayText_->setRect({{44, 0}, {216, 44}});
    farAwayText_->setVerticalAlignment(engine::VAlign::CENTER);
    farAwayText_->setFontStyle({20, true, 2});
    farAwayText_->setMouseFilter(engine::MouseFilter::IGNORE);

    timeLeftBar_ = addChild(std::make_unique<TimeLeftBar>());
    timeLeftBar_->setPosition({-150, 340});

    swipeDetector_ = addChild(std::make_unique<SwipeDetector>());

    dropHolders_ = createChild<engine::Control>("DropHolders");
    dropHolders_->setMouseFilter(engine::MouseFilter::IGNORE);
    for (int p = 0; p < BUTTON_COUNT; ++p) {
        // Holder numbers start at 1 like button numbers, so holder n lies at the place of button n
        // on the unmirrored ring.
        auto* zone = dropHolders_->addChild(std::make_unique<DropHolder>(p + 1, "DropHolder" + std::to_string(p + 1)));
        zone->setSize({BUTTON_SIZE, BUTTON_SIZE});
    }
    setProcess(true);
    setPhysicsProcess(true);
}

BattleButtons::~BattleButtons() = default;

void BattleButtons::ready() {
    BaseScene::ready();
    farAwayPanel_->hide();
    buttonSwitch_->hide();
}

// --- set-up ---

void BattleButtons::doInitBattleButtons() {
    GameData* game = currentGame();
    // Switching partners is only offered in combat, with a tag team rule and an existing partner,
    // and not in the two battle types excluded here. isTagTeamBattle then makes prepareButtons
    // decide on each rebuild whether the switch is visible.
    if (inCombat && game != nullptr && game->checkIsBattleType("RULE_TAG_TEAM") && game->teamMateMyGladiatorObject &&
        game->battleType != GameData::TRAINING_DUMMY && game->battleType != GameData::SIMULACRUM_BATTLE) {
        isTagTeamBattle = true;
        setupButtonSwitch(game->teamMateMyGladiatorObject->characterName);
    }
    buttonPhase = ButtonPhases::UNIVERSAL;
    swoosh_->hide();
    if (!inCombat) layoutDropHolders();
    swipeDetector_->doShow(false);
    // Has to come before initBar below, which is handed the gladiator stored here and whose time
    // this call has just refilled.
    if (game != nullptr && game->myGladiatorObject) setupGladiatorObject(game->myGladiatorObject);
    doShowTimeBar(false);
    if (inCombat) {
        if (myGladiatorObject) timeLeftBar_->initBar(myGladiatorObject);
        dropHolders_->hide();
        swipeDetector_->swipeFinished.connect(tracker(), [this](engine::Vec2 d, double s) { doJumpSwipeDetectComplete(d, s); });
    } else {
        // Only the bar outside combat is filled right away. In combat no buttons exist until
        // setButtonPhase or showButtons is called.
        prepareBattleBar();
    }
}

// The bar shares ownership of the gladiator. Passing null clears it, after which the bar can still
// be rebuilt but no skill button is filled.
void BattleButtons::setupGladiatorObject(std::shared_ptr<GladiatorObject> gObject) {
    myGladiatorObject = std::move(gObject);
    if (!myGladiatorObject) return;
    myGladiatorObject->currentTimeLeftToMakeMove = myGladiatorObject->maxTimeLeftToMakeMove;
    const GameData* game = currentGame();
    // A partner is recognised by a randomID that differs from the player's, not by comparing
    // pointers. Without a game or a player there is nothing to compare and the skills are left as
    // they are.
    const GladiatorObject* player = game != nullptr ? game->myGladiatorObject.get() : nullptr;
    // A partner fights from its own skills: its bar is filled once from them.
    if (player != nullptr && myGladiatorObject->randomID != player->randomID && myGladiatorObject->mySkills)
        myGladiatorObject->mySkills->doNPCAddSkillsToBattleBar();
}

void BattleButtons::setupButtonSwitch(const std::string& teamMateName) {
    buttonSwitch_->setText(engine::tr("TAG_IN") + " " + teamMateName);
}

// Rebuilds the whole bar, even when the phase stays the same. That is how turning an item page
// works: onButtonPressed changes currentItemIndex and then asks for USE_ITEMS again.
void BattleButtons::setButtonPhase(std::string_view phase, bool inMeleeRange, bool /*isHeroRound*/) {
    buttonPhase = std::string(phase);
    lastMelee_ = inMeleeRange;
    prepareButtons();
}

void BattleButtons::prepareBattleBar() {
    buttonPhase = ButtonPhases::USE_SKILL;
    lastMelee_ = true;
    prepareButtons();
}

// --- building a phase ---

void BattleButtons::refreshIntegrity() {
    // The integrity test is the online fair-play check: solo records are never tested (a hardy
    // campaign gladiator may well pass its limits), but a record already marked stays marked.
    if (!myGladiatorObject) {
        isOathBreaker = false;
        return;
    }
    isOathBreaker = myGladiatorObject->oathBreaker ||
                    (GameModes::get().isMultiplayer() && myGladiatorObject->checkOathBreaker(true));
}

// Replaces the whole set. Old and new buttons exist side by side until the end of the frame, so
// the old ones are made inactive and lose their names first.
void BattleButtons::recreateButtons() {
    for (engine::Node* old : buttons_->getChildren()) {
        // Freed at frame end: the press being handled may have come from one of them.
        if (auto* b = dynamic_cast<BattleButton*>(old)) {
            b->setInactive();
            b->buttonName.clear();
        }
        // Frees the node name for the new button of the same number. getButton searches by name
        // and must not find the outgoing one.
        old->setName(old->getName() + "Old");
        old->queueFree();
    }
    for (int k = 1; k <= BUTTON_COUNT; ++k) {
        // The plain number is the name that onButtonPressed compares with "1", while the longer
        // "BattleButton1" is the node name that getButton looks for.
        auto button = std::make_unique<BattleButton>(std::string(SCENE_NAME), std::to_string(k),
                                                     "BattleButton" + std::to_string(k));
        button->inCombat = inCombat;
        button->setPivotOffset({HALF_BUTTON, HALF_BUTTON});
        // All buttons start stacked with their centres on the ring's centre. layoutButton moves
        // them to their places later.
        button->setPosition({-HALF_BUTTON, -HALF_BUTTON});
        BattleButton* b = buttons_->addChild(std::move(button));
        b->setInactive();
    }
}

// Needs a gladiator: myGladiatorObject is used without a test here, and prepareButtons checks it
// before the loop that calls this.
bool BattleButtons::passesBarFilters(const Skill& skill) const {
    const bool universal = buttonPhase == ButtonPhases::UNIVERSAL;
    if (isSpeciesSpecial(skill.ID) && (!universal || myGladiatorObject->usedSpecialSkillThisBattle)) return false;
    if (isHolySkill(skill.ID) && (!universal || myGladiatorObject->usedHolySkillThisBattle)) return false;
    if (skill.ID == S::REAPERS_BARGAIN) {
        // The flag is read from the player's gladiator held by the game, not from the one this bar
        // shows, so a partner's bar follows the player's choice too.
        const GameData* game = currentGame();
        if (game != nullptr && game->myGladiatorObject && game->myGladiatorObject->forfeitedXP) return false;
    }
    return true;
}

std::vector<SkillPtr> BattleButtons::universalList(bool inMeleeRange) const {
    if (!myGladiatorObject || !myGladiatorObject->mySkills) return {};
    SkillSystem& skills = *myGladiatorObject->mySkills;
    // The player's own battle bar is the source for the USE_SKILL phase and, outside combat, for
    // any phase. The melee flag plays no part in that case.
    if (!inCombat || buttonPhase == ButtonPhases::USE_SKILL) return skills.makeArrayFromBattleBar();
    // Each universal cell sits at its button's number.
    return skills.setupActiveSkills(buttonPhase, inMeleeRange);
}

// Keeps only real item entries and closes the gaps between them, so pages can be cut by plain
// index without empty buttons in the middle.
std::vector<SkillPtr> BattleButtons::itemList(bool inMeleeRange) const {
    std::vector<SkillPtr> items;
    if (!myGladiatorObject || !myGladiatorObject->mySkills) return items;
    for (SkillPtr& s : myGladiatorObject->mySkills->setupActiveSkills(ButtonPhases::USE_ITEMS, inMeleeRange))
        if (s && TomeOfSkills::isSkill(s.get()) && s->item) items.push_back(std::move(s));
    return items;
}

// Rounds up to whole pages: if a page held 10 items, 21 items would give (21 + 9) / 10 = 3. A
// single page needs no page buttons, and the result never exceeds the number of buttons that
// exist.
int BattleButtons::pageButtonsFor(int items) {
    if (items <= ITEMS_PER_PAGE) return 0;
    const int pages = (items + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE;
    return std::min(pages, PAGE_BUTTONS);
}

void BattleButtons::showPageButtons(int items) {
    const int shown = pageButtonsFor(items);
    for (int k = 1; k <= PAGE_BUTTONS; ++k) {
        JEXButton* b = pageButtons_[static_cast<std::size_t>(k - 1)];
        b->setVisible(k <= shown);
        b->set_btn_enabled(k <= shown);
        // The highlight appears only when currentItemIndex is exactly the first item of a page, so
        // code that changes the index must set it to a page start.
        b->showSelected(k <= shown && firstItemOfPage(k) == currentItemIndex);
    }
}

void BattleButtons::placeItemPage(const std::vector<SkillPtr>& items) {
    totalInvItems = static_cast<int>(items.size());
    // The list may have become shorter since the page was chosen. An index past its end falls back
    // to the first page, and an empty list gives 0 and fills nothing.
    if (currentItemIndex >= totalInvItems) currentItemIndex = 0;
    // Button 1 is kept for the way back, so items start on button 2.
    int button = 2;
    for (int i = currentItemIndex; i < totalInvItems && button <= BUTTON_COUNT; ++i)
        setupButton(button++, items[static_cast<std::size_t>(i)]);
    showPageButtons(totalInvItems);
}

// The order matters: new buttons first, then their contents, then the connections, and the layout
// last, since showButtons works on finished buttons.
void BattleButtons::prepareButtons() {
    refreshIntegrity();
    recreateButtons();
    // Hidden while being filled. showButtons makes them visible again, except when it stops early
    // because of a special death.
    buttons_->hide();
    swoosh_->hide();
    if (buttonPhase == ButtonPhases::USE_ITEMS) {
        placeItemPage(itemList(lastMelee_));
    } else {
        for (JEXButton* b : pageButtons_) b->hide();
        if (myGladiatorObject) {
            for (const SkillPtr& skill : universalList(lastMelee_))
                if (skill && TomeOfSkills::isSkill(skill.get()) && passesBarFilters(*skill))
                    setupButton(static_cast<int>(skill->buttonSlot), skill);
        }
    }
    // Comes after the filling, so the back button takes over button 1 even if a skill was assigned
    // to that slot.
    if (inCombat && buttonPhase != ButtonPhases::UNIVERSAL) setupBackButton();
    if (isTagTeamBattle) {
        const GameData* game = currentGame();
        const bool partnerDead = game == nullptr || !game->teamMateMyGladiatorObject ||
                                 game->teamMateMyGladiatorObject->checkIsDead();
        const bool playerDead = game == nullptr || !game->myGladiatorObject || game->myGladiatorObject->checkIsDead();
        buttonSwitch_->setVisible(!partnerDead && !playerDead);
    }
    // The buttons are new objects after each rebuild, so they need connecting each time.
    connectButtonNodes();
    showButtons();
    if (inCombat) doFlipButtons();
}

// Fills one button. A number out of range, a missing skill or one that isSkill rejects is ignored,
// and the button stays inactive as recreateButtons left it.
void BattleButtons::setupButton(int number, const SkillPtr& skill) {
    if (number < 1 || number > BUTTON_COUNT || !skill || !TomeOfSkills::isSkill(skill.get())) return;
    BattleButton* b = getButton(number);
    if (b == nullptr) return;
    // onButtonPressed reads the skill from the second value and casts it to SkillPtr, so the order
    // and the exact type have to stay as they are.
    b->params = {std::any(number), std::any(skill)};
    std::string picture;
    if (skill->item) {
        picture = GlobalVars::get().getGladiatorPath() + "misc_items/" + skill->item->fileName + ".png";
    } else {
        std::string file = skill->fileName;
        const bool ranged = myGladiatorObject && myGladiatorObject->myInventory &&
                            myGladiatorObject->myInventory->hasRangedWeaponEquipped();
        // Only the three basic attacks have a second picture for ranged weapons, with "_ranged"
        // added to the file name. Other skills keep their picture whatever is equipped.
        if (ranged && (skill->ID == S::ATTACK_QUICK || skill->ID == S::ATTACK_MEDIUM || skill->ID == S::ATTACK_POWER))
            file += "_ranged";
        picture = std::string(TALENT_ICONS) + file + ".png";
    }
    b->setIconPath(picture);
    // Must run before the lines below, which read skillName and buttonActive from the button.
    b->setActive(skill, myGladiatorObject.get());
    b->setText(b->skillName);
    // Dimmed picture and red label while it may not be pressed.
    const bool usable = b->buttonActive;
    if (b->getIcon() != nullptr) b->getIcon()->setModulate(usable ? engine::Color{1, 1, 1, 1} : engine::Color{0.45f, 0.45f, 0.45f, 1});
    if (b->getLabel() != nullptr) b->getLabel()->setFontColor(usable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0.2f, 0.2f, 1});
    if (!usable) b->show();
    // Provisional, because showButtons may still change the flat layout and the facing.
    // layoutButton places the caption again with the final values.
    placeCaption(*b, buttonDestination(number), useFlatButtons, getGlobalPosition().x);
}

void BattleButtons::setupBackButton() {
    BattleButton* b = getButton(1);
    if (b == nullptr) return;
    // Carries no skill. The press is recognised by the button name "1" outside the UNIVERSAL
    // phase, not by these values.
    b->params = {std::any(0), std::any(SkillPtr{})};
    b->setActive(nullptr, myGladiatorObject.get());
    b->skill.reset();
    b->skillName = engine::tr("PREVIOUS");
    b->setText(b->skillName);
    b->setIconPath(BACK_PICTURE);
    placeCaption(*b, buttonDestination(1), useFlatButtons, getGlobalPosition().x);
}

// --- laying out ---

engine::Vec2 BattleButtons::buttonDestination(int number) const {
    if (useFlatButtons) {
        const bool universal = buttonPhase == ButtonPhases::UNIVERSAL;
        // The tables give the column for each button number in the universal row, one for each
        // facing. The index is number - 1, so callers must pass a number from 1 to BUTTON_COUNT.
        const auto& columns = facingLeft ? zoomedOutBattleButtonsArrayLeft : zoomedOutBattleButtonsArray;
        const int column = universal ? columns[static_cast<std::size_t>(number - 1)] : number;
        // The row's corners, from half the stage to the left.
        return {-640.0f + FLAT_STEP * static_cast<float>(column - 1) + 34.0f + HALF_BUTTON, FLAT_Y + HALF_BUTTON};
    }
    const double step = facingLeft ? -30.0 : 30.0;
    // Button 1 is at -90 degrees, the top. Button 4 is at 30 * 3 - 90 = 0, the right side, or at
    // -30 * 3 - 90 = -180, the left side, when mirrored.
    const double angle = degrees(step * (number - 1) - 90.0);
    // Clockwise from the top (y grows downward); anticlockwise when mirrored.
    engine::Vec2 dest{static_cast<float>(bRadius * std::cos(angle)), static_cast<float>(bRadius * std::sin(angle))};
    if (!inCombat) dest.y += SKILLS_SCREEN_DROP;
    return dest;
}

void BattleButtons::layoutButton(int number, bool animate) {
    BattleButton* b = getButton(number);
    if (b == nullptr) return;
    const engine::Vec2 dest = buttonDestination(number);
    const engine::Vec2 corner{dest.x - HALF_BUTTON, dest.y - HALF_BUTTON};
    placeCaption(*b, dest, useFlatButtons, getGlobalPosition().x);
    // Without animation the button jumps to its place. This path serves the flat row and the bar
    // outside combat, and it sets the scale that fits each.
    if (!animate) {
        b->setPosition(corner);
        b->setScale(useFlatButtons ? engine::Vec2{FLAT_SCALE, FLAT_SCALE} : engine::Vec2{1, 1});
        return;
    }
    b->setPosition({-HALF_BUTTON, -HALF_BUTTON});
    b->setScale({0.5f, 0.5f});
    auto tween = b->createTween();
    // A rebuild can free the button while the tween is still running. The handle then returns null
    // and the step does nothing, where a raw pointer would dangle.
    engine::NodeHandle<BattleButton> handle(b);
    tween->tweenValue<engine::Vec2>([handle](engine::Vec2 p) { if (auto* n = handle.get()) n->setPosition(p); },
                                    b->getPosition(), corner, bSpeed)
        .setTrans(engine::Trans::BACK)
        .setEase(engine::Ease::OUT);
    // Runs alongside the move. Without parallel() the button would grow only after it had arrived.
    tween->parallel()
        .tweenValue<engine::Vec2>([handle](engine::Vec2 s) { if (auto* n = handle.get()) n->setScale(s); },
                                  engine::Vec2{0.5f, 0.5f}, engine::Vec2{1, 1}, bSpeed)
        .setTrans(engine::Trans::QUAD);
}

void BattleButtons::showButtons() {
    GameData* game = currentGame();
    if (inCombat) showCameraControl(true);
    refreshIntegrity();
    // Decided on every showing, so a change of camera takes effect the next time the buttons open.
    useFlatButtons = inCombat && game != nullptr && game->battleCameraType == CameraTypes::ZOOMED_OUT;
    buttonsShowing = true;
    if (inCombat) {
        doShowTimeBar(true);
        // Sets facingLeft, which buttonDestination reads, so it has to come before the layout loop
        // below.
        doFlipButtons();
        // Leaves the buttons hidden. buttonsShowing is already true at this point, so the next
        // process() call closes the menu properly through hide_menu.
        if (specialDeathHappened()) return;
    }
    buttonSwitch_->setPosition({-110, useFlatButtons ? SWITCH_Y_ZOOMED_OUT : SWITCH_Y});
    swoosh_->show();
    buttons_->show();
    // Nothing has been built yet: blank, inactive buttons are made and the layout is left to a
    // later call.
    if (buttons_->getChildCount() == 0) {
        recreateButtons();
        return;
    }
    const bool animate = inCombat && !useFlatButtons;
    for (int k = 1; k <= BUTTON_COUNT; ++k) layoutButton(k, animate);
    if (useFlatButtons) {
        swoosh_->hide();
    } else if (animate) {
        // A fade-out from hide_menu may still be running. Both tweens write the ring's scale and
        // alpha, so the old one has to stop first.
        if (tween_) tween_->kill();
        tween_ = createTween();
        engine::TextureRect* ring = swoosh_;
        ring->setScale({0.8f, 0.8f});
        ring->setModulate({1, 1, 1, 0});
        tween_->tweenValue<engine::Vec2>([ring](engine::Vec2 s) { ring->setScale(s); }, {0.8f, 0.8f}, {1, 1}, RING_SHOW_SCALE_TIME);
        tween_->parallel().tweenValue<float>([ring](float a) { ring->setModulate({1, 1, 1, a}); }, 0.0f, 1.0f, RING_FADE_IN_TIME);
    } else {
        swoosh_->setScale({1, 1});
        swoosh_->setModulate({1, 1, 1, 1});
    }
}

void BattleButtons::doFlipButtons() {
    // Mirroring applies to the universal phase only. The skill and item menus keep the clockwise
    // order whichever way the gladiator faces.
    facingLeft = myGladiatorObject && myGladiatorObject->facingLeft() && buttonPhase == ButtonPhases::UNIVERSAL;
    for (int k = 1; k <= BUTTON_COUNT; ++k)
        if (BattleButton* b = getButton(k); b != nullptr && b->getIcon() != nullptr) b->getIcon()->setFlipH(facingLeft);
}

void BattleButtons::hide_menu() {
    buttonsShowing = false;
    // The buttons are made inactive one by one and their container stays visible. The page buttons
    // are not touched here, so onButtonPressed hides them itself once a skill is chosen.
    for (int k = 1; k <= BUTTON_COUNT; ++k)
        if (BattleButton* b = getButton(k)) b->setInactive();
    if (tween_) tween_->kill();
    tween_ = createTween();
    engine::TextureRect* ring = swoosh_;
    // The fade starts from the present alpha and scale, so closing the menu halfway through its
    // opening causes no jump.
    const float alpha = ring->getModulate().a;
    tween_->tweenValue<engine::Vec2>([ring](engine::Vec2 s) { ring->setScale(s); }, ring->getScale(), {0.8f, 0.8f},
                                     RING_SHOW_SCALE_TIME);
    tween_->parallel().tweenValue<float>([ring](float a) { ring->setModulate({1, 1, 1, a}); }, alpha, 0.0f, RING_FADE_OUT_TIME);
    buttonSwitch_->hide();
}

void BattleButtons::doShowTimeBar(bool show) {
    // The move timer only runs against a person online.
    const bool shown = show && inCombat && arena != nullptr && arena->checkIsMultiplayer();
    // More than a record of the display: physicsProcess only counts down while this flag or the
    // swipe detector's is set.
    timeBarShowing = shown;
    timeLeftBar_->showBar(shown);
}

void BattleButtons::layoutDropHolders() {
    dropHolders_->show();
    const engine::Vec2 origin = getPosition();
    int p = 0;
    for (engine::Node* node : dropHolders_->getChildren()) {
        auto* zone = dynamic_cast<DropHolder*>(node);
        if (zone == nullptr) continue;
        const double angle = degrees(30.0 * p - 90.0);
        // startPos includes the bar's own position, while the node position below is relative to
        // the bar. That is why the origin is added here and taken off again there.
        zone->startPos = {origin.x + static_cast<float>(bRadius * std::cos(angle)) + DROP_OFFSET.x,
                          origin.y + static_cast<float>(bRadius * std::sin(angle)) + DROP_OFFSET.y};
        zone->setPosition({zone->startPos.x - origin.x - BUTTON_SIZE, zone->startPos.y - origin.y - BUTTON_SIZE});
        // The top of the ring is where the battle's back button sits.
        zone->setVisible(p != 0);
        ++p;
    }
}

DropHolder* BattleButtons::checkHitDropHolders(const BattleButton* button) const {
    if (button == nullptr || getTree() == nullptr) return nullptr;
    // Neighbouring targets 30 degrees apart can both touch a button dropped on one of them: the
    // one it covers most is meant (the first in group order on a tie).
    DropHolder* best = nullptr;
    float bestArea = 0;
    // Searches the whole scene tree by group, not just this bar's children. Hidden holders, such
    // as the one at the top of the ring, cannot be hit.
    for (engine::Node* node : getTree()->getNodesInGroup(DropHolder::GROUP)) {
        auto* zone = dynamic_cast<DropHolder*>(node);
        if (zone == nullptr || !zone->isVisibleInTree() || !button->doHitTest(zone)) continue;
        const float area = button->dragOverlapArea(zone);
        // The null test lets the first holder that is hit count even if its overlap area is 0.
        if (best == nullptr || area > bestArea) {
            best = zone;
            bestArea = area;
        }
    }
    return best;
}

// --- presses ---

void BattleButtons::showCameraControl(bool show) {
    // The arena is known here only by its service interface, so this casts across to the node
    // behind it. A null arena gives a null result and ends the call.
    auto* screen = dynamic_cast<engine::Node*>(arena);
    if (screen == nullptr) return;
    if (engine::Node* camera = screen->getNode("UILayer/CameraControl")) camera->setVisible(show);
}

bool BattleButtons::checkInMeleeRange() const { return arena != nullptr ? arena->inMeleeRange() : lastMelee_; }

// Handles every kind of button as well as the forced choice from doForcedPress, which comes with
// an empty name. The menu is closed first in each case, and the branches that open a phase bring
// it back through setButtonPhase.
void BattleButtons::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& bParams) {
    if (!inCombat) return;
    refreshIntegrity();
    if (arena != nullptr) arena->showToolTip(false);
    hide_menu();
    cancelSwipeJumpDetect();
    showCameraControl(false);
    // doForcedPress sets skippedTurn just before it calls this, so a forced rest keeps the count.
    // A real press finds the flag unset and starts the count from zero again.
    if (!skippedTurn) forcedRest = 0;
    skippedTurn = false;
    lastMelee_ = checkInMeleeRange();
    if (arena != nullptr && arena->battleAI != nullptr) arena->battleAI->roundDelay = 0;

    if (startsWith(bName, "ButtonSwi")) {
        doTagInTeamMate.emit(true);
        return;
    }
    if (startsWith(bName, "ButtonInv")) {
        // "ButtonInv" has nine characters, so "ButtonInv3" leaves "3". atoi gives 0 for text
        // without digits, and the clamp turns that into page 1.
        const int page = std::clamp(std::atoi(bName.substr(9).c_str()), 1, PAGE_BUTTONS);
        currentItemIndex = firstItemOfPage(page);
        setButtonPhase(ButtonPhases::USE_ITEMS, lastMelee_);
        return;
    }
    // In the universal phase button 1 is an ordinary skill button, so its press continues to the
    // skill handling below.
    if (bName == "1" && buttonPhase != ButtonPhases::UNIVERSAL) {
        JEXSoundManager::get().playUI("button_universal_select");
        setButtonPhase(ButtonPhases::UNIVERSAL, lastMelee_);
        return;
    }
    doShowTimeBar(false);
    SkillPtr skill;
    if (bParams.size() > 1)
        if (const auto* s = std::any_cast<SkillPtr>(&bParams[1])) skill = *s;
    // Tested before the empty-skill check, so for a marked record any press that gets this far
    // becomes a surrender.
    if (isOathBreaker) {
        battleButtonPressed.emit(TomeOfSkills::getSkillByID(S::SURRENDER));
        return;
    }
    if (!skill) return;
    if (skill->ID == S::USE_SKILL) {
        JEXSoundManager::get().playUI("button_warfare_select");
        setButtonPhase(ButtonPhases::USE_SKILL, lastMelee_);
    } else if (skill->ID == S::USE_ITEM) {
        JEXSoundManager::get().playUI("button_use_item_select");
        currentItemIndex = 0;
        setButtonPhase(ButtonPhases::USE_ITEMS, lastMelee_);
    } else {
        for (JEXButton* b : pageButtons_) b->hide();
        // Stored before the signal goes out, so whoever receives it can already read the choice
        // here.
        selectedSkill = skill;
        battleButtonPressed.emit(skill);
    }
}

// --- the jump swipe ---

void BattleButtons::doJumpSwipeDetect() {
    // Must come before the flag below is set: closing the menu clears buttonsShowing, and
    // swipeDetectorShowing then keeps the move clock running during the swipe.
    hide_menu();
    swipeDetectorShowing = true;
    // The bar moves about in updatePos, so the detector is put back at the stage's origin each
    // time it opens.
    swipeDetector_->setGlobalPosition({0, 0});
    swipeDetector_->doShow(true);
}

void BattleButtons::cancelSwipeJumpDetect() {
    swipeDetectorShowing = false;
    swipeDetector_->doShow(false);
}

void BattleButtons::doJumpSwipeDetectComplete(engine::Vec2 direction, double speed) {
    swipeDetectorShowing = false;
    if (arena != nullptr && arena->battleAI != nullptr)
        arena->battleAI->doJumpSwipeComplete(Vector2D{direction.x, direction.y}, speed);
}

// --- position, timer, per frame ---

void BattleButtons::updatePos(engine::Vec2 point) {
    // The first positions come before the camera has settled.
    if (++posCalls_ <= 3) return;
    setGlobalPosition(point);
    updateDistance();
}

void BattleButtons::updateDistance() {
    const GameData* game = currentGame();
    if (game == nullptr || arena == nullptr || game->battleCameraType != CameraTypes::FOLLOW_ENEMY) {
        farAwayPanel_->hide();
        return;
    }
    const double distance = arena->gladiatorDistance();
    const bool metric = GlobalVars::get().settings().useMetricSystem;
    // Converts before rounding, so feet are not derived from already rounded metres: a distance of
    // 1000 gives 5 m, or 16.4 and so 16 ft.
    const long amount = metric ? std::lround(distance * 0.005) : std::lround(distance * 0.005 * 3.28);
    farAwayText_->setText(engine::format(engine::tr("DISTANCE_TO_ENEMY"), {std::to_string(amount), metric ? "m" : "ft"}));
    const bool heroOnLeft = arena->heroGladiator != nullptr && arena->enemyGladiator != nullptr &&
                            arena->heroGladiator->getPosition().x < arena->enemyGladiator->getPosition().x;
    distanceArrow_->setScale({1, heroOnLeft ? -1.0f : 1.0f});
    farAwayPanel_->setVisible(buttonsShowing);
}

bool BattleButtons::specialDeathHappened() const {
    if (arena == nullptr) return false;
    // One fighter's death of this kind is enough, whichever side it is on.
    for (const Gladiator* g : {arena->heroGladiator, arena->enemyGladiator})
        if (g != nullptr && (g->deadBySpikes || g->fellOffChasm)) return true;
    return false;
}

void BattleButtons::process(double delta) {
    if (arena == nullptr) return;
    // Scaled by the frame time, so the ring turns at the same speed at any frame rate.
    if (inCombat) swoosh_->setRotation(swoosh_->getRotation() + static_cast<float>(ringTurnSpeed / 10.0 * delta));
    if (++frameCounter_ >= DEATH_CHECK_FRAMES) {
        frameCounter_ = 0;
        // hide_menu clears buttonsShowing, so the test fails from then on and the fade-out is not
        // restarted at each check.
        if (myGladiatorObject && myGladiatorObject->isDead && buttonsShowing) hide_menu();
    }
    if (inCombat && buttonsShowing && specialDeathHappened()) hide_menu();
}

void BattleButtons::physicsProcess(double /*delta*/) {
    const GameData* game = currentGame();
    if (!inCombat || arena == nullptr || !arena->checkIsMultiplayer() || game == nullptr || !game->inCombat) return;
    if (!myGladiatorObject) return;
    GladiatorObject& g = *myGladiatorObject;
    const bool choosing = buttonsShowing || swipeDetectorShowing;
    // The clock runs only while a choice is open and the time bar or the swipe detector is up.
    // Time at or below zero is left alone, so an expired clock cannot fire again.
    if (!choosing || !(timeBarShowing || swipeDetectorShowing) || g.currentTimeLeftToMakeMove <= 0) return;
    // Counts physics ticks, not seconds, so maxTimeLeftToMakeMove is in ticks as well.
    g.currentTimeLeftToMakeMove -= 1;
    // A marked record gets no time to choose.
    if (isOathBreaker) g.currentTimeLeftToMakeMove = 0;
    if (g.currentTimeLeftToMakeMove <= 0) doForcedPress();
}

// Chooses for a player whose time has run out. It needs a gladiator, which physicsProcess has
// checked before calling.
void BattleButtons::doForcedPress() {
    GladiatorObject& g = *myGladiatorObject;
    timeLeftBar_->initBar(myGladiatorObject);
    // Refilled at once, so the next choice starts with the full time.
    g.currentTimeLeftToMakeMove = g.maxTimeLeftToMakeMove;
    doShowTimeBar(false);
    ++forcedRest;
    std::int64_t forced = S::REST;
    // The first and second timeouts in a row give a rest, the third a surrender. A marked record
    // surrenders at the first.
    if (forcedRest >= 3 || isOathBreaker) {
        forced = S::SURRENDER;
    } else {
        skippedTurn = true;
    }
    // The empty name matches none of the name tests, so the call goes straight to the skill part
    // of the handler.
    onButtonPressed(nullptr, std::string(), {std::any(0), std::any(TomeOfSkills::getSkillByID(forced))});
}

// --- reading ---

BattleButton* BattleButtons::getButton(int number) const {
    if (number < 1 || number > BUTTON_COUNT) return nullptr;
    // Looks the button up by name each time and keeps no pointer, since a rebuild replaces them
    // all. Nodes waiting to be freed are skipped.
    for (engine::Node* node : buttons_->getChildren())
        if (node->getName() == "BattleButton" + std::to_string(number) && !node->isQueuedForDeletion())
            return dynamic_cast<BattleButton*>(node);
    return nullptr;
}

// Finds the lowest-numbered visible button whose skill has this name. The back button has no skill
// and is passed over; null means no match.
BattleButton* BattleButtons::findSkillButton(std::string_view skillName) const {
    for (int k = 1; k <= BUTTON_COUNT; ++k) {
        BattleButton* b = getButton(k);
        if (b != nullptr && b->isVisible() && b->skill && b->skill->skillName == skillName) return b;
    }
    return nullptr;
}

JEXButton* BattleButtons::getPageButton(int page) const {
    if (page < 1 || page > PAGE_BUTTONS) return nullptr;
    return pageButtons_[static_cast<std::size_t>(page - 1)];
}

}  // namespace game
