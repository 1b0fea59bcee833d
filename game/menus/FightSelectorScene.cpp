/*
 * Lets the player choose one of the day's opponents and sends the pair to the arena or to the
 * battle's introduction. The constructor lays out the slots; doGameSceneReady then reads the
 * arena, its entry rules and the opponents into them, and displayFightStuff picks the keeper's
 * line and brings up the buttons after a short wait. A press passes through onButtonPressed to
 * selectGladiator, which stores the enemy in the game and enables the two ways on. Slots are
 * numbered from 1 with 0 for no pick, and the flags present, fought and hiddenTail held for each
 * decide what is shown. A survival day skips the choice and takes the first opponent.
 */
#include "game/menus/FightSelectorScene.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/panels/ArenaRulesPanel.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/TomeOfStoryCast.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/render/CanvasLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <any>
#include <cmath>

namespace game {

namespace {

using R = ArenaRules::arenaRules;

// Without bound settings the normal art is used.
bool classicArenas() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().useClassicArenas;
}

// Entry n of the day's opponents (slot n, from 1), or null.
std::shared_ptr<GladiatorObject> opponent(int slot) {
    GameData* game = currentGame();
    if (game == nullptr || !game->npcGladiatorsData) return nullptr;
    const auto& list = *game->npcGladiatorsData;
    // Slot 1 is entry 0. Slot 0, which means no pick, wraps round to a huge index, fails the size
    // test below and so gives null.
    const auto i = static_cast<std::size_t>(slot - 1);
    return i < list.size() ? list[i] : nullptr;
}

// With no player, or with a list too short to reach the slot, the answer is that it has not been
// fought.
bool foughtToday(int slot) {
    GladiatorObject* g = currentPlayer();
    const auto i = static_cast<std::size_t>(slot - 1);
    return g != nullptr && i < g->todaysFightsArray.size() && g->todaysFightsArray[i];
}

// Where each figure stands, and how far a pick walks it towards the camera.
constexpr std::array<float, FightSelectorScene::SLOTS> SLOT_X = {160, 400, 640, 880, 1120};
constexpr float FIGURE_FEET_Y = 540;
constexpr float FIGURE_SCALE = 0.42f;
// At the end of the walk a figure stands at y 570 with scale 0.48, up from y 540 and scale 0.42,
// which makes it look nearer.
constexpr float WALK_DISTANCE = 30;
constexpr float WALK_GROWTH = 0.06f;
constexpr int EXIT_HOURS = 1;

}  // namespace

FightSelectorScene::FightSelectorScene() : GameScene(std::string(SceneNames::FIGHT_SELECTOR_SCENE)) {
    buildLayout();
}

FightSelectorScene::~FightSelectorScene() = default;

void FightSelectorScene::buildLayout() {
    using engine::HAlign;
    background_ = PanelKit::picture(this, "Background", {{0, 0}, {1280, 720}}, "graphics/backgrounds/fight_selector_bg.png");
    background_->setStretchMode(engine::StretchMode::SCALE);
    arenaPortrait_ = PanelKit::picture(this, "ArenaPortrait", {{24, 16}, {256, 160}},
                                       "graphics/backgrounds/arena_portraits/arena_portrait1.jpg");
    arenaPortrait_->setStretchMode(engine::StretchMode::SCALE);
    rulesPanel_ = addChild(std::make_unique<ArenaRulesPanel>());

    auto* figures = createChild<engine::Node2D>("Gladiators");
    for (int n = 1; n <= SLOTS; ++n) {
        Slot& s = slots_[index(n)];
        const float x = SLOT_X[index(n)];
        s.figure = figures->addChild(makeGladiator("Gladiator" + std::to_string(n)));
        s.figure->setPosition({x, FIGURE_FEET_Y});
        s.figure->setScale({FIGURE_SCALE, FIGURE_SCALE});
        s.figure->hide();
    }

    keeper_ = addChild(std::make_unique<Shopkeeper>());
    // The keeper's bubble runs along the top of the row of opponents, his bust at its end.
    keeper_->setMiniLayout({{1140, 170}, {120, 120}}, {{300, 176}, {830, 108}}, {{30, 10}, {770, 88}});

    slotButtons_ = createChild<engine::Control>("GladiatorButtons");
    slotButtons_->setMouseFilter(engine::MouseFilter::IGNORE);
    for (int n = 1; n <= SLOTS; ++n) {
        Slot& s = slots_[index(n)];
        const float x = SLOT_X[index(n)];
        // This button is a child of the holder's parent and not of the holder, so hiding
        // slotButtons_ does not hide it. showButtons therefore switches each one by itself.
        s.invisible = slotButtons_->getParent()->createChild<JEXButton>(
            sceneName, std::string(BTN_INVIS_GLADIATOR) + std::to_string(n), bType::INVISIBLE);
        s.invisible->setRect({{x - 90, 330}, {180, 240}});
        // The slot travels with the button as an int. onButtonPressed reads it back as exactly
        // that type, so another number type here would make the press do nothing.
        s.invisible->params = {std::any(n)};
        s.pick = PanelKit::button(slotButtons_, sceneName, std::string(BTN_GLADIATOR) + std::to_string(n),
                                  {{x - 110, 296}, {220, 34}}, 16);
        s.pick->params = {std::any(n)};
        s.info = PanelKit::box(this, "GladiatorInfo" + std::to_string(n), {{x - 110, 584}, {220, 62}});
        s.info->setMouseFilter(engine::MouseFilter::IGNORE);
        s.power = PanelKit::label(s.info, "PowerScore", {{6, 4}, {208, 26}}, 16, HAlign::CENTER, true);
        s.power->setFontColor(PanelKit::HEADING);
        s.details = PanelKit::label(s.info, "Details", {{6, 32}, {208, 26}}, 14, HAlign::CENTER);
    }
    exit_ = PanelKit::button(this, sceneName, std::string(BTN_EXIT), {{20, 656}, {160, 52}}, 18);
    beforeBattle_ = PanelKit::button(this, sceneName, std::string(BTN_BEFORE_BATTLE), {{880, 656}, {180, 52}}, 18);
    toBattle_ = PanelKit::button(this, sceneName, std::string(BTN_TO_BATTLE), {{1080, 656}, {180, 52}}, 18);
    // Under the arena's picture, drawn over the figures.
    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    ui->addChild(makeWorldMiniPanel({8, 186}, 0.7f));
}

// A tag team day needs an opponent in every slot, so a list with fewer than five entries is
// generated anew. A missing list counts as empty.
void FightSelectorScene::doStartSpecials() {
    GameData* game = currentGame();
    if (game == nullptr) return;
    const bool tagTeam = game->checkIsBattleType(R::RULE_TAG_TEAM);
    const std::size_t have = game->npcGladiatorsData ? game->npcGladiatorsData->size() : 0;
    if (tagTeam && have < SLOTS) game->generateNPCGladiators();
}

// The order carries the data. setupArena settles isSurvivalBattle and the entry rules,
// setupGladiators fills the slot flags that showGladiators and showButtons read, and
// countGladiators gives displayFightStuff the number of fights left.
void FightSelectorScene::doGameSceneReady() {
    selectedGladiatorNum = 0;
    lastSelectedGladiatorNum = 0;
    availableGladiators = SLOTS;
    readyToChallengeChampion = false;
    readyForFinalBattle = false;
    allowClicking = true;
    isSurvivalBattle = false;

    GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
    background_->setTexturePath(classicArenas() ? "graphics/backgrounds/fight_selector_bg_retro.png"
                                                : "graphics/backgrounds/fight_selector_bg.png");
    keeper_->change_shopkeeper(TomeOfStoryCast::StoryCast::FIGHT_SELECTOR);
    keeper_->show();
    // Cleared so that the first line of this visit goes through enterShop and brings the keeper
    // in.
    keeperEntered_ = false;
    setupArena();
    setupGladiators();
    countGladiators();
    showGladiators(true);
    slotButtons_->hide();
    // The task waits before it shows the buttons, so the showButtons(false) at the end of this
    // method comes first and they appear only after that pause.
    intro_.run(displayFightStuff());
    JEXSoundManager::get().playAmbient("Dungeon");
    static constexpr std::array<std::string_view, 6> voices = {"Voice4_Cheer", "Voice4_Rest1", "Voice4_Laugh",
                                                               "Voice4_Grunt", "Voice4_Hurt12", "Voice4_Rest2"};
    // Each voice is rolled for separately, so a visit may open in silence or with several voices
    // at once.
    for (std::string_view voice : voices)
        if (JEXUtils::randomBetween(1, 6) == 1) JEXSoundManager::get().playSFX(voice);

    for (int n = 1; n <= SLOTS; ++n) {
        Slot& s = slots_[index(n)];
        std::shared_ptr<GladiatorObject> g = opponent(n);
        if (g) {
            // This is the day's opponent itself and not a copy, so the change made here is carried
            // into the fight.
            g->doRejuvinate();
            s.pick->setText(g->characterName);
            s.power->setText(engine::tr("POWER_SCORE") + ": " + JEXUtils::numberText(g->getPowerScore()));
            s.details->setText(engine::tr("LEVEL") + " " + std::to_string(g->characterLevel) + " " +
                               g->getCharacterClassNameTitle(false, true));
        } else {
            s.figure->hide();
            s.info->hide();
            s.pick->set_btn_visible(false);
            s.invisible->set_btn_visible(false);
        }
    }
    toBattle_->setText(engine::tr("SKIP_TO_FIGHT"));
    beforeBattle_->setText(engine::tr("BATTLE_INTRO"));
    exit_->setText(engine::tr("EXIT"));
    // Both ways on are refused, with a reason to show, until selectGladiator enables them. On a
    // survival day showButtons enables the arena button, since there is nobody to pick.
    PanelKit::enableOrRefuse(toBattle_, false, "PICK_AN_OPPONENT_FIRST");
    PanelKit::enableOrRefuse(beforeBattle_, false, "PICK_AN_OPPONENT_FIRST");
    if (isSurvivalBattle) beforeBattle_->set_btn_visible(false);
    resetAllAnims();
    showButtons(false);
}

void FightSelectorScene::setupArena() {
    GameData* game = currentGame();
    isSurvivalBattle = game != nullptr && game->checkIsBattleType(R::RULE_SURVIVAL);
    GladiatorObject* g = currentPlayer();
    // The first value says whether the player may enter, the second names the rule that stands in
    // the way. Without a game or a player the rules are not tested and entry counts as allowed.
    passedArenaEntranceRulesArray = {true, std::nullopt};
    if (game != nullptr && g != nullptr)
        passedArenaEntranceRulesArray =
            ArenaRules::get().checkGladiatorPassedArenaEntranceRules(game->dailyArenaRules, *g);
    readyToChallengeChampion = false;
    if (game != nullptr && isSurvivalBattle) game->maxSurvivalRound = 5;
    const std::string folder = classicArenas() ? "arena_portraits_retro" : "arena_portraits";
    arenaPortrait_->setTexturePath("graphics/backgrounds/" + folder + "/arena_portrait" +
                                   std::to_string(arenaData.arenaNum) + ".jpg");
    const int hour = game != nullptr ? game->currentHour : 12;
    // The portrait and the background share one tint, so they always agree on day or night. White
    // leaves the pictures as drawn, and the dark blue stands for night.
    const engine::Color tint = GameData::isDaytimeHour(hour) ? engine::Color{1, 1, 1, 1} : engine::Color{0.1f, 0.1f, 0.44f, 1};
    arenaPortrait_->setModulate(tint);
    background_->setModulate(tint);
}

void FightSelectorScene::setupGladiators() {
    for (int n = 1; n <= SLOTS; ++n) {
        Slot& s = slots_[index(n)];
        std::shared_ptr<GladiatorObject> g = opponent(n);
        // The flags are set before an empty slot is skipped, so it cannot keep values from an
        // earlier visit.
        s.present = g != nullptr;
        s.hiddenTail = false;
        s.fought = foughtToday(n);
        if (!s.present) continue;
        s.figure->skinGladiator(g, true);
        s.figure->showWeapon(true);
        // Asked only after the figure has been dressed, since the answer depends on the opponent
        // it now shows. Such a figure is kept off the screen, and showGladiators hides its info
        // box as well.
        s.hiddenTail = s.figure->checkTailIsVisible();
        if (s.hiddenTail) s.figure->hide();
    }
}

// Counts down from five, one for each slot already fought: with slots 2 and 4 done, three are
// left. Below 1 the keeper says there are no fights, and leaving starts a new day.
void FightSelectorScene::countGladiators() {
    availableGladiators = SLOTS;
    for (int n = 1; n <= SLOTS; ++n)
        if (foughtToday(n)) availableGladiators -= 1;
}

void FightSelectorScene::showGladiators(bool doShow) {
    for (int n = 1; n <= SLOTS; ++n) {
        Slot& s = slots_[index(n)];
        // A figure needs all four: the call must ask for it, the slot must be filled, its tail
        // must not be showing and it must not have been fought today.
        const bool shown = doShow && s.present && !s.hiddenTail && !s.fought;
        s.figure->setVisible(shown);
        if (s.hiddenTail) s.info->hide();
    }
}

// The general switch comes first, then the slots that cannot be picked are taken out again. That
// order matters, because the first step turns on every invisible button, even over an empty slot.
void FightSelectorScene::showButtons(bool doShow) {
    exit_->set_btn_visible(doShow);
    toBattle_->set_btn_visible(doShow);
    beforeBattle_->set_btn_visible(doShow && !isSurvivalBattle);
    for (int n = 1; n <= SLOTS; ++n) {
        Slot& s = slots_[index(n)];
        s.invisible->set_btn_visible(doShow);
        if (s.fought || !s.present || isSurvivalBattle) {
            s.invisible->set_btn_visible(false);
            // The named button goes too: a slot that cannot be picked offers no button.
            if (s.fought || !s.present) s.pick->set_btn_visible(false);
            s.info->hide();
        }
    }
    // On a survival day no opponent is picked, so the arena button is enabled here without waiting
    // for a choice.
    if (isSurvivalBattle) {
        PanelKit::enableOrRefuse(toBattle_, true, {});
        toBattle_->set_btn_visible(true);
    } else {
        slotButtons_->setVisible(doShow);
    }
}

// The keeper's line is chosen by overwriting: the survival rules or a quote first, then the notice
// that no fights are left, then the champion or the final battle. The last case that applies wins,
// so their order is their rank.
engine::Task<> FightSelectorScene::displayFightStuff() {
    GameData* game = currentGame();
    GladiatorObject* g = currentPlayer();
    std::string text;
    if (isSurvivalBattle) {
        const std::string className = g ? engine::lowerText(engine::tr(g->characterClassName)) : "";
        text = engine::format(engine::tr("SURVIVAL_RULES"), {className});
    } else {
        text = TomeOfTime::get().getGraagQuote();
    }
    bool showRules = true;
    if (availableGladiators < 1) {
        text = engine::format(engine::tr("SHOPKEEPER_FIGHT_SELECTOR_NO_FIGHTS"), {engine::tr(arenaData.arenaName)});
        // The rules panel stays hidden when no fights are left, even if one of the later cases
        // replaces the line.
        showRules = false;
    }
    // The champion and the final battle cannot both apply, as the chapter tests split the range
    // between them. With a maxChapter of 25, chapters up to 23 can offer the champion, and from 24
    // on it is the final battle.
    if (game != nullptr && g != nullptr && g->characterLevel >= game->championLevel &&
        game->currentChapter < game->maxChapter - 1) {
        readyToChallengeChampion = true;
        text = engine::format(engine::tr("READY_TO_CHALLENGE_CHAMPION"), {engine::tr(game->championName)});
    }
    if (game != nullptr && game->currentChapter >= game->maxChapter - 1) {
        readyForFinalBattle = true;
        text = engine::tr("SHOPKEEPER_GOOD_LUCK_FINAL_BATTLE");
    }
    // Gives the keeper something to say when he enters, in case the chosen text came out empty.
    if (text.empty()) text = std::string(FALLBACK_LINE);
    rulesPanel_->setupPanel(arenaData, passedArenaEntranceRulesArray.second);
    rulesPanel_->setVisible(showRules);
    keeperSay(text);
    co_await engine::delay(isSurvivalBattle ? 1.2 : 0.2);
    showButtons(true);
}

void FightSelectorScene::resetAllAnims() {
    for (int n = 1; n <= SLOTS; ++n) {
        Slot& s = slots_[index(n)];
        // The walk is stopped before the figure is put back; a walk still running would move it
        // off its mark again at its next step.
        s.walk.cancel();
        s.out = false;
        s.figure->setPosition({SLOT_X[index(n)], FIGURE_FEET_Y});
        s.figure->setScale({FIGURE_SCALE, FIGURE_SCALE});
    }
}

void FightSelectorScene::keeperSay(const std::string& text) {
    // Kept on every path, also for an empty line, so keeperText always gives what was last asked
    // for.
    keeperLine_ = text;
    // The day's first line brings the keeper on screen; later ones are said.
    if (!keeperEntered_) {
        keeperEntered_ = true;
        keeper_->enterShop(text);
        return;
    }
    if (text.empty()) {
        keeper_->clearDialogue();
        return;
    }
    keeper_->say({text});
}

// The checked at() makes an index beyond the slots throw, where plain indexing would read past
// them.
std::string FightSelectorScene::infoLine(int slot) const { return slots_.at(index(slot)).details->getText(); }

std::string FightSelectorScene::keeperText() const { return keeperLine_; }

void FightSelectorScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& bParams) {
    if (!allowClicking) return;
    // Remembers the pick held before this press, so selectGladiator knows who has to step back.
    // Picking 2 and then 4: the second press first stores 2 here, then 4 becomes the pick and
    // figure 2 walks back. On the first pick the stored value is 0 and nobody does.
    if (lastSelectedGladiatorNum != selectedGladiatorNum) lastSelectedGladiatorNum = selectedGladiatorNum;
    if (bName == BTN_TO_BATTLE) {
        prepareEnterArena(true);
    } else if (bName == BTN_BEFORE_BATTLE) {
        prepareEnterArena(false);
    } else if (bName == BTN_EXIT) {
        doExit();
    } else if (bName == BTN_DONT_CHALLENGE) {
        allowClicking = false;
    } else if (bName.starts_with(BTN_GLADIATOR) || bName.starts_with(BTN_INVIS_GLADIATOR)) {
        if (bParams.empty()) return;
        // The pointer form of any_cast gives null for a value of another type and does not throw,
        // so a wrong parameter is ignored, as is a slot outside 1 to 5.
        if (const int* slot = std::any_cast<int>(&bParams.front()); slot && *slot >= 1 && *slot <= SLOTS)
            selectGladiator(*slot);
    }
}

// An empty slot returns before anything changes, so the earlier pick and its enemy stay in force.
void FightSelectorScene::selectGladiator(int gNum) {
    GameData* game = currentGame();
    std::shared_ptr<GladiatorObject> g = opponent(gNum);
    if (game == nullptr || !g) return;
    selectedGladiatorNum = gNum;
    // Picking the same figure twice does not send it back; it stays out in front.
    if (lastSelectedGladiatorNum != 0 && lastSelectedGladiatorNum != gNum) playWalkBackwardAnims();
    game->enemyGladiatorObject = g;
    playWalkAnims();
    std::string summary = g->characterName + ". ";
    // On a survival day the keeper gives just the name and the question, without class, homeland
    // or power.
    if (!isSurvivalBattle) {
        summary += g->getCharDetails(true) + " " + engine::tr("FROM") + " " + (g->homelandName ? engine::tr(*g->homelandName) : std::string()) +
                   ". " + engine::tr("POWER_SCORE") + ": " + JEXUtils::numberText(g->getPowerScore()) + ". ";
    }
    summary += engine::tr("ARE_YOU_READY_TO_FIGHT");
    keeperSay(summary);
    PanelKit::enableOrRefuse(toBattle_, true, {});
    if (!isSurvivalBattle) PanelKit::enableOrRefuse(beforeBattle_, true, {});
}

// Moves the figure in twelve steps of 0.03 seconds, about 0.36 in all. Halfway forwards t is 0.5,
// which puts it at y 555 with scale 0.45. Backwards t runs from 11/12 down to 0. Place and size
// come from the step alone, so a finished walk ends exactly on its mark and errors cannot add up.
engine::Task<> FightSelectorScene::walkSlot(int slot, bool forwards) {
    Slot& s = slots_[index(slot)];
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(forwards ? i : steps - i) / steps;
        s.figure->setPosition({SLOT_X[index(slot)], FIGURE_FEET_Y + WALK_DISTANCE * t});
        const float scale = FIGURE_SCALE + WALK_GROWTH * t;
        s.figure->setScale({scale, scale});
        co_await engine::delay(0.03);
    }
}

void FightSelectorScene::playWalkAnims() {
    Slot& s = slots_[index(selectedGladiatorNum)];
    // A figure already out in front does not walk again. A repeated pick only gives it a new
    // expression and pose.
    if (!s.out) {
        s.out = true;
        s.walk.run(walkSlot(selectedGladiatorNum, true));
    }
    s.figure->doFacialExpression(ExpressionTypes::eyes::CAMERA, ExpressionTypes::mouth::ANGRY);
    std::shared_ptr<GladiatorObject> g = opponent(selectedGladiatorNum);
    // A roll from 1 to 49 has the figure stand ready and grunt; a roll of 50 makes it fall over.
    if (JEXUtils::randomBetween(1, 50) < 50) {
        s.pose.run(s.figure->doStanding());
        if (g) g->playVocalSound("Grunt", 0);
    } else {
        s.pose.run(fallOver(selectedGladiatorNum));
    }
}

engine::Task<> FightSelectorScene::fallOver(int slot) {
    Slot& s = slots_[index(slot)];
    JEXSoundManager::get().playSFX("SillyFall");
    s.figure->playAnim(std::string(Animations::animNames::FALL_OVER));
    if (std::shared_ptr<GladiatorObject> g = opponent(slot)) g->playVocalSound("Hurt", 15);
    s.figure->doFacialExpression(ExpressionTypes::eyes::UP, ExpressionTypes::mouth::SHOUT);
    // The landing is heard half a second after the fall starts. If the pose is cancelled during
    // this wait, as in playWalkBackwardAnims, the sound does not come.
    co_await engine::delay(0.5);
    JEXSoundManager::get().playSFX("JumpLand");
}

// Works on the previous pick, so it must run while lastSelectedGladiatorNum is a real slot;
// selectGladiator rules out 0 before calling.
void FightSelectorScene::playWalkBackwardAnims() {
    Slot& s = slots_[index(lastSelectedGladiatorNum)];
    if (s.out) {
        s.out = false;
        s.walk.run(walkSlot(lastSelectedGladiatorNum, false));
    }
    // The pose is cancelled before the figure goes idle, so that an unfinished stance or fall
    // cannot carry on over it.
    s.pose.cancel();
    s.figure->doEmotion(ExpressionTypes::emotions::ANGRY);
    s.figure->doIdle();
}

// Passing true leads straight to the arena and false to the battle's introduction first. The entry
// rules are tested on both ways, before the fight is marked as used.
void FightSelectorScene::prepareEnterArena(bool doNotSkip) {
    if (!passedArenaEntranceRulesArray.first) {
        doCannotEnterArena();
        return;
    }
    doFightSelected(doNotSkip);
}

// The failed rule's key with _DESC added gives the reason, which is set on both buttons and spoken
// by the keeper. The player stays in this scene and the day's fight is not spent.
void FightSelectorScene::doCannotEnterArena() {
    const std::string key = passedArenaEntranceRulesArray.second.value_or("");
    PanelKit::enableOrRefuse(toBattle_, false, key + "_DESC");
    PanelKit::enableOrRefuse(beforeBattle_, false, key + "_DESC");
    keeperSay(engine::tr("RULE_DENIED") + "\n\n" + engine::tr(key + "_DESC"));
    JEXSoundManager::get().playUI("button_error");
}

void FightSelectorScene::doFightSelected(bool doNotSkip) {
    GameData* game = currentGame();
    GladiatorObject* g = currentPlayer();
    if (game == nullptr || g == nullptr) return;
    game->fightSelectedGladiatorNum = selectedGladiatorNum;
    // With no pick (a survival day) the slot is 0 and the last slot's flag is the one set.
    const std::size_t flag = selectedGladiatorNum >= 1 ? index(selectedGladiatorNum) : SLOTS - 1;
    // A short list is lengthened before it is written to, as the flag may lie beyond its end. New
    // entries start as not fought and existing ones are kept.
    if (g->todaysFightsArray.size() < SLOTS) g->todaysFightsArray.resize(SLOTS, false);
    // Marked before the change of scene, so on return the slot is hidden and no longer counted,
    // whatever came of the fight.
    g->todaysFightsArray[flag] = true;
    // Survival starts at round 1 against the first opponent, replacing any enemy set earlier.
    if (game->checkIsBattleType(R::RULE_SURVIVAL)) {
        game->currentSurvivalRound = 1;
        game->enemyGladiatorObject = opponent(1);
    }
    const bool toArena = isSurvivalBattle || doNotSkip;
    Transition::get().transition_to(toArena ? SceneNames::ARENA_SCENE : SceneNames::BATTLE_INTRO_SCENE);
}

void FightSelectorScene::doExit() {
    GameData* game = currentGame();
    if (game != nullptr) game->currentSurvivalRound = 0;
    // With no fights left today, leaving starts a new day. Otherwise the way back costs one hour
    // and the remaining opponents can still be fought.
    if (availableGladiators < 1) {
        TomeOfTime::get().beginNewDay();
        Transition::get().transition_to(SceneNames::BATTLE_CARAVAN_SCENE);
        return;
    }
    spendHoursThenGo(EXIT_HOURS, SceneNames::BATTLE_CARAVAN_SCENE);
}

void FightSelectorScene::doChampionIntroPanel(bool /*localChampion*/) {
    hideCharacterMiniPanel();
    showGladiators(false);
    showButtons(false);
    // An empty line clears the keeper's bubble once he has entered, so no old speech is left
    // standing during the change of scene.
    keeperSay("");
    Transition::get().transition_to(SceneNames::LOCAL_CHAMPION_INTRO_SCENE, 1);
}

}  // namespace game
