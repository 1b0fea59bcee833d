// The arena screen's rules panel, its hazards (chasm and spikes) and the first-turn dice.

#include "game/battle/ArenaScene.h"

#include "game/net/JEXServerUtils.h"

#include "game/battle/ArenaParallax.h"
#include "game/battle/BattleAI.h"
#include "game/battle/FirstTurnDice.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/D20Dice.h"
#include "game/misc/Spike.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameDifficulties.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <cmath>

namespace game {

namespace {

using Rules = ArenaRules::arenaRules;

// These are node names under Ground/Hazards, and setupHazardSpikes places the zones by the same
// names. The word "Left" in a name also decides which blood group its spikes join, so a renamed
// zone must keep its side in the name.
constexpr std::string_view SPIKE_ZONES[] = {"SpikesNearLeft", "SpikesNearRight", "SpikesFarLeft", "SpikesFarRight"};
constexpr std::string_view CHASM_PICTURE = "graphics/misc/hazards/chasm.png";
constexpr std::string_view RULES_PANEL_PICTURE = "graphics/ui/panels/rules_panel.png";
// Half the width of a spike row and of a fighter's hit zone.
constexpr double SPIKE_ZONE_HALF = 150;
constexpr double FIGHTER_HALF = 60;
// With a zone 300 wide, six spikes stand 50 apart.
constexpr int SPIKES_PER_ZONE = 6;
constexpr engine::Color RED{1, 0, 0, 1};
constexpr engine::Color YELLOW{1, 1, 0, 1};

// The line break goes in only when there is text already, so the first rule never starts with a
// blank line.
void addLine(std::string& text, const std::string& line) {
    if (!text.empty()) text += "\n";
    text += line;
}

}  // namespace

// --- the rules panel ---

void ArenaScene::buildRulesPanel(engine::Node* ui) {
    // setRulesText and setupRulesPanel find this panel and its children again by path, such as
    // "RulesPanel/Label", so the names given here must match those lookups. Each part ignores the
    // mouse, since the panel lies over the arena and must not swallow presses. It stays hidden
    // until setupRulesPanel has a text for it.
    auto* panel = ui->createChild<engine::Control>("RulesPanel");
    panel->setRect({{340, 8}, {600, 96}});
    panel->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* background = panel->createChild<engine::ColorRect>("Background", engine::Color{0.24f, 0.21f, 0.17f, 0.85f});
    background->setRect({{0, 0}, {600, 96}});
    background->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* inner = PanelKit::picture(panel, "Inner", {{0, 0}, {600, 96}}, RULES_PANEL_PICTURE);
    inner->setStretchMode(engine::StretchMode::SCALE);
    inner->setModulate({1, 1, 1, 0.6f});
    inner->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* label = PanelKit::label(panel, "Label", {{12, 8}, {576, 80}}, 17, engine::HAlign::CENTER, true);
    label->setFontColor(PanelKit::TEXT);
    panel->hide();
}

// Returns an empty string in ordinary weather, which lets setupRulesPanel start from nothing. If
// both checks held, cold would win, as both translations test it first.
std::string ArenaScene::getExtremeWeatherRules() const {
    const bool cold = TomeOfTime::isExtremeCold();
    const bool heat = TomeOfTime::isExtremeHeat();
    if (!cold && !heat) return {};
    const GameData* game = currentGame();
    const GladiatorObject* player = game ? game->myGladiatorObject.get() : nullptr;
    const std::string word = engine::tr(cold ? "TEMPERATURE_FREEZING" : "TEMPERATURE_HEAT_WAVE");
    // A fighter with the weather talent sees its own percentage in place of the general weather
    // line: an amount of 10 gives the weather word, then " : 10% ", the bonus word and the
    // talent's name in brackets.
    if (player && player->myTalents && player->myTalents->checkForTalent(TomeOfTalents::WEATHER_EXPERT) > 0) {
        const auto amount = static_cast<std::int64_t>(player->getTalentAmount(TomeOfTalents::WEATHER_EXPERT).first);
        return word + " : " + std::to_string(amount) + "% " + engine::tr("TERRAIN_BONUS") + " [" +
               engine::tr("WEATHER_EXPERT") + "]";
    }
    return word + " : " + engine::tr(cold ? "FREEZING_NORMAL" : "HEAT_WAVE_NORMAL");
}

// The text is kept in rulesText_ before the panel is looked up, so it is up to date even when
// there is no panel to show it.
void ArenaScene::setRulesText(const std::string& text, bool show) {
    rulesText_ = text;
    auto* panel = dynamic_cast<engine::Control*>(uiNode("RulesPanel"));
    if (!panel) return;
    if (auto* label = dynamic_cast<engine::Label*>(uiNode("RulesPanel/Label"))) label->setText(text);
    panel->setVisible(show);
}

// Builds the whole text anew on each call. beginRound calls it every round, which is how the count
// of turns left and its colours move on.
void ArenaScene::setupRulesPanel() {
    GameData* game = currentGame();
    if (!game) return;
    // The step is recorded only while no turn controller exists, so the refreshes made during the
    // battle don't add it again and again.
    if (!battleAI) setupSteps.emplace_back("setupRulesPanel");
    auto* panel = dynamic_cast<engine::Control*>(uiNode("RulesPanel"));
    if (panel) {
        // An earlier pass with no text may have left the panel fully transparent (see the end of
        // this method), so its tint is restored before anything else.
        panel->setModulate({1, 1, 1, 1});
        panel->hide();
    }
    std::string text = getExtremeWeatherRules();
    if (!isTrainingBattle) {
        if (game->checkIsBattleType(Rules::RULE_FIRST_BLOOD)) addLine(text, engine::tr("RULE_FIRST_BLOOD"));
        if (game->checkIsBattleType(Rules::RULE_SURVIVAL)) {
            isSurvivalBattle = true;
            addLine(text, engine::tr("SURVIVAL_ROUND") + " " + std::to_string(game->currentSurvivalRound) + " " +
                              engine::tr("OF") + " " + std::to_string(game->maxSurvivalRound) + ".");
        }
        // A boss rush is fought as a survival battle too, so it sets the same flag even without
        // the survival rule.
        if (GameModes::get().isBossRush()) {
            isSurvivalBattle = true;
            // Rounds 0 to 100 index the numeral table directly; anything outside, such as 101, is
            // printed in digits so that the table is never read past that range.
            const int round = game->bossRushTotalRounds;
            const std::string numeral = round >= 0 && round <= 100
                                            ? std::string(TomeOfKnowledge::romanNumerals[static_cast<std::size_t>(round)])
                                            : std::to_string(round);
            // The clamp keeps the level a valid index into the difficulty names: -1 reads entry 0,
            // and a level above the maximum reads the last one.
            const int level = std::clamp(game->bossDifficultyLevel, 0, GameDifficulties::maxDifficultyLevel);
            text += engine::tr("BOSS_RUSH_ROUND_X") + " " + numeral + " | " +
                    engine::tr(GameDifficulties::gameDifficultyLevels[static_cast<std::size_t>(level)]) + " | " +
                    TomeOfTime::getCurrentTime(true, false);
        }
        if (game->checkIsBattleType(Rules::RULE_TAG_TEAM)) {
            isTagTeamBattle = true;
            addLine(text, engine::tr("RULE_TAG_TEAM"));
        }
        // The rule's own name serves as the translation key here, so a further time limit needs
        // both a rule constant and a text under the same name.
        for (std::string_view limit : {Rules::RULE_TIME_LIMIT_20, Rules::RULE_TIME_LIMIT_10, Rules::RULE_TIME_LIMIT_15})
            if (game->checkIsBattleType(limit)) addLine(text, engine::tr(limit));
    }
    const bool champion = game->isChampionBattle();
    // The count needs a turn controller whose turnsRemaining is set and not zero. The call made
    // during setup, before the controller exists, therefore shows the other rules without it.
    if (ArenaRules::get().arenaHasTimeLimit(game->dailyArenaRules) && !champion && battleAI && battleAI->turnsRemaining &&
        *battleAI->turnsRemaining != 0) {
        const std::int64_t left = *battleAI->turnsRemaining;
        if (!text.empty()) text += " | ";
        text += engine::tr("TURNS_LEFT") + " : " + std::to_string(left);
        // The count turns the panel yellow, then red, and the text follows the panel's tint.
        auto* background = dynamic_cast<engine::CanvasItem*>(uiNode("RulesPanel/Background"));
        auto* inner = dynamic_cast<engine::CanvasItem*>(uiNode("RulesPanel/Inner"));
        // With 7 turns left the panel keeps its tint, from 6 to 4 it is yellow, and from 3 down it
        // is red. Red is tested first because 3 would also pass the yellow test.
        if (background && left <= 3) {
            background->setModulate(RED);
            if (inner) inner->setModulate({1, 1, 1, 1});
        } else if (background && left <= 6) {
            background->setModulate(YELLOW);
        }
    }
    if (auto* background = dynamic_cast<engine::CanvasItem*>(uiNode("RulesPanel/Background")))
        if (auto* label = dynamic_cast<engine::Label*>(uiNode("RulesPanel/Label"))) {
            // The label is not a child of the background, so the tint doesn't reach it by itself
            // and is multiplied in by hand. White leaves the text colour as it is, yellow removes
            // its blue, and red leaves only its red part.
            const engine::Color t = background->getModulate();
            const engine::Color c = PanelKit::TEXT;
            label->setFontColor({c.r * t.r, c.g * t.g, c.b * t.b, 1});
        }
    if (text.empty() && panel) panel->setModulate({1, 1, 1, 0});
    // In a champion battle the text is still stored, but the panel stays hidden.
    setRulesText(text, !text.empty() && !champion);
}

// --- hazards ---

void ArenaScene::buildHazardPictures() {
    // The zone nodes must already be in the scene: this only fills them with pictures, at
    // positions relative to each zone. placeZone later moves a zone with everything in it.
    auto* hazards = getNode("Ground/Hazards");
    for (std::string_view side : {"ChasmLeft", "ChasmRight"}) {
        auto* zone = hazards->getNode(side);
        auto* pit = zone->createChild<engine::Sprite>("Chasm");
        pit->setCentered(false);
        // The left pit ends at its edge marker, the right one starts at its own.
        pit->setPosition({side == "ChasmLeft" ? 0.0f : 80.0f, static_cast<float>(ArenaParallax::FLOOR_Y) - 40});
        pit->setFlipH(side == "ChasmRight");
        pit->setTexturePath(CHASM_PICTURE);
    }
    for (std::string_view name : SPIKE_ZONES) {
        auto* zone = hazards->getNode(name);
        const bool left = name.find("Left") != std::string_view::npos;
        for (int i = 0; i < SPIKES_PER_ZONE; ++i) {
            auto* spike = zone->addChild(std::make_unique<Spike>("Spike" + std::to_string(i)));
            // The extra half step centres the row on its zone: the first spike stands at -150 + 50
            // * 0.5 = -125 and the sixth at -150 + 50 * 5.5 = 125.
            const double step = 2 * SPIKE_ZONE_HALF / SPIKES_PER_ZONE;
            spike->setPosition({static_cast<float>(-SPIKE_ZONE_HALF + step * (i + 0.5)),
                                static_cast<float>(ArenaParallax::FLOOR_Y)});
            // The common group lets updateHazardSpikes move all the rows together, while the side
            // groups let checkHitSpikes put blood on one side only.
            spike->addToGroup("spikes");
            spike->addToGroup(left ? "spikesLeft" : "spikesRight");
        }
    }
}

// The zone's height stays 0 because the pictures inside already carry the floor's height. Showing
// a zone is not enough by itself: the parent Hazards node, hidden by setupHazards, must be shown
// as well.
void ArenaScene::placeZone(std::string_view name, double x) {
    if (auto* zone = getNode<engine::Node2D>("Ground/Hazards/" + std::string(name))) {
        zone->setPosition({static_cast<float>(x), 0});
        zone->show();
    }
}

void ArenaScene::setupHazards() {
    setupSteps.emplace_back("setupHazards");
    auto* hazards = getNode("Ground/Hazards");
    // Everything is hidden first and only the hazards in play are shown again, so nothing from an
    // earlier setup stays on the ground.
    hazards->hide();
    for (engine::Node* zone : hazards->getChildren()) zone->hide();
    GameData* game = currentGame();
    hasChasm = false;
    hasSpikes = false;
    const auto& rules = game->dailyArenaRules;
    // A hazard needs both the day's rule and an arena that has room for it; either one alone
    // leaves it out.
    const auto holds = [&rules](std::string_view rule) { return std::find(rules.begin(), rules.end(), rule) != rules.end(); };
    if (holds(Rules::RULE_CHASM) && arenaData.hasChasm) {
        hasChasm = true;
        setupHazardChasm();
    }
    if (holds(Rules::RULE_SPIKES) && arenaData.hasSpikes) {
        hasSpikes = true;
        // The first countdown arrives a frame later, as a server's number would.
        [](ArenaScene* screen) -> engine::Task<> {
            // The screen comes in as a parameter and not as a capture: the lambda object is gone
            // once the call returns, while parameters are kept in the coroutine's own frame across
            // the wait.
            const std::int64_t draw = screen->battleRandomBetween(screen->spikesMinTime, screen->spikesMaxTime);
            co_await engine::nextIdleFrame();
            screen->spikesCountdown = draw;
        }(this);
        setupHazardSpikes();
    }
}

void ArenaScene::setupHazardChasm() {
    // Only an opponent played by the computer gets the two skills; a real person's fighter keeps
    // the skills it came with.
    GameData* game = currentGame();
    if (game->enemyGladiatorObject && !game->enemyGladiatorObject->checkIsRealPerson()) {
        if (auto* skills = game->enemyGladiatorObject->mySkills.get()) {
            // So that it can push the player over the edge.
            for (std::int64_t id : {TomeOfSkills::SHOVE, TomeOfSkills::GRAPPLE}) {
                skills->addSkill(id);
                skills->addSkillToBattleBar(id);
            }
        }
    }
    getNode("Ground/Hazards")->show();
    if (arenaParallax) {
        arenaChasmLeftX = arenaParallax->markerX("LeftChasmPos", arenaChasmLeftX);
        arenaChasmRightX = arenaParallax->markerX("RightChasmPos", arenaChasmRightX);
    }
    // The offsets pair with the picture positions in buildHazardPictures. With the right marker at
    // 1000 the zone stands at 920 and its picture, 80 further in, starts at exactly 1000. With the
    // left marker at 500 the zone and its picture both start at 120.
    placeZone("ChasmLeft", arenaChasmLeftX - 380);
    placeZone("ChasmRight", arenaChasmRightX - 80);
}

void ArenaScene::setupHazardSpikes() {
    getNode("Ground/Hazards")->show();
    // The zones lie evenly around a point one fifth of the way to arenaRightX. With arenaRightX at
    // 2000 the centre is 400, the near rows stand at -140 and 940, and the far ones at -1640 and
    // 2440. checkHitSpikes tests against these stored values, so they must move together with the
    // zones.
    const double c = arenaRightX * 0.2;
    spikesPosLeftX = c - 540;
    spikesPosRightX = c + 540;
    spikesPosLeftX2 = c - 2040;
    spikesPosRightX2 = c + 2040;
    placeZone("SpikesNearLeft", *spikesPosLeftX);
    placeZone("SpikesNearRight", *spikesPosRightX);
    placeZone("SpikesFarLeft", *spikesPosLeftX2);
    placeZone("SpikesFarRight", *spikesPosRightX2);
}

// Each call counts as one step of the countdown. With a draw of 3 the third call raises the
// spikes, and the second call after that lowers them and draws a new number. Outside a running
// battle only forceDown gets through.
void ArenaScene::updateHazardSpikes(bool forceDown) {
    if ((!battleAI || !battleAI->battleInProgress) && !forceDown) return;
    const auto& rules = currentGame()->dailyArenaRules;
    if (std::find(rules.begin(), rules.end(), Rules::RULE_SPIKES) == rules.end()) return;
    --spikesCountdown;
    if (spikesCountdown != 0 && !forceDown) return;
    // A forced call always takes the lowering branch, even with the spikes already down, so it
    // also plays the sound and draws a new countdown.
    spikesUp = forceDown ? false : !spikesUp;
    engine::SceneTree* tree = getTree();
    if (spikesUp) {
        JEXSoundManager::get().playSFX("SpikesUp");
        if (tree)
            for (engine::Node* n : tree->getNodesInGroup("spikes"))
                if (auto* spike = dynamic_cast<Spike*>(n)) spike->doSpikesUp();
        // The time up is fixed and needs no draw; only the time down is random.
        spikesCountdown = 2;
        return;
    }
    JEXSoundManager::get().playSFX("SpikesDown");
    if (tree)
        for (engine::Node* n : tree->getNodesInGroup("spikes"))
            if (auto* spike = dynamic_cast<Spike*>(n)) spike->doSpikesDown();
    [](ArenaScene* screen) -> engine::Task<> {
        // The number is drawn before the wait, so its place among the battle's other draws doesn't
        // depend on when the next frame comes.
        const std::int64_t draw = screen->battleRandomBetween(screen->spikesMinTime, screen->spikesMaxTime);
        co_await engine::nextIdleFrame();
        screen->spikesCountdown = draw;
    }(this);
}

// Only the horizontal distance counts, with a reach of 150 + 60 = 210, the limit included: a row
// at -140 hits a fighter from -350 to 70. The row centres are at least 1080 apart, so two rows
// can't both match and the first hit settles it.
bool ArenaScene::checkHitSpikes(Gladiator* fighter) {
    if (!spikesUp || !fighter) return false;
    const double x = fighter->getPosition().x;
    const std::optional<double> zones[] = {spikesPosLeftX, spikesPosRightX, spikesPosLeftX2, spikesPosRightX2};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!zones[i] || std::abs(x - *zones[i]) > SPIKE_ZONE_HALF + FIGHTER_HALF) continue;
        // This relies on the order of the array above, where left and right rows alternate.
        const bool left = i % 2 == 0;
        if (engine::SceneTree* tree = getTree())
            for (engine::Node* n : tree->getNodesInGroup(left ? "spikesLeft" : "spikesRight"))
                if (auto* spike = dynamic_cast<Spike*>(n)) spike->doSpikesShowBlood();
        return true;
    }
    return false;
}

// --- the first-turn dice ---

void ArenaScene::doD20BattleDice(std::optional<bool> specialMessage) {
    // The camera control stays away while the dice roll; doDiceRollComplete brings it back.
    if (engine::Node* control = uiNode("CameraControl")) control->hide();
    if (checkIsMultiplayer()) {
        // No dice are shown: both numbers come from the server.
        onlineDiceSlot.run(doMultiplayerBattleDice());
        return;
    }
    GameData* game = currentGame();
    engine::Node* ui = getUILayer();
    auto* dice = ui->addChild(std::make_unique<D20Dice>());
    dice->setAsBattleDice(true, specialMessage);
    // The position is the panel's corner, so half its size is taken off to bring its middle to
    // 620, 340.
    dice->setPosition({620 - static_cast<float>(D20Dice::SIZE / 2), 340 - static_cast<float>(D20Dice::SIZE / 2)});
    d20BattleDice = dice;
    const bool inProgress = battleAI && battleAI->battleInProgress;
    // The same dice serve the first turn and the chasm save, and inProgress tells rollSoloDice
    // which of the two this is.
    const DiceNumbers numbers = rollSoloDice(*game->myGladiatorObject, *game->enemyGladiatorObject, inProgress);
    rollingDice = true;
    dice->startRolling(numbers.needed, numbers.roll);
}

// The result is taken by value because the coroutine still reads it after the delay, when a
// caller's string could be gone.
engine::Task<> ArenaScene::doDiceRollComplete(std::string result) {
    if (engine::Node* control = uiNode("CameraControl")) control->show();
    rollingDice = false;
    // The panel removes itself at the end of the frame that announced the result.
    d20BattleDice.reset();
    co_await engine::delay(0.2);
    // The turn controller may have gone during the delay, so it is looked at only now.
    if (!battleAI) co_return;
    if (!battleAI->battleInProgress) {
        GameData* game = currentGame();
        const bool multiplayer = checkIsMultiplayer();
        // The server's rolls and both fighters' spirits are set before beginBattle, so the first
        // round already finds them in place.
        if (multiplayer) JEXServerUtils::get().loadFirstTurnRolls();
        if (game && game->myGladiatorObject) game->myGladiatorObject->setSpecialSpirit(multiplayer);
        if (game && game->enemyGladiatorObject) game->enemyGladiatorObject->setSpecialSpirit(multiplayer);
        battleAI->beginBattle(result);
        co_return;
    }
    // A chasm save: the player's fighter learns whether it kept its footing.
    if (heroGladiator) heroGladiator->doD20BattleDiceComplete(result);
}

}  // namespace game
