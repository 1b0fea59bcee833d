#include "game/panels/SelectSpeciesPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/Skill.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/panels/SkillTalentIcon.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextureRect.h"

#include <charconv>

namespace game {

namespace {

constexpr std::string_view GOLD = "#ffd47e";

GladiatorObject* player() {
    GameData* game = GlobalVars::get().gameData.get();
    return game ? game->myGladiatorObject.get() : nullptr;
}

bool completedGameOnce() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().completedGameOnce;
}

std::string coloured(std::string_view hex, const std::string& text) {
    return "[color=" + std::string(hex) + "]" + text + "[/color]";
}

}  // namespace

SelectSpeciesPanel::SelectSpeciesPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) {
    buildLayout();
}

SelectSpeciesPanel::~SelectSpeciesPanel() = default;

void SelectSpeciesPanel::buildLayout() {
    using engine::HAlign;
    engine::Panel* box = PanelKit::box(this, "Panel", {{460, 70}, {800, 570}});
    heading_ = PanelKit::label(box, "Heading", {{20, 8}, {760, 36}}, 24, HAlign::CENTER, true);
    heading_->setFontColor(PanelKit::HEADING);
    grid_ = box->createChild<engine::Control>("ButtonGrid");
    auto& tome = TomeOfSpecies::get();
    for (int n = 1; n <= SPECIES_BUTTONS; ++n) {
        const float x = 20.0f + 190.0f * static_cast<float>((n - 1) % 4);
        const float y = 52.0f + 50.0f * static_cast<float>((n - 1) / 4);
        JEXButton* b = PanelKit::button(grid_, sceneName, "Button" + std::to_string(n), {{x, y}, {180, 42}}, 15);
        b->setText(TitleCase::capitalised(engine::tr(tome.get_species_data(n).speciesName.value_or(""))));
        buttons_[static_cast<std::size_t>(n - 1)] = b;
    }
    JEXButton* automaton = buttons_.back();
    padlock_ = PanelKit::picture(automaton, "Padlock", {{146, 6}, {30, 30}}, "graphics/ui/icons/icon_padlock.png");
    padlockLabel_ = PanelKit::label(automaton, "PadlockLabel", {{100, 26}, {76, 16}}, 10, HAlign::RIGHT);
    padlock_->hide();

    aboutBox_ = box->createChild<engine::Control>("AboutBox");
    for (int i = 0; i < ICON_SLOTS; ++i) {
        auto icon = std::make_unique<SkillTalentIcon>("SkillTalentIcon" + std::to_string(i + 1));
        icon->setPosition({20.0f + 74.0f * static_cast<float>(i), 260});
        icons_[static_cast<std::size_t>(i)] = aboutBox_->addChild(std::move(icon));
    }
    about_ = aboutBox_->createChild<engine::RichTextLabel>("AboutText");
    about_->setRect({{20, 336}, {760, 226}});
    about_->setFontSize(15);
    about_->setDefaultColor(PanelKit::TEXT);
    about_->setMouseFilter(engine::MouseFilter::IGNORE);

    lockedBox_ = PanelKit::box(box, "AutomatonLockedBox", {{470, 250}, {310, 80}});
    lockedHeading_ = PanelKit::label(lockedBox_, "Heading", {{10, 4}, {290, 28}}, 18, HAlign::CENTER, true);
    lockedHeading_->setFontColor({0.9f, 0.25f, 0.2f, 1});
    lockedText_ = PanelKit::label(lockedBox_, "Text", {{10, 34}, {290, 40}}, 12, HAlign::CENTER);
    lockedBox_->hide();
}

void SelectSpeciesPanel::doSceneReady() {
    heading_->setText(engine::tr("SELECT_A_SPECIES"));
    lockedBox_->hide();
    lockedHeading_->setText(engine::tr("AUTOMATON") + " " + engine::tr("LOCKED") + "!");
    lockedText_->setText(engine::tr("AUTOMATONS_LOCKED"));
    if (!completedGameOnce()) {
        padlock_->show();
        padlockLabel_->hide();
    }
}

void SelectSpeciesPanel::updatePanels() {
    show();
    GladiatorObject* g = player();
    if (!g) return;
    getSpeciesNum({}, static_cast<int>(g->speciesNum));
    selectSpecies(static_cast<int>(g->speciesNum));
    showButtons(true);
    buttons_.back()->set_btn_enabled(true);
}

void SelectSpeciesPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                         const ButtonParams& /*bParams*/) {
    getSpeciesNum(bName, 0);
}

void SelectSpeciesPanel::getSpeciesNum(const std::string& bName, int bNum) {
    int n = bNum;
    if (!bName.empty()) {
        std::string_view tail = std::string_view(bName).substr(bName.size() >= 2 ? bName.size() - 2 : 0);
        if (!tail.empty() && tail.front() == 'n') tail.remove_prefix(1);
        n = 0;
        std::from_chars(tail.data(), tail.data() + tail.size(), n);
    }
    if (n < 1 || n > SPECIES_BUTTONS) return;
    clearAllButtonHighlights();
    buttons_[static_cast<std::size_t>(n - 1)]->showHighlight(true);
    selectSpecies(n);
}

void SelectSpeciesPanel::selectSpecies(int sn) {
    for (SkillTalentIcon* icon : icons_) icon->hide();
    GladiatorObject* g = player();
    if (!g) return;
    selectedSpecies = sn;
    g->setCharacterSpecies(sn);
    SignalManager::get().automatonSelected.emit();
    const GlobalVars& gv = GlobalVars::get();
    const auto bonuses = TomeOfSpecies::get().getCharacterSpeciesBonuses(sn);
    const auto record = TomeOfSpecies::get().get_species_data(sn);
    speciesIconName = engine::utf8::asciiLower(record.speciesName.value_or("human"));
    std::string text = " " + coloured(gv.lightBlueHex, TitleCase::capitalised(g->speciesName.value_or(""))) + " : ";
    if (g->checkIsAutomaton()) {
        text += "\n";
        lockedBox_->setVisible(!completedGameOnce());
    } else {
        lockedBox_->hide();
        const std::string stat = bonuses.stats.empty() ? std::string{} : bonuses.stats.front();
        text += coloured(GOLD, "+" + std::to_string(2 * bonuses.amount) + " " +
                                   engine::utf8::toLower(engine::tr("BONUS")) + " " +
                                   engine::utf8::toLower(engine::tr(engine::utf8::asciiUpper(stat)))) +
                "\n";
    }
    std::size_t slot = 0;
    icons_[slot]->setIcon("graphics/ui/icons/character_species/icon_" + speciesIconName + ".png", true);
    icons_[slot]->show();
    for (int id : bonuses.talents) {
        const TalentRow* row = TomeOfTalents::getTalent(id);
        if (row == nullptr) continue;
        if (++slot >= icons_.size()) break;
        const auto info = TomeOfTalents::getTalentInfo(*row, true, 1);
        text += " " + coloured(row->isVirtue ? gv.lightBlueHex : gv.redHex, engine::tr(row->talentName)) + " : " +
                info.texts[0] + "\n";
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
        icons_[slot]->setIcon("graphics/ui/icons/talents/" + skill->fileName + ".png", true, true);
        icons_[slot]->show();
    }
    about_->setText(text);
    aboutBox_->show();
    gladiatorUpdated.emit();
}

void SelectSpeciesPanel::showButtons(bool doShow) { grid_->setVisible(doShow); }

JEXButton* SelectSpeciesPanel::getSpeciesButton(int n) const {
    if (n < 1 || n > SPECIES_BUTTONS) return nullptr;
    return buttons_[static_cast<std::size_t>(n - 1)];
}

SkillTalentIcon* SelectSpeciesPanel::getIconSlot(int n) const {
    if (n < 1 || n > ICON_SLOTS) return nullptr;
    return icons_[static_cast<std::size_t>(n - 1)];
}

}  // namespace game
