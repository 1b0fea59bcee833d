/*
 * Builds the champion authoring screen and edits the current player's record in place. The widgets
 * are made once in the constructor; their lists and texts wait until setupPanel runs. A handler
 * usually changes the record, announces the new look through update_gladiator_skin and calls
 * updatePanels, which writes the record back into the widgets. During that writing refreshing_ is
 * raised, so the alignment and colour handlers ignore the changes it causes. Saving goes to the
 * number typed in the ChampionID field, and photo mode shows the same record on a second actor.
 */
#include "game/panels/CreateChampionPanel.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/LoadGuard.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/framework/Transition.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/Animations.h"
#include "game/tomes/SeasonalThemes.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfPalettes.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/VoiceSets.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::HAlign;
using engine::tr;

// The order is the species numbering: a key's position plus one is its speciesNum, so HUMAN is 1
// and AUTOMATON is 16. onSpeciesSelected hands the list position straight to setCharacterSpecies,
// so reordering this table would give champions another species.
constexpr std::array<std::string_view, 16> SPECIES_KEYS = {
    "HUMAN", "GUNTERIAN", "ELDOR_HATHIAN", "CYCLADIAN", "FAE",    "CRAGGITE",   "KLERGISH", "HALLIAN",
    "GLAMOURZON", "UNDEAD", "YEREN", "GOLEM", "FLORALISK", "SAGAN_BLOB", "HAXXAPOD", "AUTOMATON"};

// Entry i of the class list is key i - 1, because the heading takes position 0; onClassSelected
// undoes that shift.
constexpr std::array<std::string_view, 6> CLASS_KEYS = {"KNIGHT", "WARRIOR", "WIZARD", "ROGUE", "BARD", "PRIEST"};

// The 22 special body-part rows, in the overlay's order.
constexpr std::array<std::string_view, 22> BODY_PART_ROWS = {
    "specialHeadSkullNum",     "specialBeardNum",         "specialHairNum",         "specialHeadNum",
    "specialEyesNum",          "specialFeaturesNum",      "specialRacialFeaturesNum", "specialTorsoNum",
    "specialGroinNum",         "specialUpperArmLeftNum",  "specialLowerArmLeftNum", "specialHandLeftNum",
    "specialHandLeftFrontNum", "specialUpperArmRightNum", "specialLowerArmRightNum", "specialHandRightNum",
    "specialUpperLegLeftNum",  "specialLowerLegLeftNum",  "specialFootLeftNum",     "specialUpperLegRightNum",
    "specialLowerLegRightNum", "specialFootRightNum"};

// The eight statistic fields, as setVitalStatsFromPanel writes them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> STAT_FIELDS = {{
    {"Strength", "Strength"},
    {"Intellect", "Intellect"},
    {"Agility", "Agility"},
    {"Vitality", "Vitality"},
    {"Attack", "Attack"},
    {"Defence", "Defence"},
    {"Charisma", "Charisma"},
    {"Stamina", "Stamina"},
}};

// Gives a pointer into the record, so one lookup serves both reading and writing a statistic. A
// name that matches none of the tests ends at baseStamina, so callers must pass names from
// STAT_FIELDS.
double* baseStat(GladiatorObject& g, std::string_view field) {
    if (field == "Strength") return &g.baseStrength;
    if (field == "Intellect") return &g.baseIntellect;
    if (field == "Agility") return &g.baseAgility;
    if (field == "Vitality") return &g.baseVitality;
    if (field == "Attack") return &g.baseAttack;
    if (field == "Defence") return &g.baseDefence;
    if (field == "Charisma") return &g.baseCharisma;
    return &g.baseStamina;
}

// Rounds to the nearest whole number, halves away from zero: 12.4 gives "12" and 12.5 gives "13".
std::string whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// The name is the key that getField searches for, so a rename here has to be followed wherever the
// field is read or filled.
engine::LineEdit* field(engine::Node* parent, std::string name, engine::Rect2 rect, int maxLength = 12) {
    auto* f = parent->createChild<engine::LineEdit>(std::move(name));
    f->setRect(rect);
    f->setMaxLength(maxLength);
    f->setFontColor(PanelKit::TEXT);
    return f;
}

engine::OptionButton* list(engine::Node* parent, std::string name, engine::Rect2 rect) {
    auto* l = parent->createChild<engine::OptionButton>(std::move(name));
    l->setRect(rect);
    return l;
}

engine::Label* caption(engine::Node* parent, std::string name, engine::Rect2 rect, std::string text,
                       int size = 14) {
    engine::Label* l = PanelKit::label(parent, std::move(name), rect, size);
    l->setFontColor(PanelKit::DIM);
    l->setText(std::move(text));
    return l;
}

// onButtonPressed compares the name, not the shown text: the text may change freely, the name must
// match a branch there.
JEXButton* button(engine::Node* parent, const std::string& scene, std::string name, engine::Rect2 rect,
                  std::string text, int size = 14) {
    JEXButton* b = PanelKit::button(parent, scene, std::move(name), rect, size);
    b->setText(std::move(text));
    return b;
}

}  // namespace

// Several groups hold a child called NameLabel, so the group is found first and the label is then
// sought under it. The callers use the result directly, which means the group names they pass must
// stay those given in buildMainColumn.
engine::Label* CreateChampionPanel::nameLabel(std::string_view group) const {
    engine::Node* g = findChild(group);
    return g ? g->findChild<engine::Label>("NameLabel", false) : nullptr;
}

// The field's own name, LineEdit, says nothing unique, so it is reached through its group.
engine::LineEdit* CreateChampionPanel::grandChampionField() const {
    engine::Node* g = findChild("GrandChampionID");
    return g ? g->findChild<engine::LineEdit>("LineEdit", false) : nullptr;
}

// Building here means that the widget pointers are set before doSceneReady or updatePanels can
// run.
CreateChampionPanel::CreateChampionPanel() : BaseScene(std::string(SCENE_NAME)) { buildLayout(); }

CreateChampionPanel::~CreateChampionPanel() = default;

// --- layout -------------------------------------------------------------------------------

void CreateChampionPanel::buildLayout() {
    // The item, skill and body-part layers cover the gear column's area and the photo layer covers
    // both columns (x 460 to 1264), so the columns are built first and the photo layer last.
    buildMainColumn();
    buildGearColumn();
    buildItemLayer();
    buildSkillLayer();
    buildBodyPartsLayer();
    status_ = PanelKit::label(this, "Status", {{870, 70}, {390, 30}}, 14);
    status_->setFontColor(PanelKit::HEADING);
    status_->setAutowrap(true);
    // Between the creation screen's own two buttons.
    button(this, sceneName, "ButtonQuickSave", {{690, 652}, {168, 56}}, "Quick save", 18);
    button(this, sceneName, "ButtonSave", {{862, 652}, {168, 56}}, "Save and go", 18);
    buildPhotoLayer();
}

// Stacks its blocks downwards: y is the top of the next block, and a block adds its height once it
// is placed. The header takes 30, the champion row 60, the level row 42 and the power score 28, so
// the class group starts at 160; five groups of 58 then put the alignment and colour block at 450.
// A block inserted anywhere moves what follows without further edits.
void CreateChampionPanel::buildMainColumn() {
    PanelKit::box(this, "MainBox", {{460, 70}, {400, 570}});
    column_ = createChild<engine::ScrollContainer>("MainColumn");
    column_->setRect({{466, 76}, {388, 558}});
    content_ = column_->createChild<engine::Control>("Content");
    const std::string& s = sceneName;
    float y = 0;
    engine::Label* header = PanelKit::label(content_, "SectionHeader", {{0, y}, {370, 26}}, 18, HAlign::LEFT, true);
    header->setFontColor(PanelKit::HEADING);
    y += 30;

    auto* champ = content_->createChild<engine::Control>("ChampionTRName");
    champ->setRect({{0, y}, {370, 56}});
    caption(champ, "NameLabel", {{0, 0}, {260, 18}}, "Champion");
    caption(champ, "IDLabel", {{270, 0}, {100, 18}}, "Number");
    list(champ, "OptionButton", {{0, 20}, {262, 32}})->itemSelected.connect(tracker(), [this](int i) {
        onChampionSelected(i);
    });
    // Four characters allow numbers beyond the range in the hint; the range is tested when saving,
    // not while typing.
    field(champ, "ChampionID", {{270, 20}, {100, 32}}, 4)->setPlaceholder("1-99");
    y += 60;

    auto* level = content_->createChild<engine::Control>("LevelPanel");
    level->setRect({{0, y}, {370, 40}});
    button(level, s, "ButtonSubtractLevel", {{0, 2}, {40, 34}}, "-", 18);
    PanelKit::label(level, "NumLabel", {{46, 6}, {110, 28}}, 17, HAlign::CENTER, true);
    button(level, s, "ButtonAddLevel", {{160, 2}, {40, 34}}, "+", 18);
    // Shares the level row: y has not moved on yet, and the level buttons end at x 200, before
    // this group starts at 210.
    auto* grand = content_->createChild<engine::Control>("GrandChampionID");
    grand->setRect({{210, y}, {160, 40}});
    caption(grand, "NameLabel", {{0, 0}, {80, 36}}, "Grand no.");
    field(grand, "LineEdit", {{84, 2}, {76, 32}}, 4);
    y += 42;
    auto* power = content_->createChild<engine::Control>("PowerScore");
    power->setRect({{0, y}, {370, 24}});
    PanelKit::label(power, "Stat", {{0, 0}, {370, 24}}, 15);
    y += 28;

    // Makes one titled list with a label for the current value and moves y on by 58, so the order
    // of the calls is the order on the screen. The list is always called OptionButton; getList and
    // nameLabel tell the groups apart by the group's name.
    auto group = [&](const char* name, const char* title, auto handler) {
        auto* g = content_->createChild<engine::Control>(name);
        g->setRect({{0, y}, {370, 56}});
        caption(g, "Title", {{0, 0}, {120, 18}}, title);
        PanelKit::label(g, "NameLabel", {{120, 0}, {250, 18}}, 14)->setFontColor(PanelKit::TEXT);
        list(g, "OptionButton", {{0, 20}, {370, 32}})->itemSelected.connect(tracker(), handler);
        y += 58;
        return g;
    };
    group("CharacterClass", "Class", [this](int i) { onClassSelected(i); });
    group("SubClass", "Sub-class", [this](int i) { onSubClassSelected(i); });
    group("CharacterSpecies", "Species", [this](int i) { onSpeciesSelected(i); });
    group("CharacterHomeland", "Homeland", [this](int i) { onHomelandSelected(i); });
    engine::Control* voice = group("VoiceSet", "Voice", [this](int i) { onVoiceSelected(i); });
    // The voice list is narrowed from 370 to 300 to leave room for the play button, which runs
    // from 306 to 370.
    if (auto* l = dynamic_cast<engine::Control*>(voice->findChild("OptionButton"))) l->setSize({300, 32});
    button(voice, s, "ButtonPlayVoice", {{306, 20}, {64, 32}}, "Play");

    auto* looks = content_->createChild<engine::Control>("AlignmentAndHairColorPanel");
    looks->setRect({{0, y}, {370, 170}});
    caption(looks, "AlignmentTitle", {{0, 0}, {120, 18}}, "Alignment");
    engine::LineEdit* aln = field(looks, "AlignmentValue", {{0, 20}, {90, 30}}, 6);
    // This handler also has to cope with the text updatePanels writes into the field; it does so
    // by testing refreshing_.
    aln->textChanged.connect(tracker(), [this](const std::string&) { onAlignmentTextChanged(); });
    alignmentSlider_ = PanelKit::slider(looks, "AlignmentSlider", {{100, 26}, {270, 20}},
                                        TomeOfKnowledge::alignmentValueMin, TomeOfKnowledge::alignmentValueMax, 10);
    alignmentSlider_->valueChanged.connect(tracker(), [this](double v) { onAlignmentSliderChanged(v); });
    caption(looks, "HairTitle", {{0, 56}, {180, 18}}, "Hair colour");
    caption(looks, "SkinTitle", {{190, 56}, {180, 18}}, "Skin colour");
    field(looks, "HairColorValue", {{0, 76}, {130, 30}}, 9)->textChanged.connect(
        tracker(), [this](const std::string&) { onHairColorChanged(); });
    // Starts fully transparent and stays so until updatePanels finds a readable colour in the
    // record.
    hairSwatch_ = looks->createChild<engine::ColorRect>("CustomHairColorRect", engine::Color{0, 0, 0, 0});
    hairSwatch_->setRect({{136, 76}, {40, 30}});
    field(looks, "SkinColorValue", {{190, 76}, {130, 30}}, 9)->textChanged.connect(
        tracker(), [this](const std::string&) { onSkinColorChanged(); });
    skinSwatch_ = looks->createChild<engine::ColorRect>("CustomSkinColorRect", engine::Color{0, 0, 0, 0});
    skinSwatch_->setRect({{326, 76}, {40, 30}});
    caption(looks, "ShaderTitle", {{0, 112}, {180, 18}}, "Skin shader");
    list(looks, "OptionButtonSkinShader", {{0, 132}, {370, 32}})->itemSelected.connect(
        tracker(), [this](int i) { onSkinShaderSelected(i); });
    y += 174;

    auto* custom = content_->createChild<engine::Control>("CustomBitsPanel");
    // The first word of a pair is the field's name, by which updatePanels fills it and
    // onSetCustomBits reads it; the second is the caption on the screen.
    const char* customFields[][2] = {{"CustomWeight", "Weight"},        {"CustomHeight", "Height"},
                                     {"CustomAvatarNum", "Avatar"},     {"CustomVoiceName", "Voice step"},
                                     {"CustomHomelandName", "Homeland key"}, {"CustomSpeciesName", "Species key"},
                                     {"SeasonalName", "Season"},        {"HairNum", "Hair"},
                                     {"BeardNum", "Beard"},             {"FeaturesNum", "Features"}};
    float cy = 0;
    caption(custom, "Title", {{0, cy}, {370, 18}}, "Custom looks (empty or 0 keeps the value)");
    cy += 20;
    // Lays the fields out in two columns: even positions at x 0, odd ones at 188, with a new row
    // after an odd one. Ten fields make five rows, so cy goes from 20 to 190. With an odd number
    // of fields the last row would not be counted, and the button below would be placed over it.
    for (std::size_t i = 0; i < std::size(customFields); ++i) {
        const float cx = (i % 2) * 188.0f;
        caption(custom, std::string(customFields[i][0]) + "Label", {{cx, cy}, {84, 30}}, customFields[i][1], 13);
        field(custom, customFields[i][0], {{cx + 86, cy}, {96, 30}}, 24);
        if (i % 2 == 1) cy += 34;
    }
    button(custom, s, "ButtonSetCustomBits", {{0, cy}, {370, 34}}, "Set custom looks");
    cy += 38;
    custom->setRect({{0, y}, {370, cy}});
    y += cy + 4;

    auto* vital = content_->createChild<engine::Control>("VitalStatsPanel");
    float vy = 0;
    caption(vital, "Title", {{0, vy}, {370, 18}}, "Base statistics");
    vy += 20;
    // Uses the same two-column walk as the custom fields: eight statistics fill four rows and take
    // vy from 20 to 156. The table's count must stay even for the lines below to clear the last
    // row.
    for (std::size_t i = 0; i < STAT_FIELDS.size(); ++i) {
        const float vx = (i % 2) * 188.0f;
        caption(vital, std::string(STAT_FIELDS[i].first) + "Label", {{vx, vy}, {84, 30}},
                std::string(STAT_FIELDS[i].second), 13);
        field(vital, std::string(STAT_FIELDS[i].first), {{vx + 86, vy}, {96, 30}}, 6);
        if (i % 2 == 1) vy += 34;
    }
    // These three lines are results, not input; updateVitalStatsPanel fills them by name.
    for (const char* name : {"TotalStats", "RecommendedStats", "RegularStats"}) {
        PanelKit::label(vital, name, {{0, vy}, {370, 20}}, 14);
        vy += 22;
    }
    button(vital, s, "ButtonSetVitalStats", {{0, vy}, {370, 34}}, "Set statistics and quick save");
    vy += 38;
    vital->setRect({{0, y}, {370, vy}});
    y += vy + 4;
    button(content_, s, "ButtonHideHelmet", {{0, y}, {370, 34}}, "Hide or show helmet");
    y += 40;
    // The height is known only now that the last block is placed. It must cover y in full, or the
    // scroll column could not bring the lowest buttons into view.
    content_->setRect({{0, 0}, {372, y}});
}

void CreateChampionPanel::buildGearColumn() {
    PanelKit::box(this, "GearBox", {{866, 70}, {398, 570}});
    const std::string& s = sceneName;
    float x = 870;
    // The four buttons are children of the panel, not of gear_, and end at y 138, just above the
    // overlays at 140. So they remain reachable while an overlay is open, and the button that
    // opened it can close it again.
    for (const auto& [name, text] : {std::pair{"ButtonShowItemPanel", "Items"}, std::pair{"ButtonShowSkillPanel", "Skills"},
                                     std::pair{"ButtonShowSpecialBodyPartsPanel", "Body parts"},
                                     std::pair{"ButtonPhotoMode", "Photo"}}) {
        button(this, s, name, {{x, 104}, {94, 34}}, text);
        x += 98;
    }
    // Holds what showOverlay hides in one go: the steppers, the set and magic buttons and the
    // random skill buttons.
    gear_ = createChild<engine::Control>("Gear");
    gear_->setRect({{870, 144}, {390, 494}});
    itemsPanel_ = gear_->createChild<engine::Control>("ItemsPanel");
    itemsPanel_->setRect({{0, 0}, {390, 420}});
    float y = 0;
    // Makes a left button, a label and a right button whose names are built from word, such as
    // ButtonLeftWeapon and ButtonRightWeapon. onButtonPressed puts the same names together when it
    // looks for a stepper, so the prefixes must agree in both places.
    auto stepper = [&](const std::string& word, const std::string& text) {
        button(itemsPanel_, s, "ButtonLeft" + word, {{0, y}, {40, 30}}, "<");
        PanelKit::label(itemsPanel_, word + "Label", {{46, y + 4}, {180, 24}}, 14)->setText(text);
        button(itemsPanel_, s, "ButtonRight" + word, {{230, y}, {40, 30}}, ">");
        y += 33;
    };
    stepper("Weapon", "Weapon");
    // The rows come from the table that onButtonPressed also walks, so an armour kind added to
    // ARMOUR_KINDS gets its buttons and their handling together.
    for (const ArmourKind& k : ARMOUR_KINDS) stepper(std::string(k.button), std::string(k.button));
    caption(itemsPanel_, "SetTitle", {{0, y}, {70, 30}}, "Set", 14);
    field(itemsPanel_, "ArmourSetNumber", {{40, y}, {60, 30}}, 3);
    button(itemsPanel_, s, "ButtonUpdateArmourSet", {{106, y}, {140, 30}}, "Put on set");
    button(itemsPanel_, s, "ButtonSuggestArmourSet", {{250, y}, {140, 30}}, "Suggest set");
    y += 33;
    // A row holds two buttons, each as its name followed by its text.
    const char* pairs[][4] = {{"ButtonMagicWeapon", "Magic weapon", "ButtonMagicArmour", "Magic armour"},
                              {"ButtonRunicWeapon", "Runic weapon", "ButtonRunicWeaponAlt", "Runic off-hand"},
                              {"ButtonRandomInventory", "Random potions", "ButtonClearInventory", "Clear inventory"}};
    for (auto& p : pairs) {
        button(itemsPanel_, s, p[0], {{0, y}, {192, 30}}, p[1]);
        button(itemsPanel_, s, p[2], {{198, y}, {192, 30}}, p[3]);
        y += 33;
    }
    // Replaces the provisional height of 420 with the real one, and the skill buttons are then
    // placed 4 below it.
    itemsPanel_->setRect({{0, 0}, {390, y}});
    skillsPanel_ = gear_->createChild<engine::Control>("SkillsPanel");
    skillsPanel_->setRect({{0, y + 4}, {390, 34}});
    button(skillsPanel_, s, "ButtonRandomSkills", {{0, 0}, {192, 30}}, "Random skills");
    button(skillsPanel_, s, "ButtonClearSkills", {{198, 0}, {192, 30}}, "Clear skills");
}

// Built hidden; showOverlay opens it. The rows walk down from y 4 and reach 288 at the items
// label, which takes the remaining 208 so that it ends at 496 in a layer 500 high. A new row
// therefore shortens that label rather than running out of the box.
void CreateChampionPanel::buildItemLayer() {
    const std::string& s = sceneName;
    itemLayer_ = PanelKit::box(this, "ItemLayer", {{866, 140}, {398, 500}});
    float y = 4;
    list(itemLayer_, "OptionButtonCat", {{4, y}, {190, 30}})->itemSelected.connect(
        tracker(), [this](int i) { onCategorySelected(i); });
    list(itemLayer_, "OptionButtonSubCat", {{200, y}, {194, 30}})->itemSelected.connect(
        tracker(), [this](int i) { onSubCategorySelected(i); });
    y += 34;
    caption(itemLayer_, "LevRangeLabel", {{4, y}, {150, 30}}, "Levels below own", 13);
    field(itemLayer_, "LevRange", {{150, y}, {50, 30}}, 3);
    y += 34;
    list(itemLayer_, "OptionButtonItems", {{4, y}, {390, 30}})->itemSelected.connect(
        tracker(), [this](int i) { onItemSelected(i); });
    y += 34;
    // Despite its name, AddRemoveItemLabel is an input field: it holds the item id and is found
    // through getField, not getText.
    const char* fields[][2] = {{"AddRemoveItemLabel", "Id"}, {"Qty", "Qty"}, {"iPrefix", "Pre"}, {"iSuffix", "Suf"}};
    float x = 4;
    // A caption of 30 and a field of 62 are repeated every 98, so the four pairs start at 4, 102,
    // 200 and 298 and the last ends at 390.
    for (auto& f : fields) {
        caption(itemLayer_, std::string(f[0]) + "Caption", {{x, y}, {30, 30}}, f[1], 12);
        field(itemLayer_, f[0], {{x + 30, y}, {62, 30}}, 6);
        x += 98;
    }
    y += 34;
    list(itemLayer_, "OptionButtonBlueprintSpecial", {{4, y}, {190, 30}})->itemSelected.connect(
        tracker(), [this](int i) { onBlueprintSpecialSelected(i); });
    list(itemLayer_, "OptionButtonHolySpecial", {{200, y}, {194, 30}})->itemSelected.connect(
        tracker(), [this](int i) { onHolySpecialSelected(i); });
    y += 34;
    button(itemLayer_, s, "ButtonAddItem", {{4, y}, {126, 30}}, "Add item");
    button(itemLayer_, s, "ButtonAddOtherHandItem", {{134, y}, {126, 30}}, "Add off-hand");
    button(itemLayer_, s, "ButtonRemoveItem", {{264, y}, {130, 30}}, "Remove item");
    y += 34;
    button(itemLayer_, s, "ButtonAddReward", {{4, y}, {126, 30}}, "Add reward");
    button(itemLayer_, s, "ButtonClearRewards", {{134, y}, {126, 30}}, "Clear rewards");
    button(itemLayer_, s, "ButtonRandomRewards", {{264, y}, {130, 30}}, "Random rewards");
    y += 36;
    engine::Label* rewards = PanelKit::label(itemLayer_, "RewardsLabel", {{4, y}, {390, 40}}, 13);
    rewards->setAutowrap(true);
    y += 44;
    engine::Label* items = PanelKit::label(itemLayer_, "ItemsLabel", {{4, y}, {390, 496 - y}}, 12);
    items->setAutowrap(true);
    itemLayer_->hide();
}

// Built hidden like the item layer. Its rows reach y 202 at the skills label, which takes the
// remaining 294.
void CreateChampionPanel::buildSkillLayer() {
    const std::string& s = sceneName;
    skillLayer_ = PanelKit::box(this, "SkillLayer", {{866, 140}, {398, 500}});
    float y = 4;
    list(skillLayer_, "OptionButtonSkillsCat", {{4, y}, {390, 30}})->itemSelected.connect(
        tracker(), [this](int i) { onSkillTreeSelected(i); });
    y += 34;
    list(skillLayer_, "OptionButtonSkills", {{4, y}, {390, 30}})->itemSelected.connect(
        tracker(), [this](int i) { onSkillSelected(i); });
    y += 34;
    button(skillLayer_, s, "ButtonAddSkill", {{4, y}, {390, 30}}, "Add chosen skill");
    y += 34;
    caption(skillLayer_, "SkillNumberCaption", {{4, y}, {60, 30}}, "Skill id", 13);
    field(skillLayer_, "SkillNumber", {{64, y}, {80, 30}}, 6);
    button(skillLayer_, s, "ButtonAddSkillByNumber", {{150, y}, {120, 30}}, "Add by id");
    button(skillLayer_, s, "ButtonRemoveSkill", {{274, y}, {120, 30}}, "Remove by id");
    y += 36;
    auto* boss = skillLayer_->createChild<engine::Control>("BossStats");
    boss->setRect({{4, y}, {390, 56}});
    caption(boss, "Title", {{0, 0}, {390, 18}}, "Trees of random skills: first, second, third", 13);
    // The lists are numbered 1 to 3, in their names and in the handler's first argument, while i
    // counts from 0. The handler captures i by value: it runs long after this loop has ended, when
    // a reference to i would be dangling.
    for (int i = 0; i < 3; ++i) {
        list(boss, "OptionButton" + std::to_string(i + 1), {{i * 130.0f, 20}, {126, 30}})
            ->itemSelected.connect(tracker(), [this, i](int index) { onPreferredTreeSelected(i + 1, index); });
    }
    y += 60;
    engine::Label* skills = PanelKit::label(skillLayer_, "SkillsLabel", {{4, y}, {390, 496 - y}}, 13);
    skills->setAutowrap(true);
    skillLayer_->hide();
}

// Makes one number box for each name in BODY_PART_ROWS and collects the boxes in that order.
// setupSpecialBodyPartsOptions and updateSpecialBodyParts pair box i with entry i of
// specialBodyParts, so the three orders have to stay the same.
void CreateChampionPanel::buildBodyPartsLayer() {
    bodyLayer_ = PanelKit::box(this, "SpecialBodyPartsLayer", {{866, 140}, {398, 500}});
    for (std::size_t i = 0; i < BODY_PART_ROWS.size(); ++i) {
        // Whole-number division picks the column and the remainder the row, eleven rows to a
        // column: entry 13 lands at x 200 and y 80.
        const float x = 4 + (i / 11) * 196.0f;
        const float y = 4 + (i % 11) * 38.0f;
        auto* row = bodyLayer_->createChild<engine::Control>(std::string(BODY_PART_ROWS[i]));
        row->setRect({{x, y}, {192, 34}});
        // "specialUpperArmLeftNum" reads "UpperArmLeft".
        std::string_view shown = BODY_PART_ROWS[i];
        // Cuts the seven letters of "special" and then the three of "Num", so a row name added to
        // the table must have both.
        shown.remove_prefix(7);
        shown.remove_suffix(3);
        caption(row, "Label", {{0, 0}, {130, 32}}, std::string(shown), 12);
        bodyPartBoxes_.push_back(field(row, "SNum", {{132, 1}, {56, 30}}, 4));
    }
    button(bodyLayer_, sceneName, "ButtonUpdateSpecialBodyParts", {{4, 424}, {192, 34}}, "Apply parts");
    button(bodyLayer_, sceneName, "ButtonClearSpecialBodyParts", {{200, 424}, {194, 34}}, "Clear all parts");
    bodyLayer_->hide();
}

void CreateChampionPanel::buildPhotoLayer() {
    const std::string& s = sceneName;
    photoLayer_ = PanelKit::box(this, "PhotoLayer", {{460, 70}, {804, 570}});
    auto* backdrop = photoLayer_->createChild<engine::ColorRect>("Backdrop", engine::Color{0.55f, 0.62f, 0.70f, 1});
    backdrop->setRect({{4, 4}, {796, 480}});
    auto* holder = photoLayer_->createChild<engine::Control>("Stage");
    holder->setRect({{4, 4}, {796, 480}});
    // This actor belongs to the photo layer and is separate from the one the record points to;
    // doPhotoMode keeps the two apart.
    photoGladiator_ = holder->addChild(makeGladiator("Gladiator"));
    // Half of the stage's 796 width, and 40 above its lower edge.
    photoGladiator_->setPosition({398, 440});
    float x = 4;
    // Ten buttons at a spacing of 68 bring x from 4 to 684, where the close button fits with its
    // width of 116, ending at 800 in a layer 804 wide. An eleventh button would push it out of the
    // box.
    for (const auto& [name, text] :
         {std::pair{"ButtonPrevChamp", "<<"}, std::pair{"ButtonNextChamp", ">>"}, std::pair{"ButtonLeft", "<"},
          std::pair{"ButtonRight", ">"}, std::pair{"ButtonUp", "^"}, std::pair{"ButtonDown", "v"},
          std::pair{"ButtonZoomIn", "+"}, std::pair{"ButtonZoomOut", "-"}, std::pair{"ButtonExpressionEyes", "Eyes"},
          std::pair{"ButtonExpressionMouth", "Mouth"}}) {
        button(photoLayer_, s, name, {{x, 490}, {64, 34}}, text);
        x += 68;
    }
    // Has the same name as the gear column's photo button on purpose of one branch: doPhotoMode
    // toggles, so the first press opens the layer and this one closes it.
    button(photoLayer_, s, "ButtonPhotoMode", {{x, 490}, {116, 34}}, "Close photo");
    button(photoLayer_, s, "ButtonPrevAnim", {{4, 530}, {48, 34}}, "<");
    list(photoLayer_, "OptionButtonAnims", {{56, 530}, {300, 34}})->itemSelected.connect(
        tracker(), [this](int i) { onAnimSelected(i); });
    button(photoLayer_, s, "ButtonNextAnim", {{360, 530}, {48, 34}}, ">");
    button(photoLayer_, s, "ButtonPlayAgain", {{412, 530}, {120, 34}}, "Play again");
    photoLayer_->hide();
}

// --- parts --------------------------------------------------------------------------------

engine::LineEdit* CreateChampionPanel::getField(std::string_view name) const {
    // Gives null both when no child has the name and when the child is another kind of widget.
    // Many callers use the result at once, so a renamed field must be renamed there too.
    return dynamic_cast<engine::LineEdit*>(findChild(name));
}

engine::OptionButton* CreateChampionPanel::getList(std::string_view name) const {
    // A layer's list, such as OptionButtonCat, is found by its own name. For a group name such as
    // VoiceSet the child found is a plain control, the cast gives null, and the search goes on
    // inside the group.
    if (auto* l = dynamic_cast<engine::OptionButton*>(findChild(name))) return l;
    // The main column's lists are named by their group.
    if (engine::Node* group = findChild(name)) return dynamic_cast<engine::OptionButton*>(group->findChild("OptionButton", false));
    return nullptr;
}

engine::Label* CreateChampionPanel::getText(std::string_view name) const {
    return dynamic_cast<engine::Label*>(findChild(name));
}

std::string CreateChampionPanel::status() const { return status_->getText(); }

// The status line shows the latest message alone; the log keeps the earlier ones.
void CreateChampionPanel::say(const std::string& line) {
    engine::log(line);
    status_->setText(line);
}

// Collects the digits and skips other characters, so it takes half-typed text without failing:
// "12a3" gives 123, "-7" gives -7, and an empty text gives 0. A minus counts only before the first
// digit, so "5-3" gives 53.
std::int64_t CreateChampionPanel::readWhole(std::string_view text) {
    constexpr std::int64_t LIMIT = 1'000'000'000;
    bool negative = false;
    bool seenDigit = false;
    std::int64_t value = 0;
    for (char c : text) {
        if (c == '-' && !seenDigit) negative = true;
        if (c < '0' || c > '9') continue;
        seenDigit = true;
        // Held to the limit at each digit, not at the end: value stays at or below a billion
        // before it is multiplied, so a long run of digits cannot overflow.
        value = std::min(LIMIT, value * 10 + (c - '0'));
    }
    return negative ? -value : value;
}

// A missing field, an empty one and a typed 0 all give 0. Where empty must differ from 0,
// championNumberField is used instead.
std::int64_t CreateChampionPanel::fieldWhole(std::string_view name) const {
    const engine::LineEdit* f = getField(name);
    return f ? readWhole(f->getText()) : 0;
}

// Tells "nothing typed" from a number: a text without digits gives no value, so the save can ask
// for a number instead of refusing 0. The range is left to the callers; "-5" comes back as -5.
std::optional<std::int64_t> CreateChampionPanel::championNumberField() const {
    const engine::LineEdit* f = getField("ChampionID");
    if (!f || std::none_of(f->getText().begin(), f->getText().end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return readWhole(f->getText());
}

// Half the level, rounded, less one, held between 0 and MAX_LEVEL_ARMOUR_SET. Level 7 gives 3.5,
// rounded to 4, so set 3; level 10 gives set 4; level 1 gives 0.5, rounded to 1, so set 0. Below
// that the lower bound catches the -1.
int CreateChampionPanel::armourSetForLevel(std::int64_t level) {
    const auto half = static_cast<std::int64_t>(std::llround(static_cast<double>(level) * 0.5));
    return static_cast<int>(std::clamp<std::int64_t>(half - 1, 0, MAX_LEVEL_ARMOUR_SET));
}

// The pointers lead into the given record, so they are good only while it lives and are fetched
// anew for each use. The order is that of BODY_PART_ROWS; a part added here needs its row at the
// same position there.
std::vector<std::int64_t*> CreateChampionPanel::specialBodyParts(GladiatorObject& g) {
    return {&g.specialHeadSkullNum,     &g.specialBeardNum,         &g.specialHairNum,
            &g.specialHeadNum,          &g.specialEyesNum,          &g.specialFeaturesNum,
            &g.specialRacialFeaturesNum, &g.specialTorsoNum,        &g.specialGroinNum,
            &g.specialUpperArmLeftNum,  &g.specialLowerArmLeftNum,  &g.specialHandLeftNum,
            &g.specialHandLeftFrontNum, &g.specialUpperArmRightNum, &g.specialLowerArmRightNum,
            &g.specialHandRightNum,     &g.specialUpperLegLeftNum,  &g.specialLowerLegLeftNum,
            &g.specialFootLeftNum,      &g.specialUpperLegRightNum, &g.specialLowerLegRightNum,
            &g.specialFootRightNum};
}

// --- shell --------------------------------------------------------------------------------

bool CreateChampionPanel::authoring() {
    // Needs the three flags together; doSceneReady and updatePanels both ask here before the panel
    // is set up.
    const GlobalVars& gv = GlobalVars::get();
    return gv.editorRun && gv.zenMaster && gv.CREATE_BOSS_MODE;
}

void CreateChampionPanel::doSceneReady() {
    // Built with every creation screen, but only a champion being authored reaches it: an
    // ordinary creation never pays for its lists or has it read the record.
    if (authoring()) setupPanel();
}

// Puts the panel into its starting state: overlays and photo layer closed, gear column shown,
// lists filled from the record.
void CreateChampionPanel::setupPanel() {
    // Must come before the updatePanels call below: that method calls setupPanel while the flag is
    // down, so raising it later would make the two call each other without end.
    setUp_ = true;
    photoLayer_->hide();
    getText("SectionHeader")->setText("Armour and Weapons");
    itemLayer_->hide();
    const bool boss = GlobalVars::get().CREATE_BOSS_MODE;
    skillsPanel_->setVisible(boss);
    itemsPanel_->setVisible(boss);
    skillLayer_->hide();
    bodyLayer_->hide();
    gear_->show();
    // With no number in the field a save is refused, so the author has to type one or load a
    // champion before anything is written.
    getField("ChampionID")->setText("");
    setupChampionTROptions();
    engine::OptionButton* shaders = getList("OptionButtonSkinShader");
    shaders->clear();
    // Position, id and shader number are the same here, since this list has no heading; that is
    // why customSkinShader can be passed straight to select.
    for (int i = 0; i < TomeOfPalettes::SKIN_SHADER_TYPE_COUNT; ++i)
        shaders->addItem(std::string(TomeOfPalettes::skinShaderKey(i)), i);
    if (const GladiatorObject* g = currentPlayer()) shaders->select(static_cast<int>(g->customSkinShader));
    updatePanels();
    update_gladiator_skin();
}

void CreateChampionPanel::setupChampionTROptions() {
    engine::OptionButton* champs = getList("ChampionTRName");
    // Filled once and then kept, unlike the lists that updatePanels rebuilds on each refresh.
    if (champs->getItemCount() > 0) return;
    // The two heading entries are plain text; the rest are the champions' name keys.
    for (std::size_t p = 0; p < TomeOfChampions::championNames.size(); ++p) {
        // The position is the champion's number, which onChampionSelected and updatePanels both
        // rely on; the id is one higher and is not used by them. Champion 5 stands at position 5
        // with id 6 and reads "5: " followed by the translated name.
        const std::string_view name = TomeOfChampions::championNames[p];
        champs->addItem(std::to_string(p) + ": " + (p >= 2 ? tr(name) : std::string(name)), static_cast<int>(p) + 1);
    }
}

// Changes nothing itself; it tells the signal's listeners that the record looks different, so it
// belongs after the change.
void CreateChampionPanel::update_gladiator_skin() { gladiatorUpdated.emit(); }

// Copies the record into the widgets and rebuilds the lists that depend on it. Input that has been
// typed but not applied, such as a statistic or a body-part number, is replaced by the record's
// value whenever another change brings the panel here.
void CreateChampionPanel::updatePanels() {
    // A call before set-up becomes the set-up, if a champion is being authored. It returns
    // afterwards because setupPanel has already come back through here.
    if (!setUp_) {
        if (authoring()) setupPanel();
        return;
    }
    GladiatorObject* g = currentPlayer();
    // The second test stops a refresh from starting inside a refresh. The flag is raised after
    // both tests, so leaving here cannot leave it up.
    if (g == nullptr || refreshing_) return;
    refreshing_ = true;
    // The champion's number serves as the list position, as setupChampionTROptions lays it out.
    getList("ChampionTRName")->select(static_cast<int>(g->championID));
    getText("NumLabel")->setText("Level " + std::to_string(g->characterLevel));
    grandChampionField()->setText(std::to_string(g->grandChampionID));
    getText("Stat")->setText("Power score: " + whole(g->getPowerScore()));
    getField("AlignmentValue")->setText(std::to_string(g->getAlignment()));
    // Set without a signal, so moving the slider to the record's value does not count as the user
    // moving it.
    alignmentSlider_->setValueNoSignal(static_cast<double>(g->getAlignment()));

    setupItemOptions();
    setupCharacterClassOptions();
    setupSubClassOptions();
    setupCharacterSpeciesOptions();
    setupCharacterHomelandOptions();
    setupAnimOptions();
    setupSkillOptions();
    setupVoiceSetOptions();
    setupSpecialBodyPartsOptions();

    // No stored colour, or one that cannot be parsed, leaves the swatch transparent. The text
    // fields beside the swatches are not rewritten, so they keep what was typed.
    auto tint = [](engine::ColorRect* swatch, const std::optional<std::string>& hex) {
        const auto rgba = hex ? engine::parseHexColor(*hex) : std::nullopt;
        swatch->setColor(rgba ? engine::colorFromRgba(*rgba) : engine::Color{0, 0, 0, 0});
    };
    tint(hairSwatch_, g->customHairColorHex);
    tint(skinSwatch_, g->customSkinColorHex);

    nameLabel("SubClass")->setText(
        g->getCharacterClassNameTitle(true, true));
    nameLabel("CharacterClass")->setText(
        g->getCharacterClassNameTitle(true, false));
    const auto& voices = VoiceSets::voiceSetNames();
    // A voice set outside the table is shown by its number, for example "Set 40", instead of
    // reading past the names.
    nameLabel("VoiceSet")->setText(
        g->voiceSet >= 0 && g->voiceSet < static_cast<std::int64_t>(voices.size())
            ? std::string(voices[static_cast<std::size_t>(g->voiceSet)])
            : "Set " + std::to_string(g->voiceSet));
    getList("OptionButtonSkinShader")->select(static_cast<int>(g->customSkinShader));

    // Shown rounded: a fraction in the record is dropped if the custom looks are then set from
    // these fields.
    getField("CustomWeight")->setText(whole(g->characterWeight));
    getField("CustomHeight")->setText(whole(g->characterHeight));
    getField("CustomAvatarNum")->setText(g->customAvatarNum > 0 ? std::to_string(g->customAvatarNum) : "0");
    getField("CustomHomelandName")->setText(g->customHomelandName);
    getField("CustomSpeciesName")->setText(g->customSpeciesName);
    getField("CustomVoiceName")->setText(std::to_string(g->voiceSet));
    getField("SeasonalName")->setText(g->customSeason);
    getField("HairNum")->setText(std::to_string(g->hairNum));
    getField("BeardNum")->setText(std::to_string(g->beardNum));
    getField("FeaturesNum")->setText(std::to_string(g->featuresNum));
    updateVitalStatsPanel();
    // Lowered at the very end. An early return added anywhere above would leave it up, and from
    // then on the panel would neither refresh nor accept alignment and colour changes.
    refreshing_ = false;
}

void CreateChampionPanel::updateVitalStatsPanel() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr) return;
    // A base value with a fraction is shown rounded, and setVitalStatsFromPanel writes back what
    // is shown: 12.4 appears as 12 and is stored as 12.
    for (const auto& [name, label] : STAT_FIELDS) getField(name)->setText(whole(*baseStat(*g, name)));
    getText("TotalStats")->setText("Total Stats : " + whole(g->getTotalStatPoints()));
    getText("RecommendedStats")->setText("Recommend (lv" + std::to_string(g->characterLevel) +
                                         ") : " + whole(g->getRecommendedStatPoints(true, true)));
    getText("RegularStats")->setText("Avg Gladiator: " + whole(g->getRecommendedStatPoints(false, true)));
}

void CreateChampionPanel::setVitalStatsFromPanel() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr) return;
    // Takes the eight fields together, so an empty one sets its statistic to 0.
    // updateGladiatorStats follows the loop so that it works from the complete new set.
    for (const auto& [name, label] : STAT_FIELDS) *baseStat(*g, name) = static_cast<double>(fieldWhole(name));
    g->updateGladiatorStats();
}

// Toggles one overlay and closes the others. With the items open, pressing Skills swaps to the
// skills; pressing Skills again closes them and brings the gear column back.
void CreateChampionPanel::showOverlay(engine::Control* layer) {
    // Read before the loop hides the layers; read afterwards it would be true each time and an
    // overlay could not be closed.
    const bool open = !layer->isVisible();
    for (engine::Control* l : {itemLayer_, skillLayer_, bodyLayer_}) l->hide();
    layer->setVisible(open);
    // The gear column lies under the overlays: hidden, so none of it shows through.
    gear_->setVisible(!open);
}

// Dresses the record's own actor at once, in addition to the signal. Without a game, a record or
// an actor it does nothing.
void CreateChampionPanel::reskinActor() {
    GameData* game = currentGame();
    if (game && game->myGladiatorObject && game->myGladiatorObject->myGladiator)
        game->myGladiatorObject->myGladiator->skinGladiator(game->myGladiatorObject);
}

// Sends a press to its method by the button's name. Most methods refresh the panel themselves;
// where a branch changes the record directly or its method may not refresh, the branch calls
// updatePanels. A press without a current player is dropped, so the branches can use g freely.
void CreateChampionPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                          const ButtonParams& /*bParams*/) {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr) return;
    if (bName == "ButtonHideHelmet") {
        g->toggleHideHelmet();
        update_gladiator_skin();
        updatePanels();
        return;
    }
    // Settles the armour steppers from the table before the chain below. The names are compared
    // whole, so the photo layer's plain ButtonLeft and ButtonRight are not caught here.
    for (std::size_t i = 0; i < ARMOUR_KINDS.size(); ++i) {
        const std::string word(ARMOUR_KINDS[i].button);
        if (bName == "ButtonLeft" + word) return changeArmour(-1, ARMOUR_KINDS[i].kind);
        if (bName == "ButtonRight" + word) return changeArmour(1, ARMOUR_KINDS[i].kind);
    }
    if (bName == "ButtonSetCustomBits") {
        onSetCustomBits();
    } else if (bName == "ButtonSetVitalStats") {
        onSetVitalStats();
    } else if (bName == "ButtonPlayVoice") {
        g->playVocalSound("Cheer", 0);
    } else if (bName == "ButtonQuickSave") {
        doQuickSave();
    } else if (bName == "ButtonSave") {
        // The hub saves the record on arrival, through the same champion road.
        const auto number = championNumberField();
        // Tests for a missing number first, since the two comparisons read the value. On refusal
        // the scene stays and the record is unchanged.
        if (!number || *number < SaveGamesData::MIN_CHAMPION_NUMBER || *number > SaveGamesData::MAX_CHAMPION_NUMBER) {
            say("Not saved: type a champion number from 1 to 99 first.");
            return;
        }
        // Both numbers have to be in the record before the transition, because the save happens
        // from the record after the scene has changed.
        g->gladiatorID = *number;
        g->grandChampionID = readWhole(grandChampionField()->getText());
        Transition::get().transition_to(SceneNames::BATTLE_CARAVAN_SCENE);
    } else if (bName == "ButtonAddLevel") {
        doAddLevel();
    } else if (bName == "ButtonSubtractLevel") {
        doSubtractLevel();
    } else if (bName == "ButtonLeftArmour" || bName == "ButtonRightArmour") {
        // "all" names no armour kind: the per-kind steppers and the set buttons do this work.
        say("Step one armour kind, or put on a whole set.");
    } else if (bName == "ButtonLeftWeapon") {
        changeWeapon(-1);
    } else if (bName == "ButtonRightWeapon") {
        changeWeapon(1);
    } else if (bName == "ButtonShowItemPanel") {
        showOverlay(itemLayer_);
    } else if (bName == "ButtonShowSkillPanel") {
        showOverlay(skillLayer_);
    } else if (bName == "ButtonShowSpecialBodyPartsPanel") {
        showOverlay(bodyLayer_);
    } else if (bName == "ButtonClearInventory") {
        if (g->myInventory) g->myInventory->clearInventory();
        update_gladiator_skin();
        updatePanels();
    } else if (bName == "ButtonRandomSkills") {
        doRandomSkills();
        updatePanels();
    } else if (bName == "ButtonClearSkills") {
        if (g->mySkills) g->mySkills->clearSkills(g);
        updatePanels();
    } else if (bName == "ButtonAddItem") {
        addItem();
    } else if (bName == "ButtonAddOtherHandItem") {
        addItem(true);
    } else if (bName == "ButtonRemoveItem") {
        removeItem();
    } else if (bName == "ButtonAddSkill") {
        addSkill();
    } else if (bName == "ButtonAddSkillByNumber") {
        addSkillByNumber();
    } else if (bName == "ButtonRemoveSkill") {
        removeSkill();
    } else if (bName == "ButtonAddReward") {
        addReward();
    } else if (bName == "ButtonClearRewards") {
        clearRewards();
    } else if (bName == "ButtonRandomRewards") {
        // Cleared first, so the random rewards start from an empty list instead of joining the
        // earlier ones.
        clearRewards();
        doRandomRewards();
    } else if (bName == "ButtonRandomInventory") {
        doRandomInventory();
    } else if (bName == "ButtonUpdateSpecialBodyParts") {
        updateSpecialBodyParts();
    } else if (bName == "ButtonClearSpecialBodyParts") {
        clearSpecialBodyParts();
    } else if (bName == "ButtonUpdateArmourSet") {
        doUpdateArmourSet();
    } else if (bName == "ButtonSuggestArmourSet") {
        doSuggestArmourSet();
    } else if (bName == "ButtonRunicWeapon") {
        doRunicWeapon(false);
    } else if (bName == "ButtonRunicWeaponAlt") {
        doRunicWeapon(true);
    } else if (bName == "ButtonMagicWeapon") {
        doMagicWeapon();
    } else if (bName == "ButtonMagicArmour") {
        doMagicArmour();
    } else if (bName == "ButtonNextChamp") {
        doChangeChampion(1);
    } else if (bName == "ButtonPrevChamp") {
        doChangeChampion(-1);
    } else if (bName == "ButtonUp") {
        doPhotoMove(0, -1);
    } else if (bName == "ButtonDown") {
        doPhotoMove(0, 1);
    } else if (bName == "ButtonLeft") {
        doPhotoMove(-1, 0);
    } else if (bName == "ButtonRight") {
        doPhotoMove(1, 0);
    } else if (bName == "ButtonZoomIn") {
        doPhotoZoom(1);
    } else if (bName == "ButtonZoomOut") {
        doPhotoZoom(-1);
    } else if (bName == "ButtonPhotoMode") {
        doPhotoMode();
    } else if (bName == "ButtonExpressionEyes" || bName == "ButtonExpressionMouth") {
        photoGladiator_->doRandomFace();
    } else if (bName == "ButtonNextAnim") {
        doNextAnim();
    } else if (bName == "ButtonPrevAnim") {
        doPrevAnim();
    } else if (bName == "ButtonPlayAgain") {
        doPlayAgain();
    }
}

// --- lists of the main column -------------------------------------------------------------

void CreateChampionPanel::setupCharacterClassOptions() {
    engine::OptionButton* l = getList("CharacterClass");
    l->clear();
    l->addItem(std::string(HEADING), 0);
    for (std::size_t i = 0; i < CLASS_KEYS.size(); ++i) l->addItem(std::string(CLASS_KEYS[i]), static_cast<int>(i) + 1);
    // Back to the heading after each rebuild: the list is for choosing, while the current class
    // stands in the NameLabel beside it.
    l->select(0);
}

void CreateChampionPanel::setupSubClassOptions() {
    engine::OptionButton* l = getList("SubClass");
    l->clear();
    l->addItem(std::string(HEADING), 0);
    const GladiatorObject* g = currentPlayer();
    // Without a player or with an unknown class name there is no class number, and the list keeps
    // just its heading.
    const auto classNum = g ? TomeOfCharacterClasses::getCharacterClassNum(g->characterClassName) : std::nullopt;
    if (classNum) {
        // The entry's text is the sub-class name itself, untranslated, because onSubClassSelected
        // passes that text on to setCharacterClass.
        for (int n = 1; n <= 4; ++n)
            if (auto sub = TomeOfCharacterClasses::setCharacterSubClass(*classNum, n)) l->addItem(*sub, n);
    }
    l->select(0);
}

void CreateChampionPanel::setupCharacterSpeciesOptions() {
    engine::OptionButton* l = getList("CharacterSpecies");
    l->clear();
    l->addItem(std::string(HEADING), 0);
    for (std::size_t i = 0; i < SPECIES_KEYS.size(); ++i)
        l->addItem(std::string(SPECIES_KEYS[i]), static_cast<int>(i) + 1);
    l->select(0);
    // Numbers outside 1 to 16 are shown as HUMAN, which also keeps the table lookup within bounds.
    if (const GladiatorObject* g = currentPlayer())
        nameLabel("CharacterSpecies")->setText(
            "Species: " + tr(g->speciesNum >= 1 && g->speciesNum <= 16
                                 ? SPECIES_KEYS[static_cast<std::size_t>(g->speciesNum - 1)]
                                 : std::string_view("HUMAN")));
}

void CreateChampionPanel::setupCharacterHomelandOptions() {
    engine::OptionButton* l = getList("CharacterHomeland");
    l->clear();
    l->addItem(std::string(HEADING), 0);
    const GladiatorObject* g = currentPlayer();
    if (g == nullptr) return;
    TomeOfSpecies& tome = TomeOfSpecies::get();
    const TomeOfSpecies::SpeciesRecord species = tome.get_species_data(static_cast<int>(g->speciesNum));
    // A species without a lowest homeland starts at 1, and one without a highest offers the lowest
    // alone.
    const int lo = species.minHomeland.value_or(1);
    const int hi = species.maxHomeland.value_or(lo);
    // The entry's id is the homeland number: limits of 5 and 7 give three entries with ids 5, 6
    // and 7 at positions 1 to 3. The second test ends the list after 64 homelands, however wide
    // the limits are.
    for (int h = lo; h <= hi && h - lo < 64; ++h) l->addItem(tr(tome.get_homeland_data(h).homelandName), h);
    l->select(0);
    nameLabel("CharacterHomeland")->setText(
        "Homeland: " + tr(tome.get_homeland_data(static_cast<int>(g->homelandNum)).homelandName));
}

void CreateChampionPanel::setupVoiceSetOptions() {
    engine::OptionButton* l = getList("VoiceSet");
    l->clear();
    l->addItem(std::string(HEADING), 0);
    // Ids start at 1 after the heading, so voice set 0 is entry 1; onVoiceSelected takes the one
    // off again.
    int id = 1;
    for (std::string_view name : VoiceSets::voiceSetNames()) l->addItem(std::string(name), id++);
    l->select(0);
}

// Sorts a copy of the names and fills the list in the same order, so animNum means the same
// animation in anims_, in the list and in the arrow buttons. Selecting animNum at the end keeps
// the choice through a refresh.
void CreateChampionPanel::setupAnimOptions() {
    anims_.assign(Animations::allAnimNames.begin(), Animations::allAnimNames.end());
    std::sort(anims_.begin(), anims_.end());
    totalAnims = static_cast<int>(anims_.size());
    engine::OptionButton* l = getList("OptionButtonAnims");
    l->clear();
    for (std::size_t i = 0; i < anims_.size(); ++i) l->addItem(anims_[i], static_cast<int>(i));
    l->select(animNum);
}

void CreateChampionPanel::setupSpecialBodyPartsOptions() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr) return;
    // Box i shows part i; the two have the same length and order by construction.
    const std::vector<std::int64_t*> parts = specialBodyParts(*g);
    for (std::size_t i = 0; i < parts.size(); ++i) bodyPartBoxes_[i]->setText(std::to_string(*parts[i]));
}

void CreateChampionPanel::onChampionSelected(int index) {
    // The first three entries load nothing; from there on the position is the champion number.
    if (index >= 3) doLoadChampion(index);
}

// Works at once on the record and refreshes just the two labels and the sub-class list, whose
// entries depend on the class.
void CreateChampionPanel::onClassSelected(int index) {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || index <= 0 || index > static_cast<int>(CLASS_KEYS.size())) return;
    // Passes the present sub-class along, or an empty text when there is none.
    g->setCharacterClass(CLASS_KEYS[static_cast<std::size_t>(index - 1)], g->characterSubClassName.value_or(""));
    nameLabel("CharacterClass")->setText(
        g->getCharacterClassNameTitle(true, false));
    nameLabel("SubClass")->setText(
        g->getCharacterClassNameTitle(true, true));
    setupSubClassOptions();
}

void CreateChampionPanel::onSubClassSelected(int index) {
    GladiatorObject* g = currentPlayer();
    const engine::OptionButton::Item* item = getList("SubClass")->getItem(index);
    // Position 0 is the heading, and a position outside the list has no item; neither changes the
    // record.
    if (g == nullptr || index <= 0 || item == nullptr) return;
    subClassIndex = index;
    g->setCharacterClass(g->characterClassName, item->text);
    nameLabel("CharacterClass")->setText(
        g->getCharacterClassNameTitle(true, false));
    nameLabel("SubClass")->setText(
        g->getCharacterClassNameTitle(true, true));
}

void CreateChampionPanel::onSpeciesSelected(int index) {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || index <= 0 || index > static_cast<int>(SPECIES_KEYS.size())) return;
    // The list position is the species number, thanks to the heading at 0.
    g->setCharacterSpecies(index);
    reskinActor();
    update_gladiator_skin();
    // A full refresh is needed because the homeland list is built from the species' limits.
    updatePanels();
}

void CreateChampionPanel::onHomelandSelected(int index) {
    GladiatorObject* g = currentPlayer();
    const engine::OptionButton::Item* item = getList("CharacterHomeland")->getItem(index);
    if (g == nullptr || index <= 0 || item == nullptr) return;
    // Takes the id, not the position: for a species whose homelands start at 5, the second entry
    // is at position 2 but means homeland 6.
    g->homelandNum = item->id;
    reskinActor();
    update_gladiator_skin();
    updatePanels();
}

void CreateChampionPanel::onVoiceSelected(int index) {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || index <= 0) return;
    voiceSetIndex = index;
    // The heading shifts the list by one, so entry 1 is voice set 0. The cheer is played after the
    // change, as a sample of the new voice.
    g->voiceSet = index - 1;
    g->playVocalSound("Cheer", 0);
}

// Follows the typing: the number is held within the alignment limits, and updatePanels then writes
// the held value to both the field and the slider. A text without digits counts as 0 before the
// limits apply.
void CreateChampionPanel::onAlignmentTextChanged() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || refreshing_) return;
    g->alignmentValue = std::clamp<std::int64_t>(fieldWhole("AlignmentValue"), TomeOfKnowledge::alignmentValueMin,
                                                 TomeOfKnowledge::alignmentValueMax);
    updatePanels();
}

void CreateChampionPanel::onAlignmentSliderChanged(double value) {
    GladiatorObject* g = currentPlayer();
    // During a refresh the value comes from the record, so there is nothing to store.
    if (g == nullptr || refreshing_) return;
    g->alignmentValue = static_cast<std::int64_t>(value);
    updatePanels();
}

void CreateChampionPanel::onHairColorChanged() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || refreshing_) return;
    // Only a whole colour code is taken; half a typed code leaves the colour as it was.
    if (auto colour = LoadGuard::normalColour(getField("HairColorValue")->getText())) g->customHairColorHex = *colour;
    // Runs even when the code was not taken; the look is then announced unchanged.
    update_gladiator_skin();
    updatePanels();
}

void CreateChampionPanel::onSkinColorChanged() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr || refreshing_) return;
    // Works as for the hair: an incomplete code leaves the stored skin colour alone.
    if (auto colour = LoadGuard::normalColour(getField("SkinColorValue")->getText())) g->customSkinColorHex = *colour;
    update_gladiator_skin();
    updatePanels();
}

void CreateChampionPanel::onSkinShaderSelected(int index) {
    GladiatorObject* g = currentPlayer();
    // Here 0 is a real choice, not a heading, so it is let through.
    if (g == nullptr || index < 0 || index >= TomeOfPalettes::SKIN_SHADER_TYPE_COUNT) return;
    g->customSkinShader = index;
    update_gladiator_skin();
    updatePanels();
}

// Reads the custom fields and applies them together. Hair, beard and features are stored as they
// read, 0 included, while an avatar of 0 and an empty homeland or species text leave the record's
// value in place.
void CreateChampionPanel::onSetCustomBits() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr) return;
    const std::int64_t weight = fieldWhole("CustomWeight");
    const std::int64_t height = fieldWhole("CustomHeight");
    const std::int64_t avatar = fieldWhole("CustomAvatarNum");
    const std::string homeland = getField("CustomHomelandName")->getText();
    const std::string species = getField("CustomSpeciesName")->getText();
    const std::string voice = getField("CustomVoiceName")->getText();
    const std::string season = getField("SeasonalName")->getText();
    g->hairNum = fieldWhole("HairNum");
    g->beardNum = fieldWhole("BeardNum");
    g->featuresNum = fieldWhole("FeaturesNum");
    // Weight and height go together: with a weight of 80 and an empty height neither is changed.
    if (weight != 0 && height != 0) {
        g->customCharacterWeight = static_cast<double>(weight);
        g->customCharacterHeight = static_cast<double>(height);
        g->setCharacterHeight(static_cast<double>(height));
        g->setCharacterWeight(static_cast<double>(weight));
    }
    if (avatar != 0) g->customAvatarNum = avatar;
    if (!homeland.empty()) g->customHomelandName = homeland;
    if (!species.empty()) g->customSpeciesName = species;
    if (season != SeasonalThemes::NORMAL) g->customSeason = season;
    // Compares the text, not the number. The field is filled with the current voice set, so an
    // untouched field hands the same number back.
    if (voice != "0") g->setCharacterVoiceSet(readWhole(voice));
    update_gladiator_skin();
    updatePanels();
}

// The statistics are in the record before the save is tried, so a save refused for want of a
// champion number does not undo them.
void CreateChampionPanel::onSetVitalStats() {
    setVitalStatsFromPanel();
    updatePanels();
    doQuickSave();
}

// Remembers both the position, for the arrows, and the name, for playing again.
void CreateChampionPanel::onAnimSelected(int index) {
    if (index < 0 || index >= static_cast<int>(anims_.size())) return;
    animNum = index;
    animName = anims_[static_cast<std::size_t>(index)];
    photoGladiator_->playAnim(animName);
}

void CreateChampionPanel::doAddLevel() {
    if (GladiatorObject* g = currentPlayer()) {
        g->doBossChangeLevel(1);
        // The suggested armour set follows the new level; reaching level 10, for example, makes it
        // set 4.
        armourNum = armourSetForLevel(g->characterLevel);
    }
    update_gladiator_skin();
    setupItemOptions();
    updatePanels();
}

void CreateChampionPanel::doSubtractLevel() {
    if (GladiatorObject* g = currentPlayer()) {
        g->doBossChangeLevel(-1);
        // Recomputed on the way down as well, so the set number does not stay at that of a higher
        // level.
        armourNum = armourSetForLevel(g->characterLevel);
    }
    update_gladiator_skin();
    setupItemOptions();
    updatePanels();
}

void CreateChampionPanel::updateSpecialBodyParts() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr) return;
    const std::vector<std::int64_t*> parts = specialBodyParts(*g);
    // Writes the whole set of parts, not just the edited boxes; a box without digits stores 0.
    for (std::size_t i = 0; i < parts.size(); ++i) *parts[i] = readWhole(bodyPartBoxes_[i]->getText());
    update_gladiator_skin();
    updatePanels();
}

void CreateChampionPanel::clearSpecialBodyParts() {
    GladiatorObject* g = currentPlayer();
    if (g == nullptr) return;
    // Clears the record, and the refresh below then brings the boxes to 0.
    for (std::int64_t* part : specialBodyParts(*g)) *part = 0;
    update_gladiator_skin();
    updatePanels();
}

// --- champions and saving -----------------------------------------------------------------

void CreateChampionPanel::doLoadChampion(int cID) {
    // Loads into the existing record object, so the game and the rest of the screen go on using
    // the same one.
    GameData* game = currentGame();
    if (game == nullptr || !game->myGladiatorObject) return;
    GladiatorObject& g = *game->myGladiatorObject;
    // A champion load never reads a game section: the current game goes on as it was.
    (void)SaveGamesData::get().doLoadGladiator(cID, g, true);
    // The numbers and the name key are set after the load, so they replace whatever it put into
    // these members.
    g.gladiatorID = cID;
    const std::string_view key = TomeOfChampions::getChampionKey(cID);
    // Tries the champion key, then the name table, then a plain placeholder key. A negative number
    // becomes a very large one in the cast, so the size test also keeps it out of the table.
    g.championTRName = std::string(!key.empty() ? key
                                   : static_cast<std::size_t>(cID) < TomeOfChampions::championNames.size()
                                       ? TomeOfChampions::championNames[static_cast<std::size_t>(cID)]
                                       : std::string_view("TR_NAME"));
    g.setChampionID(cID);
    // Puts the number where the save reads it, so a loaded champion can be saved again without
    // typing.
    getField("ChampionID")->setText(std::to_string(cID));
    say("Champion " + std::to_string(cID) + " loaded: " + g.characterName);
    update_gladiator_skin();
    updatePanels();
}

// Returns true only after the champion has been written. The other ways out give false, and those
// with a player present say why in the status line.
bool CreateChampionPanel::doQuickSave() {
    engine::log("quick saving...");
    GladiatorObject* g = currentPlayer();
    if (g == nullptr) return false;
    const auto number = championNumberField();
    // Taken from its field before the number is judged, so it reaches the record even if the save
    // is then refused.
    g->grandChampionID = readWhole(grandChampionField()->getText());
    if (!number) {
        say("Not saved: type the champion's number first.");
        return false;
    }
    // The messages here and under ButtonSave spell out 1 to 99, so they have to follow if the two
    // limits are changed.
    if (*number < SaveGamesData::MIN_CHAMPION_NUMBER || *number > SaveGamesData::MAX_CHAMPION_NUMBER) {
        say("Not saved: " + std::to_string(*number) + " is not a champion number (1 to 99).");
        return false;
    }
    // Set after the range test, so a refused number does not reach the record, and before the
    // save, so the champion is written under its own number.
    g->gladiatorID = *number;
    if (!SaveGamesData::get().doSaveChampion(*number, *g)) {
        say("Saving went wrong: champion " + std::to_string(*number) + " was not written.");
        return false;
    }
    say("Champion " + std::to_string(*number) + " saved.");
    return true;
}

// --- photo mode ---------------------------------------------------------------------------

void CreateChampionPanel::doPhotoMode(bool forceTrue) {
    // A plain call toggles; a forced call keeps the layer open and dresses the actor again, which
    // doChangeChampion needs after a load.
    photoModeShowing = forceTrue ? true : !photoModeShowing;
    GameData* game = currentGame();
    if (photoModeShowing && game && game->myGladiatorObject) {
        photoLayer_->show();
        // The photo actor is the panel's; the record's own actor stays the portrait's.
        Gladiator* own = game->myGladiatorObject->myGladiator;
        photoGladiator_->skinGladiator(game->myGladiatorObject);
        photoGladiator_->scaleGladiator();
        photoGladiator_->skinGladiator(game->myGladiatorObject);
        // Puts the record's own actor back after the photo actor has been dressed. If the record
        // were left pointing at the photo actor, reskinActor would dress that one instead of the
        // portrait.
        game->myGladiatorObject->myGladiator = own;
        if (engine::Node* shadow = photoGladiator_->findChild("CircularShadow")) shadow->hide();
    } else {
        // Also reached when opening was asked for without a game or a record; the flag is lowered
        // so that it agrees with the hidden layer.
        photoModeShowing = false;
        photoLayer_->hide();
    }
}

// Adds the same step to both axes, so two presses take a scale of 1.00 to 1.10. The step is fixed,
// not a share of the current size.
void CreateChampionPanel::doPhotoZoom(int amt) {
    const engine::Vec2 s = photoGladiator_->getScale();
    const float step = static_cast<float>(amt) * 0.05f;
    photoGladiator_->setScale({s.x + step, s.y + step});
}

void CreateChampionPanel::doPhotoMove(int amtLR, int amtUD) {
    // The step grows with the zoom: 10 at scale 1.0 and 15 at 1.5, so a press moves the figure by
    // the same share of its size. A negative amtUD moves it up.
    const float unit = photoGladiator_->getScale().y * 10.0f;
    const engine::Vec2 p = photoGladiator_->getPosition();
    photoGladiator_->setPosition({p.x + static_cast<float>(amtLR) * unit, p.y + static_cast<float>(amtUD) * unit});
}

void CreateChampionPanel::doChangeChampion(int amt) {
    // Stops at both ends instead of wrapping; a further press there loads the same champion again.
    selectedChampion = std::clamp(selectedChampion + amt, 1, TomeOfChampions::championIDCount);
    doLoadChampion(selectedChampion);
    // Forced, because a toggle would close the layer on every second step.
    doPhotoMode(true);
}

void CreateChampionPanel::doNextAnim() {
    if (anims_.empty()) return;
    // Wraps round: after the last animation comes position 0. The empty test above keeps the
    // lookup below within the list.
    animNum = animNum + 1 >= totalAnims ? 0 : animNum + 1;
    animName = anims_[static_cast<std::size_t>(animNum)];
    getList("OptionButtonAnims")->select(animNum);
    photoGladiator_->playAnim(animName);
}

void CreateChampionPanel::doPrevAnim() {
    if (anims_.empty()) return;
    // Wraps the other way: from position 0 it goes to the last, totalAnims - 1.
    animNum = animNum - 1 < 0 ? totalAnims - 1 : animNum - 1;
    animName = anims_[static_cast<std::size_t>(animNum)];
    getList("OptionButtonAnims")->select(animNum);
    photoGladiator_->playAnim(animName);
}

// Repeats the name stored by the last choice, whether it came from the list or the arrows.
void CreateChampionPanel::doPlayAgain() { photoGladiator_->playAnim(animName); }

}  // namespace game
