/*
 * Builds a panel of cheat commands in code, opens and closes it on a held key chord, and applies
 * its commands to the current game. process() reads the keys, chordCheck() counts how long they
 * are held, and doShow() switches the panel. The layout gives its controls names, and the later
 * look-ups and onButtonPressed() go by those same names, so a name has to change in both places.
 * Skill, talent, item and limb picks are stored until a button uses them, while arena, champion
 * and warp picks act at once. Character edits go to the record that target() returns for the hero
 * flag.
 */
#include "game/battle/ComputerOpponent.h"
#include "game/panels/HaxxorPanel.h"
#include "game/battle/DamageIntake.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/Skill.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/panels/CheatConsolePanel.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfLocations.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/platform/Input.h"
#include "engine/render/CanvasLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Panel.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {

using engine::HAlign;

// One row ties a stat's button to the field holding its amount and to the key passed to
// change_primary_stat().
struct Stat {
    const char* buttonName;
    const char* field;
    std::string_view stat;
};
// Read in three places: the layout draws the rows in this order, "All stats +100" walks the whole
// table, and the last branch of onButtonPressed() searches it by button name.
constexpr std::array<Stat, 8> STATS = {{
    {"ButtonStrength", "StrengthText", StatTypes::STAT_STRENGTH},
    {"ButtonAgility", "AgilityText", StatTypes::STAT_AGILITY},
    {"ButtonIntellect", "IntellectText", StatTypes::STAT_INTELLECT},
    {"ButtonVitality", "VitalityText", StatTypes::STAT_VITALITY},
    {"ButtonAttack", "AttackText", StatTypes::STAT_ATTACK},
    {"ButtonDefence", "DefenceText", StatTypes::STAT_DEFENCE},
    {"ButtonStamina", "StaminaText", StatTypes::STAT_STAMINA},
    {"ButtonCharisma", "CharismaText", StatTypes::STAT_CHARISMA},
}};

// The eight scene buttons and their screens.
constexpr std::array<std::pair<const char*, std::string_view>, 8> SCENES = {{
    {"ButtonOverworld", SceneNames::OVERWORLD_SCENE},
    {"ButtonFightSelector", SceneNames::FIGHT_SELECTOR_SCENE},
    {"ButtonBattleCaravan", SceneNames::BATTLE_CARAVAN_SCENE},
    {"ButtonBattleIntro", SceneNames::BATTLE_INTRO_SCENE},
    {"ButtonArena", SceneNames::ARENA_SCENE},
    {"ButtonTitleScreen", SceneNames::TITLE_SCENE},
    {"ButtonCreateCharacter", SceneNames::CREATE_CHARACTER_SCENE},
    {"ButtonLevelUp", SceneNames::LEVELUP_SCENE},
}};

// Command buttons with an amount field beside them (field, button, label, typed at start).
struct FieldRow {
    // Node name of the input. onButtonPressed() passes this same text to amount() or getField().
    const char* field;
    // Name matched in onButtonPressed(). It is empty for the hour row, which has no button of its
    // own and is read by "ButtonSetDay".
    const char* button;
    const char* label;
    // Text the field holds from the start, so a command can be used without typing first.
    const char* start;
};
constexpr std::array<FieldRow, 8> FIELD_ROWS = {{
    {"GoldText", "ButtonAddGold", "Add gold", "10000"},
    {"StarsText", "ButtonAddStars", "Add stars", "100"},
    {"LevelText", "ButtonAddLevel", "Add levels", "1"},
    {"ArmourSetText", "ButtonArmourSet", "Armour set", "1"},
    {"ItemIDText", "ButtonAddItemByID", "Add item by id", "1001"},
    {"ChangeChapterText", "ButtonChangeChapter", "Set chapter", "1"},
    {"SetDaysText", "ButtonSetDay", "Set day / hour", "1"},
    {"SetHoursText", "", "", "8"},
}};

// Laid out two to a row from left to right, so the order here is the order on screen. Fourteen
// entries fill seven rows, the last at y = 100 + 6 * 44 = 364. A fifteenth would land at y = 408
// and, being 38 high, run into the pick lists that start at 414.
constexpr std::array<std::pair<const char*, const char*>, 14> PLAIN_BUTTONS = {{
    {"ButtonAllStats", "All stats +100"},
    {"ButtonResetStats", "Reset stats"},
    {"ButtonHeal", "Heal"},
    {"ButtonWinFight", "Win fight"},
    {"ButtonLoseFight", "Lose fight"},
    {"ButtonDefeatStarbound", "Defeat Starbound"},
    {"ButtonClearCooldowns", "Clear cooldowns"},
    {"ButtonCreateBoss", "Boss creator"},
    {"ButtonRestockShops", "Restock shops"},
    {"ButtonPrintInventory", "Print inventory"},
    {"ButtonAddDebugChampions", "Debug champions"},
    {"ButtonXanfar", "Game complete"},
    {"ButtonStartFullGame", "Start full game"},
    {"ButtonExit", "Close"},
}};

}  // namespace

// The whole tree of controls is built here, hidden, so the pointers to the layer, body and labels
// are set before ready() or doShow() uses them. The chord is polled from process(), so processing
// has to be on even while the panel is closed.
HaxxorPanel::HaxxorPanel() : BaseScene(std::string(SCENE_NAME)) {
    setProcess(true);
    setProcessMode(engine::ProcessMode::ALWAYS);
    buildLayout();
}

HaxxorPanel::~HaxxorPanel() = default;

// Calling this again for the same tree returns the panel found by name instead of adding a second
// one. The tree takes ownership through the unique_ptr, so the returned reference is good only as
// long as the tree keeps the node.
HaxxorPanel& HaxxorPanel::attachToTree(engine::SceneTree& tree) {
    // The tree holds it; nothing else does, so a fresh tree gets a fresh panel.
    if (auto* panel = tree.getRoot().findChild<HaxxorPanel>(SCENE_NAME, false)) return *panel;
    return *tree.getRoot().addChild(std::make_unique<HaxxorPanel>());
}

// Positions are fixed numbers: columns of rows 44 apart from y = 100, pick lists from 414, scene
// buttons at 536 and the reply text at 580. Moving one block means checking the next one below it.
void HaxxorPanel::buildLayout() {
    layer_ = createChild<engine::CanvasLayer>("CanvasLayer", 90);
    body_ = PanelKit::box(layer_, "Body", {{20, 20}, {1240, 680}});
    auto* title = PanelKit::label(body_, "Title", {{20, 10}, {600, 34}}, 24, HAlign::LEFT, true);
    title->setText("Developer panel");
    title->setFontColor(PanelKit::HEADING);
    currentScene_ = PanelKit::label(body_, "CurrentSceneName", {{640, 12}, {580, 30}}, 16, HAlign::RIGHT);
    currentScene_->setFontColor(PanelKit::DIM);
    PanelKit::button(body_, sceneName, "ButtonGladiator", {{20, 52}, {260, 38}}, 16)->setText("Editing Hero");

    // Shared by the stat rows and the command rows. The name given here is what getField()
    // searches for, and input is limited to ten characters.
    auto field = [this](const char* name, engine::Rect2 rect, const char* start) {
        auto* f = body_->createChild<engine::LineEdit>(name);
        f->setRect(rect);
        f->setMaxLength(10);
        f->setText(start);
        f->setFontColor(PanelKit::TEXT);
    };
    // Column one: the eight stats, each with its amount.
    float y = 100;
    for (const Stat& s : STATS) {
        field(s.field, {{20, y + 3}, {80, 32}}, "10");
        std::string text(s.stat);
        // Turns the stat key into a caption by raising its first letter: 's' - 'a' + 'A' gives
        // 'S'. This holds for keys that begin with a lower-case a to z, and the key in the table
        // itself is not altered, as text is a copy.
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
        PanelKit::button(body_, sceneName, s.buttonName, {{108, y}, {172, 38}}, 15)->setText(text);
        y += 44;
    }
    // Column two: amounts and their commands.
    y = 100;
    for (const FieldRow& r : FIELD_ROWS) {
        // The hour field shares the line of the day field. By then y has already moved on from 364
        // to 408, so 408 - 44 + 3 = 367 brings it back level with the day field. The continue
        // leaves y alone, as no new line was used.
        const bool hourField = std::string_view(r.field) == "SetHoursText";
        if (hourField) {
            field(r.field, {{404, y - 44 + 3}, {56, 32}}, r.start);
            continue;
        }
        // The day field is narrowed to 88 so that it ends at 310 + 88 = 398, leaving room for the
        // hour field from 404 to 460 before the button at 470.
        field(r.field, {{310, y + 3}, {std::string_view(r.field) == "SetDaysText" ? 88.0f : 150.0f, 32}}, r.start);
        PanelKit::button(body_, sceneName, r.button, {{470, y}, {210, 38}}, 15)->setText(r.label);
        y += 44;
    }
    // Column three and four: the plain commands.
    for (std::size_t i = 0; i < PLAIN_BUTTONS.size(); ++i) {
        // i % 2 picks the column and i / 2 the row: entry 5 goes to x = 710 + 262 = 972 and y =
        // 100 + 2 * 44 = 188.
        const float cx = 710 + static_cast<float>(i % 2) * 262;
        const float cy = 100 + static_cast<float>(i / 2) * 44;
        PanelKit::button(body_, sceneName, PLAIN_BUTTONS[i].first, {{cx, cy}, {252, 38}}, 15)
            ->setText(PLAIN_BUTTONS[i].second);
    }
    // The pick lists and their commands.
    auto pick = [this](const char* name, engine::Rect2 rect) {
        // These lists stay empty until setupPickLists() runs, since their contents come from a
        // game that may not exist yet.
        auto* l = body_->createChild<engine::OptionButton>(name);
        l->setRect(rect);
        l->setFontStyle({13, true, 1});
        return l;
    };
    auto command = [this](const char* name, engine::Rect2 rect, const char* text) {
        PanelKit::button(body_, sceneName, name, rect, 14)->setText(text);
    };
    // The handler only remembers the position. The skill is added when "ButtonAddSkill" is
    // pressed.
    pick("OptionButtonSkills", {{310, 414}, {330, 34}})->itemSelected.connect(tracker(), [this](int i) { onSkillPicked(i); });
    command("ButtonAddSkill", {{646, 414}, {130, 34}}, "Add skill");
    pick("OptionButtonTalents", {{790, 414}, {300, 34}})->itemSelected.connect(tracker(), [this](int i) { onTalentPicked(i); });
    command("ButtonAddTalent", {{1094, 414}, {126, 34}}, "Add talent");
    pick("OptionButtonItems", {{310, 454}, {330, 34}})->itemSelected.connect(tracker(), [this](int i) { onItemPicked(i); });
    command("ButtonAddItem", {{646, 454}, {130, 34}}, "Add item");
    pick("OptionButtonLimbs", {{790, 454}, {140, 34}})->itemSelected.connect(tracker(), [this](int i) { onLimbPicked(i); });
    command("ButtonHeroLoseLimb", {{934, 454}, {142, 34}}, "Hero loses it");
    command("ButtonEnemyLoseLimb", {{1080, 454}, {140, 34}}, "Enemy loses it");
    pick("ArenaLocations", {{310, 494}, {300, 34}})->itemSelected.connect(tracker(), [this](int i) { onArenaPicked(i); });
    pick("LocalChampionFights", {{616, 494}, {300, 34}})->itemSelected.connect(tracker(), [this](int i) {
        onChampionPicked(i);
    });
    pick("WarpLocations", {{922, 494}, {298, 34}})->itemSelected.connect(tracker(), [this](int i) { onWarpPicked(i); });
    // The scene buttons along the bottom.
    for (std::size_t i = 0; i < SCENES.size(); ++i) {
        const float cx = 20 + static_cast<float>(i) * 150;
        // Drops the six letters of "Button", so "ButtonArena" is captioned "Arena". Names in
        // SCENES need that prefix for the caption to come out right.
        std::string text = std::string(SCENES[i].first).substr(6);
        PanelKit::button(body_, sceneName, SCENES[i].first, {{cx, 536}, {146, 38}}, 13)->setText(text);
    }
    auto* lfk = body_->createChild<engine::Control>("LFK");
    lfk->setRect({{20, 580}, {1200, 90}});
    // The one place where replies appear. haxxorSay() overwrites it, so just the latest reply can
    // be read.
    reply_ = PanelKit::label(lfk, "Label", {{0, 0}, {1200, 90}}, 18);
    reply_->setFontColor(PanelKit::HEADING);
    reply_->setAutowrap(true);
    body_->hide();
    hide();
}

void HaxxorPanel::ready() {
    // Not a screen: it claims its buttons but does not announce a screen as ready.
    connectButtonNodes();
    // Order matters in what follows: the panel is closed first, then the hold time is chosen from
    // the flag as it stands now. Setting zenMaster later, as opening the panel does, leaves hDel
    // as it was.
    GlobalVars& gv = GlobalVars::get();
    doShow(false);
    if (gv.zenMaster) hDel = OPEN_HOLD_DEVELOPER;
    // A player's run never shows the panel: its lists are not worth the start-up time there.
    if (gv.editorRun) setupPickLists();
    // hero starts out false, so this first flip makes the player's character the target and brings
    // the button caption in line with it.
    switchGladiator();
}

// Only samples the keys. The decision is left to chordCheck(), which takes plain booleans and so
// can be driven without a keyboard.
void HaxxorPanel::process(double /*delta*/) {
    const engine::Input& in = engine::Input::get();
    const bool ctrl = in.isKeyPressed(KEY_LCTRL) || in.isKeyPressed(KEY_RCTRL);
    // Either Ctrl key counts, and all three letters have to be down in the same frame.
    const bool over = ctrl && std::all_of(std::begin(KEY_OVERRIDE), std::end(KEY_OVERRIDE),
                                          [&](std::int32_t k) { return in.isKeyPressed(k); });
    chordCheck(ctrl && in.isKeyPressed(KEY_CHORD), over);
}

// Runs once per frame, but the hold counters advance once per check that gets past sDelay. In an
// editor run that is normally every frame; in other runs it is one frame in twenty, so the same
// limits take about twenty times as long to reach.
void HaxxorPanel::chordCheck(bool chordHeld, bool overrideHeld) {
    // After a reset to 20, the next 19 frames leave at the test below and the 20th gets through.
    // In an editor run the value is reset just after a toggle and otherwise keeps falling below
    // zero, which lets every frame pass.
    --sDelay;
    if (sDelay > 0) return;
    GlobalVars& gv = GlobalVars::get();
    if (!gv.editorRun) {
        // Cleared at each check outside an editor run, so in the test further down overdrive is
        // the only one of the three conditions that can still hold there.
        gv.zenMaster = false;
        hide();
        sDelay = CHECK_REST_FRAMES;
        if (overrideHeld) {
            ++odCounter;
            // With one check per 20 frames, the 200th counted check comes 199 * 20 = 3980 frames
            // after the first. The overdrive test keeps the sound from playing again while the
            // keys stay down.
            if (odCounter >= OVERRIDE_HOLD && !overdrive) {
                JEXSoundManager::get().playUI("Raaah");
                overdrive = true;
            }
        } else {
            // A single check without the keys starts the override count over, so the hold has to
            // be unbroken at every check.
            odCounter = 0;
        }
    }
    if ((gv.zenMaster || overdrive || gv.editorRun) && chordHeld) {
        ++haxCounter;
        // With hDel at 80, holding on after a toggle in an editor run switches the panel again 99
        // frames later: 19 frames are skipped, then 80 are counted. With hDel at 8 it takes 27.
        if (haxCounter >= hDel) {
            haxCounter = 0;
            sDelay = CHECK_REST_FRAMES;
            doShow(!showing);
        }
    }
    // Refreshed here rather than on opening, so the scene name stays right when the scene changes
    // under an open panel.
    if (isVisible()) currentScene_->setText(gv.currentSceneName);
}

// Sets the visibility of both the panel and its layer, and records the state in showing, which
// chordCheck() negates for the next toggle. The body is shown last, after the run check, so
// outside an editor run its controls never appear.
void HaxxorPanel::doShow(bool show) {
    setVisible(show);
    layer_->setVisible(show);
    showing = show;
    if (!show) {
        body_->hide();
        return;
    }
    GlobalVars& gv = GlobalVars::get();
    if (!gv.editorRun) {
        // Outside an editor run an attempt to open ends here: the line is logged, the tree is
        // asked to quit with code 0, and the return keeps zenMaster from being set.
        engine::log(RELEASE_LINE);
        if (engine::SceneTree* tree = getTree()) tree->quit(0);
        return;
    }
    // An empty skill list stands for "lists not filled yet". A player with no learned skill also
    // leaves it empty, in which case all the lists are rebuilt at the next opening. Once it has
    // entries, opening the panel does not refresh them.
    gv.zenMaster = true;
    // Filled at start-up when a game existed then; otherwise at the first opening with one.
    if (getPickList("OptionButtonSkills")->getItemCount() == 0) setupPickLists();
    JEXSoundManager::get().playUI("Alert1");
    body_->show();
    haxxorSay("Welcome, welcome!");
}

// Flips the target and then rewrites the caption. The button is found by its buttonName among the
// body's children, because no pointer to it is kept.
void HaxxorPanel::switchGladiator() {
    hero = !hero;
    for (engine::Node* n : body_->getChildren())
        if (auto* b = dynamic_cast<JEXButton*>(n); b != nullptr && b->buttonName == "ButtonGladiator")
            b->setText(hero ? "Editing Hero" : "Editing Enemy");
}

// Returns a shared pointer, so a caller that holds it keeps the record alive while it works on it.
// The result is null without a game and also when the game has no such character, so both cases
// need one test.
std::shared_ptr<GladiatorObject> HaxxorPanel::target() const {
    const GameData* game = currentGame();
    if (game == nullptr) return nullptr;
    return hero ? game->myGladiatorObject : game->enemyGladiatorObject;
}

void HaxxorPanel::haxxorSay(const std::string& hText) { reply_->setText(hText); }

std::string HaxxorPanel::reply() const { return reply_->getText(); }

// Gives null both for an unknown name and for a node that is not a text field.
engine::LineEdit* HaxxorPanel::getField(std::string_view name) const {
    return dynamic_cast<engine::LineEdit*>(body_->findChild(name));
}

// Reads the field afresh on each call, so the number follows the text as it stands. A missing
// field counts as 0.
int HaxxorPanel::amount(std::string_view field) const {
    const engine::LineEdit* f = getField(field);
    return f != nullptr ? CheatConsolePanel::readAmount(f->getText()) : 0;
}

// Null for an unknown name or another kind of node. Callers here use the result without a test, so
// the names they pass must match those in buildLayout().
engine::OptionButton* HaxxorPanel::getPickList(std::string_view name) const {
    return dynamic_cast<engine::OptionButton*>(body_->findChild(name, false));
}

// Without a game nothing is filled, and the empty lists make doShow() try again later. Skills,
// talents and items are identified by the id stored with each entry, while arenas, champions and
// limbs are identified by position, so the order of those entries must not be changed here alone.
void HaxxorPanel::setupPickLists() {
    GameData* game = currentGame();
    if (game == nullptr) return;
    // Nothing shows as picked until a pick is made, as nothing is; the item list shows its dashes
    // and the limb list the limb it starts with.
    auto fill = [this](const char* name, const std::vector<std::pair<std::string, int>>& entries) {
        engine::OptionButton* l = getPickList(name);
        // Clearing first lets the lists be rebuilt without doubling their entries.
        l->clear();
        for (const auto& [text, id] : entries) l->addItem(text, id);
        const std::string_view n = name;
        // For these two lists row 0 agrees with the stored state: the dashes carry id 0, which
        // counts as no item, and the limb row matches limbLoseID starting at 1.
        if (n == "OptionButtonItems" || n == "OptionButtonLimbs") {
            l->select(0);
            return;
        }
        l->select(-1);
        l->setText(n == "OptionButtonSkills"    ? "Pick a skill"
                   : n == "OptionButtonTalents" ? "Pick a talent"
                   : n == "ArenaLocations"      ? "Fight in an arena"
                   : n == "WarpLocations"       ? "Warp to a town"
                                                : "Fight a champion");
    };
    std::vector<std::pair<std::string, int>> entries;
    for (std::string_view town : TomeOfLocations::ALL_LOCATION_NAMES) entries.emplace_back(std::string(town), 0);
    fill("WarpLocations", entries);
    entries.clear();
    // The ids are all 0 because onArenaPicked() works from the position, taking row 0 as arena
    // number 1.
    for (std::string_view key : TomeOfArenas::arenaKeys) entries.emplace_back(std::string(key), 0);
    fill("ArenaLocations", entries);
    entries.clear();
    int id = 0;
    for (std::string& label : CheatConsolePanel::championLabels()) entries.emplace_back(std::move(label), id++);
    fill("LocalChampionFights", entries);
    entries.clear();
    const GladiatorObject* player = game->myGladiatorObject.get();
    if (player != nullptr && player->mySkills) {
        for (const SkillRow& stored : game->skillsData) {
            const std::optional<SkillRow> row = player->mySkills->retrieveSkillFromData(stored.ID);
            if (!row) continue;
            const Skill skill(*row);
            // Lists the player's skills that have a name and a level of at least 1. The level in
            // the caption is the one at the time of filling.
            if (skill.skillName.empty() || skill.skillLevel <= 0) continue;
            entries.emplace_back(engine::tr(skill.skillName) + ": Lv " + std::to_string(skill.skillLevel),
                                 static_cast<int>(skill.ID));
        }
    }
    fill("OptionButtonSkills", entries);
    entries.clear();
    if (player != nullptr && player->myTalents) {
        for (const TalentRow& stored : game->talentsData) {
            const std::optional<TalentRow> row = player->myTalents->retrieveTalentFromData(stored.ID);
            // The opposite choice to the skills: only named talents still at level 0 in the
            // player's record are offered.
            if (!row || row->currentLevel != 0 || row->talentName.empty()) continue;
            entries.emplace_back(engine::tr(row->talentName), static_cast<int>(row->ID));
        }
    }
    fill("OptionButtonTalents", entries);
    entries.clear();
    entries.emplace_back("-----------", 0);
    for (const ItemRow& row : game->itemData) {
        if (row.itemBaseName.empty()) continue;
        entries.emplace_back(row.itemBaseName + " :Lv" + std::to_string(row.itemLevel) + " ID:" + std::to_string(row.ID),
                             static_cast<int>(row.ID));
    }
    // Sorts by caption as text, so "Axe :Lv10" comes before "Axe :Lv2". The dashes are sorted
    // along with the rest and stay in row 0 because '-' comes before digits and letters, which the
    // selection of row 0 in fill relies on.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    fill("OptionButtonItems", entries);
    entries.clear();
    // The limb order has to match the LIMBS table in doLoseLimb(), since the position alone links
    // the two.
    id = 0;
    for (const char* limb : {"Head", "Torso", "Weapon Arm", "Shield Arm", "Back Leg", "Front Leg"})
        entries.emplace_back(limb, id++);
    fill("OptionButtonLimbs", entries);
}

// Turns a stored position into an entry id. It returns null, meaning nothing usable is picked,
// when no pick was made, when the position yields no entry, or when the id is 0. Picking the
// dashes gives position 0 and id 0, and so "Select an item first."
const engine::OptionButton* HaxxorPanel::pickedList(std::string_view name, const std::optional<int>& at,
                                                    int& id) const {
    const engine::OptionButton* l = getPickList(name);
    const engine::OptionButton::Item* item = at ? l->getItem(*at) : nullptr;
    id = item != nullptr ? item->id : 0;
    return item != nullptr && id != 0 ? l : nullptr;
}

void HaxxorPanel::onSkillPicked(int index) { skillSelectedIndex = index; }
void HaxxorPanel::onTalentPicked(int index) { talentSelectedIndex = index; }
void HaxxorPanel::onItemPicked(int index) { itemSelectedIndex = index; }
// Limbs are kept as 1 to 6: row 2, "Weapon Arm", becomes 3. A position of -1 is clamped to 1.
void HaxxorPanel::onLimbPicked(int index) { limbLoseID = std::clamp(index + 1, 1, 6); }

// Rows count from 0 and arena numbers from 1, so row 0 asks for arena 1. The arena's name is
// stored in the game before the scene change is started, and a failed look-up leaves both
// untouched.
void HaxxorPanel::onArenaPicked(int index) {
    arenaSelectedIndex = index;
    GameData* game = currentGame();
    const std::optional<ArenaData> arena = TomeOfArenas::get().getArenaDataByNumber(index + 1);
    if (game == nullptr || !arena) {
        haxxorSay("Cannot find arena " + std::to_string(index));
        return;
    }
    game->arenaName = arena->arenaName;
    haxxorSay("Arena changing to " + arena->arenaName);
    doChangeSceneTo("ButtonArena");
}

// The row is used directly as the champion's id, without adding 1, to choose between the two intro
// scenes.
void HaxxorPanel::onChampionPicked(int index) {
    championSelectedIndex = index;
    haxxorSay("Preparing Champion Battle ");
    Transition::get().transition_to(TomeOfChampions::checkGrandChampionID(index) ? SceneNames::DOOMTREK_INTRO_SCENE
                                                                                 : SceneNames::LOCAL_CHAMPION_INTRO_SCENE,
                                    5);
}

void HaxxorPanel::onWarpPicked(int /*index*/) {
    // Towns are warped to from the overworld's map, and this game has no overworld screen: the
    // pick is always refused, as it is away from the overworld.
    JEXSoundManager::get().playUI("button_error");
    haxxorSay("You can only do this from the Overworld Scene.");
}

// The loser is named by the argument, not by the hero flag, so either side can be hit whichever
// one is being edited. A refusal leaves the panel open, and success closes it.
void HaxxorPanel::doLoseLimb(bool heroLoses) {
    GameData* game = currentGame();
    GladiatorObject* loser = game == nullptr ? nullptr
                             : heroLoses     ? game->myGladiatorObject.get()
                                             : game->enemyGladiatorObject.get();
    // Passing this test also proves that game is not null, because loser is null without one. The
    // lines below depend on that.
    if (!inBattle() || loser == nullptr || loser->myGladiator == nullptr) {
        JEXSoundManager::get().playUI("button_error");
        haxxorSay("You can only do this while in battle.");
        return;
    }
    struct Limb {
        std::int64_t skill;
        const char* word;
        int side;
    };
    constexpr Limb LIMBS[] = {{TomeOfSkills::ATTACK_HEAD, "head", 0}, {TomeOfSkills::ATTACK_TORSO, "torso", 0},
                              {TomeOfSkills::ATTACK_ARMS, "arms", 1}, {TomeOfSkills::ATTACK_ARMS, "arms", 2},
                              {TomeOfSkills::ATTACK_LEGS, "legs", 1}, {TomeOfSkills::ATTACK_LEGS, "legs", 2}};
    // limbLoseID is a public field, so it is clamped again before it becomes an index. A value of
    // 4 reads LIMBS[3], which is "arms" with side 2, the "Shield Arm" of the list.
    const Limb& limb = LIMBS[std::clamp(limbLoseID, 1, 6) - 1];
    const GladiatorObject* player = game->myGladiatorObject.get();
    // The skill is looked up in the player's skills even when the player is the one losing the
    // limb. It may be null, and the local pointer keeps hold of it during the call.
    SkillPtr skill = player != nullptr && player->mySkills ? player->mySkills->getSkill(limb.skill) : nullptr;
    routines::doLoseLimb(*loser->myGladiator, skill.get(), limb.side, limb.word);
    doShow(false);
}

// Judged by the current scene, not by the game's inCombat flag.
bool HaxxorPanel::inBattle() const { return GlobalVars::get().currentSceneName == SceneNames::ARENA_SCENE; }

// Expects g to be the target record, as the skin is taken from target(). Characters without a
// gladiator on stage are skipped.
void HaxxorPanel::redraw(GladiatorObject& g) {
    if (g.myGladiator != nullptr) g.myGladiator->skinGladiator(target());
}

// Looks the button name up in SCENES and does nothing for an unknown one. inCombat is cleared
// before the change starts, and having no game is allowed, so the screens can be reached without
// one.
void HaxxorPanel::doChangeSceneTo(std::string_view bName) {
    for (const auto& [name, screen] : SCENES) {
        if (bName != name) continue;
        if (GameData* game = currentGame()) game->inCombat = false;
        Transition::get().transition_to(screen, 5);
        return;
    }
}

// The order of the tests is part of the logic. Commands that work without a game come first, then
// those that need a game, then those that need a target. A new command has to go below the check
// whose result it uses.
void HaxxorPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    GlobalVars& gv = GlobalVars::get();
    GameData* game = currentGame();
    auto& sound = JEXSoundManager::get();
    if (bName == "ButtonExit") {
        doShow(false);
        return;
    }
    if (bName == "ButtonGladiator") {
        switchGladiator();
        return;
    }
    if (bName == "ButtonStartFullGame") {
        // Switches the developer flag off again, and closing the panel does not set it, so it
        // stays off until the panel is next opened.
        gv.zenMaster = false;
        if (game != nullptr) game->inCombat = false;
        Transition::get().transition_to(SceneNames::TITLE_SCENE, 5);
        doShow(false);
        return;
    }
    if (bName == "ButtonXanfar") {
        SettingsData& settings = gv.settings();
        settings.completedGameOnce = !settings.completedGameOnce;
        sound.playUI(settings.completedGameOnce ? "Voice41_Cheer" : "Voice41_Taunt");
        haxxorSay(std::string("Setting game complete to  ") + (settings.completedGameOnce ? "True" : "False"));
        return;
    }
    // The mode flag is set before the scene change, which then goes through the same table row as
    // the character creation button.
    if (bName == "ButtonCreateBoss") {
        gv.CREATE_BOSS_MODE = true;
        haxxorSay("Loading boss creator.");
        doChangeSceneTo("ButtonCreateCharacter");
        return;
    }
    const bool sceneButton = std::any_of(SCENES.begin(), SCENES.end(), [&](const auto& s) { return bName == s.first; });
    if (sceneButton) {
        haxxorSay("Changing scene to " + bName);
        doChangeSceneTo(bName);
        return;
    }
    if (game == nullptr) {
        haxxorSay("No game is running.");
        return;
    }
    if (bName == "ButtonChangeChapter") {
        // The lower bound is applied last, so the result is at least 1. With a maxChapter of 5, a
        // typed 9 gives 5 and a typed 0 gives 1.
        game->currentChapter = std::max(1, std::min(amount("ChangeChapterText"), game->maxChapter));
        haxxorSay("Chapter set to " + std::to_string(game->currentChapter));
        return;
    }
    if (bName == "ButtonRestockShops") {
        sound.playUI("xp_gain");
        game->generateNPCGladiators();
        game->doStockShops(true);
        haxxorSay("Stocks have restocked with new items.\nGladiators at Fight Selector refreshed.");
        return;
    }
    if (bName == "ButtonSetDay") {
        const std::string dayText = getField("SetDaysText")->getText();
        const std::string hourText = getField("SetHoursText")->getText();
        TomeOfTime::get().setDay(amount("SetDaysText"));
        TomeOfTime::get().setHour(amount("SetHoursText"));
        haxxorSay("Day set to " + dayText + ". Hour set to " + hourText);
        return;
    }
    if (bName == "ButtonAddDebugChampions") {
        game->addDebugChampions();
        haxxorSay("Debug Champions added.");
        return;
    }
    if (bName == "ButtonPrintInventory") {
        if (game->myGladiatorObject && game->myGladiatorObject->myInventory)
            game->myGladiatorObject->myInventory->printAllInventory(false);
        haxxorSay("Inventory printed to debug console.");
        return;
    }
    if (bName == "ButtonDefeatStarbound") {
        sound.playUI("xp_gain");
        // In battle the opponent is left with 1 health and no armour, and the panel closes so the
        // fight can go on. Elsewhere the button adds the debug champions instead and reports how
        // many grand champions are now recorded.
        if (inBattle() && game->enemyGladiatorObject) {
            game->enemyGladiatorObject->currentHealth = 1;
            game->enemyGladiatorObject->currentArmourTotal = 0;
            haxxorSay("Fight has been won.");
            doShow(false);
        } else {
            game->addDebugChampions();
            haxxorSay("Setting grand champions to " + std::to_string(game->grandChampionsDefeated.size()));
        }
        return;
    }
    if (bName == "ButtonWinFight" || bName == "ButtonLoseFight") {
        sound.playUI("xp_gain");
        const bool win = bName == "ButtonWinFight";
        // The side that surrenders is the one that loses: the enemy for a win, the player for a
        // loss. Like the limb buttons, this ignores the hero flag.
        GladiatorObject* loser = win ? game->enemyGladiatorObject.get() : game->myGladiatorObject.get();
        if (!inBattle() || loser == nullptr || loser->myGladiator == nullptr) {
            haxxorSay("You are not in battle right now.");
            return;
        }
        // Only the enemy's health is set to 0. When the player loses, the surrender alone ends the
        // fight and health is left as it is.
        if (win) loser->currentHealth = 0;
        routines::doSurrender(*loser->myGladiator);
        haxxorSay(win ? "Fight has been won." : "Battle has been lost.");
        doShow(false);
        return;
    }

    if (bName == "ButtonHeroLoseLimb" || bName == "ButtonEnemyLoseLimb") {
        doLoseLimb(bName == "ButtonHeroLoseLimb");
        return;
    }

    // From here on, commands act on the chosen character. Holding the shared pointer keeps the
    // record alive until the handler returns.
    std::shared_ptr<GladiatorObject> g = target();
    if (!g) {
        haxxorSay(hero ? "There is no hero to edit." : "There is no enemy to edit.");
        return;
    }
    if (bName == "ButtonAddGold") {
        sound.playUI("xp_gain");
        g->changeGold(amount("GoldText"));
        haxxorSay("You are granted " + std::to_string(amount("GoldText")) + " gold");
    } else if (bName == "ButtonAddStars") {
        sound.playUI("xp_gain");
        g->changeStars(amount("StarsText"));
        haxxorSay("You are granted " + std::to_string(amount("StarsText")) + " stars");
    } else if (bName == "ButtonAddLevel") {
        sound.playUI("xp_gain");
        // An amount of zero or less adds no level, and the reply then shows the unchanged one.
        for (int i = 0; i < amount("LevelText"); ++i) g->doLevelUp();
        haxxorSay("Gladiator levelled up to level " + std::to_string(g->characterLevel));
    } else if (bName == "ButtonAllStats") {
        // Each pass overwrites the reply, so the text left standing is the one for the last row of
        // STATS.
        for (const Stat& s : STATS) {
            g->change_primary_stat(s.stat, 100);
            haxxorSay("Adding 100 to " + std::string(s.buttonName));
        }
    } else if (bName == "ButtonResetStats") {
        g->resetPrimaryStats();
        haxxorSay("Reset all stats");
    } else if (bName == "ButtonHeal") {
        sound.playUI("xp_gain");
        g->doRejuvinate();
        haxxorSay("Hero has been healed and rejuvinated.");
    } else if (bName == "ButtonClearCooldowns") {
        if (!inBattle()) {
            haxxorSay("You are not in battle right now.");
        } else {
            if (g->mySkills) g->mySkills->resetCooldowns();
            haxxorSay("Cooldown skills are cleared.");
        }
    } else if (bName == "ButtonArmourSet") {
        if (g->myInventory) g->myInventory->addDebugArmourSet(amount("ArmourSetText"));
        redraw(*g);
        haxxorSay("Added armour set : " + std::to_string(amount("ArmourSetText")));
    } else if (bName == "ButtonAddItem") {
        int id = 0;
        if (pickedList("OptionButtonItems", itemSelectedIndex, id) == nullptr) {
            haxxorSay("Select an item first.");
        } else {
            if (g->myInventory) g->myInventory->addItemToInventoryByID(id);
            redraw(*g);
            haxxorSay("Added item : " + std::to_string(id));
        }
    } else if (bName == "ButtonAddSkill") {
        int id = 0;
        // The list was built from the player's skills, but the skill goes to the target, which may
        // be the enemy. The target therefore needs skills of its own, or the command is refused.
        if (pickedList("OptionButtonSkills", skillSelectedIndex, id) == nullptr || !g->mySkills) {
            haxxorSay("Select a skill first.");
        } else {
            // The free slot is looked up before the skill is added, and that same slot is then
            // used for the battle bar.
            const std::int64_t slot = g->mySkills->checkFreeBattleBarSlot();
            g->mySkills->addSkill(id);
            g->mySkills->addSkillToBattleBar(id, slot);
            haxxorSay("Added skill : " + std::to_string(id));
        }
    } else if (bName == "ButtonAddTalent") {
        int id = 0;
        if (pickedList("OptionButtonTalents", talentSelectedIndex, id) == nullptr || !g->myTalents) {
            haxxorSay("Select a talent first.");
        } else {
            // As the cheat console does: counted at once, never lowering a known level.
            TalentSystem& talents = *g->myTalents;
            // The offered talents were at level 0 for the player when the list was filled, but the
            // target may be the enemy or may have gained the talent since. A known level of 3
            // stays 3, and 0 becomes 1.
            const std::int64_t known = talents.checkForTalent(id, TalentSystem::ORIGINAL_ARRAY);
            talents.addTalent(id, std::max<std::int64_t>(known, 1), TalentSystem::ORIGINAL_ARRAY);
            // The talent goes into the original array, so the combined set has to be rebuilt
            // before the stats are updated from it.
            talents.combineOriginalAndBonusTalents();
            g->updateGladiatorStats();
            haxxorSay("Added talent : " + std::to_string(id) + " at lev 1");
        }
    } else if (bName == "ButtonAddItemByID") {
        if (g->myInventory) g->myInventory->addItemToInventoryByID(amount("ItemIDText"));
        haxxorSay("Added item : " + std::to_string(amount("ItemIDText")));
    } else {
        // Whatever is left is taken for a stat button. "ButtonAgility" with its starting text of
        // 10 raises agility by 10, and a name not in the table changes nothing.
        for (const Stat& s : STATS) {
            if (bName != s.buttonName) continue;
            g->change_primary_stat(s.stat, amount(s.field));
            haxxorSay("Adding " + std::to_string(amount(s.field)) + " to " + bName);
        }
    }
}

}  // namespace game
