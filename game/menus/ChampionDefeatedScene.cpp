/*
 * Plays the scene after a grand champion falls: a zooming backdrop, a header, the rewards, then
 * the chapter's closing text with a button that leaves. doGameSceneReady records the victory and
 * starts a timed task; if the game is won that task goes straight on to the closing part,
 * otherwise it offers rewards and the rewardsComplete signal continues the sequence. The button
 * ends in doEndScene, which completes the chapter and chooses the next screen. The beaten
 * champion's record must last until then, because the header and the rewards are read from it.
 * closing_ and leaving_ let the closing part and the departure each run once.
 */
#include "game/menus/ChampionDefeatedScene.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/RecordContext.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/Transition.h"
#include "game/panels/BigHeader.h"
#include "game/panels/Dialogue.h"
#include "game/panels/PanelKit.h"
#include "game/panels/RewardsPanel.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/ItemTypes.h"
#include "game/utils/Music.h"
#include "game/tomes/Narrator.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfRewards.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <cmath>
#include <memory>
#include <span>

namespace game {

namespace {

using RT = TomeOfRewards::RewardTypes;

// Without bound settings the answer is false, and settings() is not called.
bool classicArt() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().useClassicArenas;
}

// The number is used directly as the index into the table. Anything outside it falls back to plain
// digits, so -1 gives "-1".
std::string romanNumeral(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= TomeOfKnowledge::romanNumerals.size()) return std::to_string(n);
    return std::string(TomeOfKnowledge::romanNumerals[static_cast<std::size_t>(n)]);
}

RewardEntry entry(std::string_view kind, std::vector<RewardEntry::Value> values) {
    RewardEntry e;
    e.kind = std::string(kind);
    e.values = std::move(values);
    return e;
}

}  // namespace

ChampionDefeatedScene::ChampionDefeatedScene() : GameScene(std::string(SceneNames::CHAMPION_DEFEATED_SCENE)) {
    canShowCharacterMiniPanel = false;
    buildLayout();
}

ChampionDefeatedScene::~ChampionDefeatedScene() = default;

void ChampionDefeatedScene::buildLayout() {
    auto* fx = createChild<engine::Node2D>("FXCanvas");
    backdrop_ = PanelKit::picture(fx, "GrandChampionDefeated", {{0, 0}, {1280, 720}}, "graphics/backgrounds/grand_champion_defeated_BG.png");
    backdrop_->setStretchMode(engine::StretchMode::SCALE);
    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    header_ = ui->addChild(std::make_unique<BigHeader>());
    header_->setRect({{140, 20}, {1000, 130}});
    header_->hide();
    rewards_ = ui->addChild(std::make_unique<RewardsPanel>());
    // The portal part spans the whole screen on top of the header and the rewards, so it has to
    // ignore the mouse or it would take the clicks meant for the rewards. It is hidden in
    // doGameSceneReady until doShowPortal.
    auto* portal = ui->createChild<engine::Control>("PortalScene");
    portal->setRect({{0, 0}, {1280, 720}});
    portal->setMouseFilter(engine::MouseFilter::IGNORE);
    PanelKit::picture(portal, "Portal", {{90, 170}, {380, 380}}, "graphics/backgrounds/champion_defeated_portal.png")
        ->setStretchMode(engine::StretchMode::SCALE);
    auto* box = PanelKit::box(portal, "ChapterTextBox", {{520, 200}, {700, 300}});
    box->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* text = PanelKit::label(box, "Label", {{24, 16}, {652, 268}}, 21);
    text->setAutowrap(true);
    text->setVerticalAlignment(engine::VAlign::TOP);
    textBox_ = box;
    dialogue_ = portal->addChild(std::make_unique<Dialogue>());
    portalButton_ = PanelKit::button(portal, sceneName, std::string(BTN_PORTAL), {{760, 540}, {240, 58}}, 20);
    portal_ = portal;

    anim_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto zoom = std::make_shared<engine::Animation>(3.0);
    // The two tracks belong together: at scale 1.15 the 1280x720 picture is 192 wider and 108
    // higher, and the offset of half that, -96 and -54, keeps it centred while it shrinks to its
    // normal size.
    zoom->track("FXCanvas", "scale").add(0, engine::Vec2{1.15f, 1.15f}).add(3.0, engine::Vec2{1, 1});
    zoom->track("FXCanvas", "position").add(0, engine::Vec2{-96, -54}).add(3.0, engine::Vec2{0, 0});
    anim_->addAnimation("SkyZoomIn", std::move(zoom));
}

// Builds the offer from the champion's own rewards, filtered, followed by gold, stars and a point
// in his best stat. At level 12 that is 6500 gold and 12 stars; on mobile the stars are ceil(1.2)
// + 1 = 3, or 9 with the partner rule, which has no effect elsewhere.
std::vector<RewardEntry> ChampionDefeatedScene::championRewards(GladiatorObject& champion, const RewardRules& rules) {
    const std::int64_t level = champion.characterLevel;
    std::int64_t stars = level;
    const std::int64_t gold = 500 + 500 * level;
    const std::string stat = TomeOfCharacterClasses::getGladiatorBestStat(champion);
    if (rules.mobile) {
        stars = static_cast<std::int64_t>(std::ceil(0.1 * static_cast<double>(level))) + 1;
        if (rules.partner) stars *= 3;
    }
    std::vector<RewardEntry> offer;
    bool potionKept = false;
    const RowTable<ItemRow>* table = RecordContext::itemTable();
    for (const RewardEntry& e : champion.rewardsArray) {
        // Value 1 of an item entry is its row id. Entries of another kind, an unknown id or an
        // absent item table all give no row, and such entries pass through unchanged.
        const ItemRow* row = e.kind == RT::INV_ITEM && table != nullptr ? table->find(e.wholeAt(1)) : nullptr;
        if (row == nullptr) {
            offer.push_back(e);
            continue;
        }
        // A temporary item, made only to learn the type and rarity; what goes into the offer is
        // the entry.
        InventoryItem item;
        item.createItem(*row, e.wholeAt(2), e.wholeAt(3));
        // Changes go into a copy, so the champion's rewardsArray keeps its values and a second
        // call starts from the same data.
        RewardEntry kept = e;
        if (item.itemMiscType == ItemTypes::itemMagicTypes::POTION) {
            // Only the first potion in the array's order is offered: of three, the second and
            // third are dropped.
            if (potionKept) continue;
            potionKept = true;
        } else if (item.itemType == "armour" || item.itemType == "weapon") {
            kept.setWholeAt(4, 1);
            // Common armour is dropped for everyone, and all armour for an automaton player.
            // Weapons stay whatever their rarity.
            if (item.itemType == "armour" && (item.itemRarity == TomeOfArtefacts::Rarities::COMMON || rules.playerIsAutomaton))
                continue;
        }
        offer.push_back(std::move(kept));
    }
    std::vector<RewardEntry> bonus = {entry(RT::GOLD, {gold}), entry(RT::STARS, {stars}),
                                      entry(RT::STAT, {std::int64_t{1}, stat})};
    // Only the three bonus entries change places among themselves; they still follow the
    // champion's own rewards.
    engine::rng().shuffle(std::span<RewardEntry>(bonus));
    for (RewardEntry& b : bonus) offer.push_back(std::move(b));
    return offer;
}

// Joins two translated texts without adding a separator. Chapter 3 with the champion spared gives
// CHAPTER_SPARE_3 followed by CHAPTER_COMPLETE_3; from chapter 24 on there is only the
// CHAPTER_COMPLETE_ text.
std::string ChampionDefeatedScene::chapterText(int n, bool spared) {
    std::string text;
    if (n < 24) text = engine::tr((spared ? "CHAPTER_SPARE_" : "CHAPTER_SLAY_") + std::to_string(n));
    return text + engine::tr("CHAPTER_COMPLETE_" + std::to_string(n));
}

void ChampionDefeatedScene::doGameSceneReady() {
    if (classicArt()) backdrop_->setTexturePath("graphics/backgrounds/grand_champion_defeated_BG_retro.png");
    GameData* g = GlobalVars::get().gameData.get();
    if (g == nullptr) return;
    g->currentSurvivalRound = 0;
    // The id and the name are read from this record below, so one is set up if there is none.
    if (!g->enemyGladiatorObject) g->setupNewGladiatorObject(false, false, false);
    const int id = static_cast<int>(g->enemyGladiatorObject->championID);
    g->addToGrandChampionsDefeated(id);
    g->addToChampionsDefeated(id);
    // The chapter is kept as a member because the header, the closing text and wonGame all refer
    // to the chapter just fought, while doEndScene later moves the game on.
    chapter = g->currentChapter;
    if (chapter == 1) Achievements::get().doAchievement(Achievements::acArray::ACH_DEFEAT_FEARFUL);
    if (chapter == 6) Achievements::get().doAchievement(Achievements::acArray::ACH_DEFEAT_YETI);
    // The last chapter is one below maxChapter: with a maxChapter of 10, winning in chapter 9 wins
    // the game.
    wonGame = chapter >= g->maxChapter - 1;
    portal_->hide();
    backdrop_->show();
    anim_->play("SkyZoomIn");
    mainText = engine::format(engine::tr("ALL_HAIL_GRAND_CHAMPION"), {g->enemyGladiatorObject->characterName});
    subText = engine::format(engine::tr("GRAND_CHAMPION_DEFEATED"), {romanNumeral(chapter)});
    // Connected before the sequence starts, since without this signal a game not yet won would
    // stop at the rewards.
    SignalManager::get().rewardsComplete.connect(tracker(), [this] { doRewardsComplete(); });
    JEXSoundManager::get().playSFX(Narrator::ARENA_CHAMPION_DEFEATED);
    start_.run(start());
}

// The header appears 3.5 seconds after the start, 2 of them before the victory music.
engine::Task<> ChampionDefeatedScene::start() {
    co_await engine::delay(2.0);
    JEXSoundManager::get().playBGMusic(Music::FINAL_VICTORY_THEME);
    co_await engine::delay(1.5);
    header_->show();
    // A won game offers no rewards, so no signal would carry the scene on; a 5-second wait does it
    // instead.
    if (wonGame) {
        (void)header_->showHeader(mainText, subText);
        co_await engine::delay(5.0);
        doPreEndScene();
        co_return;
    }
    setupChampionRewards();
    (void)header_->showHeader(mainText, subText);
}

// Gathers what championRewards needs to know about the player and the build, so that function does
// not have to read the globals for it.
void ChampionDefeatedScene::setupChampionRewards() {
    GameData* g = GlobalVars::get().gameData.get();
    if (g == nullptr || !g->enemyGladiatorObject) return;
    const GlobalVars& gv = GlobalVars::get();
    RewardRules rules;
    rules.playerIsAutomaton = g->myGladiatorObject && g->myGladiatorObject->checkIsAutomaton();
    rules.mobile = GameBuilds::isMobile(gv.gameBuild);
    rules.partner = gv.QUORVEL;
    rewards_->setupRewards(championRewards(*g->enemyGladiatorObject, rules), REWARDS_DELAY);
}

void ChampionDefeatedScene::doRewardsComplete() { doPreEndScene(); }

// The latch matters because doShowPortal clears the spared flag after reading it: a second pass
// would show the slay text for a champion who was spared.
void ChampionDefeatedScene::doPreEndScene() {
    if (closing_) return;
    closing_ = true;
    close_.run(preEnd());
}

// Four seconds in all pass between hiding the header and the portal.
engine::Task<> ChampionDefeatedScene::preEnd() {
    header_->hideHeader();
    co_await engine::delay(2.0);
    co_await engine::delay(2.0);
    doShowPortal();
}

void ChampionDefeatedScene::doShowPortal() {
    // Hidden before the portal is shown, so the button is not there to press until
    // showPortalButton brings it in 2 seconds later.
    portalButton_->set_btn_visible(false);
    GameData* g = GlobalVars::get().gameData.get();
    GladiatorObject* hero = g != nullptr ? g->myGladiatorObject.get() : nullptr;
    const bool spared = hero != nullptr && hero->sparedLastChampion;
    chapterText_ = chapterText(chapter, spared);
    // Cleared only after the text is chosen, so that this mercy does not count for the next
    // champion.
    if (hero != nullptr) hero->sparedLastChampion = false;
    dialogue_->start_dialogue({chapterText_}, textBox_);
    portalButton_->setText(engine::tr(wonGame ? "CONTINUE" : "RETURN_TO_TOWN"));
    portal_->show();
    button_.run(showPortalButton());
}

engine::Task<> ChampionDefeatedScene::showPortalButton() {
    co_await engine::delay(2.0);
    portalButton_->set_btn_visible(true);
}

// Further presses do nothing once leaving has begun. The enemy record is dropped here and not
// earlier, as setupChampionRewards still needs it.
void ChampionDefeatedScene::doEndScene() {
    if (leaving_) return;
    leaving_ = true;
    GameData* g = GlobalVars::get().gameData.get();
    if (g == nullptr) return;
    g->enemyGladiatorObject.reset();
    g->generateNPCGladiators();
    g->doStockShops(true);
    const int next = g->doChapterComplete();
    // The choice rests on the number doChapterComplete returns, not on wonGame. With a maxChapter
    // of 10, 10 leads to the endgame screen and 9 to the next chapter's intro.
    const std::string_view target = next >= g->maxChapter ? SceneNames::ENDGAME_WIN_SCENE : SceneNames::CHAPTER_INTRO_SCENE;
    (void)Transition::get().transitionWhenIdle(std::string(target));
}

// Only the portal button is handled; other names are ignored.
void ChampionDefeatedScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == BTN_PORTAL) doEndScene();
}

}  // namespace game
