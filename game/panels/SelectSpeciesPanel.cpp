/*
 * Builds the grid of species buttons, the text box that explains the choice and the notice for the
 * locked automaton, and applies a choice to the player's record. A press goes from onButtonPressed
 * through getSpeciesNum, which turns the button's name into a number and marks the button, to
 * selectSpecies, which writes the record, refills the text and emits gladiatorUpdated.
 * updatePanels takes the same path, starting from the number already in the record. buttonsShown_
 * links showButtons to the handler that hides the grid once its fade has ended.
 */
#include "game/panels/SelectSpeciesPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/panels/SkillTalentAbout.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/utils/TitleCase.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <charconv>

namespace game {

namespace {

constexpr double FADE_TIME = 0.3;

// Looked up afresh on each call; null without game data or a gladiator, and the callers then leave
// the record alone.
GladiatorObject* player() {
    GameData* game = GlobalVars::get().gameData.get();
    return game ? game->myGladiatorObject.get() : nullptr;
}

bool completedGameOnce() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().completedGameOnce;
}

}  // namespace

SelectSpeciesPanel::SelectSpeciesPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) {
    buildLayout();
    buildAnimations();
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
        // Four to a row: button 6 has column 5 % 4 = 1 and row 5 / 4 = 1, so it sits at x 210, y
        // 102.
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

    const SkillTalentAbout::Layout about{{{20, 336}, {760, 226}}, {20, 260}, 74, 1.0f, 15};
    about_ = box->addChild(std::make_unique<SkillTalentAbout>("AboutBox", ICON_SLOTS, about));

    lockedBox_ = PanelKit::box(box, "AutomatonLockedBox", {{470, 250}, {310, 80}});
    lockedHeading_ = PanelKit::label(lockedBox_, "Heading", {{10, 4}, {290, 28}}, 18, HAlign::CENTER, true);
    lockedHeading_->setFontColor({0.9f, 0.25f, 0.2f, 1});
    lockedText_ = PanelKit::label(lockedBox_, "Text", {{10, 34}, {290, 40}}, 12, HAlign::CENTER);
    lockedText_->setAutowrap(true);
    lockedBox_->hide();
}

void SelectSpeciesPanel::buildAnimations() {
    anim_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto fadeIn = std::make_shared<engine::Animation>(FADE_TIME);
    // The track paths repeat the node names given in buildLayout and must change with them.
    fadeIn->track("Panel/ButtonGrid", "visible", engine::Interpolation::NEAREST).add(0, true);
    fadeIn->track("Panel/ButtonGrid", "modulate:a").add(0, 0.0f).add(FADE_TIME, 1.0f);
    anim_->addAnimation("FadeInButtons", std::move(fadeIn));
    // Played backwards the fade ends clear; only then does the grid go.
    anim_->animationFinished.connect(tracker(), [this](const std::string& name) {
        // buttonsShown_ is asked as well, so a fade's end reported after showButtons(true) leaves
        // the grid up.
        if (name == "FadeInButtons" && !buttonsShown_) grid_->hide();
    });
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
    // Marks the button and, for 1 to 16, selects the species too; the direct call after it also
    // covers a number outside that range, which marks no button.
    getSpeciesNum({}, static_cast<int>(g->speciesNum));
    selectSpecies(static_cast<int>(g->speciesNum));
    showButtons(true);
    // The padlock is a mark, not a bar: the button stays pressable and selectSpecies answers with
    // the locked box.
    buttons_.back()->set_btn_enabled(true);
}

void SelectSpeciesPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                         const ButtonParams& /*bParams*/) {
    getSpeciesNum(bName, 0);
}

void SelectSpeciesPanel::getSpeciesNum(const std::string& bName, int bNum) {
    int n = bNum;
    if (!bName.empty()) {
        // The last two characters hold the number: "Button12" gives "12", while "Button7" gives
        // "n7" and loses its n. Without digits from_chars leaves n at 0, which the range check
        // turns away.
        std::string_view tail = std::string_view(bName).substr(bName.size() >= 2 ? bName.size() - 2 : 0);
        if (!tail.empty() && tail.front() == 'n') tail.remove_prefix(1);
        n = 0;
        std::from_chars(tail.data(), tail.data() + tail.size(), n);
    }
    if (n < 1 || n > SPECIES_BUTTONS) return;
    // Clearing comes first, or it would wipe the highlight set below.
    clearAllButtonHighlights();
    // Rectangular buttons show no highlight; the pick is marked as selected as well.
    for (JEXButton* b : buttons_) b->showSelected(b == buttons_[static_cast<std::size_t>(n - 1)]);
    buttons_[static_cast<std::size_t>(n - 1)]->showHighlight(true);
    selectSpecies(n);
}

void SelectSpeciesPanel::selectSpecies(int sn) {
    about_->begin({});
    GladiatorObject* g = player();
    if (!g) return;
    selectedSpecies = sn;
    // Written before the text is put together, because the name and the automaton test below read
    // the record, not sn.
    g->setCharacterSpecies(sn);
    // Goes out for each species, not just the automaton, so a listener has to look at the record
    // itself.
    SignalManager::get().automatonSelected.emit();
    const GlobalVars& gv = GlobalVars::get();
    const auto bonuses = TomeOfSpecies::get().getCharacterSpeciesBonuses(sn);
    const auto record = TomeOfSpecies::get().get_species_data(sn);
    // The icon file is named after the untranslated name in lower case; a record without a name
    // gives icon_human.png.
    speciesIconName = engine::utf8::asciiLower(record.speciesName.value_or("human"));
    about_->addText(" " + SkillTalentAbout::coloured(gv.lightBlueHex, TitleCase::capitalised(engine::tr(g->speciesName.value_or("")))) +
                    " : ");
    if (g->checkIsAutomaton()) {
        about_->addText("\n");
        lockedBox_->setVisible(!completedGameOnce());
    } else {
        lockedBox_->hide();
        // Just the first statistic is named, with twice the stored amount: an amount of 3 is
        // passed on as 6.
        const std::string stat = bonuses.stats.empty() ? std::string{} : bonuses.stats.front();
        about_->addText(SkillTalentAbout::bonusText(2 * bonuses.amount, stat) + "\n");
    }
    about_->setSlotIcon("graphics/ui/icons/character_species/icon_" + speciesIconName + ".png");
    for (int id : bonuses.talents) about_->addTalent(id, " ", true);
    for (int id : bonuses.skills) about_->addSkill(id, true);
    about_->finish();
    gladiatorUpdated.emit();
}

void SelectSpeciesPanel::showButtons(bool doShow) {
    buttonsShown_ = doShow;
    if (doShow) {
        // A fade away still under way is cut short.
        anim_->stop();
        // A fade cut short leaves the grid half clear, so full opacity is put back by hand.
        grid_->setModulate({1, 1, 1, 1});
        grid_->show();
        return;
    }
    if (grid_->isVisible()) anim_->playBackwards("FadeInButtons");
}

engine::RichTextLabel* SelectSpeciesPanel::getAboutText() const { return about_->getText(); }

// Counts from 1, like the buttons' names; null outside 1 to 16.
JEXButton* SelectSpeciesPanel::getSpeciesButton(int n) const {
    if (n < 1 || n > SPECIES_BUTTONS) return nullptr;
    return buttons_[static_cast<std::size_t>(n - 1)];
}

SkillTalentIcon* SelectSpeciesPanel::getIconSlot(int n) const { return about_->getIconSlot(n); }

}  // namespace game
