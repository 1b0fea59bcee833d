/*
 * Keeps the player's settings in memory, stores them as one JSON list, and pushes them to the
 * mixer, window, cursor and translation. The slot table drives both directions: saving walks it
 * into a list, loading walks the list back into the fields, and a refused value falls back to its
 * initial one. Loading ends by applying locale, volumes and window mode. Most setters change a
 * field, apply it where something live depends on it, then save. During the first playthrough an
 * unforced save writes nothing, so those changes live only in memory.
 */
#include "game/globals/SettingsData.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/render/Renderer.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SaveSlots.h"
#include "game/globals/Languages.h"
#include "game/utils/JEXUtils.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <memory>

namespace game {

namespace {

using S = SettingsData;
using SettingsSlots = SaveSlots<SettingsData>;

// Both ends are allowed: 0.0 is silence and 1.0 is full level, while a stored 1.5 is out of range.
constexpr slots::Real VOLUME{0.0, 1.0};
// Counters may not be negative; there is no upper limit beyond the 64-bit type itself.
constexpr slots::Whole COUNT{0, std::numeric_limits<std::int64_t>::max()};

// Positions that hold no field: what is written there; nothing is read back.
engine::Json writeFalse(const S&) { return false; }
// The placeholder still fills its position, so the fields after it keep their slot numbers.
engine::Json writeZero(const S&) { return 0; }
// Records the running game's version with each save; loading skips this slot, so a stored number
// never replaces the current one.
engine::Json writeVersion(const S&) { return GlobalVars::get().versionNumber; }

// File order; the position is the slot number.
const SettingsSlots& settingsSlots() {
    // Positions are the file format: soundVolume is 0, languageNum 13, allowLimbLoss 43.
    // Inserting, removing or reordering a row would make existing files load into the wrong
    // fields, so a new row belongs at the end. The language range follows the language list: with
    // ten languages, 0 to 9 are accepted.
    static const SettingsSlots table = {
        {"soundVolume", &S::soundVolume, VOLUME},
        {"musicVolume", &S::musicVolume, VOLUME},
        {"uiVolume", &S::uiVolume, VOLUME},
        {"soundFXVolume", &S::soundFXVolume, VOLUME},
        {"ambientVolume", &S::ambientVolume, VOLUME},
        {"runFullScreen", &S::runFullScreen},
        {"doBloom", &S::doBloom},
        {"doBloodFX", &S::doBloodFX},
        {"doAnimatedUI", &S::doAnimatedUI},
        {"doScreenShake", &S::doScreenShake},
        {"doShowCharacterAfterEquip", &S::doShowCharacterAfterEquip},
        {"doParticles", &S::doParticles},
        {"hideHelmet", &S::hideHelmet},
        {"languageNum", &S::languageNum, slots::Whole{0, static_cast<std::int64_t>(Languages::languages.size()) - 1}},
        {"useMetricSystem", &S::useMetricSystem},
        {"doChatBlipSounds", &S::doChatBlipSounds},
        {"firstPlaythrough", &S::firstPlaythrough},
        {"gladiatorIDCount", &S::gladiatorIDCount, COUNT},
        {"useHiVisCursor", &S::useHiVisCursor},
        {"scalableWindow", &S::scalableWindow},
        {"instantDialogue", &S::instantDialogue},
        {"showCutscenes", &S::showCutscenes},
        {"showLoadingScreens", &S::showLoadingScreens},
        {"noAutoSave", &S::noAutoSave},
        {"doPitchMusic", &S::doPitchMusic},
        {"achievementsArray", &S::achievementsArray, slots::Texts{4096, 4096}},
        {"useHiDPI", &S::useHiDPI},
        {"reserved27", &writeFalse, nullptr},
        {"reserved28", &writeZero, nullptr},
        {"useGridInShops", &S::useGridInShops},
        {"versionNumber", &writeVersion, nullptr},
        {"extraHitChanceInfo", &S::extraHitChanceInfo},
        {"bossRushUnlocked", &S::bossRushUnlocked},
        {"bossRushBestRound", &S::bossRushBestRound, COUNT},
        {"bossRushBestRoundRandom", &S::bossRushBestRoundRandom, COUNT},
        {"bossRushBestChampion", &S::bossRushBestChampion},
        {"bossRushBestChampionRandom", &S::bossRushBestChampionRandom},
        {"reserved37", &writeFalse, nullptr},
        {"useClassicGladiators", &S::useClassicGladiators},
        {"useClassicArenas", &S::useClassicArenas},
        {"useClassicShopkeepers", &S::useClassicShopkeepers},
        {"completedGameOnce", &S::completedGameOnce},
        {"useSaganBlobVoices", &S::useSaganBlobVoices},
        {"allowLimbLoss", &S::allowLimbLoss},
    };
    // Catches a row added or dropped without updating SLOT_COUNT, in builds that have assertions
    // enabled.
    assert(table.slots().size() == SettingsData::SLOT_COUNT);
    return table;
}

// Called by loadList for each refused value, after the field already has its initial value again.
void warnSlot(std::size_t slot, std::string_view name) {
    engine::log("Settings file: slot " + std::to_string(slot) + " (" + std::string(name) +
                ") has a value of the wrong type or range; its initial value is used");
}

// High-DPI is fixed when the window is made, so that part of the mode waits for the next start.
void applyWindowModeToPlatform(const SettingsData::WindowMode& mode) {
    // Without a current renderer there is no window to change; the settings themselves are
    // unaffected.
    engine::Renderer* renderer = engine::Renderer::current();
    if (renderer == nullptr) return;
    renderer->setWindowMode(mode.borderless ? engine::WindowMode::BORDERLESS : engine::WindowMode::WINDOWED);
    renderer->setWindowResizable(mode.resizable);
    renderer->setWindowSize(mode.width, mode.height);
    if (mode.moveToOrigin) renderer->setWindowPosition(0, 0);
}

// Starts from the stage size, which is also the answer when no renderer is current.
std::pair<int, int> screenSize() {
    int w = GlobalVars::get().stageWidth;
    int h = GlobalVars::get().stageHeight;
    if (engine::Renderer* renderer = engine::Renderer::current()) renderer->displaySize(w, h);
    return {w, h};
}

}  // namespace

// Loading and saving both ask here, so they cannot use different files.
std::filesystem::path SettingsData::settingsFilePath() { return engine::dataDir() / std::string(FILE_NAME); }

// Gives one entry per slot, reserved ones included, in table order.
engine::Json SettingsData::toArray() const { return settingsSlots().saveList(*this); }

// Applies a parsed list to the fields. A shorter list is accepted: 30 values fill positions 0 to
// 29 at most, and the fields from position 30 on keep what they hold. Something other than a list
// changes no field.
void SettingsData::fromArray(const engine::Json& values) {
    if (!values.is_array()) {
        engine::log("Settings file does not hold a list of values; initial settings are used");
        return;
    }
    // Only a value of exactly its slot's kind and range is taken; anything else is not guessed at.
    static const SettingsData initial;
    // The unmodified `initial` object supplies the replacement for each refused slot, so one bad
    // value does not cost the others.
    settingsSlots().loadList(*this, values, LoadGuard("Settings file", LoadGuard::Mode::STRICT), initial, warnSlot);
}

// Reads the file if it can, then applies the settings either way. An unreadable or damaged file
// leaves the fields as they were before the call.
void SettingsData::loadSettings() {
    const auto path = settingsFilePath();
    // No file is a first run; anything else that cannot be used says what is wrong with it.
    const engine::FileRead file = engine::readRegularFile(path, MAX_FILE_BYTES);
    if (!file && file.fault != engine::FileFault::MISSING) {
        engine::log("Settings file " + path.string() + " " + file.reason + "; initial settings are used");
    } else if (file) {
        const engine::JsonRead parsed = engine::readJson(*file.bytes, MAX_FILE_BYTES);
        if (!parsed) {
            engine::log("Settings file " + path.string() + " is damaged (" + parsed.reason() +
                        "); initial settings are used");
        } else {
            fromArray(*parsed.value);
        }
    }
    // These steps run even without a usable file, since locale, mixer and window still have to be
    // set from the current fields.
    applyLocale();
    setSoundManagerVolumes();
    setOSWindowMode();
}

// Writes all slots, not just the changed one. Returns false both when the first playthrough holds
// the save back and when writing fails; the setters here ignore the result.
bool SettingsData::saveSettings(bool forceSave) {
    if (firstPlaythrough && !forceSave) return false;
    // This changes the live fields, not only the written copy, so on a mobile build both are off
    // after any save that gets this far.
    if (isMobileBuild()) {
        doBloom = false;
        useHiDPI = false;
    }
    // The mobile game-services snapshot of these values has no service behind it here.
    if (!engine::writeFileAtomic(settingsFilePath(), toArray().dump())) {
        // The fields keep their new values, and the next successful save writes them.
        engine::log("Saving settings went wrong");
        return false;
    }
    return true;
}

void SettingsData::resetToDefaults() {
    soundVolume = 0.8;
    musicVolume = 0.6;
    uiVolume = 0.8;
    soundFXVolume = 0.5;
    ambientVolume = 0.6;
    runFullScreen = false;
    doBloom = true;
    doBloodFX = true;
    doAnimatedUI = true;
    doScreenShake = true;
    doShowCharacterAfterEquip = true;
    doParticles = true;
    hideHelmet = false;
    languageNum = 0;
    useMetricSystem = true;
    doChatBlipSounds = false;
    // With this flag set again, a plain save would be skipped, which is why the reset ends with a
    // forced one. Later setters stay in memory until the first playthrough is completed.
    firstPlaythrough = true;
    // The counter is raised before use, so the next identifier is 1001, or the first one after it
    // without a save file.
    gladiatorIDCount = 1000;
    useHiVisCursor = false;
    scalableWindow = false;
    instantDialogue = false;
    showCutscenes = true;
    showLoadingScreens = false;
    noAutoSave = false;
    doPitchMusic = true;
    useHiDPI = false;
    useGridInShops = false;
    useClassicGladiators = false;
    useClassicArenas = false;
    useClassicShopkeepers = false;
    // Achievements, boss-rush records, extraHitChanceInfo, completedGameOnce, blob voices and
    // limb loss outlive a reset. Locale, volumes and window apply at the next change or start.
    saveSettings(true);
}

// The flag has to be cleared first: saveSettings checks it, and would otherwise write nothing.
// This save also carries any settings changed in memory until now.
void SettingsData::setFirstPlayThroughComplete() {
    firstPlaythrough = false;
    saveSettings();
}

// Like the four setters below, this stores the value as given. Callers should pass 0.0 to 1.0, the
// range the slot table accepts on the next load.
void SettingsData::setMasterSoundVolume(double val) {
    soundVolume = val;
    setSoundManagerVolumes();
    saveSettings();
}

void SettingsData::setMusicVolume(double val) {
    musicVolume = val;
    setSoundManagerVolumes();
    saveSettings();
}

void SettingsData::setUIVolume(double val) {
    uiVolume = val;
    setSoundManagerVolumes();
    saveSettings();
}

void SettingsData::setSoundFXVolume(double val) {
    soundFXVolume = val;
    setSoundManagerVolumes();
    saveSettings();
}

void SettingsData::setAmbientVolume(double val) {
    ambientVolume = val;
    setSoundManagerVolumes();
    saveSettings();
}

// The window changes at once, even when the save is held back.
void SettingsData::setFullScreen(bool fs) {
    runFullScreen = fs;
    setOSWindowMode();
    saveSettings();
}

void SettingsData::toggleFullScreen() { setFullScreen(!runFullScreen); }

void SettingsData::toggleScalableWindow() {
    scalableWindow = !scalableWindow;
    setOSWindowMode();
    saveSettings();
}

// The new state is passed on explicitly, so the cursor follows the field rather than flipping by
// itself.
void SettingsData::toggleHiVisCursor() {
    useHiVisCursor = !useHiVisCursor;
    GlobalVars::get().toggleHiVisCursor(useHiVisCursor);
    saveSettings();
}

// Only full-screen mode reports high-DPI, and a mobile build's save switches it off again.
void SettingsData::toggleUseHiDPI() {
    useHiDPI = !useHiDPI;
    setOSWindowMode();
    saveSettings();
}

// Defines a method that flips one flag and saves. It applies nothing, so it does not suit a field
// whose change must be pushed to the mixer, window or cursor.
#define CORVALON3_TOGGLE(method, field) \
    void SettingsData::method() {       \
        field = !field;                 \
        saveSettings();                 \
    }

// Some methods are named differently from their field: toggleAutoSave flips noAutoSave, and
// toggleUseClassicBackgrounds flips useClassicArenas.
CORVALON3_TOGGLE(toggleBloom, doBloom)
CORVALON3_TOGGLE(toggleAnimatedUI, doAnimatedUI)
CORVALON3_TOGGLE(toggleBloodFX, doBloodFX)
CORVALON3_TOGGLE(toggleScreenShake, doScreenShake)
CORVALON3_TOGGLE(toggleChatBlipSounds, doChatBlipSounds)
CORVALON3_TOGGLE(togglePitchMusic, doPitchMusic)
CORVALON3_TOGGLE(toggleParticles, doParticles)
CORVALON3_TOGGLE(toggleShowCharacterAfterEquip, doShowCharacterAfterEquip)
CORVALON3_TOGGLE(toggleExtraHitChanceInfo, extraHitChanceInfo)
CORVALON3_TOGGLE(toggleHideHelmet, hideHelmet)
CORVALON3_TOGGLE(toggleUseMetricSystem, useMetricSystem)
CORVALON3_TOGGLE(toggleInstantDialogue, instantDialogue)
CORVALON3_TOGGLE(toggleShowCutscenes, showCutscenes)
CORVALON3_TOGGLE(toggleShowLoadingScreens, showLoadingScreens)
CORVALON3_TOGGLE(toggleAutoSave, noAutoSave)
CORVALON3_TOGGLE(toggleUseClassicBackgrounds, useClassicArenas)
CORVALON3_TOGGLE(toggleUseClassicPortraits, useClassicShopkeepers)
CORVALON3_TOGGLE(toggleUseClassicGladiators, useClassicGladiators)

#undef CORVALON3_TOGGLE

void SettingsData::toggleUseSaganBlobVoices() { useSaganBlobVoices = !useSaganBlobVoices; }

// Flips in memory only, as the blob voices toggle does; the value reaches the file with the next
// save that goes through.
void SettingsData::toggleAllowLimbLoss() { allowLimbLoss = !allowLimbLoss; }

// Steps on from the current language instead of taking a chosen one. The locale is applied whether
// or not the save goes through.
void SettingsData::setLanguage() {
    languageNum = JEXUtils::minMax<std::int64_t>(languageNum + 1, 0, Languages::maxLanguages - 1, true);
    applyLocale();
    saveSettings();
}

// An index outside the list gives the first language, so callers get a usable code even if the
// field was set badly. The list must not be empty.
std::string_view SettingsData::getLocaleCode() const {
    if (languageNum < 0 || languageNum >= static_cast<std::int64_t>(Languages::languages.size())) {
        return Languages::languages[0];
    }
    return Languages::languages[static_cast<std::size_t>(languageNum)];
}

// Compares the whole code, so a regional variant such as "en_GB" would not count.
bool SettingsData::checkEnglishLocale() const { return getLocaleCode() == "en"; }

bool SettingsData::checkChineseLocale() const { return getLocaleCode() == "zh_CN"; }

// Raises the counter, then skips identifiers that still have a save file. With the counter at 1000
// and saves for 1001 and 1002 present, it returns 1003 and leaves the counter there.
std::int64_t SettingsData::getUniqueGladiatorID() {
    ++gladiatorIDCount;
    // Deleting all data restarts the counter while the save files stay: never hand out an
    // identifier whose save is still there, or the new gladiator would overwrite it.
    while (engine::fileExists(SaveGamesData::get().getSavePath(gladiatorIDCount))) ++gladiatorIDCount;
    saveSettings();
    return gladiatorIDCount;
}

// Touches neither the save files nor the settings file. The next identifier is then 1 or the first
// free one above it.
void SettingsData::resetGladiatorSaves() { gladiatorIDCount = 0; }

void SettingsData::triggerBossRushUnlocked() {
    bossRushUnlocked = true;
    saveSettings();
}

void SettingsData::doCompletedGame() {
    completedGameOnce = true;
    saveSettings();
}

// Converts a linear volume to decibels: 1.0 gives 0 dB, 0.5 about -6 dB, 0.1 gives -20 dB. Zero
// and below are handled first because the logarithm has no finite value there; negative infinity
// means silence.
float SettingsData::volumeToDb(double volume) {
    if (volume <= 0.0) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(20.0 * std::log10(volume));
}

// The bus names are the link to the mixer and must match its buses. Master stays a separate level
// and is not multiplied into the other four here.
std::array<SettingsData::BusVolume, 5> SettingsData::getBusVolumes() const {
    return {{
        {"Master", volumeToDb(soundVolume)},
        {"BGM", volumeToDb(musicVolume)},
        {"SE", volumeToDb(uiVolume)},
        {"SFX", volumeToDb(soundFXVolume)},
        {"BGS", volumeToDb(ambientVolume)},
    }};
}

// Sends all five levels each time, so a setter can call it without saying which one changed.
void SettingsData::setSoundManagerVolumes() const {
    for (const auto& [bus, db] : getBusVolumes()) engine::AudioMixer::get().setBusVolumeDb(bus, db);
}

// Works out the mode without touching the window. The screen size counts only in full screen; a
// windowed game uses the stage size.
SettingsData::WindowMode SettingsData::getWindowMode(int screenWidth, int screenHeight) const {
    WindowMode mode;
    mode.borderless = runFullScreen;
    mode.exclusiveFullScreen = false;
    mode.resizable = scalableWindow;
    if (runFullScreen) {
        mode.highDpi = useHiDPI;
        mode.width = screenWidth;
        // One row more than the screen has: 1080 becomes 1081.
        mode.height = screenHeight + 1;
        mode.moveToOrigin = true;
    } else {
        mode.highDpi = false;
        mode.width = GlobalVars::get().stageWidth;
        mode.height = GlobalVars::get().stageHeight;
    }
    return mode;
}

// Also sends the cursor state again, because loadSettings has no other step that applies it.
void SettingsData::setOSWindowMode() const {
    const auto [w, h] = screenSize();
    applyWindowModeToPlatform(getWindowMode(w, h));
    GlobalVars::get().toggleHiVisCursor(useHiVisCursor);
}

void SettingsData::applyLocale() const { engine::translation().setLocale(getLocaleCode()); }

bool SettingsData::isMobileBuild() const { return GameBuilds::isMobile(GlobalVars::get().gameBuild); }

// Widens the margins to clear the screen's unsafe edges. Each call starts again from the base
// margins, so repeated calls do not add up.
void SettingsData::doAdjustForNotch(double windowWidth, double windowHeight, const Area& safeArea) {
    margins = {25, 60, 60, 10};
    // Guards the divisions below against a zero size; the base margins then stand.
    if (windowWidth <= 0 || windowHeight <= 0) return;
    if (windowWidth < safeArea.width || windowHeight < safeArea.height) return;
    // Each inset is scaled by the safe share of its axis. A window 2000 wide with a safe area at x
    // 100, 1800 wide, has a share of 0.9, so left and right each come to 100 * 0.9 = 90. The
    // larger of that and the base margin wins.
    const double shareX = safeArea.width / windowWidth;
    const double shareY = safeArea.height / windowHeight;
    margins.top = std::max(margins.top, safeArea.y * shareY);
    margins.left = std::max(margins.left, safeArea.x * shareX);
    margins.right = std::max(margins.right, (windowWidth - safeArea.x - safeArea.width) * shareX);
    margins.bottom = std::max(margins.bottom, (windowHeight - safeArea.y - safeArea.height) * shareY);
}

}  // namespace game
