/*
 * Lays out three columns of labels once, in the constructor, and afterwards only changes their
 * texts. doSceneReady takes a shared hold on the player's gladiator, and updatePanels turns that
 * record into a fresh VitalStatsReadout and copies its strings into the labels and edit fields.
 * Without a gladiator the panel stays blank and its handlers do nothing, so doSceneReady has to
 * run before showPanel can fill it. In the other direction, the signals of the edit fields write
 * the typed text straight into the same record.
 */
#include "game/panels/VitalStatsPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/panels/PanelKit.h"
#include "game/panels/VitalStatsReadout.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

using engine::HAlign;

// The bytes of a web colour scaled to the 0 to 1 range the engine's colours use.
constexpr engine::Color HEADING_BLUE{0x47 / 255.0f, 0xb9 / 255.0f, 0xf5 / 255.0f, 1};
constexpr engine::Color LABEL_GOLD{1.0f, 0xd4 / 255.0f, 0x7e / 255.0f, 1};
constexpr float ROW_H = 30;
constexpr int TEXT_SIZE = 14;

// With fit left false the text keeps the height of its rect. With fit true it takes its height
// from its content, which the scrolling column needs.
engine::RichTextLabel* richText(engine::Node* parent, std::string name, engine::Rect2 rect, bool fit = false) {
    auto* text = parent->createChild<engine::RichTextLabel>(std::move(name));
    text->setRect(rect);
    text->setFontSize(TEXT_SIZE);
    text->setDefaultColor(PanelKit::TEXT);
    text->setMouseFilter(engine::MouseFilter::IGNORE);
    if (fit) text->setFitContent(true);
    return text;
}

engine::Label* heading(engine::Node* parent, std::string name, engine::Rect2 rect, int size = 16,
                       HAlign align = HAlign::LEFT) {
    engine::Label* l = PanelKit::label(parent, std::move(name), rect, size, align, true);
    l->setFontColor(HEADING_BLUE);
    return l;
}

}  // namespace

VitalStatsPanel::VitalStatsPanel() : BaseScene(std::string(SCENE_NAME)) {
    setName(std::string(SCENE_NAME));
    buildLayout();
}

VitalStatsPanel::~VitalStatsPanel() = default;

std::string VitalStatsPanel::statIcon(std::string_view stat) {
    return "graphics/ui/icons/stats/" + std::string(stat) + ".png";
}

void VitalStatsPanel::buildLayout() {
    PanelKit::box(this, "Background", {{40, 128}, {1200, 584}});
    buildPrimaryColumn();
    buildSecondaryColumn();
    buildTertiaryColumn();
}

// Positions are relative to the column. The eight rows start at y = 104 and step by 30, so the
// last one covers 314 to 340, just above the first edit box at 358. A ninth row would run into
// that box.
void VitalStatsPanel::buildPrimaryColumn() {
    auto* col = createChild<engine::Control>("PrimaryStatsPanel");
    col->setRect({{56, 136}, {330, 570}});
    col->setMouseFilter(engine::MouseFilter::IGNORE);
    header1_ = heading(col, "Header", {{0, 0}, {330, 30}}, 20, HAlign::CENTER);
    auto* scoreIcon = PanelKit::picture(col, "PowerScoreIcon", {{60, 34}, {36, 36}}, statIcon("power_score"));
    scoreIcon->setMouseFilter(engine::MouseFilter::IGNORE);
    powerScore_ = PanelKit::label(col, "PowerScore", {{104, 34}, {200, 36}}, 26, HAlign::LEFT, true);
    powerScore_->setFontColor(LABEL_GOLD);
    // Pairs of x and width for name, base and total. The sub-headers and the rows share them,
    // which keeps each header above its figures.
    const std::array<std::pair<float, float>, 3> cols = {{{36, 150}, {190, 60}, {260, 60}}};
    for (std::size_t c = 0; c < 3; ++c) {
        subHeader_[c] = PanelKit::label(col, "SubHeader" + std::to_string(c + 1), {{cols[c].first, 78}, {cols[c].second, 22}}, 13,
                                        c == 0 ? HAlign::LEFT : HAlign::CENTER, true);
        subHeader_[c]->setFontColor(PanelKit::DIM);
    }
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const float y = 104 + ROW_H * static_cast<float>(r);
        // Node names count from 1 while the arrays count from 0: row r = 2 is StatIcon3 with the
        // picture of STAT_KEYS[2], intellect. The texts set later in updatePanels must follow the
        // same order or the icons would stand beside the wrong figures.
        auto* icon = PanelKit::picture(col, "StatIcon" + std::to_string(r + 1), {{4, y}, {26, 26}}, statIcon(STAT_KEYS[r]));
        icon->setMouseFilter(engine::MouseFilter::IGNORE);
        for (std::size_t c = 0; c < 3; ++c) {
            rows_[r][c] = PanelKit::label(col, "Stat" + std::to_string(r + 1) + "_" + std::to_string(c + 1),
                                          {{cols[c].first, y}, {cols[c].second, 26}}, 15,
                                          c == 0 ? HAlign::LEFT : HAlign::CENTER, c == 2);
            rows_[r][c]->setVerticalAlignment(engine::VAlign::CENTER);
        }
        rows_[r][2]->setFontColor(LABEL_GOLD);
    }
    // The three fields fill the column's foot.
    const char* names[] = {"TauntQuotePanel", "VictoryQuotePanel", "CharacterNamePanel"};
    // The order of names is the order of Field, since field i + 1 is what the handlers receive:
    // the first box is TAUNT_QUOTE (1), the last GLADIATOR_NAME (3). The boxes start at 358, 424
    // and 490 and the last ends at 552, within the column's 570.
    for (int i = 0; i < 3; ++i) {
        const float y = 358 + 66.0f * static_cast<float>(i);
        auto* box = col->createChild<engine::Control>(names[i]);
        box->setRect({{0, y}, {330, 62}});
        box->setMouseFilter(engine::MouseFilter::IGNORE);
        captions_[static_cast<std::size_t>(i)] = PanelKit::label(box, "Caption", {{0, 0}, {330, 22}}, 13, HAlign::LEFT, true);
        captions_[static_cast<std::size_t>(i)]->setFontColor(LABEL_GOLD);
        auto* field = box->createChild<engine::LineEdit>("LineEdit");
        field->setRect({{0, 24}, {330, 34}});
        field->setFontStyle({15, false, 0});
        // Captured by value below, because the handlers run long after the loop variable is gone.
        const int number = i + 1;
        field->textChanged.connect(tracker(), [this, number](const std::string& t) { onTextChanged(t, number); });
        field->focusEntered.connect(tracker(), [this, number] { onFocusEntered(number); });
        fields_[static_cast<std::size_t>(i)] = field;
    }
}

void VitalStatsPanel::buildSecondaryColumn() {
    auto* col = createChild<engine::Control>("SecondaryStatsPanel");
    col->setRect({{404, 136}, {400, 570}});
    col->setMouseFilter(engine::MouseFilter::IGNORE);
    header2_ = heading(col, "Header", {{0, 0}, {400, 30}}, 20, HAlign::CENTER);
    auto* weapons = col->createChild<engine::Control>("WeaponsPanel");
    weapons->setRect({{0, 36}, {400, 250}});
    weapons->setMouseFilter(engine::MouseFilter::IGNORE);
    weaponsHeading_ = heading(weapons, "Heading", {{0, 0}, {270, 24}});
    damageHeading_ = heading(weapons, "DamageHeading", {{270, 0}, {130, 24}}, 16, HAlign::RIGHT);
    // Names and figures are separate texts side by side. They line up because both start at the
    // same y, use the same font size and carry matching line breaks from the readout.
    weaponsLeft_ = richText(weapons, "LeftText", {{0, 28}, {250, 220}});
    weaponsRight_ = richText(weapons, "RightText", {{250, 28}, {150, 220}});
    auto* armour = col->createChild<engine::Control>("ArmourPanel");
    armour->setRect({{0, 300}, {400, 270}});
    armour->setMouseFilter(engine::MouseFilter::IGNORE);
    armourHeading_ = heading(armour, "Heading", {{0, 0}, {240, 24}});
    armourValueHeading_ = heading(armour, "ArmourHeading", {{240, 0}, {80, 24}}, 16, HAlign::RIGHT);
    weightHeading_ = heading(armour, "WeightHeading", {{320, 0}, {80, 24}}, 16, HAlign::RIGHT);
    armourLeft_ = richText(armour, "LeftText", {{0, 28}, {240, 240}});
    armourMiddle_ = richText(armour, "MiddleText", {{240, 28}, {80, 240}});
    armourRight_ = richText(armour, "RightText", {{320, 28}, {80, 240}});
}

void VitalStatsPanel::buildTertiaryColumn() {
    auto* col = createChild<engine::Control>("TertiaryStatsPanel");
    col->setRect({{822, 136}, {404, 570}});
    col->setMouseFilter(engine::MouseFilter::IGNORE);
    header3_ = heading(col, "Header", {{0, 0}, {404, 30}}, 20, HAlign::CENTER);
    statHeading_ = PanelKit::label(col, "StatHeading", {{0, 34}, {404, 40}}, 13, HAlign::LEFT, true);
    statHeading_->setAutowrap(true);
    statHeading_->setFontColor(LABEL_GOLD);
    auto* box = col->createChild<engine::Control>("MiscStatsPanel");
    box->setRect({{0, 78}, {404, 486}});
    miscScroll_ = box->createChild<engine::ScrollContainer>("ScrollContainer");
    miscScroll_->setRect({{0, 0}, {404, 486}});
    miscScroll_->setClipContents(true);
    // Starts with no height and grows with its text, so that the scroll container has something to
    // scroll. It is 20 narrower than the container.
    misc_ = richText(miscScroll_, "MiscText", {{0, 0}, {384, 0}}, true);
}

// Rows count from 1, so getStatName(3) reads rows_[2], intellect. A row outside 1 to 8 makes at()
// throw; even row 0 does, as -1 turns into a huge index.
engine::Label* VitalStatsPanel::getStatName(int row) const { return rows_.at(static_cast<std::size_t>(row - 1))[0]; }
engine::Label* VitalStatsPanel::getStatBase(int row) const { return rows_.at(static_cast<std::size_t>(row - 1))[1]; }
engine::Label* VitalStatsPanel::getStatTotal(int row) const { return rows_.at(static_cast<std::size_t>(row - 1))[2]; }

// Returns null for a number outside Field, which the edit handlers use as their check. It also
// keeps the subtraction below within the array.
engine::LineEdit* VitalStatsPanel::getField(int field) const {
    if (field < TAUNT_QUOTE || field > GLADIATOR_NAME) return nullptr;
    return fields_[static_cast<std::size_t>(field - 1)];
}

void VitalStatsPanel::doSceneReady() {
    GameData* game = GlobalVars::get().gameData.get();
    myGladiatorObject = game != nullptr ? game->myGladiatorObject : nullptr;
    if (!myGladiatorObject) return;
    // The statistics are brought up to date before updatePanels reads them. The name is then kept
    // as the first fallback for a refused or emptied name field.
    myGladiatorObject->updateGladiatorStats();
    originalCharacterName = myGladiatorObject->characterName;
}

void VitalStatsPanel::showPanel() {
    show();
    updatePanels();
}

void VitalStatsPanel::updatePanels() {
    if (!myGladiatorObject) return;
    GlobalVars& gv = GlobalVars::get();
    // Metric units are the default while no settings are bound; settings() is read only once they
    // are.
    const bool metric = !gv.settingsBound() || gv.settings().useMetricSystem;
    const VitalStatsReadout r = VitalStatsReadout::build(*myGladiatorObject, gv.gameData.get(), metric);
    header1_->setText(r.primaryHeader);
    header2_->setText(r.secondaryHeader);
    header3_->setText(r.miscHeader);
    powerScore_->setText(r.powerScore);
    for (std::size_t c = 0; c < 3; ++c) subHeader_[c]->setText(r.primarySubHeader[c]);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i][0]->setText(r.primary[i].name);
        rows_[i][1]->setText(r.primary[i].base);
        rows_[i][2]->setText(r.primary[i].total);
    }
    weaponsHeading_->setText(r.weaponsHeading);
    damageHeading_->setText(r.damageHeading);
    weaponsLeft_->setText(r.weaponsLeft);
    weaponsRight_->setText(r.weaponsRight);
    armourHeading_->setText(r.armourHeading);
    armourValueHeading_->setText(r.armourValueHeading);
    weightHeading_->setText(r.weightHeading);
    armourLeft_->setText(r.armourLeft);
    armourMiddle_->setText(r.armourMiddle);
    armourRight_->setText(r.armourRight);
    statHeading_->setText(r.statHeading);
    misc_->setText(r.misc);
    const std::array<std::string, 3> captions = {engine::tr("TAUNT_QUOTE"), engine::tr("VICTORY_QUOTE"),
                                                 engine::tr("GLADIATOR_NAME")};
    const std::array<std::string, 3> values = {myGladiatorObject->tauntQuote, myGladiatorObject->victoryQuote,
                                               myGladiatorObject->characterName};
    // Captions and values are listed in Field order, so index 0 belongs to field 1. Captions are
    // translated afresh at each update.
    for (std::size_t i = 0; i < 3; ++i) {
        captions_[i]->setText(captions[i]);
        fields_[i]->setText(values[i]);
    }
}

// Runs for each change of a field. The text is filtered, then either refused through clearField,
// which also empties the box, or stored in the record.
void VitalStatsPanel::onTextChanged(const std::string& newText, int field) {
    if (!myGladiatorObject || getField(field) == nullptr) return;
    std::string text;
    // Drops control characters such as tabs and line breaks. The cast matters for accented
    // letters: their UTF-8 bytes are 128 and above, which a signed char would hold as negative
    // numbers and so fail the test.
    for (char c : newText)
        if (static_cast<unsigned char>(c) >= 32) text += c;
    // Tested after the filtering, so a lone tab counts as empty, and a tab followed by a blank
    // counts as a leading blank.
    if (text.empty() || text.front() == ' ') {
        clearField(field);
        return;
    }
    // The word check is made in multiplayer alone, on a lower-case copy, so capitals do not get
    // round it. The text that is stored keeps its own case.
    if (GameModes::get().isMultiplayer() && TomeOfCharacterNames::checkIllegalWords(engine::utf8::toLower(text))) {
        JEXSoundManager::get().playUI("button_error");
        clearField(field);
        return;
    }
    // The capital goes into the record but not into the box: typing "max" stores "Max" while the
    // box shows "max" until the next updatePanels.
    const std::string accepted = JEXUtils::firstLetterToUpper(text);
    switch (field) {
        case TAUNT_QUOTE: myGladiatorObject->tauntQuote = accepted; break;
        case VICTORY_QUOTE: myGladiatorObject->victoryQuote = accepted; break;
        default:
            // Both names move together, which makes the newest accepted text the fallback. With
            // "Rex" on record, typing "m" stores "M"; deleting that letter then leaves "M" and not
            // "Rex".
            myGladiatorObject->characterName = accepted;
            originalCharacterName = accepted;
            break;
    }
}

// Entering a field already changes the record: a quote becomes its placeholder even if nothing is
// typed afterwards, while the name keeps its last accepted form.
void VitalStatsPanel::onFocusEntered(int field) { clearField(field); }

// Empties the box and puts the fallback into the record, so that the record holds neither a
// refused text nor an older quote. The box stays empty and does not show the fallback until
// updatePanels runs.
void VitalStatsPanel::clearField(int field) {
    engine::LineEdit* edit = getField(field);
    if (edit == nullptr || !myGladiatorObject) return;
    edit->clear();
    switch (field) {
        case TAUNT_QUOTE: myGladiatorObject->tauntQuote = engine::tr("PLACEHOLDER_TAUNT_QUOTE"); break;
        case VICTORY_QUOTE: myGladiatorObject->victoryQuote = engine::tr("PLACEHOLDER_VICTORY_QUOTE"); break;
        default: myGladiatorObject->characterName = originalCharacterName; break;
    }
}

}  // namespace game
