#include "game/panels/CheatConsolePanel.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/misc/Transition.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {

namespace {

using engine::HAlign;
using engine::tr;

struct StatButton {
    const char* buttonName;
    std::string_view stat;
    const char* key;
};
constexpr std::array<StatButton, 8> STAT_BUTTONS = {{
    {"ButtonStrength", StatTypes::STAT_STRENGTH, "STRENGTH"},
    {"ButtonAgility", StatTypes::STAT_AGILITY, "AGILITY"},
    {"ButtonIntellect", StatTypes::STAT_INTELLECT, "INTELLECT"},
    {"ButtonVitality", StatTypes::STAT_VITALITY, "VITALITY"},
    {"ButtonAttack", StatTypes::STAT_ATTACK, "ATTACK"},
    {"ButtonDefence", StatTypes::STAT_DEFENCE, "DEFENCE"},
    {"ButtonStamina", StatTypes::STAT_STAMINA, "STAMINA"},
    {"ButtonCharisma", StatTypes::STAT_CHARISMA, "CHARISMA"},
}};

// The item-list categories offered as buttons; the word after "Button" is the category.
constexpr std::array<std::pair<const char*, const char*>, 10> CATEGORIES = {{
    {"ButtonAll", "All"},
    {"ButtonSword", "Swords"},
    {"ButtonAxe", "Axes"},
    {"ButtonBow", "Bows"},
    {"ButtonHelmet", "Helmets"},
    {"ButtonBreastplate", "Chests"},
    {"ButtonShield", "Shields"},
    {"ButtonBoot", "Boots"},
    {"ButtonMagic", "Magic"},
    {"ButtonMisc", "Misc"},
}};

// Buttons whose label the refresh does not write.
constexpr std::array<std::pair<const char*, const char*>, 10> FIXED_BUTTONS = {{
    {"ButtonHeal", "Heal"},
    {"ButtonArmourSet", "Add armour set"},
    {"ButtonClearFights", "Change alignment"},
    {"ButtonSetDay", "Set day and hour"},
    {"ButtonRestockShops", "Restock shops"},
    {"ButtonAddDebugChampions", "Debug champions"},
    {"ButtonDefeatStarbound", "Defeat grand champions"},
    {"ButtonWinFight", "Win fight"},
    {"ButtonLoseFight", "Lose fight"},
    {"ButtonCreateBoss", "Boss creator"},
}};

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

double baseOf(const GladiatorObject& g, std::string_view stat) {
    if (stat == StatTypes::STAT_STRENGTH) return g.baseStrength;
    if (stat == StatTypes::STAT_AGILITY) return g.baseAgility;
    if (stat == StatTypes::STAT_INTELLECT) return g.baseIntellect;
    if (stat == StatTypes::STAT_VITALITY) return g.baseVitality;
    if (stat == StatTypes::STAT_ATTACK) return g.baseAttack;
    if (stat == StatTypes::STAT_DEFENCE) return g.baseDefence;
    if (stat == StatTypes::STAT_STAMINA) return g.baseStamina;
    return g.baseCharisma;
}

JEXButton* buttonIn(engine::Node* parent, std::string_view buttonName) {
    for (engine::Node* n : parent->getChildren())
        if (auto* b = dynamic_cast<JEXButton*>(n); b != nullptr && b->buttonName == buttonName) return b;
    return nullptr;
}

}  // namespace

CheatConsolePanel::CheatConsolePanel() : BaseScene(std::string(SCENE_NAME)) { buildLayout(); }

CheatConsolePanel::~CheatConsolePanel() = default;

void CheatConsolePanel::buildLayout() {
    console_ = createChild<engine::Control>("ConsoleControl");
    console_->setRect({{40, 128}, {1200, 584}});
    PanelKit::box(console_, "Background", {{0, 0}, {1200, 584}});

    // Column one: the primary statistics.
    statsHeader_ = PanelKit::label(console_, "StatsHeader", {{24, 14}, {330, 28}}, 20, HAlign::LEFT, true);
    statsHeader_->setFontColor(PanelKit::HEADING);
    float y = 48;
    for (const StatButton& s : STAT_BUTTONS) {
        PanelKit::button(console_, sceneName, s.buttonName, {{24, y}, {330, 38}}, 16);
        y += 44;
    }
    PanelKit::button(console_, sceneName, "ButtonAllStats", {{24, y}, {330, 38}}, 16)->setName("ButtonIncreaseAllStats");
    y += 44;
    PanelKit::button(console_, sceneName, "ButtonResetStats", {{24, y}, {330, 38}}, 16)->setName("ButtonResetAllStats");

    // Column two: money, level, alignment, typed amounts.
    y = 48;
    for (const char* name : {"ButtonAddGold", "ButtonAddStars", "ButtonAddLevel", "ButtonAlignmentGood",
                             "ButtonAlignmentEvil", "ButtonLevelUp", "ButtonHeal"}) {
        JEXButton* b = PanelKit::button(console_, sceneName, name, {{380, y}, {330, 38}}, 16);
        if (std::string_view(name) == "ButtonLevelUp") b->setName("ButtonLevelUpScene");
        y += 44;
    }
    auto field = [this](const char* name, engine::Rect2 rect, const char* placeholder) {
        auto* f = console_->createChild<engine::LineEdit>(name);
        f->setRect(rect);
        f->setMaxLength(10);
        f->setPlaceholder(placeholder);
        f->setFontColor(PanelKit::TEXT);
        return f;
    };
    field("AlignmentText", {{380, y + 4}, {110, 32}}, "0");
    PanelKit::button(console_, sceneName, "ButtonClearFights", {{500, y}, {210, 38}}, 16);
    y += 44;
    field("ArmourSetText", {{380, y + 4}, {110, 32}}, "1");
    PanelKit::button(console_, sceneName, "ButtonArmourSet", {{500, y}, {210, 38}}, 16);
    y += 44;
    PanelKit::button(console_, sceneName, "ButtonCreateBoss", {{380, y}, {330, 38}}, 16);

    // Column three: items, day and hour, the campaign.
    auto* itemBox = console_->createChild<engine::Control>("Items");
    itemBox->setRect({{736, 14}, {440, 200}});
    itemsHeader_ = PanelKit::label(itemBox, "Header", {{0, 0}, {440, 28}}, 20, HAlign::LEFT, true);
    itemsHeader_->setFontColor(PanelKit::HEADING);
    for (std::size_t i = 0; i < CATEGORIES.size(); ++i) {
        const float cx = static_cast<float>(i % 5) * 88;
        const float cy = 34 + static_cast<float>(i / 5) * 40;
        PanelKit::button(itemBox, sceneName, CATEGORIES[i].first, {{cx, cy}, {84, 34}}, 13)
            ->setText(CATEGORIES[i].second);
    }
    items_ = itemBox->createChild<engine::OptionButton>("OptionButtonItems");
    items_->setRect({{0, 120}, {436, 36}});
    items_->itemSelected.connect(tracker(), [this](int index) { onItemSelected(index); });

    auto* dayStats = console_->createChild<engine::Control>("DayStats");
    dayStats->setRect({{736, 186}, {440, 170}});
    dayHourHeader_ = PanelKit::label(dayStats, "Header", {{0, 0}, {440, 28}}, 20, HAlign::LEFT, true);
    dayHourHeader_->setFontColor(PanelKit::HEADING);
    dayText_ = PanelKit::label(dayStats, "Day", {{0, 34}, {120, 26}}, 16);
    daySlider_ = PanelKit::slider(dayStats, "DaySlider", {{130, 38}, {306, 20}}, 1, TomeOfTime::limitedFinalDay, 1);
    hourText_ = PanelKit::label(dayStats, "Hour", {{0, 68}, {120, 26}}, 16);
    hourSlider_ = PanelKit::slider(dayStats, "HourSlider", {{130, 72}, {306, 20}}, 1, TomeOfTime::midnightHour - 1, 1);
    hourSlider_->valueChanged.connect(tracker(), [this](double v) { onHourSliderValueChanged(v); });
    hourSlider_->dragEnded.connect(tracker(), [this](bool changed) { onHourSliderDragEnded(changed); });
    daySlider_->dragEnded.connect(tracker(), [this](bool changed) { onDaySliderDragEnded(changed); });
    field("SetDaysText", {{736, 290}, {100, 32}}, "Day");
    field("SetHoursText", {{844, 290}, {100, 32}}, "Hour");
    PanelKit::button(console_, sceneName, "ButtonSetDay", {{952, 286}, {224, 38}}, 16);

    y = 336;
    const char* campaign[][2] = {{"ButtonRestockShops", "ButtonAddDebugChampions"},
                                 {"ButtonDefeatStarbound", "ButtonWinFight"}};
    for (auto& row : campaign) {
        PanelKit::button(console_, sceneName, row[0], {{736, y}, {218, 38}}, 15);
        PanelKit::button(console_, sceneName, row[1], {{958, y}, {218, 38}}, 15);
        y += 44;
    }
    PanelKit::button(console_, sceneName, "ButtonLoseFight", {{736, y}, {440, 38}}, 15);
    for (const auto& [name, text] : FIXED_BUTTONS)
        if (JEXButton* b = buttonIn(console_, name)) b->setText(text);

    // The reply line along the bottom.
    auto* lfk = console_->createChild<engine::Control>("LFK");
    lfk->setRect({{24, 490}, {1152, 84}});
    reply_ = PanelKit::label(lfk, "Label", {{0, 0}, {1152, 84}}, 17);
    reply_->setFontColor(PanelKit::HEADING);
    reply_->setAutowrap(true);

    // The multiplayer cover takes every press over the console.
    cover_ = createChild<engine::ColorRect>("UnavailablePanel", engine::Color{0.05f, 0.04f, 0.03f, 0.94f});
    cover_->setRect({{40, 128}, {1200, 584}});
    cover_->setMouseFilter(engine::MouseFilter::STOP);
    coverHeader_ = PanelKit::label(cover_, "Header", {{0, 200}, {1200, 40}}, 28, HAlign::CENTER, true);
    coverHeader_->setFontColor(PanelKit::HEADING);
    coverText_ = PanelKit::label(cover_, "MainText", {{100, 260}, {1000, 80}}, 20, HAlign::CENTER);
    cover_->hide();
}

int CheatConsolePanel::readAmount(std::string_view text) {
    constexpr long long LIMIT = 1'000'000'000;
    bool negative = false;
    bool seenDigit = false;
    long long value = 0;
    for (char c : text) {
        if (c == '-' && !seenDigit) negative = true;
        if (c < '0' || c > '9') continue;
        seenDigit = true;
        value = std::min(LIMIT, value * 10 + (c - '0'));
    }
    return static_cast<int>(negative ? -value : value);
}

std::string CheatConsolePanel::reply() const { return reply_->getText(); }

engine::LineEdit* CheatConsolePanel::getField(std::string_view name) const {
    return dynamic_cast<engine::LineEdit*>(console_->findChild(name));
}

bool CheatConsolePanel::blocked() const { return GameModes::get().isMultiplayer() || currentGame() == nullptr; }

void CheatConsolePanel::markGame() {
    if (GameData* game = currentGame()) game->usedCConsole = true;
}

void CheatConsolePanel::prepareConsole() {
    GameData* game = currentGame();
    gObj = game != nullptr ? game->myGladiatorObject : nullptr;
    if (consoleIsLive) return;
    consoleIsLive = true;
    setupItemOptions();
    haxxorSay(tr("CHEAT_CONSOLE_WELCOME") + ". " + tr("CHEAT_CONSOLE_SOLO_ONLY"));
    JEXSoundManager::get().playUI(SOLO_ONLY_SOUND);
    updateButtons();
}

void CheatConsolePanel::haxxorSay(const std::string& hText) {
    reply_->setText(hText);
    updateButtons();
}

void CheatConsolePanel::updateButtons() {
    const bool online = GameModes::get().isMultiplayer();
    cover_->setVisible(online);
    coverHeader_->setText(tr("CHEAT_CONSOLE_WELCOME"));
    coverText_->setText(tr("GLADIATOR") + "! " + tr("CHEAT_CONSOLE_SOLO_ONLY"));
    reply_->setVisible(!online);

    statsHeader_->setText(tr("PRIMARY") + " " + tr("STATS"));
    if (gObj) {
        for (const StatButton& s : STAT_BUTTONS)
            buttonIn(console_, s.buttonName)
                ->setText("+ 1 " + tr("TO") + " " + tr(s.key) + " : " + whole(baseOf(*gObj, s.stat)));
    }
    buttonIn(console_, "ButtonResetStats")->setText("Reset All Stats");
    buttonIn(console_, "ButtonAllStats")->setText("+ 1 " + tr("TO") + " All Stats");
    buttonIn(console_, "ButtonAddGold")->setText("+ " + std::to_string(goldAmt) + " " + tr("GOLD"));
    buttonIn(console_, "ButtonAddStars")->setText("+ " + std::to_string(starsAmt) + " " + tr("STARS"));
    buttonIn(console_, "ButtonAddLevel")->setText("+ " + std::to_string(levAmt) + " " + tr("LEVEL"));
    buttonIn(console_, "ButtonAlignmentGood")->setText("+ " + std::to_string(alnAmt) + " " + tr("ALIGNMENT"));
    buttonIn(console_, "ButtonAlignmentEvil")->setText("- " + std::to_string(alnAmt) + " " + tr("ALIGNMENT"));
    buttonIn(console_, "ButtonLevelUp")->setText(tr("LEVEL_UP") + " " + tr("CAMPFIRE"));

    if (const GameData* game = currentGame()) {
        daySlider_->setValueNoSignal(game->currentDay);
        hourSlider_->setValueNoSignal(game->currentHour);
    }
    updateDayHourText();
    SignalManager::get().miscStatChanged.emit();
}

void CheatConsolePanel::updateDayHourText() {
    const GameData* game = currentGame();
    const std::string day = TitleCase::capitalised(tr("DAY"));
    const std::string hour = TitleCase::capitalised(tr("HOUR"));
    dayHourHeader_->setText(day + " /" + hour);
    dayText_->setText(day + " " + (game ? std::to_string(game->currentDay) : ""));
    hourText_->setText(hour + " " + (game ? std::to_string(game->currentHour) : ""));
}

void CheatConsolePanel::setupItemOptions() {
    items_->clear();
    items_->addItem("TAP TO SELECT ITEM TO ADD", 0);
    itemSubCategory = upper(itemSubCategory);
    if (const GameData* game = currentGame()) {
        for (const ItemRow& row : game->itemData) {
            if (row.itemName.empty()) continue;
            bool listed = itemSubCategory == "ALL";
            if (!listed) {
                if (row.itemType == "weapon")
                    listed = upper(row.itemWeaponType) == itemSubCategory;
                else if (row.itemType == "armour")
                    listed = upper(row.itemArmourType) == itemSubCategory;
                if (row.itemType == "magic" && itemSubCategory == "MAGIC") listed = row.itemMiscType != "---";
                if (itemSubCategory == "MISC") listed = row.itemMiscType != "---";
            }
            if (listed)
                items_->addItem(row.itemName + " :Lv" + std::to_string(row.itemLevel), static_cast<int>(row.ID));
        }
    }
    items_->select(0);
    itemsHeader_->setText(tr("ITEMS") + " : " + TitleCase::capitalised(itemSubCategory));
}

void CheatConsolePanel::doSetItemCategory(std::string_view catName) {
    itemSubCategory = lower(catName);
    setupItemOptions();
}

void CheatConsolePanel::doChangeStat(std::string_view bName, int forceAmt) {
    for (const StatButton& s : STAT_BUTTONS)
        if (s.buttonName == bName) gObj->change_primary_stat(s.stat, forceAmt);
    haxxorSay("Added " + std::to_string(forceAmt) + " to stat!");
}

void CheatConsolePanel::doChangeAllStats() {
    for (const StatButton& s : STAT_BUTTONS) doChangeStat(s.buttonName, 1);
    haxxorSay("All your base primary stats were improved by " + std::to_string(1));
}

void CheatConsolePanel::doAlignment(int step) {
    gObj->changeAlignment(step);
    const std::int64_t value = gObj->getAlignment();
    const std::string word = value >= 0 ? "good" : "evil";
    haxxorSay(tr("ALIGNMENT") + (step >= 0 ? " + " : " ") + std::to_string(step) + "\n" + std::to_string(value) +
              "\n(" + TitleCase::capitalised(word) + ", " + TomeOfKnowledge::getAlignmentDesc(value) + ")");
}

void CheatConsolePanel::doAddItem(std::int64_t id) {
    const GameData* game = currentGame();
    const ItemRow* row = game != nullptr && id != 0 ? game->itemData.find(id) : nullptr;
    InventoryItemPtr added;
    if (row != nullptr && gObj->myInventory)
        added = gObj->myInventory->addItemToInventoryByID(id, 0, 0, false, 0, true);
    if (gObj->myGladiator != nullptr) gObj->myGladiator->skinGladiator(gObj);
    if (!added) {
        haxxorSay("Select an item first.");
        return;
    }
    items_->select(0);
    haxxorSay(tr("SHOPKEEPER_IT_IS_DONE") + "\n+ 1 " + row->itemName);
}

void CheatConsolePanel::doSetDay() {
    const std::string dayText = getField("SetDaysText")->getText();
    const std::string hourText = getField("SetHoursText")->getText();
    TomeOfTime::get().setDay(readAmount(dayText));
    TomeOfTime::get().setHour(readAmount(hourText));
    if (relightScene) relightScene();
    haxxorSay("Day set to " + dayText + ". Hour set to " + hourText);
}

void CheatConsolePanel::doChangeSceneTo(std::string_view target) {
    if (GameData* game = currentGame()) game->inCombat = false;
    Transition::get().transition_to(target, 5);
}

void CheatConsolePanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                        const ButtonParams& /*bParams*/) {
    if (blocked()) return;
    markGame();
    GameData& game = *currentGame();
    if (!gObj) gObj = game.myGladiatorObject;
    if (!gObj) return;
    GladiatorObject& g = *gObj;

    if (bName == "ButtonAddGold") {
        g.changeGold(goldAmt);
        haxxorSay("+" + std::to_string(goldAmt) + " " + tr("GOLD") + " !\n" + tr("YOUR") + " " + tr("GOLD") +
                  " : " + std::to_string(g.gold) + ".");
    } else if (bName == "ButtonAddStars") {
        g.changeStars(starsAmt);
        haxxorSay("+" + std::to_string(starsAmt) + " " + tr("STARS") + " !\n" + tr("YOUR") + " " + tr("STARS") +
                  " : " + std::to_string(g.stars) + ".");
    } else if (bName == "ButtonAddLevel") {
        for (int i = 0; i < levAmt; ++i)
            if (!g.isMaxCharacterLevel()) g.doLevelUp();
        haxxorSay(engine::format(tr("YOU_ARE_NOW_LEVEL_X"), {std::to_string(g.characterLevel)}));
    } else if (std::any_of(STAT_BUTTONS.begin(), STAT_BUTTONS.end(),
                           [&](const StatButton& s) { return s.buttonName == bName; })) {
        doChangeStat(bName);
    } else if (bName == "ButtonAllStats") {
        doChangeAllStats();
    } else if (bName == "ButtonResetStats") {
        g.resetPrimaryStats();
        haxxorSay("All your base primary stats were reset!");
    } else if (bName == "ButtonAlignmentGood") {
        doAlignment(alnAmt);
    } else if (bName == "ButtonAlignmentEvil") {
        doAlignment(-alnAmt);
    } else if (bName == "ButtonClearFights") {
        const int n = readAmount(getField("AlignmentText")->getText());
        g.changeAlignment(n);
        haxxorSay("Alignment changed by " + std::to_string(n));
    } else if (bName == "ButtonHeal") {
        g.doRejuvinate();
        haxxorSay("Hero has been healed and rejuvinated.");
    } else if (bName == "ButtonArmourSet") {
        const int n = readAmount(getField("ArmourSetText")->getText());
        if (g.myInventory) g.myInventory->addDebugArmourSet(n);
        if (g.myGladiator != nullptr) g.myGladiator->skinGladiator(gObj);
        haxxorSay("Added armour set : " + std::to_string(n));
    } else if (bName == "ButtonAddItem") {
        doAddItem(items_->getSelected() > 0 ? items_->getSelectedId() : 0);
    } else if (bName == "ButtonLevelUp") {
        doChangeSceneTo(SceneNames::LEVELUP_SCENE);
    } else if (bName == "ButtonCreateBoss") {
        GlobalVars::get().CREATE_BOSS_MODE = true;
        haxxorSay("Loading boss creator.");
        doChangeSceneTo(SceneNames::CREATE_CHARACTER_SCENE);
    } else if (bName == "ButtonRestockShops") {
        game.doStockShops(true);
        haxxorSay("Stocks have restocked!\nExit and enter a shop again to see new items.");
    } else if (bName == "ButtonSetDay") {
        doSetDay();
    } else if (bName == "ButtonAddDebugChampions") {
        game.addDebugChampions();
        haxxorSay("Debug Champions added.");
    } else if (bName == "ButtonDefeatStarbound") {
        // Away from a battle this only counts the champions as beaten; the console never
        // stands on the arena screen.
        game.addDebugChampions();
        haxxorSay("Setting grand champions to " + std::to_string(game.grandChampionsDefeated.size()));
    } else if (bName == "ButtonWinFight" || bName == "ButtonLoseFight" || bName == "ButtonClearCooldowns") {
        haxxorSay("You are not in battle right now.");
    } else if (bName == "ButtonUnlockAllShops" || bName == "ButtonAddTalentPoints") {
        // Nothing more than the mark.
    } else if (bName.starts_with("Button") && bName.size() > 6) {
        doSetItemCategory(std::string_view(bName).substr(6));
    }
}

void CheatConsolePanel::onItemSelected(int index) {
    if (blocked()) return;
    markGame();
    if (!gObj) gObj = currentGame()->myGladiatorObject;
    if (!gObj) return;
    const engine::OptionButton::Item* item = items_->getItem(index);
    doAddItem(item != nullptr ? item->id : 0);
}

void CheatConsolePanel::onHourSliderValueChanged(double value) {
    if (blocked()) return;
    markGame();
    TomeOfTime::get().setHour(static_cast<int>(value));
    updateDayHourText();
}

void CheatConsolePanel::onHourSliderDragEnded(bool /*changed*/) {
    if (blocked()) return;
    updateDayHourText();
    updateButtons();
    if (relightScene) relightScene();
    haxxorSay(TitleCase::capitalised(tr("HOUR")) + " : " + std::to_string(currentGame()->currentHour));
}

void CheatConsolePanel::onDaySliderDragEnded(bool /*changed*/) {
    if (blocked()) return;
    updateDayHourText();
    updateButtons();
    haxxorSay(TitleCase::capitalised(tr("DAY")) + " : " + std::to_string(currentGame()->currentDay));
}

}  // namespace game
