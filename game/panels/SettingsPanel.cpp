/*
 * Lays out the settings screen in three columns of switches and sliders and passes changes on to
 * the shared SettingsData. The panel keeps no copy of the values: onButtonPressed and the slider
 * handler change the settings, and updatePanels then reads them back into the captions. setupPanel
 * writes the translated texts, so it runs on start, after a change of language and after a reset.
 * Deleting all data takes two steps tied by reallyDeletePrompt: askDeleteAll asks, and
 * onConfirmYes acts when the answer comes in over SignalManager. Leaving for the menu or quitting
 * first waits for a frame.
 */
#include "game/panels/SettingsPanel.h"

#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/net/JEXServerUtils.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/GameModes.h"
#include "game/globals/Languages.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "engine/core/Translation.h"
#include "engine/platform/Os.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace game {

namespace {


// Columns of the three groups, and the rows inside them.
constexpr float COLUMN_X[3] = {60, 460, 860};
// Measured inside a column: the label takes 0 to 225 and the button 228 to 368, which fits the
// column's width of 380.
constexpr float HEADING_Y = 96;
constexpr float FIRST_ROW_Y = 138;
constexpr float ROW_PITCH = 38;
constexpr float LABEL_W = 225;
constexpr float VALUE_X = 228;
constexpr float VALUE_W = 140;
constexpr float ROW_H = 30;
constexpr int ROW_FONT = 15;

// Index 0 lies at 138 and index 9, the last of the graphics column, at 138 + 9 * 38 = 480.
float rowY(int index) { return FIRST_ROW_Y + ROW_PITCH * static_cast<float>(index); }

}  // namespace

SettingsPanel::SettingsPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) { buildLayout(); }

SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::buildLayout() {
    PanelKit::backdrop(this, 0.6f);
    engine::Panel* box = PanelKit::box(this, "Panel", {{30, 18}, {1220, 684}});
    const std::string scene = sceneName;

    title_ = PanelKit::label(box, "Title", {{30, 14}, {500, 50}}, 34, engine::HAlign::LEFT, true);
    title_->setFontColor(PanelKit::HEADING);
    version_ = PanelKit::label(box, "Version", {{780, 22}, {410, 36}}, 16, engine::HAlign::RIGHT);
    version_->setFontColor(PanelKit::DIM);

    auto* graphics = box->createChild<engine::Control>("Graphics");
    auto* sound = box->createChild<engine::Control>("Sound");
    auto* misc = box->createChild<engine::Control>("Misc");
    engine::Control* columns[3] = {graphics, sound, misc};
    for (int i = 0; i < 3; ++i) {
        // The column positions count from the scene's edge; the box starts at x = 30, so 460
        // becomes 430 inside it.
        columns[i]->setRect({{COLUMN_X[i] - 30, 0}, {380, 600}});
        columns[i]->setMouseFilter(engine::MouseFilter::IGNORE);
    }
    graphicsHeading_ = PanelKit::label(graphics, "Heading", {{0, HEADING_Y - 18}, {370, 34}}, 22, engine::HAlign::LEFT, true);
    soundHeading_ = PanelKit::label(sound, "Heading", {{0, HEADING_Y - 18}, {370, 34}}, 22, engine::HAlign::LEFT, true);
    miscHeading_ = PanelKit::label(misc, "Heading", {{0, HEADING_Y - 18}, {370, 34}}, 22, engine::HAlign::LEFT, true);
    for (engine::Label* h : {graphicsHeading_, soundHeading_, miscHeading_}) h->setFontColor(PanelKit::HEADING);

    int r = 0;
    // The button names are keys: updatePanels, onButtonPressed and getButton look rows up or
    // branch by them, so a rename has to reach them all.
    addToggleRow(graphics, "ButtonFullScreen", "FULLSCREEN", rowY(r++));
    addToggleRow(graphics, "ButtonLoadingScreens", "SHOW_LOADING_SCREENS", rowY(r++));
    addToggleRow(graphics, "ButtonParticles", "PARTICLES", rowY(r++));
    addToggleRow(graphics, "ButtonClassicGladiators", "CLASSIC_GLADIATORS", rowY(r++));
    addToggleRow(graphics, "ButtonClassicPortraits", "CLASSIC_PORTRAITS", rowY(r++));
    addToggleRow(graphics, "ButtonClassicBackgrounds", "CLASSIC_BACKGROUNDS", rowY(r++));
    addToggleRow(graphics, "ButtonBloom", "BLOOM", rowY(r++));
    addToggleRow(graphics, "ButtonScreenShake", "SCREEN_SHAKE", rowY(r++));
    addToggleRow(graphics, "ButtonBloodFX", "BLOOD_FX", rowY(r++));
    addToggleRow(graphics, "ButtonScalableWindow", "SCALABLE_WINDOW", rowY(r++));

    r = 0;
    addSliderRow(sound, 1, "SOUND_VOLUME", rowY(r++));
    addSliderRow(sound, 2, "MUSIC_VOLUME", rowY(r++));
    addSliderRow(sound, 3, "SOUND_FX_VOLUME", rowY(r++));
    // The number is the slider's identity, not its place: UI is 5 and ambient 4, as in the
    // handler's switch and the volumes array in updatePanels.
    addSliderRow(sound, 5, "UI_VOLUME", rowY(r++));
    addSliderRow(sound, 4, "AMBIENT_VOLUME", rowY(r++));
    addToggleRow(sound, "ButtonPitchMusic", "PITCH_MUSIC", rowY(r++));
    addToggleRow(sound, "ButtonChatBlips", "CHAT_BLIP_SOUNDS", rowY(r++));
    // Its label is two keys; setupPanel joins them.
    addToggleRow(sound, "ButtonUseSaganBlobVoices", "", rowY(r++));

    r = 0;
    addToggleRow(misc, "ButtonShowCharacterAfterEquip", "SHOW_GLADIATOR_AFTER_EQUIP", rowY(r++));
    addToggleRow(misc, "ButtonExtraHitChanceInfo", "EXTRA_HITCHANCE_INFO", rowY(r++));
    // Not "HIDE_HELMET": that key names the item, a helmet of hide, which other languages tell apart.
    addToggleRow(misc, "ButtonHideHelmet", "HIDE_HELMET_SETTING", rowY(r++));
    addToggleRow(misc, "ButtonAllowLimbLoss", "LIMB_LOSS", rowY(r++));
    addToggleRow(misc, "ButtonChangeLanguage", "", rowY(r++));
    // The note has no row of its own. With r at 5 it starts at 328 - 8 = 320, where the language
    // row ends, and is 22 high; the shift of 16 puts the next row at 344, just below it.
    languageNote_ = PanelKit::label(misc, "LanguageNote", {{0, rowY(r) - 8}, {370, 22}}, 12);
    languageNote_->setFontColor(PanelKit::DIM);
    const float noteShift = 16;
    addToggleRow(misc, "ButtonUseMetricSystem", "METRIC_SYSTEM", rowY(r++) + noteShift);
    addToggleRow(misc, "ButtonAutoSave", "AUTOSAVE", rowY(r++) + noteShift);
    addToggleRow(misc, "ButtonInstantDialogue", "INSTANT_TEXT", rowY(r++) + noteShift);
    addToggleRow(misc, "ButtonShowCutscenes", "SHOW_CUTSCENES", rowY(r++) + noteShift);
    addToggleRow(misc, "ButtonClearAllData", "DELETE_ALL_DATA", rowY(r++) + noteShift);
    addToggleRow(misc, "ButtonClearAchievements", "CLEAR_ACHIEVEMENTS", rowY(r++) + noteShift);

    buttonDone_ = PanelKit::button(box, scene, "ButtonDone", {{250, 616}, {220, 48}}, 20);
    buttonMainMenu_ = PanelKit::button(box, scene, "ButtonMainMenu", {{500, 616}, {220, 48}}, 20);
    buttonQuit_ = PanelKit::button(box, scene, "ButtonQuit", {{750, 616}, {220, 48}}, 20);
}

// Creates label and button and files them under the button's name. An empty labelKey tells
// setupPanel's loop to skip the label, whose text is then put together by hand.
void SettingsPanel::addToggleRow(engine::Node* column, std::string buttonName, std::string labelKey, float y) {
    Row row;
    row.labelKey = std::move(labelKey);
    row.label = PanelKit::label(column, buttonName + "Label", {{0, y}, {LABEL_W, ROW_H}}, ROW_FONT);
    row.button = PanelKit::button(column, sceneName, buttonName, {{VALUE_X, y}, {VALUE_W, ROW_H}}, 14);
    // The two action buttons carry longer captions than ON / OFF.
    if (buttonName == "ButtonClearAllData" || buttonName == "ButtonClearAchievements") {
        if (engine::Label* caption = row.button->getLabel()) caption->setFontSize(12);
    }
    rows_[buttonName] = row;
}

// Creates caption, slider and number for one volume from 0 to 1 in steps of 0.05. The maps share
// sliderNum as their key, which lets updatePanels walk them together.
void SettingsPanel::addSliderRow(engine::Node* column, int sliderNum, std::string labelKey, float y) {
    const std::string n = std::to_string(sliderNum);
    sliderKeys_[sliderNum] = std::move(labelKey);
    sliderLabels_[sliderNum] = PanelKit::label(column, "SliderLabel" + n, {{0, y}, {150, ROW_H}}, ROW_FONT);
    engine::Slider* s = PanelKit::slider(column, "HSlider" + n, {{155, y + 6}, {160, ROW_H - 12}}, 0.0, 1.0, 0.05);
    s->valueChanged.connect(this, [this, sliderNum](double v) { _on_HSlider_value_changed(v, sliderNum); });
    sliders_[sliderNum] = s;
    sliderValues_[sliderNum] =
        PanelKit::label(column, "SliderValue" + n, {{320, y}, {48, ROW_H}}, ROW_FONT, engine::HAlign::RIGHT);
}

void SettingsPanel::doSceneReady() {
    // Guards against a second run of doSceneReady connecting the same handlers twice.
    if (!listening_) {
        listening_ = true;
        SignalManager& hub = SignalManager::get();
        hub.confirmYes.connect(this, [this] { onConfirmYes(); });
        hub.confirmNo.connect(this, [this] { onConfirmNo(); });
    }
    setupPanel();
    // The start sequence runs updatePanels next.
}

// Writes the texts that depend on the language. Callers follow it with updatePanels, which fills
// in the ON and OFF captions and the volumes.
void SettingsPanel::setupPanel() {
    using engine::tr;
    title_->setText(tr("SETTINGS"));
    version_->setText(engine::format(tr("VERSION"), {GlobalVars::get().versionNumber}));
    graphicsHeading_->setText(tr("GRAPHICS"));
    soundHeading_->setText(tr("SOUND"));
    miscHeading_->setText(TitleCase::capitalised(tr("MISC")));
    for (auto& [name, row] : rows_) {
        if (!row.labelKey.empty()) row.label->setText(tr(row.labelKey));
    }
    // Indexing a map with an unknown name would add an empty row, so the names here must match
    // those in buildLayout.
    rows_["ButtonUseSaganBlobVoices"].label->setText(tr("SAGAN_BLOB") + " " + tr("SOUND"));
    // A negative number becomes a huge one in this cast and fails the size check too, leaving the
    // name empty.
    const auto lang = static_cast<std::size_t>(GlobalVars::get().settings().languageNum);
    const std::string_view langName = lang < Languages::languageNames.size() ? Languages::languageNames[lang] : "";
    rows_["ButtonChangeLanguage"].label->setText(tr("LANGUAGE") + " : " + std::string(langName));
    languageNote_->setText(tr("LANGUAGE_NOTES"));
    for (auto& [n, l] : sliderLabels_) l->setText(tr(sliderKeys_[n]));
    rows_["ButtonClearAllData"].button->setText(tr("DELETE_ALL_DATA"));
    buttonDone_->setText(TitleCase::capitalised(tr("GO_BACK")));
    buttonMainMenu_->setText(tr("EXIT_TO_MAIN_MENU"));
    buttonQuit_->setText(tr("QUIT"));
}

// Brings captions, sliders and button states in line with the settings. It writes no setting; the
// one thing it uses up is achievementsCleared.
void SettingsPanel::updatePanels() {
    const SettingsData& s = GlobalVars::get().settings();
    // Despite its name it just sets the ON or OFF caption; a name without a row is passed over.
    auto show = [this](std::string_view name, bool on) {
        if (auto it = rows_.find(name); it != rows_.end()) it->second.button->setText(PanelKit::onOff(on));
    };
    show("ButtonFullScreen", s.runFullScreen);
    show("ButtonLoadingScreens", s.showLoadingScreens);
    show("ButtonParticles", s.doParticles);
    show("ButtonClassicGladiators", s.useClassicGladiators);
    show("ButtonClassicPortraits", s.useClassicShopkeepers);
    show("ButtonClassicBackgrounds", s.useClassicArenas);
    show("ButtonBloom", s.doBloom);
    show("ButtonScreenShake", s.doScreenShake);
    show("ButtonBloodFX", s.doBloodFX);
    show("ButtonScalableWindow", s.scalableWindow);
    show("ButtonPitchMusic", s.doPitchMusic);
    show("ButtonChatBlips", s.doChatBlipSounds);
    show("ButtonUseSaganBlobVoices", s.useSaganBlobVoices);
    show("ButtonShowCharacterAfterEquip", s.doShowCharacterAfterEquip);
    show("ButtonExtraHitChanceInfo", s.extraHitChanceInfo);
    show("ButtonHideHelmet", s.hideHelmet);
    show("ButtonAllowLimbLoss", s.allowLimbLoss);
    show("ButtonUseMetricSystem", s.useMetricSystem);
    // Stored the other way round: noAutoSave set to true shows OFF.
    show("ButtonAutoSave", !s.noAutoSave);
    show("ButtonInstantDialogue", s.instantDialogue);
    show("ButtonShowCutscenes", s.showCutscenes);

    const auto lang = static_cast<std::size_t>(s.languageNum);
    rows_["ButtonChangeLanguage"].button->setText(
        lang < Languages::languageNames.size() ? std::string(Languages::languageNames[lang]) : std::string());

    // Indexed by slider number, so the order follows the handler's switch; entry 0 is a filler, as
    // no slider has that number.
    const double volumes[6] = {0, s.soundVolume, s.musicVolume, s.soundFXVolume, s.ambientVolume, s.uiVolume};
    for (auto& [n, slider] : sliders_) {
        // Setting it without the signal matters: valueChanged would run the slider handler, which
        // saves and calls updatePanels again.
        slider->setValueNoSignal(volumes[n]);
        // Rounded to two decimals, so 0.15000000000000002 reads 0.15.
        sliderValues_[n]->setText(JEXUtils::numberText(std::round(volumes[n] * 100.0) / 100.0));
    }

    const GameData* game = GlobalVars::get().gameData.get();
    rows_["ButtonClassicGladiators"].button->set_btn_enabled(!(game && game->inCombat));

    JEXButton* clear = rows_["ButtonClearAchievements"].button;
    // The flag is dropped in the same pass, so "DONE" stands until the next refresh, which brings
    // the normal caption back.
    if (achievementsCleared) {
        clear->setText("... " + engine::tr("DONE") + "!");
        achievementsCleared = false;
    } else {
        clear->setText(engine::tr("CLEAR_ACHIEVEMENTS"));
    }

    const std::string_view build = GlobalVars::get().gameBuild;
    const bool mobile = GameBuilds::isMobile(build);
    for (std::string_view name : {"ButtonBloom", "ButtonFullScreen", "ButtonLoadingScreens", "ButtonScalableWindow",
                                  "ButtonClearAchievements"}) {
        setRowShown(name, !mobile);
    }
    buttonQuit_->set_btn_visible(build != GameBuilds::IOS);
}

// Hides or shows label and button together. The other rows keep their places, so a hidden row
// leaves a gap.
void SettingsPanel::setRowShown(std::string_view bName, bool shown) {
    auto it = rows_.find(bName);
    if (it == rows_.end()) return;
    it->second.label->setVisible(shown);
    it->second.button->set_btn_visible(shown);
}

// Picks the action by the button's name, then refreshes at the end, so branches need not update
// captions themselves. A name that matches nothing just causes the refresh.
void SettingsPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    SettingsData& s = GlobalVars::get().settings();
    if (bName == "ButtonFullScreen") s.toggleFullScreen();
    else if (bName == "ButtonLoadingScreens") s.toggleShowLoadingScreens();
    else if (bName == "ButtonParticles") s.toggleParticles();
    else if (bName == "ButtonClassicGladiators") s.toggleUseClassicGladiators();
    else if (bName == "ButtonClassicPortraits") s.toggleUseClassicPortraits();
    else if (bName == "ButtonClassicBackgrounds") s.toggleUseClassicBackgrounds();
    else if (bName == "ButtonBloom") {
        s.toggleBloom();
        engine::SceneTree* tree = getTree();
        if (auto* screen = tree ? dynamic_cast<BaseScene*>(tree->getCurrentScene()) : nullptr) screen->setBloom();
    } else if (bName == "ButtonScreenShake") s.toggleScreenShake();
    else if (bName == "ButtonBloodFX") s.toggleBloodFX();
    else if (bName == "ButtonScalableWindow") s.toggleScalableWindow();
    else if (bName == "ButtonPitchMusic") s.togglePitchMusic();
    else if (bName == "ButtonChatBlips") s.toggleChatBlipSounds();
    else if (bName == "ButtonUseSaganBlobVoices") s.toggleUseSaganBlobVoices();
    else if (bName == "ButtonShowCharacterAfterEquip") s.toggleShowCharacterAfterEquip();
    else if (bName == "ButtonExtraHitChanceInfo") s.toggleExtraHitChanceInfo();
    else if (bName == "ButtonHideHelmet") {
        // Toggled before the signal goes out, so listeners that read the setting find the new
        // value.
        s.toggleHideHelmet();
        SignalManager::get().toggleHideHelmet.emit();
    } else if (bName == "ButtonAllowLimbLoss") s.toggleAllowLimbLoss();
    else if (bName == "ButtonChangeLanguage") doSetLanguage();
    else if (bName == "ButtonUseMetricSystem") s.toggleUseMetricSystem();
    else if (bName == "ButtonAutoSave") s.toggleAutoSave();
    else if (bName == "ButtonInstantDialogue") s.toggleInstantDialogue();
    else if (bName == "ButtonShowCutscenes") s.toggleShowCutscenes();
    else if (bName == "ButtonClearAllData") askDeleteAll();
    else if (bName == "ButtonClearAchievements") {
        Achievements::get().clearAchievements();
        JEXSoundManager::get().playUI("quenley_clink");
        achievementsCleared = true;
    } else if (bName == "ButtonDone") {
        // Closes the panel, so the refresh below is left out.
        GlobalVars::get().toggleSettingsPanel();
        return;
    } else if (bName == "ButtonMainMenu") {
        exitToMainMenu();
    } else if (bName == "ButtonQuit") {
        quitGame();
    }
    updatePanels();
}

// Takes each slider move, stores it under the volume that sliderNum stands for, saves and
// refreshes the number beside the slider. An unknown number is logged and nothing is saved.
void SettingsPanel::_on_HSlider_value_changed(double value, int sliderNum) {
    JEXSoundManager::get().playUI("button_click1");
    SettingsData& s = GlobalVars::get().settings();
    switch (sliderNum) {
        case 1: s.setMasterSoundVolume(value); break;
        case 2: s.setMusicVolume(value); break;
        case 3: s.setSoundFXVolume(value); break;
        case 4: s.setAmbientVolume(value); break;
        case 5: s.setUIVolume(value); break;
        default: engine::log("settings: no volume slider " + std::to_string(sliderNum)); return;
    }
    s.saveSettings();
    updatePanels();
}

void SettingsPanel::doSetLanguage() {
    GlobalVars::get().settings().setLanguage();
    setupPanel();
    updatePanels();
    // The title scene is refreshed along with the panel so that its texts follow; other scenes are
    // left as they are.
    if (GlobalVars::get().currentSceneName == SceneNames::TITLE_SCENE) {
        engine::SceneTree* tree = getTree();
        if (auto* title = tree ? dynamic_cast<BaseScene*>(tree->getCurrentScene()) : nullptr) title->updatePanels();
    }
}

engine::Task<> SettingsPanel::askDeleteAll() {
    co_await engine::nextIdleFrame();
    // Marks the coming answer as meant for this question; set before the box opens so that no
    // answer can arrive ahead of it.
    reallyDeletePrompt = true;
    using engine::tr;
    doJEXConfirmationBox(tr("ARE_YOU_SURE"), tr("REALLY_DELETE"), tr("YES"), tr("NO"));
}

// The handler is told nothing of the sender, so an answer to another box lands here as well;
// without the flag it would delete everything. The flag is dropped at once, so one Yes deletes
// once.
void SettingsPanel::onConfirmYes() {
    if (!reallyDeletePrompt) return;
    reallyDeletePrompt = false;
    JEXSoundManager::get().playSFX("Voice0_Death1");
    sendLeaveArena();
    SettingsData& s = GlobalVars::get().settings();
    s.resetGladiatorSaves();
    s.resetToDefaults();
    // The reset can change the language, so the texts are written anew before the values.
    setupPanel();
    updatePanels();
}

// Without this, a Yes to some later, unrelated question would carry out the deletion.
void SettingsPanel::onConfirmNo() { reallyDeletePrompt = false; }

void SettingsPanel::sendLeaveArena() {
    // The client is inert outside multiplayer: a solo game sends and says nothing.
    if (!GameModes::get().isMultiplayer()) return;
    JEXServerUtils& server = JEXServerUtils::get();
    server.sendData("leavearena", engine::Json::object({{"username", server.curuid}}));
}

engine::Task<> SettingsPanel::quitGame() {
    co_await engine::nextIdleFrame();
    sendLeaveArena();
    // This extra frame gives the message a chance to get going before the program shuts down.
    co_await engine::nextIdleFrame();
    engine::requestQuit();
    if (engine::SceneTree* tree = getTree()) tree->quit();
}

engine::Task<> SettingsPanel::exitToMainMenu() {
    co_await engine::nextIdleFrame();
    engine::SceneTree* tree = getTree();
    // Fetched before the panel closes, while its tree can still be reached; the handle turns null
    // if the screen goes in the meantime.
    engine::NodeHandle<BaseScene> screen = tree ? dynamic_cast<BaseScene*>(tree->getCurrentScene()) : nullptr;
    // Closing frees this panel at the end of the frame; the screen carries on from here.
    GlobalVars::get().toggleSettingsPanel();
    if (BaseScene* s = screen.get()) s->doQuitToTitleScreen();
}

void SettingsPanel::closePanel() {
    GlobalVars::get().settings().saveSettings();
    queueFree();
}

// Looks among the rows first, then at the three buttons below the columns, which have no row; null
// for an unknown name.
JEXButton* SettingsPanel::getButton(std::string_view bName) const {
    if (auto it = rows_.find(bName); it != rows_.end()) return it->second.button;
    if (bName == "ButtonDone") return buttonDone_;
    if (bName == "ButtonMainMenu") return buttonMainMenu_;
    if (bName == "ButtonQuit") return buttonQuit_;
    return nullptr;
}

engine::Label* SettingsPanel::getRowLabel(std::string_view bName) const {
    auto it = rows_.find(bName);
    return it != rows_.end() ? it->second.label : nullptr;
}

// Uses find rather than indexing, so asking for a number without a slider adds nothing and gives
// null.
engine::Slider* SettingsPanel::getSlider(int sliderNum) const {
    auto it = sliders_.find(sliderNum);
    return it != sliders_.end() ? it->second : nullptr;
}

}  // namespace game
