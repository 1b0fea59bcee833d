#include "game/panels/SelectClassPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/Skill.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/panels/SkillTalentIcon.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

using CC = TomeOfCharacterClasses;
constexpr std::string_view GOLD = "#ffd47e";

// The class buttons in their layout order.
constexpr std::array<std::string_view, 6> LAYOUT = {"WARRIOR", "WIZARD", "BARD", "KNIGHT", "PRIEST", "ROGUE"};

std::string buttonNameOf(std::string_view classKey) { return "Button" + TitleCase::capitalised(classKey); }

std::string coloured(std::string_view hex, const std::string& text) {
    return "[color=" + std::string(hex) + "]" + text + "[/color]";
}

}  // namespace

SelectClassPanel::SelectClassPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) { buildLayout(); }

SelectClassPanel::~SelectClassPanel() = default;

void SelectClassPanel::buildLayout() {
    using engine::HAlign;
    engine::Panel* box = PanelKit::box(this, "Panel", {{40, 70}, {1220, 570}});
    heading_ = PanelKit::label(box, "Heading", {{20, 8}, {1180, 36}}, 24, HAlign::CENTER, true);
    heading_->setFontColor(PanelKit::HEADING);
    classButtons_ = box->createChild<engine::Control>("ClassButtons");
    for (std::size_t i = 0; i < LAYOUT.size(); ++i) {
        JEXButton* b = PanelKit::button(classButtons_, sceneName, buttonNameOf(LAYOUT[i]),
                                        {{20, 56.0f + 56.0f * static_cast<float>(i)}, {200, 46}}, 17);
        buttons_[i] = b;
    }
    badge_ = PanelKit::picture(box, "ClassBadge", {{70, 400}, {100, 100}}, {});
    lines_ = box->createChild<engine::Control>("ConnectingLines");
    for (int i = 0; i < 4; ++i) {
        auto* line = lines_->createChild<engine::ColorRect>("Line" + std::to_string(i + 1),
                                                            engine::Color{0.85f, 0.68f, 0.38f, 0.8f});
        line->setRect({{220, 79.0f + 70.0f * static_cast<float>(i)}, {30, 3}});
        line->setMouseFilter(engine::MouseFilter::IGNORE);
    }
    for (int i = 0; i < 4; ++i) {
        subButtons_[static_cast<std::size_t>(i)] =
            PanelKit::button(box, sceneName, "ButtonSubclass" + std::to_string(i + 1),
                             {{250, 56.0f + 70.0f * static_cast<float>(i)}, {200, 50}}, 16);
    }
    parchment_ = box->createChild<engine::Control>("Parchment");
    auto* paper = PanelKit::picture(parchment_, "Paper", {{470, 56}, {330, 500}}, "graphics/ui/panels/parchment_panel.png");
    paper->setStretchMode(engine::StretchMode::SCALE);
    sketch_ = PanelKit::picture(parchment_, "ClassSketch", {{500, 70}, {270, 270}}, {});
    parchmentTitle_ = PanelKit::label(parchment_, "Title", {{480, 346}, {310, 34}}, 18, HAlign::CENTER, true);
    parchmentTitle_->setFontColor({0.25f, 0.14f, 0.06f, 1});
    parchmentDesc_ = parchment_->createChild<engine::RichTextLabel>("Description");
    parchmentDesc_->setRect({{490, 384}, {290, 160}});
    parchmentDesc_->setFontSize(14);
    parchmentDesc_->setDefaultColor({0.2f, 0.12f, 0.05f, 1});
    parchmentDesc_->setMouseFilter(engine::MouseFilter::IGNORE);
    aboutBox_ = box->createChild<engine::Control>("AboutBox");
    about_ = aboutBox_->createChild<engine::RichTextLabel>("AboutText");
    about_->setRect({{820, 140}, {380, 420}});
    about_->setFontSize(14);
    about_->setDefaultColor(PanelKit::TEXT);
    about_->setMouseFilter(engine::MouseFilter::IGNORE);
    iconRow_ = aboutBox_->createChild<engine::Control>("IconRow");
    for (int i = 0; i < ICON_SLOTS; ++i) {
        auto icon = std::make_unique<SkillTalentIcon>("SkillTalentIcon" + std::to_string(i + 1));
        icon->setPosition({820.0f + 54.0f * static_cast<float>(i), 60});
        icon->setScale({0.78f, 0.78f});
        icons_[static_cast<std::size_t>(i)] = iconRow_->addChild(std::move(icon));
    }
}

void SelectClassPanel::doSceneReady() {
    heading_->setText(engine::tr("SELECT_A_CHARACTER_CLASS"));
    GameData* game = GlobalVars::get().gameData.get();
    myGladiatorObject = game ? game->myGladiatorObject : nullptr;
    enableSubClassPanels();
    for (std::size_t i = 0; i < LAYOUT.size(); ++i) buttons_[i]->setText(TitleCase::capitalised(engine::tr(LAYOUT[i])));
    if (selectedSubClass.empty()) initPanels();
    showButtons(true);
}

void SelectClassPanel::initPanels() {
    parchment_->hide();
    for (JEXButton* b : subButtons_) b->set_btn_visible(false);
    lines_->hide();
    badge_->hide();
    about_->setText({});
    about_->hide();
    iconRow_->hide();
}

void SelectClassPanel::enableSubClassPanels() {
    for (JEXButton* b : subButtons_) b->set_btn_enabled(true);
}

void SelectClassPanel::showButtons(bool doShow) { classButtons_->setVisible(doShow); }

void SelectClassPanel::updatePanels() {
    show();
    if (selectedSubClass.empty()) {
        initPanels();
        return;
    }
    showButtons(true);
    parchment_->show();
    lines_->show();
    for (std::size_t i = 0; i < 4; ++i) {
        subButtons_[i]->set_btn_visible(true);
        subButtons_[i]->setText(TitleCase::capitalised(engine::tr(subclasses[i])));
    }
    about_->show();
}

void SelectClassPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                       const ButtonParams& /*bParams*/) {
    for (int n = 1; n <= 4; ++n) {
        if (bName == "ButtonSubclass" + std::to_string(n)) {
            if (selectedClass.empty()) return;
            selectedSubClassNum = n;
            selectClass(selectedClassNum);
            return;
        }
    }
    for (std::string_view key : LAYOUT) {
        if (bName != buttonNameOf(key)) continue;
        selectedSubClassNum = 1;
        selectClass(CC::getCharacterClassNum(key).value_or(0));
        return;
    }
}

void SelectClassPanel::selectClass(int classNum) {
    for (SkillTalentIcon* icon : icons_) icon->hide();
    GameData* game = GlobalVars::get().gameData.get();
    myGladiatorObject = game ? game->myGladiatorObject : nullptr;
    GladiatorObject* g = myGladiatorObject.get();
    if (!g) return;
    const GlobalVars& gv = GlobalVars::get();
    selectedClassNum = classNum;
    selectedClass = CC::getCharacterClassNameByNum(classNum);
    selectedSubClass = CC::setCharacterSubClass(classNum, selectedSubClassNum).value_or("");
    g->setCharacterClass(selectedClass, selectedSubClass);
    const std::string lower = engine::utf8::asciiLower(selectedClass);
    sketch_->setTexturePath("graphics/ui/sketches/classes/sketch_" + lower + ".png");
    const std::string title = g->getCharacterClassNameTitle(true, true);
    parchmentTitle_->setText(title);
    badge_->setTexturePath("graphics/ui/icons/character_classes/badge_" + lower + ".png");
    badge_->show();
    iconRow_->hide();
    for (int n = 1; n <= 4; ++n)
        subclasses[static_cast<std::size_t>(n - 1)] = CC::setCharacterSubClass(classNum, n).value_or("");
    parchmentDesc_->setText(engine::tr(engine::utf8::asciiUpper(selectedSubClass) + "_DESC") + ".\n");

    const auto bonuses = CC::getCharacterClassBonuses(selectedClass, selectedSubClass);
    std::string text = coloured(gv.lightBlueHex, title) + "\n" + std::string(45, '-') + "\n";
    for (std::size_t i = 0; i < bonuses.stats.size(); ++i) {
        if (i > 0) text += ", ";
        text += coloured(GOLD, "+" + std::to_string(bonuses.amount) + " " + engine::utf8::toLower(engine::tr("BONUS")) +
                                   " " + engine::utf8::toLower(engine::tr(engine::utf8::asciiUpper(bonuses.stats[i]))));
    }
    text += "\n";
    std::size_t slot = 0;
    icons_[slot]->setIcon("graphics/ui/icons/character_classes/icon_" + lower + ".png", true);
    icons_[slot]->show();
    std::vector<int> talents = bonuses.subclassTalents;
    talents.insert(talents.end(), bonuses.talents.begin(), bonuses.talents.end());
    for (int id : talents) {
        if (++slot >= icons_.size()) break;
        const TalentRow* row = TomeOfTalents::getTalent(id);
        if (row == nullptr) continue;
        const auto info = TomeOfTalents::getTalentInfo(*row, true, 1);
        text += coloured(gv.lightBlueHex, engine::tr(row->talentName)) + " : " + info.texts[0] + "\n";
        icons_[slot]->setIcon("graphics/ui/icons/talents/" + row->fileName + ".png", row->isVirtue);
        icons_[slot]->show();
    }
    for (int id : bonuses.skills) {
        ++slot;
        if (id == TomeOfSkills::SURRENDER) continue;
        if (slot >= icons_.size()) break;
        SkillPtr skill = TomeOfSkills::getSkillByID(id);
        if (!skill) continue;
        text += coloured(gv.yellowHex, engine::tr(skill->skillName)) + " : " + TomeOfSkills::getSkillInfo(*skill, true) +
                "\n";
        icons_[slot]->setIcon("graphics/ui/icons/talents/" + skill->fileName + ".png", true);
        icons_[slot]->show();
    }
    about_->setText(text);
    aboutBox_->show();
    parchment_->show();
    for (JEXButton* b : subButtons_) b->showSelected(false);
    enableSubClassPanels();
    const bool haxxapod = g->speciesNum == TomeOfSpecies::SPECIES_HAXXAPOD;
    if (haxxapod && selectedClass == CC::characterClasses::KNIGHT) subButtons_[1]->set_btn_enabled(false);
    if (haxxapod && selectedClass == CC::characterClasses::PRIEST) subButtons_[3]->set_btn_enabled(false);
    if (GameModes::get().isMultiplayer() && selectedClass == CC::characterClasses::BARD)
        subButtons_[3]->set_btn_enabled(false);
    subButtons_[static_cast<std::size_t>(std::clamp(selectedSubClassNum, 1, 4) - 1)]->showSelected(true);
    clearAllButtonHighlights();
    if (JEXButton* b = getClassButton(selectedClass)) b->showHighlight(true);
    updatePanels();
    hasSelectedAClass = true;
    iconRow_->show();
    gladiatorUpdated.emit();
}

JEXButton* SelectClassPanel::getClassButton(std::string_view classKey) const {
    const std::string name = buttonNameOf(classKey);
    for (JEXButton* b : buttons_)
        if (b->buttonName == name) return b;
    return nullptr;
}

JEXButton* SelectClassPanel::getSubclassButton(int n) const {
    if (n < 1 || n > 4) return nullptr;
    return subButtons_[static_cast<std::size_t>(n - 1)];
}

SkillTalentIcon* SelectClassPanel::getIconSlot(int n) const {
    if (n < 1 || n > ICON_SLOTS) return nullptr;
    return icons_[static_cast<std::size_t>(n - 1)];
}

}  // namespace game
