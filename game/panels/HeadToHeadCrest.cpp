/*
 * Builds one fixed set of nodes in the constructor and afterwards refills and swaps them, so
 * turning a page creates nothing new. setupPanel stores the two fighters, fills the boxes and sets
 * panelReady; process and onButtonPressed then turn pages by changing crestPhase and calling
 * updateCrestPanel, which hides the three page boxes and shows one. Five pages share those three
 * boxes: the trivia box serves the enemy, the hero and the equipment page in turn. The filling
 * code finds many nodes by name, so names given in the build methods must match the paths used
 * later.
 */
#include "game/panels/HeadToHeadCrest.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/HeadToHeadStat.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextureRect.h"

#include <cmath>

namespace game {

namespace {

using T = TomeOfTalents::talents;

constexpr std::string_view CREST = "graphics/ui/versus/crest.png";
constexpr std::string_view PLATE = "graphics/ui/versus/power_plate.png";
constexpr std::string_view HIGHLIGHTER = "graphics/ui/versus/tab_highlighter.png";
constexpr std::string_view NO_CROSS = "graphics/ui/versus/no_cross.png";
constexpr std::string_view BOX = "graphics/ui/versus/crest_box.png";
// Runs parallel to TAB_BUTTONS: entry i is the picture for button i, so both lists must keep the
// same order.
constexpr std::array<std::string_view, HeadToHeadCrest::PAGES> TAB_ICONS = {
    "graphics/ui/versus/tab_head_to_head.png", "graphics/ui/versus/tab_weather.png",
    "graphics/ui/versus/tab_enemy_trivia.png", "graphics/ui/versus/tab_hero_trivia.png",
    "graphics/ui/versus/tab_armour.png"};
// Keys from the top row to the bottom; row n shows entry n - 1. Each has to be a key that
// HeadToHeadStat::statValue knows, since an unknown one counts as 0 for both fighters and comes
// out as a tie.
constexpr std::array<std::string_view, HeadToHeadCrest::STAT_ROWS> STAT_KEYS = {
    StatTypes::STAT_HEIGHT,   StatTypes::STAT_WEIGHT,    "FIGHT_RECORD",          "TOTAL_MELEE_DAMAGE",
    StatTypes::STAT_STRENGTH, StatTypes::STAT_AGILITY,   StatTypes::STAT_INTELLECT, StatTypes::STAT_VITALITY,
    StatTypes::STAT_ATTACK,   StatTypes::STAT_DEFENCE,   StatTypes::STAT_STAMINA, StatTypes::STAT_CHARISMA};

constexpr float W = 440;
constexpr float BOX_Y = 128;
constexpr float BOX_H = 300;
// The tab row is laid out so that tab n sits under the marker's position -111 + 56 n.
constexpr float TAB_ORIGIN_X = 193;
constexpr float TAB_Y = 500;

// An id of 0 means no such talent, so callers can pass one in without checking; a fighter with no
// talent system has no talents either.
bool has(const GladiatorObject& g, std::int64_t talent) {
    return talent != 0 && g.myTalents && g.myTalents->checkForTalent(talent) > 0;
}

// A missing fighter or a missing inventory counts as unarmed, so callers may pass null.
bool armed(const GladiatorObject* g) { return g != nullptr && g->myInventory && g->myInventory->hasAnyWeaponEquipped(); }

// Hands the same label back, so it can be put around PanelKit::label at the point where the result
// is stored.
engine::Label* wrapped(engine::Label* l) {
    l->setAutowrap(true);
    l->setVerticalAlignment(engine::VAlign::TOP);
    return l;
}

// The name "Desc" is fixed because setupWeather looks the text up under its row's picture by that
// name.
engine::RichTextLabel* desc(engine::Node* parent, engine::Rect2 rect) {
    auto* d = parent->createChild<engine::RichTextLabel>("Desc");
    d->setRect(rect);
    d->setFontSize(13);
    d->setDefaultColor(PanelKit::TEXT);
    d->setMouseFilter(engine::MouseFilter::IGNORE);
    return d;
}

}  // namespace

// Processing is on from the start, but process does nothing until setupPanel has set panelReady.
// Building the layout here means the node pointers are set before setupPanel can use them.
HeadToHeadCrest::HeadToHeadCrest() : BaseScene(std::string(SCENE_NAME)) {
    setRect({{0, 0}, {W, 560}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    setProcess(true);
    buildLayout();
}

HeadToHeadCrest::~HeadToHeadCrest() = default;

void HeadToHeadCrest::buildLayout() {
    using engine::HAlign;
    logo_ = createChild<engine::Control>("Logo");
    logo_->setRect({{0, 0}, {W, 440}});
    logo_->setMouseFilter(engine::MouseFilter::IGNORE);
    // The appear animation scales the logo around this point in the crest instead of around its
    // top left corner.
    logo_->setPivotOffset({W / 2, 60});
    crest_ = PanelKit::picture(logo_, "Crest", {{W / 2 - 64, 0}, {128, 128}}, CREST);
    crest_->setStretchMode(engine::StretchMode::SCALE);
    // The plates mirror each other: the hero's starts at x = 4, the enemy's at 440 - 150 = 290 and
    // ends at 436, leaving the same margin of 4.
    for (bool hero : {true, false}) {
        auto* plate = PanelKit::picture(logo_, hero ? "HeroPowerScore" : "EnemyPowerScore",
                                        {{hero ? 4.0f : W - 150, 36}, {146, 60}}, PLATE);
        plate->setStretchMode(engine::StretchMode::SCALE);
        PanelKit::label(plate, "StatText", {{0, 6}, {146, 20}}, 13, HAlign::CENTER)->setFontColor(PanelKit::DIM);
        auto* stat = PanelKit::label(plate, "Stat", {{0, 24}, {146, 30}}, 22, HAlign::CENTER, true);
        stat->setFontColor(PanelKit::HEADING);
        (hero ? heroPower_ : enemyPower_) = stat;
    }

    statsBox_ = PanelKit::picture(logo_, "HeadToHeadBox", {{0, BOX_Y}, {W, BOX_H}}, BOX);
    static_cast<engine::TextureRect*>(statsBox_)->setStretchMode(engine::StretchMode::SCALE);
    auto* vbox = statsBox_->createChild<engine::Control>("HeadToHeadVBox");
    vbox->setRect({{20, 8}, {400, 288}});
    // Numbered from 1 because statRow builds the same names. Twelve rows 23.5 apart put the last
    // at 258.5, and with its height of 22 it ends at 280.5, inside the 288 of the container.
    for (int n = 1; n <= STAT_ROWS; ++n) {
        auto* row = vbox->addChild(std::make_unique<HeadToHeadStat>("HeadToHeadStat" + std::to_string(n)));
        row->setPosition({0, static_cast<float>(n - 1) * 23.5f});
    }
    // These two boxes take the same rectangle as the statistics box, so no more than one of the
    // three may be visible at a time.
    buildWeatherBox(logo_);
    buildTriviaBox(logo_);

    // A child of the panel and not of the logo, so the live line takes no part in the appear
    // animation and is not hidden with the page boxes.
    auto* weather = createChild<engine::Control>("WeatherPanel");
    weather->setRect({{0, 440}, {W, 52}});
    weather->setMouseFilter(engine::MouseFilter::IGNORE);
    liveLine_ = PanelKit::label(weather, "Label", {{0, 0}, {W, 52}}, 15, HAlign::CENTER, true);
    liveLine_->setAutowrap(true);
    liveLine_->setVerticalAlignment(engine::VAlign::CENTER);
    // The negative y lifts the picture out of its parent onto the crest: 440 - 390 = 50 in panel
    // coordinates, where the crest runs from 0 to 128.
    noCross_ = PanelKit::picture(weather, "NoCross", {{W / 2 - 26, -390}, {52, 52}}, NO_CROSS);
    noCross_->setStretchMode(engine::StretchMode::SCALE);
    noCross_->hide();
    versionLabel_ = PanelKit::label(this, "VersionLabel", {{0, 540}, {W, 18}}, 11, HAlign::CENTER);
    versionLabel_->setFontColor(PanelKit::DIM);

    // Starts on the first tab, matching the initial crestPhase; setHighligherPos moves it later
    // with the same formula.
    highlighter_ = PanelKit::picture(this, "Highlighter", {{TAB_ORIGIN_X - 111, TAB_Y - 4}, {52, 44}}, HIGHLIGHTER);
    highlighter_->setStretchMode(engine::StretchMode::SCALE);
    highlighter_->setMouseFilter(engine::MouseFilter::IGNORE);
    for (int n = 0; n < PAGES; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Tab 0 starts at 193 - 111 = 82 and tab 4 at 82 + 224 = 306, ending at 358, so the row is
        // centred on the panel's middle, 220.
        const float x = TAB_ORIGIN_X - 111 + 56 * static_cast<float>(n);
        auto* icon = PanelKit::picture(this, std::string(TAB_BUTTONS[i]) + "Icon", {{x + 4, TAB_Y}, {44, 36}}, TAB_ICONS[i]);
        icon->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        icon->setMouseFilter(engine::MouseFilter::IGNORE);
        // The button has no look of its own and lies over icon and highlighter, which both ignore
        // the mouse so that it gets the click. Its name is what onButtonPressed compares.
        auto* b = createChild<JEXButton>(sceneName, std::string(TAB_BUTTONS[i]), bType::INVISIBLE);
        b->setRect({{x, TAB_Y - 4}, {52, 44}});
    }

    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto appear = std::make_shared<engine::Animation>();
    appear->setLength(0.5);
    // The logo is fully opaque at 0.3 s, just when its size overshoots to 1.08; the last 0.2 s
    // bring it back to exactly 1.
    appear->track("Logo", "modulate:a").add(0, 0.0f).add(0.3, 1.0f);
    appear->track("Logo", "scale").add(0, engine::Vec2{0.6f, 0.6f}).add(0.3, engine::Vec2{1.08f, 1.08f}).add(0.5, engine::Vec2{1, 1});
    player_->addAnimation("LogoAnimationAppear", std::move(appear));
}

// Creates the rows empty; setupWeather fills them through the names given here, so a renamed node
// has to be renamed there too.
void HeadToHeadCrest::buildWeatherBox(engine::Node* logo) {
    using engine::HAlign;
    auto* box = PanelKit::picture(logo, "WeatherBox", {{0, BOX_Y}, {W, BOX_H}}, BOX);
    box->setStretchMode(engine::StretchMode::SCALE);
    weatherBox_ = box;
    struct Row {
        const char* name;
        float y;
    };
    // Rows are 96 apart and each description ends 88 below its row's top, so the last one ends at
    // 202 + 88 = 290, within the box height of 300. The picture set here is a start value that
    // setupWeather replaces.
    for (const Row r : {Row{"PicTime", 10}, Row{"PicTemp", 106}, Row{"PicTerrain", 202}}) {
        auto* pic = PanelKit::picture(box, r.name, {{14, r.y}, {64, 64}}, "graphics/ui/icons/weather/pic_terrain_urban.png");
        pic->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        auto* stat = PanelKit::label(pic, "Stat", {{74, 0}, {340, 22}}, 16, HAlign::LEFT, true);
        stat->setFontColor(PanelKit::HEADING);
        // The string_view makes this compare the characters; == on the plain const char pointers
        // would compare addresses.
        if (std::string_view(r.name) == "PicTime")
            PanelKit::label(pic, "Time", {{0, 64}, {64, 18}}, 12, HAlign::CENTER)->setFontColor(PanelKit::DIM);
        if (std::string_view(r.name) == "PicTemp")
            PanelKit::label(pic, "Temp", {{0, 64}, {64, 18}}, 12, HAlign::CENTER)->setFontColor(PanelKit::DIM);
        desc(pic, {{74, 22}, {340, 66}});
    }
}

void HeadToHeadCrest::buildTriviaBox(engine::Node* logo) {
    using engine::HAlign;
    auto* box = PanelKit::picture(logo, "EnemyTriviaBox", {{0, BOX_Y}, {W, BOX_H}}, BOX);
    box->setStretchMode(engine::StretchMode::SCALE);
    triviaBox_ = box;
    triviaName_ = PanelKit::label(box, "EnemyName", {{12, 8}, {W - 24, 22}}, 15, HAlign::CENTER, true);
    triviaName_->setFontColor(PanelKit::HEADING);
    championDesc_ = wrapped(PanelKit::label(box, "ChampionDesc", {{12, 32}, {W - 24, 40}}, 13));
    skillsSummary_ = wrapped(PanelKit::label(box, "SkillsSummary", {{12, 34}, {W - 24, 120}}, 13));
    talentsSummary_ = wrapped(PanelKit::label(box, "TalentsSummary", {{12, 160}, {W - 24, 132}}, 13));
}

// n counts from 1 to STAT_ROWS, as in the node names, not from 0.
HeadToHeadStat* HeadToHeadCrest::statRow(int n) const {
    return statsBox_->getNode<HeadToHeadStat>("HeadToHeadVBox/HeadToHeadStat" + std::to_string(n));
}

engine::Node* HeadToHeadCrest::box(std::string_view name) const { return logo_->findChild(name, false); }

// --- filling ---

void HeadToHeadCrest::setupPanel(std::shared_ptr<GladiatorObject> _gObj, std::shared_ptr<GladiatorObject> _eObj) {
    // The fighters are stored even when one is null, and the call then ends: texts from an earlier
    // call stay as they are and panelReady keeps its value.
    gObj = std::move(_gObj);
    eObj = std::move(_eObj);
    if (!gObj || !eObj) return;
    const GameData* game = GlobalVars::get().gameData.get();
    // Has to come before setupWeather, which reads the arena's name and terrain. Without game data
    // the lookup is made with an empty name.
    arenaData = TomeOfArenas::get().getArenaData(game ? std::string_view(game->arenaName) : std::string_view{});
    setupHeadToHeadStats();
    setupWeather();
    setupTrivia(*eObj);
    // Follows setupTrivia because that call may leave the crest tinted red; this one resets the
    // tint and refills the shared trivia box for the page on show.
    updateCrestPanel();
    player_->stop();
    player_->play("LogoAnimationAppear");
    // Set after the pages are filled, so process cannot turn them earlier. crestPhase, counter and
    // btnPressed are left alone: a second call keeps the current page, and a tab pressed before
    // still stops the automatic turning.
    panelReady = true;
    versionLabel_->setText(GameModes::get().isMultiplayer() ? GlobalVars::get().versionNumber : std::string{});
}

void HeadToHeadCrest::setupHeadToHeadStats() {
    // Row 1 takes key 0 and row 12 takes key 11. Both fighters must be set, as they are
    // dereferenced.
    for (int n = 1; n <= STAT_ROWS; ++n) statRow(n)->displayStat(*gObj, *eObj, STAT_KEYS[static_cast<std::size_t>(n - 1)]);
}

// The translation key is the condition plus a suffix: "FREEZING" with isBonus gives a green
// "FREEZING_BONUS" text after the word for ADVANTAGE. With isNormal the value of isBonus does not
// matter and no lead word is written. Every result ends in a line break, so callers can simply
// append one to the next.
std::string HeadToHeadCrest::doAdvString(const GladiatorObject& wObj, std::string_view wString, bool isBonus,
                                         bool isNormal) {
    std::string lead;
    std::string_view colour = "#ffffff";
    std::string_view suffix = "NORMAL";
    if (!isNormal) {
        lead = engine::tr(isBonus ? "ADVANTAGE" : "DISADVANTAGE");
        colour = isBonus ? "#00ff00" : "#ff0000";
        suffix = isBonus ? "BONUS" : "PENALTY";
    }
    // The name is escaped so that square brackets in it are shown as text and not read as
    // formatting tags.
    return lead + " [color=#ffffff]" + engine::escapeRichText(wObj.characterName) + " | [/color][color=" + std::string(colour) + "]" +
           engine::tr(std::string(wString) + "_" + std::string(suffix)) + "[/color]\n";
}

// Needs gObj, eObj and arenaData in place. It fills the live line, the three pictures with their
// headings, and the three description texts, in that order.
void HeadToHeadCrest::setupWeather() {
    const GameData* game = GlobalVars::get().gameData.get();
    const GladiatorObject& a = *gObj;
    const GladiatorObject& b = *eObj;

    // The live line stays under every page.
    std::string live = engine::format(engine::tr("AND_NOW_LIVE_FROM"), {engine::tr(arenaData.arenaName)}) + "...";
    // Cleared first, because an earlier call may have left the sign showing.
    noCross_->hide();
    if (GameModes::get().isMultiplayer() && game) {
        // The check uses the game's own two records, while the talent lines below use the fighters
        // given to setupPanel.
        GladiatorObject* me = game->myGladiatorObject.get();
        GladiatorObject* them = game->enemyGladiatorObject.get();
        // Missing weapons take precedence over the oath breaker message. Since armed() is false
        // for null, reaching the next condition means both pointers can be followed.
        if (!armed(me) || !armed(them)) {
            noCross_->show();
            live = engine::tr("BATTLE_IS_NOT_HAPPENING_2");
        } else if (me->checkOathBreaker(true) || them->checkOathBreaker(true)) {
            live = engine::tr("BATTLE_IS_NOT_HAPPENING_1");
            noCross_->show();
        }
    }
    liveLine_->setText(live);

    auto* picTime = weatherBox_->getNode<engine::TextureRect>("PicTime");
    auto* picTemp = weatherBox_->getNode<engine::TextureRect>("PicTemp");
    auto* picTerrain = weatherBox_->getNode<engine::TextureRect>("PicTerrain");
    const auto weather = TomeOfTime::getWeatherString();
    picTime->setTexturePath(weather[1]);
    picTime->getNode<engine::Label>("Stat")->setText(weather[0]);
    picTime->getNode<engine::Label>("Time")->setText(TomeOfTime::getCurrentTime(true, false));
    // Without game data the temperature counts as 0. Entry 0 is the reading under the picture, 1
    // the picture's path and 2 the heading.
    const auto temp = TomeOfTime::getTemperatureString(game ? game->temperature : 0.0);
    picTemp->getNode<engine::Label>("Temp")->setText(temp[0]);
    picTemp->setTexturePath(temp[1]);
    picTemp->getNode<engine::Label>("Stat")->setText(temp[2]);
    picTerrain->setTexturePath(TomeOfArenas::getTerrainPicture(arenaData.terrain));
    // The terrain name in upper case is the translation key; the translated word is then
    // capitalised for display.
    picTerrain->getNode<engine::Label>("Stat")->setText(
        TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(arenaData.terrain))));

    // Time of day and the sky.
    const bool day = TomeOfTime::isDaytime();
    const std::string_view timeKey = day ? "DAYBATTLE" : "NIGHTBATTLE";
    const std::int64_t timeBonus = day ? T::DAY_BONUS : T::NIGHT_BONUS;
    const std::int64_t timePenalty = day ? T::DAY_PENALTY : T::NIGHT_PENALTY;
    const bool snow = TomeOfTime::isSnowing();
    // Snow wins over storm, so at most one sky line opens the text.
    const bool storm = !snow && TomeOfTime::isStormy();
    std::string text;
    if (snow) text = engine::tr("SNOWY_WEATHER") + "\n";
    if (storm) text = engine::tr("STORMY_WEATHER") + "\n";
    bool any = false;
    // Ordered by kind, not by fighter: both bonuses come before both penalties. On a stormy night
    // where just the second fighter has NIGHT_PENALTY, the text is the storm line followed by that
    // fighter's disadvantage line.
    for (const auto& [g, talent, bonus] : {std::tuple{&a, timeBonus, true}, std::tuple{&b, timeBonus, true},
                                           std::tuple{&a, timePenalty, false}, std::tuple{&b, timePenalty, false}}) {
        if (!has(*g, talent)) continue;
        text += doAdvString(*g, timeKey, bonus);
        any = true;
    }
    // The plain text appears only when nothing else was written; on a calm day without matching
    // talents that is "DAYBATTLE_NORMAL". Snow or storm alone is enough to suppress it.
    if (!any && !snow && !storm) text = engine::tr(std::string(timeKey) + "_NORMAL");
    timeText_ = text;

    // Temperature.
    tempText_.clear();
    if (TomeOfTime::isExtremeWeather() && (TomeOfTime::isExtremeCold() || TomeOfTime::isExtremeHeat())) {
        // If both extremes were reported, cold would decide the key and the talents.
        const bool cold = TomeOfTime::isExtremeCold();
        const std::string_view key = cold ? "FREEZING" : "HEAT_WAVE";
        const std::int64_t bonus = cold ? T::COLD_BONUS : T::HEAT_BONUS;
        const std::int64_t penalty = cold ? T::COLD_PENALTY : T::HEAT_PENALTY;
        // Each fighter gets one line here, a bonus or a plain mention; penalty lines are added
        // after both.
        for (const GladiatorObject* g : {&a, &b})
            tempText_ += has(*g, bonus) ? doAdvString(*g, key, true) : doAdvString(*g, key, false, true);
        for (const GladiatorObject* g : {&a, &b})
            if (has(*g, penalty)) tempText_ += doAdvString(*g, key, false);
    } else {
        tempText_ = engine::tr("TEMP_NORMAL");
    }

    // Terrain.
    terrainText_.clear();
    const auto [terrainBonus, terrainPenalty] = GladiatorObject::getTerrainBonusPenalties(arenaData.terrain);
    // At most one line per fighter, the bonus being asked first. A fighter with neither talent
    // adds nothing, so this text can stay empty, unlike the other two.
    for (const GladiatorObject* g : {&a, &b}) {
        if (has(*g, terrainBonus))
            terrainText_ += doAdvString(*g, "TERRAIN", true);
        else if (has(*g, terrainPenalty))
            terrainText_ += doAdvString(*g, "TERRAIN", false);
    }

    // Centring is added just for display; the stored texts stay without it for the accessors.
    picTime->getNode<engine::RichTextLabel>("Desc")->setText("[center]" + timeText_ + "[/center]");
    picTemp->getNode<engine::RichTextLabel>("Desc")->setText("[center]" + tempText_ + "[/center]");
    picTerrain->getNode<engine::RichTextLabel>("Desc")->setText("[center]" + terrainText_ + "[/center]");
}

// Fills the box that the enemy, hero and equipment pages share, so it has to run again whenever
// one of the trivia pages comes up.
void HeadToHeadCrest::setupTrivia(const GladiatorObject& wObj) {
    // The tint follows the record's isPlayer flag and not the page: white for the player, red for
    // anyone else.
    crest_->setModulate(wObj.isPlayer ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
    std::string name = wObj.characterName;
    if (wObj.isPlayer) name += " (" + engine::tr("YOU") + ") ";
    name += " | " + TomeOfKnowledge::getCharacterHeight(wObj.characterHeight) + ", " +
            TomeOfKnowledge::getCharacterWeight(wObj.characterWeight, wObj.characterHeight);
    triviaName_->setText(name);
    championDesc_->hide();
    // Puts the labels back one above the other, because setupInventory sets them side by side.
    skillsSummary_->setRect({{12, 34}, {W - 24, 120}});
    talentsSummary_->setRect({{12, 160}, {W - 24, 132}});
    skillsSummary_->setText(wObj.mySkills ? wObj.mySkills->getSkillsSummary() : std::string{});
    talentsSummary_->setText(wObj.myTalents ? wObj.myTalents->getTalentsSummary() : std::string{});
}

// Borrows the two summary labels of the trivia page as columns, one for each fighter, and takes
// the red tint off the crest since both are shown.
void HeadToHeadCrest::setupInventory(const GladiatorObject& hObj, const GladiatorObject& jObj) {
    crest_->setModulate({1, 1, 1, 1});
    triviaName_->setText(engine::tr("EQUIPPED") + " " + engine::tr("INVENTORY"));
    championDesc_->hide();
    // Side by side, so each fighter's list has the box's full height.
    skillsSummary_->setRect({{12, 34}, {W / 2 - 18, 258}});
    // The left column runs from 12 to 214 and the right from 226 to 428, which leaves 12 at each
    // edge and 12 between them.
    talentsSummary_->setRect({{W / 2 + 6, 34}, {W / 2 - 18, 258}});
    // A fighter without an inventory still gets the heading, with nothing under it.
    auto summary = [](const GladiatorObject& g) {
        return g.characterName + "\n------------\n\n" + (g.myInventory ? g.myInventory->getEquipmentSummary() : std::string{});
    };
    skillsSummary_->setText(summary(hObj));
    talentsSummary_->setText(summary(jObj));
}

// Runs before updateCrestPanel checks the fighters, so it handles a missing one itself by leaving
// the score blank.
void HeadToHeadCrest::showPowerScores() {
    for (bool hero : {true, false}) {
        const auto& g = hero ? gObj : eObj;
        auto* plate = logo_->getNode<engine::Node>(hero ? "HeroPowerScore" : "EnemyPowerScore");
        plate->getNode<engine::Label>("StatText")->setText(engine::tr("POWER_SCORE"));
        (hero ? heroPower_ : enemyPower_)->setText(g ? JEXUtils::numberText(std::round(g->getPowerScore())) : "");
    }
}

// n counts from 0 while crestPhase counts from 1: page 3 is passed as 2 and gives x = 193 - 111 +
// 112 = 194.
void HeadToHeadCrest::setHighligherPos(int n) {
    highlighter_->setPosition({TAB_ORIGIN_X + (-111 + 56 * static_cast<float>(n)), TAB_Y - 4});
}

void HeadToHeadCrest::updateCrestPanel() {
    statsBox_->hide();
    weatherBox_->hide();
    triviaBox_->hide();
    // Must stay ahead of the switch, where setupTrivia may tint the crest again; without the reset
    // a red crest would carry over to the next page.
    crest_->setModulate({1, 1, 1, 1});
    showPowerScores();
    setHighligherPos(crestPhase - 1);
    // Without both fighters the marker still moves, but all three boxes stay hidden.
    if (!gObj || !eObj) return;
    switch (crestPhase) {
    case PHASE_GLADIATORS:
        statsBox_->show();
        break;
    case PHASE_WEATHER:
        weatherBox_->show();
        break;
    case PHASE_TRIVIA_ENEMY:
        setupTrivia(*eObj);
        triviaBox_->show();
        break;
    case PHASE_TRIVIA_HERO:
        triviaBox_->show();
        setupTrivia(*gObj);
        break;
    // The equipment page, and also where any value outside 1 to 4 ends up.
    default:
        setupInventory(*gObj, *eObj);
        triviaBox_->show();
        break;
    }
}

// --- turning and tabs ---

void HeadToHeadCrest::process(double /*delta*/) {
    // Nothing here clears btnPressed, so one tab press ends the automatic turning for good.
    if (!panelReady || btnPressed) return;
    ++counter;
    // With counterNext at 200 the first 200 calls return here and the 201st turns the page. The
    // pace depends on the number of calls, not on elapsed time.
    if (counter <= counterNext) return;
    // Page 5 is followed by page 1.
    crestPhase = crestPhase >= PHASE_INVENTORY ? PHASE_GLADIATORS : crestPhase + 1;
    counter = 0;
    updateCrestPanel();
}

// Tab n opens page n + 1. A name that matches no tab changes nothing, and the automatic turning
// goes on.
void HeadToHeadCrest::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    for (int n = 0; n < PAGES; ++n) {
        if (bName != TAB_BUTTONS[static_cast<std::size_t>(n)]) continue;
        btnPressed = true;
        crestPhase = n + 1;
        updateCrestPanel();
        return;
    }
}

}  // namespace game
