/*
 * Shows the result of a finished battle and pays its rewards into the gladiator records. The
 * constructor builds the node tree and ready() hides it; setupPanel then copies the battle's facts
 * into members, works out the rewards, fills in the texts and, after timed waits, shows the panel
 * and grants XP, gold and stars. The battle flags must be set before setupAlwaysSpareOrKillPanel
 * runs, because it reads them to choose what to hide. The toggle button writes the player's
 * standing spare or kill choice back to the same record. rewardsGranted turns true once the
 * granting is over or there is nothing to grant.
 */
#include "game/panels/EndBattlePanel.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Plural.h"
#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>

namespace game {

namespace {

using Rules = ArenaRules::arenaRules;

constexpr engine::Color PAPER{0.86f, 0.78f, 0.62f, 1};
constexpr engine::Color INK{0.22f, 0.15f, 0.09f, 1};
constexpr engine::Color ROYAL_BLUE{0.255f, 0.412f, 0.882f, 1};
constexpr engine::Color AQUA{0, 1, 1, 1};
constexpr engine::Color XP_FILL{0.55f, 0.35f, 0.85f, 1};

// The header is placed from EBP_X and EBP_Y because it is a sibling of the paper box; what sits
// inside the box uses its own coordinates and needs just the width and height.
constexpr float EBP_X = 390, EBP_Y = 150, EBP_W = 500, EBP_H = 380;
constexpr float XP_BAR_W = 420;

constexpr std::string_view ORGANIZER = "graphics/shopkeepers/organizer_bot/mini_organizer_bot.png";
constexpr std::string_view GOOD_ICON = "graphics/ui/misc/alignmentGoodIcon.png";
constexpr std::string_view EVIL_ICON = "graphics/ui/misc/alignmentEvilIcon.png";
constexpr std::string_view CROSS_ICON = "graphics/ui/icons/inventoryTypeIcons/icon_cross.png";
constexpr std::string_view TICK_ICON = "graphics/ui/icons/inventoryTypeIcons/icon_tick.png";
constexpr std::string_view GOLD_ICON = "graphics/ui/icons/icon_gold.png";
constexpr std::string_view STARS_ICON = "graphics/ui/icons/icon_stars.png";

// Ignores the mouse so that these decorative boxes don't swallow clicks.
engine::Panel* framedBox(engine::Node* parent, std::string name, engine::Rect2 rect, engine::Color fill,
                         engine::Color border) {
    auto* box = parent->createChild<engine::Panel>(std::move(name));
    box->setRect(rect);
    box->setBackgroundColor(fill);
    box->setBorder(border, 2);
    box->setMouseFilter(engine::MouseFilter::IGNORE);
    return box;
}

engine::Label* inkLabel(engine::Node* parent, std::string name, engine::Rect2 rect, int size, bool bold = false) {
    auto* label = PanelKit::label(parent, std::move(name), rect, size, engine::HAlign::CENTER, bold);
    label->setFontColor(INK);
    label->setAutowrap(true);
    return label;
}

// A player of either species gets no spare-or-slay toggle, whatever the outcome.
bool speciesWithoutChoice(const GladiatorObject& g) {
    return g.speciesNum == TomeOfSpecies::SPECIES_HAXXAPOD || g.speciesNum == TomeOfSpecies::SPECIES_AUTOMATON;
}

}  // namespace

// The layout is built here rather than in ready(), so the child pointers are set as soon as the
// panel exists.
EndBattlePanel::EndBattlePanel() : BaseScene(std::string(SCENE_NAME)) {
    setMouseFilter(engine::MouseFilter::IGNORE);
    buildLayout();
}

EndBattlePanel::~EndBattlePanel() = default;

void EndBattlePanel::buildLayout() {
    ebp_ = framedBox(this, "EBP", {{EBP_X, EBP_Y}, {EBP_W, EBP_H}}, PAPER, {0.45f, 0.30f, 0.16f, 1});
    organizerBot_ = PanelKit::picture(ebp_, "OrganizerBot", {{EBP_W - 92, 40}, {80, 80}}, ORGANIZER);
    // The text ends at x = 24 + 370 = 394, clear of the picture that starts at 500 - 92 = 408.
    mainText_ = inkLabel(ebp_, "MainText", {{24, 44}, {EBP_W - 130, 76}}, 19, true);

    xpBar_ = ebp_->createChild<engine::Control>("XPBar");
    xpBar_->setRect({{(EBP_W - XP_BAR_W) / 2, 250}, {XP_BAR_W, 30}});
    xpBar_->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* back = xpBar_->createChild<engine::ColorRect>("Back", engine::Color{0.18f, 0.12f, 0.08f, 1});
    back->setRect({{0, 0}, {XP_BAR_W, 30}});
    back->setMouseFilter(engine::MouseFilter::IGNORE);
    xpFill_ = xpBar_->createChild<engine::ColorRect>("Fill", XP_FILL);
    // Starts at zero width. The 2 pixel inset leaves a dark rim, so a full bar is 420 - 4 = 416
    // wide; setXPBar relies on the same inset.
    xpFill_->setRect({{2, 2}, {0, 26}});
    xpFill_->setMouseFilter(engine::MouseFilter::IGNORE);
    xpText_ = PanelKit::label(xpBar_, "StatText", {{0, 2}, {XP_BAR_W, 26}}, 16, engine::HAlign::CENTER, true);
    xpText_->setOutlineSize(2);

    paperPanel_ = framedBox(ebp_, "NinePatchSmallPaperPanel", {{30, 130}, {EBP_W - 60, 108}},
                            engine::Color{0.95f, 0.90f, 0.78f, 1}, {0.60f, 0.45f, 0.28f, 1});
    alignmentIcon_ = PanelKit::picture(paperPanel_, "AlignmentIcon", {{14, 14}, {36, 36}}, GOOD_ICON);
    alignmentText_ = inkLabel(paperPanel_, "AlignmentText", {{54, 16}, {60, 32}}, 20, true);
    alignmentText_->setHorizontalAlignment(engine::HAlign::LEFT);
    subText_ = inkLabel(paperPanel_, "SubText", {{20, 52}, {EBP_W - 100, 50}}, 17);

    // Child of the panel, not of ebp_, and raised 26 so that half of its 52 pixels stand above the
    // paper. Hiding or clearing ebp_ therefore doesn't affect it, and setupPanel hides it on its
    // own.
    headerPanel_ = framedBox(this, "NinePatchRoyalBlueHeaderPanel", {{EBP_X + 90, EBP_Y - 26}, {EBP_W - 180, 52}},
                             ROYAL_BLUE, {0.85f, 0.75f, 0.40f, 1});
    header_ = PanelKit::label(headerPanel_, "Label", {{0, 6}, {EBP_W - 180, 40}}, 30, engine::HAlign::CENTER, true);
    header_->setOutlineSize(2);

    // This box spans x 70 to 230 and the stars box 270 to 430, mirrored about the paper's middle
    // at 250.
    moneyPanel_ = framedBox(ebp_, "MoneyPanel", {{70, 296}, {160, 40}}, {0.20f, 0.14f, 0.09f, 0.9f},
                            {0.80f, 0.62f, 0.30f, 1});
    PanelKit::picture(moneyPanel_, "Icon", {{6, 4}, {32, 32}}, GOLD_ICON);
    moneyAmount_ = PanelKit::label(moneyPanel_, "Amount", {{42, 6}, {112, 28}}, 20, engine::HAlign::LEFT, true);
    starsPanel_ = framedBox(ebp_, "StarsPanel", {{270, 296}, {160, 40}}, {0.20f, 0.14f, 0.09f, 0.9f},
                            {0.80f, 0.62f, 0.30f, 1});
    PanelKit::picture(starsPanel_, "Icon", {{6, 4}, {32, 32}}, STARS_ICON);
    starsAmount_ = PanelKit::label(starsPanel_, "Amount", {{42, 6}, {112, 28}}, 20, engine::HAlign::LEFT, true);
    // Lies below the 40 pixel stars box, with x = -20 and width 200 centring it on the box's
    // middle at 80. Being its child, it disappears whenever the stars box is hidden.
    peoplesChampion_ = PanelKit::label(starsPanel_, "PeoplesChampion", {{-20, 42}, {200, 20}}, 13,
                                       engine::HAlign::CENTER);
    peoplesChampion_->setFontColor(INK);
    peoplesChampion_->hide();

    alwaysPanel_ = ebp_->createChild<engine::Control>("AlwaysSpareOrKillPanel");
    alwaysPanel_->setRect({{EBP_W / 2 - 60, EBP_H - 36}, {200, 28}});
    alwaysPanel_->setMouseFilter(engine::MouseFilter::IGNORE);
    alwaysText_ = PanelKit::label(alwaysPanel_, "AlwaysSpareOrKillText", {{0, 2}, {200, 24}}, 16);
    alwaysText_->setFontColor(INK);
    // The button hangs on ebp_, not on alwaysPanel_, so hiding the text panel leaves it in place;
    // code that hides the toggle has to deal with both.
    alwaysButton_ = PanelKit::button(ebp_, std::string(SCENE_NAME), std::string(BUTTON_ALWAYS),
                                     {{EBP_W / 2 - 96, EBP_H - 38}, {30, 30}});
    alwaysIcon_ = PanelKit::picture(alwaysButton_, "bIcon", {{3, 3}, {24, 24}}, CROSS_ICON);
}

void EndBattlePanel::ready() {
    BaseScene::ready();
    hide();
}

void EndBattlePanel::showPanel(bool show) {
    // A simulacrum battle never brings the panel up, even when setupPanel asks for it. The flag
    // must be set before this call.
    if (simulcrumBattle) show = false;
    setVisible(show);
}

void EndBattlePanel::hideAlignment() {
    alignmentIcon_->hide();
    alignmentText_->hide();
}

void EndBattlePanel::setXPBar(const GladiatorObject& record, const std::string& text, bool aqua) {
    // The floor of 1 avoids dividing by zero when nextXP is 0, and the clamp keeps the fill inside
    // the bar when XP exceeds the need. For example, 250 of 1000 gives 0.25 and a fill 104 pixels
    // wide.
    const double need = static_cast<double>(std::max<std::int64_t>(record.nextXP, 1));
    const double part = std::clamp(static_cast<double>(record.currentXP) / need, 0.0, 1.0);
    xpFill_->setRect({{2, 2}, {static_cast<float>((XP_BAR_W - 4) * part), 26}});
    xpText_->setText(text);
    xpText_->setFontColor(aqua ? AQUA : PanelKit::TEXT);
}

// Shows both parts first and then hides them for the exceptions, so the result doesn't depend on
// what an earlier call left visible. It also runs after each press, to redraw the tick or cross.
void EndBattlePanel::setupAlwaysSpareOrKillPanel() {
    alwaysText_->setText(engine::tr(sparedEnemy ? "ALWAYS_SPARE" : "ALWAYS_SLAY"));
    alwaysIcon_->setTexturePath(rememberDecision ? TICK_ICON : CROSS_ICON);
    alwaysButton_->set_btn_enabled(true);
    alwaysPanel_->show();
    alwaysButton_->show();
    if (playerRecord && speciesWithoutChoice(*playerRecord)) {
        alwaysPanel_->hide();
        alwaysButton_->hide();
    }
    if (fellOffChasm || isStalemate || firstBlood || trainingBattle) {
        alwaysPanel_->hide();
        alwaysButton_->hide();
        // A fall is left out here because setupPanel hides the alignment itself in that case.
        if (isStalemate || firstBlood || trainingBattle) hideAlignment();
    }
}

void EndBattlePanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    // Without a record there is nowhere to keep the choice, so presses before setupPanel do
    // nothing.
    if (bName != BUTTON_ALWAYS || !playerRecord) return;
    rememberDecision = !rememberDecision;
    setupAlwaysSpareOrKillPanel();
    // The choice saved is the one just made in this battle. An empty string means no standing
    // choice, and setupPanel reads any other value back as a ticked box.
    playerRecord->alwaysSpare = rememberDecision ? (sparedEnemy ? "spare" : "kill") : "";
}

engine::Task<> EndBattlePanel::setupPanel(Gladiator* winnerActor, Gladiator* loserActor, std::int64_t turnsPassed,
                                          const ArenaData* /*arenaData*/, bool spared, bool stalemate,
                                          bool loserFellOffChasm, bool multiplayerOpponentDisconnected) {
    // With a fighter or its record missing nothing can be worked out or paid, yet rewardsGranted
    // still turns true so the flag doesn't stay false for good.
    if (!winnerActor || !loserActor || !winnerActor->myGladiatorObject || !loserActor->myGladiatorObject) {
        rewardsGranted = true;
        co_return;
    }
    // The records are taken into locals and the surrender flag is read now; the actors themselves
    // are not used again after the waits below.
    const auto winner = winnerActor->myGladiatorObject;
    const auto loser = loserActor->myGladiatorObject;
    const bool loserSurrendered = loserActor->surrendered;
    GlobalVars& gv = GlobalVars::get();
    GameData* game = gv.gameData.get();
    if (!game) {
        rewardsGranted = true;
        co_return;
    }
    // Tells after each wait whether the panel still exists. Once it is gone the coroutine must end
    // before touching a member.
    engine::NodeHandle<EndBattlePanel> self(this);

    // --- preparation ---
    const bool classic = gv.settingsBound() && gv.settings().useClassicShopkeepers;
    game->changeBattlesUntilRestock();
    const bool playerWon = winner->isPlayer;
    organizerBot_->setTexturePath(outcomePicture(classic, playerWon, spared, stalemate,
                                                 game->battleType == GameData::TRAINING_DUMMY));
    const auto& opponent = playerWon ? loser : winner;
    const bool botFight = opponent->isBot;
    // Has to come before isMultiplayer() is read on the next line, so that a bot fight is rewarded
    // and laid out as multiplayer.
    if (botFight) GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
    const bool multiplayer = GameModes::get().isMultiplayer();
    firstBlood = game->checkIsBattleType(Rules::RULE_FIRST_BLOOD);
    tagTeamBattle = game->checkIsBattleType(Rules::RULE_TAG_TEAM);
    isStalemate = stalemate;
    fellOffChasm = loserFellOffChasm;
    trainingBattle = game->battleType == GameData::TRAINING_DUMMY;
    simulcrumBattle = game->battleType == GameData::SIMULACRUM_BATTLE;
    sparedEnemy = spared;
    playerRecord = game->myGladiatorObject ? game->myGladiatorObject : (playerWon ? winner : loser);
    // A decisive loss shows and pays the loser; a win, stalemate, training or simulacrum battle
    // uses the winner.
    shownRecord = (playerWon || trainingBattle || simulcrumBattle || isStalemate) ? winner : loser;
    GladiatorObject& shown = *shownRecord;
    GladiatorObject& player = *playerRecord;

    // --- the alignment line ---
    if (playerWon && !fellOffChasm) {
        // Must be read from the record before the call below, which picks the tick or cross from
        // it. A loser who fell into the chasm was neither spared nor slain, so that win takes the
        // other branch.
        rememberDecision = !player.alwaysSpare.empty();
        setupAlwaysSpareOrKillPanel();
        // The base is 3 plus the talent's amount with its fraction dropped: an amount of 2 shows
        // "+5".
        const auto n = 3 + static_cast<std::int64_t>(player.getTalentAmount(TomeOfTalents::CONVICTION).first);
        player.sparedLastChampion = spared;
        alignmentIcon_->setTexturePath(spared ? GOOD_ICON : EVIL_ICON);
        alignmentText_->setText("+" + std::to_string(n));
    } else {
        alwaysPanel_->hide();
        alwaysButton_->hide();
        hideAlignment();
    }

    // --- the rewards ---
    RewardFacts facts;
    facts.playerWon = playerWon;
    facts.training = trainingBattle;
    facts.simulacrum = simulcrumBattle;
    facts.stalemate = isStalemate;
    facts.timeLimitRule = ArenaRules::get().arenaHasTimeLimit(game->dailyArenaRules);
    facts.multiplayer = multiplayer;
    facts.botFight = botFight;
    facts.mobile = GameBuilds::isMobile(gv.gameBuild);
    facts.spared = spared;
    facts.loserIsArenaChampion = loser->checkIsArenaChampion();
    facts.forfeitedXP = shown.forfeitedXP;
    facts.winnerLevel = winner->characterLevel;
    facts.loserLevel = loser->characterLevel;
    facts.winnerNextXP = winner->getNextXP();
    facts.winnerCanLevelUp = winner->checkCanLevelUp();
    if (winner->myTalents) facts.peoplesChampion = winner->myTalents->checkForTalent(TomeOfTalents::PEOPLES_CHAMPION);
    // Only decisive, real battles ask for power scores; the others keep the defaults in
    // RewardFacts. The second argument of getReward selects the purse when true and XP when false.
    if (playerWon && !trainingBattle && !simulcrumBattle && !isStalemate) {
        const double p = loser->getPowerScore(true);
        facts.winnerPurse = winner->getReward(p, true);
        facts.winXP = winner->getReward(p, false);
    } else if (!playerWon && !trainingBattle && !simulcrumBattle && !isStalemate) {
        facts.consolationPurse = winner->getReward(loser->getPowerScore(true), true);
        facts.playerNextXP = loser->getNextXP();
    }
    Rewards rewards = computeRewards(facts);
    goldReward = rewards.gold;
    xpReward = rewards.xp;
    starsReward = rewards.stars;

    // --- the texts ---
    header_->setText(engine::tr(playerWon ? "VICTORY" : "DEFEAT"));
    if (trainingBattle || simulcrumBattle || isStalemate) {
        headerPanel_->hide();
        mainText_->hide();
        // Clears the paper's fill instead of hiding ebp_, because children such as the XP bar and
        // reward line may still have to show.
        ebp_->setBackgroundColor({0, 0, 0, 0});
        hideAlignment();
        if ((isStalemate && facts.timeLimitRule) || simulcrumBattle) xpBar_->hide();
    } else if (playerWon) {
        game->currentVictoriesHere += 1;
        if (facts.peoplesChampion > 0) {
            peoplesChampion_->setText(engine::tr("PEOPLES_CHAMPION"));
            peoplesChampion_->show();
        }
        // Later cases overwrite earlier ones: yield replaces the plain heading, first blood
        // replaces yield, and tag team replaces them all. turnsPassed goes in twice, as the count
        // that picks the plural form and as text to fill in.
        std::string heading = engine::formatCount("END_BATTLE_WIN_HEADING", turnsPassed,
                                                  {loser->characterName, std::to_string(turnsPassed)});
        if (loserSurrendered) {
            header_->setText(TitleCase::capitalised(engine::tr("YIELD")) + "!");
            heading = engine::formatCount("END_BATTLE_WIN_YIELD_HEADING", turnsPassed,
                                          {loser->characterName, std::to_string(turnsPassed)});
        }
        if (firstBlood) heading = engine::tr("BATTLE_VICTORY_FIRST_BLOOD");
        if (tagTeamBattle) heading = engine::tr("BATTLE_VICTORY_TAG_TEAM");
        mainText_->setText(heading);
    } else {
        std::string heading = engine::formatCount("END_BATTLE_LOSE_HEADING", turnsPassed,
                                                  {winner->characterName, std::to_string(turnsPassed)});
        if (firstBlood) heading = engine::tr("BATTLE_DEFEAT_FIRST_BLOOD");
        if (tagTeamBattle) heading = engine::tr("BATTLE_DEFEAT_TAG_TEAM");
        mainText_->setText(heading);
        alwaysPanel_->hide();
        alwaysButton_->hide();
        hideAlignment();
    }
    // Draws the bar as it stood before the reward; it is redrawn once the XP is in.
    setXPBar(shown, "", false);
    moneyAmount_->setText(std::to_string(goldReward));
    moneyPanel_->setVisible(rewards.showGold && !trainingBattle && !simulcrumBattle && !isStalemate);
    starsAmount_->setText(std::to_string(starsReward));
    starsPanel_->setVisible(rewards.showStars);
    if (multiplayerOpponentDisconnected) mainText_->setText(engine::tr("OPPONENT_DISCONNECTED"));
    subText = rewardLine(rewards);
    subText_->setText(subText);

    // --- showing and granting ---
    co_await engine::delay(0.2);
    if (!self.get()) co_return;
    JEXSoundManager::get().playUI("endbattlepanel_appear");
    showPanel(true);
    co_await engine::delay(1.5);
    if (!self.get()) co_return;
    // The chapter must lie below maxChapter - 1: with a maxChapter of 5, chapters up to 3 qualify.
    // Beating the arena champion rules it out.
    const bool readyForChampion = !loser->checkIsArenaChampion() && player.characterLevel >= game->championLevel &&
                                  game->currentChapter < game->maxChapter - 1;
    // Worked out before addXP, so the bar's message and the decision to add XP rest on the record
    // as it was before this reward.
    const XPBarOutcome outcome = xpBarOutcome(shown.isMaxCharacterLevel(), readyForChampion, shown.checkCanLevelUp(),
                                              game->currentSurvivalRound > 0);
    if (outcome.addsXP && xpReward > 0) shown.addXP(xpReward);
    setXPBar(shown, engine::tr(outcome.key), false);
    // These battles stop here: XP may have been added above, but gold, stars and the slumber flag
    // stay untouched.
    if (trainingBattle || simulcrumBattle) {
        rewardsGranted = true;
        co_return;
    }
    game->enforcedSlumber = false;
    if (playerWon && !isStalemate) {
        if (shown.checkCanLevelUp()) shown.setReadyToLevelUp();
        shown.changeStars(starsReward);
        shown.changeGold(goldReward);
    } else {
        // Reached by a loss and by any stalemate, even one where the winner is the player. Stars
        // are then paid only in multiplayer.
        game->enforcedSlumber = true;
        shown.changeGold(goldReward);
        if (multiplayer) shown.changeStars(starsReward);
    }
    rewardsGranted = true;
    // Asked again because the XP added above may have completed a level.
    const bool canLevel = shown.checkCanLevelUp();
    if (playerWon && canLevel) JEXSoundManager::get().playUI("xp_gain");
    co_await engine::delay(0.25);
    if (!self.get()) co_return;
    if (canLevel) {
        JEXSoundManager::get().playUI("level_up");
        setXPBar(shown, engine::tr(outcome.key), true);
    } else if (readyForChampion || shown.isMaxCharacterLevel()) {
        if (readyForChampion) {
            // Works on a copy, so just the wording changes: the reward line now names gold without
            // XP, while the amounts already granted stand.
            Rewards noXP = rewards;
            noXP.lineKey = "END_BATTLE_REWARD_SUB_NO_XP";
            noXP.lineHasGold = true;
            noXP.lineHasXP = false;
            noXP.xpPrefix = false;
            subText = rewardLine(noXP);
        }
    } else {
        // The cast drops the fraction, so 49.9 shows as 49. The text names the level being worked
        // towards: a level 4 gladiator reads 5.
        const auto percent = static_cast<std::int64_t>(
            JEXUtils::getPercent(static_cast<double>(shown.currentXP), static_cast<double>(shown.nextXP)));
        setXPBar(shown,
                 engine::format(engine::tr("XP_PERCENT"),
                                {std::to_string(percent), std::to_string(shown.characterLevel + 1)}),
                 false);
    }
    if (multiplayer) {
        alwaysButton_->hide();
        alwaysPanel_->setVisible(playerWon && !speciesWithoutChoice(player));
        // Covers a multiplayer loss too, since the earlier call is made only after a win.
        if (canLevel) shown.setReadyToLevelUp();
    }
    // Set again because the champion case above may have replaced the line after it was first
    // shown.
    subText_->setText(subText);
}

}  // namespace game
