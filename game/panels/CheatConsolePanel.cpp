/*
 * Builds and runs an in-game console that edits the current game and its gladiator, from
 * statistics, gold and items to the hour of the day, and that can jump to other screens. The
 * constructor lays out the widgets; prepareConsole must follow, to fetch the gladiator and fill
 * the lists. Presses arrive in onButtonPressed by button name, while lists and sliders have their
 * own handlers, and both kinds stop at blocked() before touching the game. Most actions end in
 * haxxorSay, which writes the reply line and refreshes the labels through updateButtons. The
 * handlers share gObj, the gladiator being edited.
 */
#include "game/panels/CheatConsolePanel.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/framework/Transition.h"
#include "game/panels/PanelKit.h"
#include "game/characters/Skill.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfLocations.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Log.h"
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

// Ties one statistic to its button. The name is matched against the pressed button, stat goes to
// change_primary_stat and baseOf, and key is the translation key for the label.
struct StatButton {
    const char* buttonName;
    std::string_view stat;
    const char* key;
};
// The order here is the order of the buttons down the first column. buildLayout, updateButtons,
// onButtonPressed and doChangeAllStats all walk this table, so a new row reaches all four, but
// baseOf needs its own branch for it.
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
constexpr std::array<std::pair<const char*, const char*>, 12> FIXED_BUTTONS = {{
    {"ButtonHeal", "Heal"},
    {"ButtonArmourSet", "Add armour set"},
    {"ButtonClearFights", "Change alignment"},
    {"ButtonSetDay", "Set day and hour"},
    {"ButtonRestockShops", "Restock shops"},
    {"ButtonAddDebugChampions", "Debug champions"},
    {"ButtonDefeatStarbound", "Defeat champions"},
    {"ButtonWinFight", "Win fight"},
    {"ButtonLoseFight", "Lose fight"},
    {"ButtonCreateBoss", "Boss creator"},
    {"ButtonAddSkill", "Add skill"},
    {"ButtonAddTalent", "Add talent"},
}};

// setupItemOptions passes both the category and the row's type through this, so "Sword" and
// "sword" compare equal.
std::string upper(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Rounds to the nearest whole number, with halves going away from zero: 12.5 shows as "13" and
// 12.4 as "12".
std::string whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// Reads the base value rather than a total with bonuses. Charisma has no test of its own: it is
// the fallback, so a stat that matches no branch also returns baseCharisma.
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

// Looks through the direct children only and compares buttonName, not the node name. The category
// buttons sit inside the Items control, so a search from console_ does not reach them. Returns
// null when nothing matches.
JEXButton* buttonIn(engine::Node* parent, std::string_view buttonName) {
    for (engine::Node* n : parent->getChildren())
        if (auto* b = dynamic_cast<JEXButton*>(n); b != nullptr && b->buttonName == buttonName) return b;
    return nullptr;
}

}  // namespace

CheatConsolePanel::CheatConsolePanel() : BaseScene(std::string(SCENE_NAME)) { buildLayout(); }

CheatConsolePanel::~CheatConsolePanel() = default;

// Creates the widgets once, from the constructor, when no game data is needed. Labels that depend
// on the game or the language are left to updateButtons, and the lists to setupItemOptions and
// setupPickLists.
void CheatConsolePanel::buildLayout() {
    console_ = createChild<engine::Control>("ConsoleControl");
    console_->setRect({{40, 128}, {1200, 584}});
    PanelKit::box(console_, "Background", {{0, 0}, {1200, 584}});

    // Column one: the primary statistics.
    statsHeader_ = PanelKit::label(console_, "StatsHeader", {{24, 14}, {330, 28}}, 20, HAlign::LEFT, true);
    statsHeader_->setFontColor(PanelKit::HEADING);
    float y = 48;
    // Each row takes 44 units for a button 38 high. Eight rows from 48 leave y at 400, so the two
    // buttons that follow stand at 400 and 444 and end at 482, just above the reply area at 490.
    for (const StatButton& s : STAT_BUTTONS) {
        PanelKit::button(console_, sceneName, s.buttonName, {{24, y}, {330, 38}}, 16);
        y += 44;
    }
    // setName changes the node's name alone. updateButtons and onButtonPressed still know this
    // button as "ButtonAllStats", so the two names must not be mixed up.
    PanelKit::button(console_, sceneName, "ButtonAllStats", {{24, y}, {330, 38}}, 16)->setName("ButtonIncreaseAllStats");
    y += 44;
    PanelKit::button(console_, sceneName, "ButtonResetStats", {{24, y}, {330, 38}}, 16)->setName("ButtonResetAllStats");

    // Column two: money, level, alignment, typed amounts.
    y = 48;
    // Seven buttons from 48 leave y at 356 for the alignment row, then 400 for the armour set and
    // 444 for the boss creator, level with the last rows of column one.
    for (const char* name : {"ButtonAddGold", "ButtonAddStars", "ButtonAddLevel", "ButtonAlignmentGood",
                             "ButtonAlignmentEvil", "ButtonLevelUp", "ButtonHeal"}) {
        JEXButton* b = PanelKit::button(console_, sceneName, name, {{380, y}, {330, 38}}, 16);
        if (std::string_view(name) == "ButtonLevelUp") b->setName("ButtonLevelUpScene");
        y += 44;
    }
    // Makes a typed box as a direct child of console_, where getField finds it by name. Nothing
    // here stops letters from being typed; readAmount skips them when the text is used.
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
    // Fills a grid of five columns and two rows. Index 7 gives column 2 and row 1, so cx is 176
    // and cy is 74. The integer division by 5 has to happen before the cast, or the rows would
    // slant.
    for (std::size_t i = 0; i < CATEGORIES.size(); ++i) {
        const float cx = static_cast<float>(i % 5) * 88;
        const float cy = 34 + static_cast<float>(i / 5) * 40;
        // The caption is set here because these buttons are children of itemBox, out of reach of
        // the FIXED_BUTTONS loop below.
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
    // The top is one less than midnightHour, so the slider cannot be dragged to the midnight hour
    // itself.
    hourSlider_ = PanelKit::slider(dayStats, "HourSlider", {{130, 72}, {306, 20}}, 1, TomeOfTime::midnightHour - 1, 1);
    // The hour slider reports both each change and the end of a drag: the first sets the hour, the
    // second does the slower refresh and the relighting.
    hourSlider_->valueChanged.connect(tracker(), [this](double v) { onHourSliderValueChanged(v); });
    hourSlider_->dragEnded.connect(tracker(), [this](bool changed) { onHourSliderDragEnded(changed); });
    daySlider_->dragEnded.connect(tracker(), [this](bool changed) { onDaySliderDragEnded(changed); });
    field("SetDaysText", {{736, 290}, {100, 32}}, "Day");
    field("SetHoursText", {{844, 290}, {100, 32}}, "Hour");
    PanelKit::button(console_, sceneName, "ButtonSetDay", {{952, 286}, {224, 38}}, 16);

    PanelKit::button(console_, sceneName, "ButtonRestockShops", {{736, 334}, {218, 36}}, 15);
    PanelKit::button(console_, sceneName, "ButtonAddDebugChampions", {{958, 334}, {218, 36}}, 15);
    PanelKit::button(console_, sceneName, "ButtonDefeatStarbound", {{736, 374}, {144, 36}}, 13);
    PanelKit::button(console_, sceneName, "ButtonWinFight", {{884, 374}, {144, 36}}, 15);
    PanelKit::button(console_, sceneName, "ButtonLoseFight", {{1032, 374}, {144, 36}}, 15);

    // The pick lists: skills and talents to add, an arena or a champion fight to go to, a limb
    // and a town.
    auto pick = [this](const char* name, engine::Rect2 rect) {
        auto* l = console_->createChild<engine::OptionButton>(name);
        l->setRect(rect);
        return l;
    };
    pick("OptionButtonSkills", {{736, 416}, {300, 34}})->itemSelected.connect(tracker(), [this](int i) {
        onSkillSelected(i);
    });
    PanelKit::button(console_, sceneName, "ButtonAddSkill", {{1040, 416}, {136, 34}}, 15);
    pick("OptionButtonTalents", {{736, 454}, {300, 34}})->itemSelected.connect(tracker(), [this](int i) {
        onTalentSelected(i);
    });
    PanelKit::button(console_, sceneName, "ButtonAddTalent", {{1040, 454}, {136, 34}}, 15);
    // Two rows under the talents: arena and limb, then the champion fight (the longest labels)
    // and the town to warp to.
    struct PickList {
        const char* name;
        const char* caption;
        engine::Rect2 rect;
    };
    const PickList lists[] = {
        {"ArenaLocations", "Arena", {{784, 492}, {206, 34}}},
        {"OptionButtonLimbs", "Limb", {{1044, 492}, {132, 34}}},
        {"LocalChampionFights", "Fight", {{784, 530}, {200, 34}}},
        {"ButtonWarpToTown", "Warp", {{1036, 530}, {140, 34}}},
    };
    // The position in lists is also the case number in the switch below, so reordering the rows
    // means reordering the cases.
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        const PickList& p = lists[i];
        // The caption starts 48 units left of its list and is 46 wide, leaving a gap of 2. For the
        // arena list at 784 that is 736, the left edge of column three.
        engine::Label* caption = PanelKit::label(console_, std::string(p.name) + "Caption",
                                                 {{p.rect.position.x - 48, p.rect.position.y}, {46, 34}}, 13);
        caption->setFontColor(PanelKit::DIM);
        caption->setText(p.caption);
        engine::OptionButton* l = pick(p.name, p.rect);
        l->setFontStyle({13, true, 1});
        // i is captured by value because the callback runs long after the loop has ended; a
        // reference would dangle.
        l->itemSelected.connect(tracker(), [this, i](int index) {
            switch (i) {
                case 0: onArenaSelected(index); break;
                case 1: onLimbSelected(index); break;
                case 2: onChampionSelected(index); break;
                default: onWarpSelected(index); break;
            }
        });
    }
    // Runs after the buttons exist, since it finds them by name among console_'s children. A name
    // without a button is skipped.
    for (const auto& [name, text] : FIXED_BUTTONS)
        if (JEXButton* b = buttonIn(console_, name)) b->setText(text);

    // The reply line along the bottom.
    auto* lfk = console_->createChild<engine::Control>("LFK");
    lfk->setRect({{24, 490}, {686, 84}});
    reply_ = PanelKit::label(lfk, "Label", {{0, 0}, {686, 84}}, 17);
    reply_->setFontColor(PanelKit::HEADING);
    reply_->setAutowrap(true);

    // The multiplayer cover takes every press over the console.
    cover_ = createChild<engine::ColorRect>("UnavailablePanel", engine::Color{0.05f, 0.04f, 0.03f, 0.94f});
    // Same rectangle as console_, so the two must be moved or resized together for the cover to
    // hide the whole console.
    cover_->setRect({{40, 128}, {1200, 584}});
    cover_->setMouseFilter(engine::MouseFilter::STOP);
    coverHeader_ = PanelKit::label(cover_, "Header", {{0, 200}, {1200, 40}}, 28, HAlign::CENTER, true);
    coverHeader_->setFontColor(PanelKit::HEADING);
    coverText_ = PanelKit::label(cover_, "MainText", {{100, 260}, {1000, 80}}, 20, HAlign::CENTER);
    // Hidden until updateButtons finds a multiplayer game.
    cover_->hide();
}

// Pulls a signed whole number out of free text by skipping whatever is not a digit. "-12" gives
// -12, "1a2" gives 12, and text without digits gives 0.
int CheatConsolePanel::readAmount(std::string_view text) {
    constexpr long long LIMIT = 1'000'000'000;
    bool negative = false;
    bool seenDigit = false;
    long long value = 0;
    for (char c : text) {
        // A minus counts only before the first digit, so "12-3" reads as 123 and not as a negative
        // number.
        if (c == '-' && !seenDigit) negative = true;
        if (c < '0' || c > '9') continue;
        seenDigit = true;
        // Clamping at every digit keeps the running value far inside long long and the result
        // inside int: "9999999999" comes out as 1000000000.
        value = std::min(LIMIT, value * 10 + (c - '0'));
    }
    return static_cast<int>(negative ? -value : value);
}

std::string CheatConsolePanel::reply() const { return reply_->getText(); }

// Finds a list by the name given in buildLayout, or returns null if the name or type does not fit.
// Callers here use the result unchecked, so renaming a list means changing its callers too.
engine::OptionButton* CheatConsolePanel::getPickList(std::string_view name) const {
    return dynamic_cast<engine::OptionButton*>(console_->findChild(name, false));
}

engine::LineEdit* CheatConsolePanel::getField(std::string_view name) const {
    return dynamic_cast<engine::LineEdit*>(console_->findChild(name));
}

// True in multiplayer and also when there is no game. Handlers test this first, and a false result
// is what lets them dereference currentGame() afterwards.
bool CheatConsolePanel::blocked() const { return GameModes::get().isMultiplayer() || currentGame() == nullptr; }

// Flags the game as one in which the console was used. Nothing in this class clears the flag
// again.
void CheatConsolePanel::markGame() {
    if (GameData* game = currentGame()) game->usedCConsole = true;
}

// Refreshes gObj on each call, so the console follows a change of game or gladiator, but fills the
// lists and gives the welcome only the first time.
void CheatConsolePanel::prepareConsole() {
    GameData* game = currentGame();
    // Has to come before setupPickLists, which reads the gladiator's skills and talents through
    // gObj.
    gObj = game != nullptr ? game->myGladiatorObject : nullptr;
    if (consoleIsLive) return;
    consoleIsLive = true;
    setupItemOptions();
    setupPickLists();
    haxxorSay(tr("CHEAT_CONSOLE_WELCOME") + ". " + tr("CHEAT_CONSOLE_SOLO_ONLY"));
    JEXSoundManager::get().playUI(SOLO_ONLY_SOUND);
    updateButtons();
}

// Shows a reply and refreshes the whole console, so an action that ends here needs no refresh of
// its own. Calling it from updateButtons would recurse without end.
void CheatConsolePanel::haxxorSay(const std::string& hText) {
    reply_->setText(hText);
    updateButtons();
}

// Rewrites the labels from the current state, then tells listeners that statistics may have
// changed. It only reads the game, so it can be called at any time once the layout exists.
void CheatConsolePanel::updateButtons() {
    const bool online = GameModes::get().isMultiplayer();
    cover_->setVisible(online);
    coverHeader_->setText(tr("CHEAT_CONSOLE_WELCOME"));
    coverText_->setText(tr("GLADIATOR") + "! " + tr("CHEAT_CONSOLE_SOLO_ONLY"));
    reply_->setVisible(!online);

    statsHeader_->setText(tr("PRIMARY") + " " + tr("STATS"));
    // Without a gladiator the eight statistic buttons keep whatever text they had.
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
        // Written without a signal, because a normal change of the hour slider would run
        // onHourSliderValueChanged, which marks the game and sets the hour again.
        daySlider_->setValueNoSignal(game->currentDay);
        hourSlider_->setValueNoSignal(game->currentHour);
    }
    updateDayHourText();
    SignalManager::get().miscStatChanged.emit();
}

// Updates only the day and hour texts, which makes it light enough to run on every step of a
// slider drag. Without a game the numbers are left blank.
void CheatConsolePanel::updateDayHourText() {
    const GameData* game = currentGame();
    const std::string day = TitleCase::capitalised(tr("DAY"));
    const std::string hour = TitleCase::capitalised(tr("HOUR"));
    dayHourHeader_->setText(day + " /" + hour);
    dayText_->setText(day + " " + (game ? std::to_string(game->currentDay) : ""));
    hourText_->setText(hour + " " + (game ? std::to_string(game->currentHour) : ""));
}

// Rebuilds the item list for the current category. Entry 0 is a prompt with id 0, which doAddItem
// treats as no item; the other entries carry the row's ID, so a choice does not depend on its
// position in the list.
void CheatConsolePanel::setupItemOptions() {
    items_->clear();
    items_->addItem("TAP TO SELECT ITEM TO ADD", 0);
    itemSubCategory = upper(itemSubCategory);
    if (const GameData* game = currentGame()) {
        for (const ItemRow& row : game->itemData) {
            // Rows without a name are left out of every category, "ALL" included.
            if (row.itemName.empty()) continue;
            bool listed = itemSubCategory == "ALL";
            // Weapons and armour are listed when their own type equals the category, ignoring
            // case: "SWORD" takes a weapon row whose itemWeaponType is "sword".
            if (!listed) {
                if (row.itemType == "weapon")
                    listed = upper(row.itemWeaponType) == itemSubCategory;
                else if (row.itemType == "armour")
                    listed = upper(row.itemArmourType) == itemSubCategory;
                // Here "---" marks a row with no misc type. Magic rows need a misc type to be
                // listed under MAGIC.
                if (row.itemType == "magic" && itemSubCategory == "MAGIC") listed = row.itemMiscType != "---";
                // This replaces the earlier result instead of adding to it: under MISC the misc
                // type alone decides, whatever the row's itemType, so magic rows with a misc type
                // appear here as well.
                if (itemSubCategory == "MISC") listed = row.itemMiscType != "---";
            }
            if (listed)
                items_->addItem(row.itemName + " :Lv" + std::to_string(row.itemLevel), static_cast<int>(row.ID));
        }
    }
    items_->select(0);
    itemsHeader_->setText(tr("ITEMS") + " : " + TitleCase::capitalised(itemSubCategory));
}

// Takes the part of a button name after "Button". "Sword" is stored as "sword", and
// setupItemOptions then turns it into "SWORD" for matching and for the header.
void CheatConsolePanel::doSetItemCategory(std::string_view catName) {
    itemSubCategory = lower(catName);
    setupItemOptions();
}

// Finds the statistic by button name and adds forceAmt to it. gObj must be set, which
// onButtonPressed has made sure of before it calls.
void CheatConsolePanel::doChangeStat(std::string_view bName, int forceAmt) {
    for (const StatButton& s : STAT_BUTTONS)
        if (s.buttonName == bName) gObj->change_primary_stat(s.stat, forceAmt);
    haxxorSay("Added " + std::to_string(forceAmt) + " to stat!");
}

void CheatConsolePanel::doChangeAllStats() {
    // Each of these calls writes its own reply, so the summary has to come after the loop to be
    // the one left on screen.
    for (const StatButton& s : STAT_BUTTONS) doChangeStat(s.buttonName, 1);
    haxxorSay("All your base primary stats were improved by " + std::to_string(1));
}

// Adds a signed step and reports the resulting alignment, read back after the change. A value of
// exactly 0 counts as good.
void CheatConsolePanel::doAlignment(int step) {
    gObj->changeAlignment(step);
    const std::int64_t value = gObj->getAlignment();
    const std::string word = value >= 0 ? "good" : "evil";
    // A negative step brings its own sign from to_string, so only a positive one gets a plus: 5
    // reads " + 5" and -5 reads " -5".
    haxxorSay(tr("ALIGNMENT") + (step >= 0 ? " + " : " ") + std::to_string(step) + "\n" + std::to_string(value) +
              "\n(" + TitleCase::capitalised(word) + ", " + TomeOfKnowledge::getAlignmentDesc(value) + ")");
}

// Adds one item by its data ID. An id of 0, an unknown id or a gladiator without an inventory all
// leave added empty and end in the request to select an item.
void CheatConsolePanel::doAddItem(std::int64_t id) {
    const GameData* game = currentGame();
    const ItemRow* row = game != nullptr && id != 0 ? game->itemData.find(id) : nullptr;
    InventoryItemPtr added;
    if (row != nullptr && gObj->myInventory)
        added = gObj->myInventory->addItemToInventoryByID(id, 0, 0, false, 0, true);
    // Comes after the inventory change, so that the skin is rebuilt from the new contents.
    if (gObj->myGladiator != nullptr) gObj->myGladiator->skinGladiator(gObj);
    if (!added) {
        haxxorSay("Select an item first.");
        return;
    }
    // Puts the list back on its prompt. From here on row cannot be null, because added is only
    // filled when a row was found.
    items_->select(0);
    haxxorSay(tr("SHOPKEEPER_IT_IS_DONE") + "\n+ 1 " + row->itemName);
}

// Applies both typed boxes together. An empty box reads as 0, and the reply repeats the text as
// typed, not the number taken from it.
void CheatConsolePanel::doSetDay() {
    const std::string dayText = getField("SetDaysText")->getText();
    const std::string hourText = getField("SetHoursText")->getText();
    TomeOfTime::get().setDay(readAmount(dayText));
    TomeOfTime::get().setHour(readAmount(hourText));
    // relightScene is an optional callback, so it is tested before use. It runs after the hour is
    // set, so that it can work from the new time.
    if (relightScene) relightScene();
    haxxorSay("Day set to " + dayText + ". Hour set to " + hourText);
}

// Clears inCombat before leaving, so the next screen does not start with the game still flagged as
// in a fight.
void CheatConsolePanel::doChangeSceneTo(std::string_view target) {
    if (GameData* game = currentGame()) game->inCombat = false;
    Transition::get().transition_to(target, 5);
}

// Dispatches on the button's name. The exact names are tested first and a catch-all for item
// categories comes last, so a new button needs its own branch above that one or its name will be
// taken for a category.
void CheatConsolePanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                        const ButtonParams& /*bParams*/) {
    if (blocked()) return;
    // The mark is set before the gladiator is looked for, so a press counts as use of the console
    // even when nothing can be changed.
    markGame();
    GameData& game = *currentGame();
    // Fetches the gladiator if prepareConsole found none. The branches below then rely on gObj
    // being set.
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
        // The cap is tested before every single level, so a large levAmt stops at the maximum. The
        // reply gives the level actually reached.
        for (int i = 0; i < levAmt; ++i)
            if (!g.isMaxCharacterLevel()) g.doLevelUp();
        haxxorSay(engine::format(tr("YOU_ARE_NOW_LEVEL_X"), {std::to_string(g.characterLevel)}));
    } else if (std::any_of(STAT_BUTTONS.begin(), STAT_BUTTONS.end(),
                           [&](const StatButton& s) { return s.buttonName == bName; })) {
        // No amount is passed, so the default in the declaration applies.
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
        // The typed number is signed: "-20" lowers the alignment by 20, and an empty box changes
        // nothing.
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
        // Position 0 is the prompt and a negative position means no choice; both become id 0,
        // which doAddItem answers with its request to select an item.
        doAddItem(items_->getSelected() > 0 ? items_->getSelectedId() : 0);
    } else if (bName == "ButtonAddSkill") {
        doAddSkill();
    } else if (bName == "ButtonAddTalent") {
        doAddTalent();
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
        // Drops the six letters of "Button", so "ButtonShield" becomes "Shield". The size test
        // above makes sure something is left.
        doSetItemCategory(std::string_view(bName).substr(6));
    }
}

// Fills the six lists other than the items. Skills and talents start with a prompt at position 0
// and carry data IDs, while the others are used by position, so their order must match the tables
// they come from.
void CheatConsolePanel::setupPickLists() {
    const GameData* game = currentGame();
    engine::OptionButton* skills = getPickList("OptionButtonSkills");
    skills->clear();
    skills->addItem("CHOOSE A SKILL", 0);
    engine::OptionButton* talents = getPickList("OptionButtonTalents");
    talents->clear();
    talents->addItem("CHOOSE A TALENT", 0);
    if (game != nullptr && gObj && gObj->mySkills && gObj->myTalents) {
        for (const SkillRow& stored : game->skillsData) {
            // The row is fetched again through the gladiator's own skill system instead of using
            // the stored one, and IDs it does not return are skipped.
            const std::optional<SkillRow> row = gObj->mySkills->retrieveSkillFromData(stored.ID);
            if (!row) continue;
            const Skill skill(*row);
            if (skill.skillName.empty() || skill.skillLevel <= 0) continue;
            skills->addItem(tr(skill.skillName) + ": Lv " + std::to_string(skill.skillLevel),
                            static_cast<int>(skill.ID));
        }
        for (const TalentRow& stored : game->talentsData) {
            const std::optional<TalentRow> row = gObj->myTalents->retrieveTalentFromData(stored.ID);
            // Only talents whose row has currentLevel 0 are offered.
            if (!row || row->currentLevel != 0 || row->talentName.empty()) continue;
            talents->addItem(tr(row->talentName), static_cast<int>(row->ID));
        }
    }
    skills->select(0);
    talents->select(0);
    // These lists have no prompt entry: the choice's position is the arena number less one, the
    // champion's id and the limb number less one.
    engine::OptionButton* arenas = getPickList("ArenaLocations");
    arenas->clear();
    int id = 0;
    for (std::string_view key : TomeOfArenas::arenaKeys) arenas->addItem(tr(key), id++);
    engine::OptionButton* champions = getPickList("LocalChampionFights");
    champions->clear();
    id = 0;
    for (const std::string& label : championLabels()) champions->addItem(label, id++);
    engine::OptionButton* limbs = getPickList("OptionButtonLimbs");
    limbs->clear();
    id = 0;
    for (const char* limb : {"Head", "Torso", "Weapon Arm", "Shield Arm", "Back Leg", "Front Leg"})
        limbs->addItem(limb, id++);
    engine::OptionButton* warps = getPickList("ButtonWarpToTown");
    warps->clear();
    id = 0;
    for (std::string_view town : TomeOfLocations::ALL_LOCATION_NAMES) warps->addItem(tr(town), id++);
    // A choice here acts at once: nothing shows as chosen before one is made.
    for (engine::OptionButton* l : {arenas, champions, warps}) l->select(-1);
    // Set after select(-1), so that the invitation is what the closed list shows.
    arenas->setText("Go to an arena");
    champions->setText("Fight a champion");
    warps->setText("Pick a town");
}

// Builds one label for each row of championNames, including headings and unready fights. None may
// be skipped, because onChampionSelected uses the position in the list as the champion's id.
std::vector<std::string> CheatConsolePanel::championLabels() {
    std::vector<std::string> labels;
    std::size_t g = 1;
    for (std::size_t p = 0; p < TomeOfChampions::championNames.size(); ++p) {
        const std::string_view name = TomeOfChampions::championNames[p];
        // The two heading rows are plain text, not keys.
        std::string label = p >= 2 ? tr(name) : std::string(name);
        // g counts grand champions only and starts at 1, so the first one takes romanNumerals[1].
        // The std::min repeats the last numeral instead of reading past the end of the table.
        if (p >= 3 && TomeOfChampions::checkGrandChampionID(static_cast<std::int64_t>(p))) {
            label = "G " + std::string(TomeOfKnowledge::romanNumerals[std::min(g, TomeOfKnowledge::romanNumerals.size() - 1)]) +
                    "> " + label;
            ++g;
            // g has already moved on here, hence the + 1. With a maximum of 3, the third champion
            // leaves g at 4 and keeps its label; the fourth leaves it at 5, which is over 4, and
            // is replaced.
            if (g > TomeOfKnowledge::maxArenaChampionsAvailable + 1) label = "NOT READY YET";
        }
        labels.push_back(std::move(label));
    }
    return labels;
}

// Works from the position stored by onSkillSelected, so pressing the button without a choice, or
// with the prompt chosen, only asks for a skill. gObj must be set.
void CheatConsolePanel::doAddSkill() {
    const engine::OptionButton::Item* item =
        skillSelectedIndex ? getPickList("OptionButtonSkills")->getItem(*skillSelectedIndex) : nullptr;
    if (item == nullptr || !gObj->mySkills) {
        haxxorSay("Select a skill first.");
        return;
    }
    // The slot is looked up first, then the skill is added, and only then placed in the battle
    // bar.
    const std::int64_t slot = gObj->mySkills->checkFreeBattleBarSlot();
    gObj->mySkills->addSkill(item->id);
    gObj->mySkills->addSkillToBattleBar(item->id, slot);
    haxxorSay("Added skill : " + std::to_string(item->id));
}

void CheatConsolePanel::doAddTalent() {
    const engine::OptionButton::Item* item =
        talentSelectedIndex ? getPickList("OptionButtonTalents")->getItem(*talentSelectedIndex) : nullptr;
    if (item == nullptr || !gObj->myTalents) {
        haxxorSay("Select a talent first.");
        return;
    }
    // Into the talents the record chose (never lowering one it knows), then combined: the
    // combined list is the one the game reads, and without it the talent would not count yet.
    TalentSystem& talents = *gObj->myTalents;
    // The level found is kept when it is above 1: a talent at 3 is written again as 3, while a
    // result of 0 becomes 1.
    const std::int64_t known = talents.checkForTalent(item->id, TalentSystem::ORIGINAL_ARRAY);
    talents.addTalent(item->id, std::max<std::int64_t>(known, 1), TalentSystem::ORIGINAL_ARRAY);
    talents.combineOriginalAndBonusTalents();
    // Comes last so that the statistics are worked out from the combined talents.
    gObj->updateGladiatorStats();
    haxxorSay("Added talent : " + std::to_string(item->id) + " at lev " + std::to_string(1));
}

void CheatConsolePanel::changeArena() {
    const int p = arenaSelectedIndex.value_or(0);
    // List positions start at 0 and arena numbers at 1, so the first entry asks for arena 1.
    const std::optional<ArenaData> arena = TomeOfArenas::get().getArenaDataByNumber(p + 1);
    if (!arena) {
        haxxorSay("Cannot find arena " + std::to_string(p));
        return;
    }
    // The game's arena is set before the move to the arena screen, and only once the lookup has
    // succeeded, so a failed choice leaves the old arena in place. currentGame() must exist, which
    // takeChoice has checked.
    currentGame()->arenaName = arena->arenaName;
    haxxorSay("Arena changing to " + arena->arenaName);
    doChangeSceneTo(SceneNames::ARENA_SCENE);
}

// Calls Transition directly and not doChangeSceneTo, so inCombat stays as it was.
void CheatConsolePanel::setupChampionFight() {
    const int p = championSelectedIndex.value_or(0);
    haxxorSay("Preparing Champion Battle ");
    // Both screens stage the current chapter's champion; the choice only picks the screen.
    Transition::get().transition_to(TomeOfChampions::checkGrandChampionID(p) ? SceneNames::DOOMTREK_INTRO_SCENE
                                                                             : SceneNames::LOCAL_CHAMPION_INTRO_SCENE,
                                    5);
}

// The shared gate for the pick lists. When it returns true, both currentGame() and gObj are set;
// when false, the handler must stop. As with buttons, the game is marked before the gladiator is
// checked.
bool CheatConsolePanel::takeChoice() {
    if (blocked()) return false;
    markGame();
    if (!gObj) gObj = currentGame()->myGladiatorObject;
    return gObj != nullptr;
}

void CheatConsolePanel::onSkillSelected(int index) {
    if (!takeChoice()) return;
    // Position 0 is the prompt, so it clears the choice instead of storing it. Nothing is added
    // until the "Add skill" button is pressed.
    skillSelectedIndex = index > 0 ? std::optional<int>(index) : std::nullopt;
    getPickList("OptionButtonSkills")->select(index);
}

void CheatConsolePanel::onTalentSelected(int index) {
    if (!takeChoice()) return;
    talentSelectedIndex = index > 0 ? std::optional<int>(index) : std::nullopt;
    getPickList("OptionButtonTalents")->select(index);
}

void CheatConsolePanel::onArenaSelected(int index) {
    if (!takeChoice()) return;
    arenaSelectedIndex = index;
    getPickList("ArenaLocations")->select(index);
    // The choice acts at once, so the index must be stored first: changeArena reads it from
    // arenaSelectedIndex.
    changeArena();
}

void CheatConsolePanel::onChampionSelected(int index) {
    if (!takeChoice()) return;
    championSelectedIndex = index;
    getPickList("LocalChampionFights")->select(index);
    setupChampionFight();
}

void CheatConsolePanel::onLimbSelected(int index) {
    if (!takeChoice()) return;
    // Limbs are numbered from 1: "Torso" at position 1 is stored as 2.
    limbLoseID = index + 1;
    getPickList("OptionButtonLimbs")->select(index);
}

void CheatConsolePanel::onWarpSelected(int /*index*/) {
    if (!takeChoice()) return;
    engine::log(GlobalVars::get().currentSceneName);
}

// Choosing an item adds it straight away, with no button press. doAddItem then returns the list to
// its prompt, ready for the next choice.
void CheatConsolePanel::onItemSelected(int index) {
    if (blocked()) return;
    markGame();
    if (!gObj) gObj = currentGame()->myGladiatorObject;
    if (!gObj) return;
    const engine::OptionButton::Item* item = items_->getItem(index);
    doAddItem(item != nullptr ? item->id : 0);
}

// Runs for each change of the slider, so the hour follows the drag. Only the texts are refreshed
// here; the full refresh, the relighting and the reply wait for the end of the drag.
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
    // The hour is read back from the game rather than from the slider, so the reply shows what was
    // really set.
    haxxorSay(TitleCase::capitalised(tr("HOUR")) + " : " + std::to_string(currentGame()->currentHour));
}

void CheatConsolePanel::onDaySliderDragEnded(bool /*changed*/) {
    if (blocked()) return;
    updateDayHourText();
    updateButtons();
    haxxorSay(TitleCase::capitalised(tr("DAY")) + " : " + std::to_string(currentGame()->currentDay));
}

}  // namespace game
