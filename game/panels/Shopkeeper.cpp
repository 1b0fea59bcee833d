/*
 * Shows a shop's keeper, fades it in and puts its lines in a speech bubble. change_shopkeeper must
 * run first: it turns a key into pictures, sound, name and discount and leaves the keeper hidden.
 * enterShop then relies on that state, picks a greeting and starts the fade, and the greeting is
 * spoken only once the fade is over. Large and small forms share one bubble, and toggleMiniPanel
 * alone switches its picture, size and font together with the portraits. Screens with their own
 * layout pass it through setMiniLayout, which stores it for the next switch.
 */
#include "game/panels/Shopkeeper.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/panels/Dialogue.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/ArenaRules.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

// Each row holds key, picture stem and sound. One stem serves both portraits, so a new keeper
// needs a plain picture and one prefixed "mini_". The array size must grow with the rows; set too
// large, it would leave blank entries with an empty key.
constexpr std::array<Shopkeeper::KeeperLook, 11> LOOKS = {{
    {"BORS", "bors", "Axe1"},
    {"BRUNHILDA", "brunhilda", "Corvalon3_Brunhilda"},
    {"CYCLADIAN", "cycladian", "Armourer"},
    {"FATHER_PAINBRINGER", "father_painbringer", "xenon_blaster"},
    {"FOREST_BRAT", "forest_brat", "Weaponsmith"},
    {"GABS_DEEJ", "gabs_deej", "GuitarPowerChord1"},
    {"HECHAOS", "hechaos", "Enraged"},
    {"LFK", "lfk", "Corvalon3_FatKid"},
    {"MR_MUJI", "mr_muji", "Corvalon3_SoManyCarsInBeijing"},
    {"TRAINING_ARENA", "training_dummy", "EquipMelee"},
    {"FIGHT_SELECTOR", "graag", "Armourer"},
}};

constexpr std::string_view TRAINING_ARENA = "TRAINING_ARENA";
constexpr std::string_view FIGHT_SELECTOR = "FIGHT_SELECTOR";
constexpr std::string_view LFK = "LFK";

// Where the parts sit: the large portrait at the right edge, the small one in the top corner.
constexpr engine::Rect2 PORTRAIT_RECT{{880, 170}, {400, 550}};
// The parts are fitted to each other: the small bubble ends at x = 740 + 360 = 1100, where the
// small portrait begins, and the large bubble ends at 900, overlapping the large portrait by 20.
constexpr engine::Rect2 MINI_RECT{{1100, 10}, {170, 170}};
constexpr engine::Rect2 BUBBLE_RECT{{500, 190}, {400, 220}};
constexpr engine::Rect2 MINI_BUBBLE_RECT{{740, 16}, {360, 160}};

// The setting is read at each call, so a change shows the next time change_shopkeeper runs.
// Unbound settings give the standard pictures.
std::string keeperFolder() {
    const GlobalVars& gv = GlobalVars::get();
    const bool classic = gv.settingsBound() && gv.settings().useClassicShopkeepers;
    return classic ? "graphics/shopkeepers/corvalon3_retro/" : "graphics/shopkeepers/corvalon3/";
}

}  // namespace

// For an unknown key the result carries the caller's own view, so it must not outlive the string
// behind that key.
Shopkeeper::KeeperLook Shopkeeper::lookOf(std::string_view key) {
    for (const KeeperLook& look : LOOKS)
        if (look.key == key) return look;
    return {key, "hechaos", "Armourer"};
}

// Builds the node tree once; the raw pointers kept here refer to nodes owned by the tree. Pictures
// and name stay empty until change_shopkeeper fills them.
Shopkeeper::Shopkeeper() : engine::Control(std::string(NODE_NAME)) {
    using engine::HAlign;
    setRect({{0, 0}, {1280, 720}});
    // The control covers the full 1280 by 720 area, so without this setting it would catch clicks
    // meant for the panels under it. The pictures and headers on top need the same.
    setMouseFilter(engine::MouseFilter::IGNORE);
    portrait_ = PanelKit::picture(this, "Portrait", PORTRAIT_RECT, {});
    portrait_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    portrait_->setMouseFilter(engine::MouseFilter::IGNORE);
    miniPortrait_ = PanelKit::picture(this, "MiniPortrait", MINI_RECT, {});
    miniPortrait_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    miniPortrait_->setMouseFilter(engine::MouseFilter::IGNORE);
    // Both headers are children of the small portrait, so they appear and vanish with it.
    auto* nameHeader = PanelKit::box(miniPortrait_, "SmallBlueHeader", {{-10, 150}, {190, 34}});
    nameHeader->setBackgroundColor({0.12f, 0.22f, 0.48f, 0.96f});
    nameHeader->setBorder({0.85f, 0.75f, 0.45f, 1}, 2);
    nameHeader->setMouseFilter(engine::MouseFilter::IGNORE);
    nameLabel_ = PanelKit::label(nameHeader, "Label", {{4, 4}, {182, 26}}, 15, HAlign::CENTER, true);
    auto* discount = PanelKit::box(miniPortrait_, "DiscountHeader", {{-10, 186}, {190, 30}});
    discount->setBackgroundColor({0.20f, 0.36f, 0.16f, 0.96f});
    discount->setMouseFilter(engine::MouseFilter::IGNORE);
    discountLabel_ = PanelKit::label(discount, "Label", {{4, 3}, {182, 24}}, 14, HAlign::CENTER, true);
    discountHeader_ = discount;
    bubble_ = PanelKit::picture(this, "SpeechBubble", BUBBLE_RECT, "graphics/ui/misc/speech_bubble.png");
    bubble_->setStretchMode(engine::StretchMode::SCALE);
    bubble_->setMouseFilter(engine::MouseFilter::IGNORE);
    bubbleLabel_ = PanelKit::label(bubble_, "Label", {{28, 22}, {344, 150}}, 17);
    bubbleLabel_->setFontColor({0.12f, 0.09f, 0.06f, 1});
    bubbleLabel_->setOutlineSize(0);
    bubbleLabel_->setAutowrap(true);
    dialogue_ = addChild(std::make_unique<Dialogue>());
    miniBubbleRect_ = MINI_BUBBLE_RECT;
    // The text is 360 - 60 = 300 wide and starts 22 in, which leaves 38 free at the bubble's right
    // side.
    miniTextRect_ = {{22, 16}, {MINI_BUBBLE_RECT.size.x - 60, MINI_TEXT_HEIGHT}};
    // On creation: the large portrait, no bubble, no small portrait.
    bubble_->hide();
    miniPortrait_->hide();
    portrait_->show();
}

Shopkeeper::~Shopkeeper() = default;

// The portrait and its headers move at once, but the bubble is only remembered, because in the
// large form it has a place of its own.
void Shopkeeper::setMiniLayout(engine::Rect2 portraitRect, engine::Rect2 bubbleRect, engine::Rect2 textRect) {
    miniPortrait_->setRect(portraitRect);
    // The headers lie across the foot of the bust, as wide as the frame.
    const float w = portraitRect.size.x, h = portraitRect.size.y;
    if (auto* name = miniPortrait_->findChild<engine::Control>("SmallBlueHeader")) {
        name->setRect({{0, h - 28}, {w, 28}});
        nameLabel_->setRect({{2, 3}, {w - 4, 22}});
    }
    // The discount hangs below the picture while the name lies inside it: at a height of 170 the
    // name fills 142 to 170 and the discount 170 to 196.
    discountHeader_->setRect({{0, h}, {w, 26}});
    discountLabel_->setRect({{2, 2}, {w - 4, 22}});
    miniBubbleRect_ = bubbleRect;
    miniTextRect_ = textRect;
    // Repeating the switch applies the new bubble and text places immediately when the small form
    // is already showing.
    if (isMiniPanel) toggleMiniPanel(true);
}

// Ends with the node hidden and the large portrait selected; enterShop brings it on screen.
void Shopkeeper::change_shopkeeper(std::string_view key) {
    shopType = std::string(key);
    shopName = shopType;
    const KeeperLook look = lookOf(key);
    shopSound = std::string(look.sound);
    isMiniPanel = false;
    // The arena entrance is recognised by the current scene, not by the key.
    isFightSelector = GlobalVars::get().currentSceneName == SceneNames::FIGHT_SELECTOR_SCENE;
    const GameData* game = GlobalVars::get().gameData.get();
    if (game != nullptr && game->checkIsBattleType(ArenaRules::arenaRules::RULE_TAG_TEAM)) isTagTeamBattle = true;
    const std::string folder = keeperFolder();
    // With the standard folder, "BORS" gives graphics/shopkeepers/corvalon3/bors.png and
    // mini_bors.png beside it.
    portraitPath = folder + std::string(look.stem) + ".png";
    miniPortraitPath = folder + "mini_" + std::string(look.stem) + ".png";
    portrait_->setTexturePath(portraitPath);
    miniPortrait_->setTexturePath(miniPortraitPath);
    portrait_->show();
    miniPortrait_->hide();
    hide();
    // The training arena is the one key whose displayed name does not follow from the key itself.
    const std::string header = key == TRAINING_ARENA ? "SHOPKEEPER_SIR_BERRAN"
                                                     : "SHOPKEEPER_" + engine::utf8::asciiUpper(shopType);
    nameLabel_->setText(engine::tr(header));
    getStoreDiscount();
}

// Asks what remains of a price of 100 and takes the difference: 85.4 left gives 14.6, rounded to
// 15 percent. The figure is capped at 90. The training arena, the fight selector and a missing
// hero give 0, and the header shows only above 0.
int Shopkeeper::getStoreDiscount() {
    discount = 0;
    const GameData* game = GlobalVars::get().gameData.get();
    const GladiatorObject* hero = game != nullptr ? game->myGladiatorObject.get() : nullptr;
    if (shopType != TRAINING_ARENA && shopType != FIGHT_SELECTOR && hero != nullptr)
        discount = std::min(90, static_cast<int>(std::lround(100.0 - hero->getDiscount(100))));
    discountLabel_->setText(engine::tr("DISCOUNT") + " : " + std::to_string(discount) + "%\n");
    discountHeader_->setVisible(discount > 0);
    return discount;
}

void Shopkeeper::enterShop(std::string greeting, std::string sound, bool firstEntry) {
    hide();
    JEXSoundManager::get().fadeOutMusic(0.2, true);
    // The arena entrance takes its small form before the fade starts, so the large portrait is not
    // seen there.
    if (isFightSelector) toggleMiniPanel(true);
    JEXSoundManager::get().playUI(sound.empty() ? shopSound : sound);
    firstEntered = firstEntry;
    // On a return visit no greeting is chosen, and greetAfterFirstEntry will not speak the old
    // one.
    if (firstEntry) {
        const GameData* game = GlobalVars::get().gameData.get();
        // LFK draws a numbered quote even when the caller passed a greeting. For the others a
        // passed greeting wins, then the final-battle line, then the keeper's usual one.
        if (shopType == LFK) {
            sGreetings = engine::tr("LFK_QUOTE_" + std::to_string(JEXUtils::randomBetween(1, LFK_QUOTES)));
        } else if (greeting.empty()) {
            const bool finalDone = game != nullptr && game->checkIsGreatSentinel();
            sGreetings = engine::tr(finalDone ? std::string("SHOPKEEPER_GOOD_LUCK_FINAL_BATTLE")
                                              : "SHOPKEEPER_" + engine::utf8::asciiUpper(shopType) + "_GREETINGS");
        } else {
            sGreetings = std::move(greeting);
        }
    }
    play("Appear");
    appear_.run(appear());
}

// The node is shown and made transparent with no wait in between, so it does not flash up at full
// strength. Both the tween's callback and the code after the wait go through the handle, since the
// keeper may be gone by then.
engine::Task<> Shopkeeper::appear() {
    engine::NodeHandle<Shopkeeper> self(this);
    continueEnterShop();
    setModulate({1, 1, 1, 0});
    auto tween = createTween();
    tween->tweenValue<float>(
        [self](float a) {
            if (auto* k = self.get()) k->setModulate({1, 1, 1, a});
        },
        0.0f, 1.0f, APPEAR_TIME);
    co_await engine::delay(APPEAR_TIME);
    if (!self.get()) co_return;
    greetAfterFirstEntry();
}

// A first visit keeps the large portrait with no bubble until the greeting; a return visit goes
// straight to the small form.
void Shopkeeper::continueEnterShop() {
    show();
    bubble_->hide();
    if (!firstEntered) toggleMiniPanel(true);
}

void Shopkeeper::greetAfterFirstEntry() {
    if (!firstEntered) return;
    say({sGreetings});
    // Asks for the large form, which toggleMiniPanel turns back into the small one at the arena
    // entrance.
    toggleMiniPanel(false);
}

// Full opacity is restored first, so a bubble that was faded earlier is readable again.
void Shopkeeper::say(std::vector<std::string> texts) {
    bubble_->setModulate({1, 1, 1, 1});
    bubble_->show();
    dialogue_->start_dialogue(std::move(texts), bubble_);
}

// Anything but "BUY" is treated as selling. A missing hero or inventory counts as having no items.
void Shopkeeper::sayNewPrompt(std::string_view panelType) {
    if (panelType == "BUY") {
        say({engine::tr("SHOPKEEPER_" + engine::utf8::asciiUpper(shopType) + "_PROMPT")});
        return;
    }
    const GameData* game = GlobalVars::get().gameData.get();
    const GladiatorObject* hero = game != nullptr ? game->myGladiatorObject.get() : nullptr;
    const bool empty = hero == nullptr || !hero->myInventory || hero->myInventory->invItems.empty();
    say({engine::tr(empty ? "SHOPKEEPER_NO_ITEMS" : "SHOPKEEPER_SELL_PROMPT")});
}

// An empty line takes over the dialogue before the bubble is hidden and its label emptied, so no
// old text remains when the bubble next opens.
void Shopkeeper::clearDialogue() {
    dialogue_->start_dialogue({""}, bubble_);
    bubble_->hide();
    bubbleLabel_->setText("");
}

// Exactly one portrait is visible afterwards, and the arena entrance is always small. The layout
// is applied even when the form does not change, which setMiniLayout depends on.
void Shopkeeper::toggleMiniPanel(bool isMini) {
    isMiniPanel = isFightSelector ? true : isMini;
    miniPortrait_->setVisible(isMiniPanel);
    portrait_->setVisible(!isMiniPanel);
    if (isMiniPanel) {
        bubblePath = isFightSelector ? "graphics/ui/misc/mini_speech_bubble_fight_selector.png"
                                     : "graphics/ui/misc/mini_speech_bubble.png";
        bubble_->setTexturePath(bubblePath);
        bubble_->setRect(miniBubbleRect_);
        engine::Rect2 text = miniTextRect_;
        // The extra height is 141 - 81 = 60, so the default bubble grows from 160 to 220 and its
        // text from 81 to 141. The stored rectangles are not changed, so repeated calls do not add
        // up.
        if (isTagTeamBattle) {
            const float more = MINI_TEXT_HEIGHT_TAG_TEAM - MINI_TEXT_HEIGHT;
            bubble_->setSize({miniBubbleRect_.size.x, miniBubbleRect_.size.y + more});
            text.size.y += more;
        }
        bubbleLabel_->setRect(text);
        bubbleLabel_->setFontSize(isFightSelector ? 17 : 15);
        play("MiniPortraitAppear");
    } else {
        bubblePath = "graphics/ui/misc/speech_bubble.png";
        bubble_->setTexturePath(bubblePath);
        // Position, size and font are all set back, because the small form shares this bubble and
        // label. The text width is 400 - 56 = 344, as in the constructor.
        bubble_->setRect(BUBBLE_RECT);
        bubbleLabel_->setRect({{28, 22}, {BUBBLE_RECT.size.x - 56, 150}});
        bubbleLabel_->setFontSize(17);
    }
}

// The small form drops its line and runs its entrance backwards; the large form has a separate
// exit.
void Shopkeeper::leaveShop(bool /*flag*/) {
    JEXSoundManager::get().fadeInMusic(2.0);
    if (isMiniPanel) {
        clearDialogue();
        play("MiniPortraitAppear", true);
    } else {
        play("Disappear");
    }
}

void Shopkeeper::doReaction(Reactions /*reaction*/) {}

// Records the name and direction for whoever reads lastAnimation; the visible fade-in comes from
// the tween in appear().
void Shopkeeper::play(std::string_view animation, bool backwards) {
    lastAnimation = std::string(animation);
    lastAnimationBackwards = backwards;
}

}  // namespace game
