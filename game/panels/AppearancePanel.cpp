/*
 * Lets the player shape the gladiator held in the game data, with arrow buttons for species and
 * homeland and a shared swatch picker for hair, beard, features and colours. Button presses either
 * change the gladiator directly or open the picker, whose answer comes back through
 * swatchSelected. Both paths end in updateGladiatorSkin, which announces the change and then has
 * updatePanels redraw this panel from the gladiator's current state. The panel keeps no copy of
 * the looks, only translated captions that updatePanels fills and openPicker later uses as
 * headings.
 */
#include "game/panels/AppearancePanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/panels/SwatchSlot.h"
#include "game/tomes/SwatchTypes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfSpecies.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

using SW = SwatchTypes::swatchTypes;

// Returns a shared pointer, so a caller's gladiator stays alive for the whole handler even if the
// game data lets go of it. It is null when there is no game data, and callers test for that.
std::shared_ptr<GladiatorObject> player() {
    GameData* game = GlobalVars::get().gameData.get();
    return game ? game->myGladiatorObject : nullptr;
}

// Settings that are not bound yet count as a game not completed, which keeps the automaton locked.
bool completedGameOnce() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().completedGameOnce;
}

// Indexes the table directly by n, and callers pass their zero-based number plus one. Anything
// outside the table, such as -1, is written in plain digits.
std::string roman(std::int64_t n) {
    const auto& numerals = TomeOfKnowledge::romanNumerals;
    if (n < 0 || static_cast<std::size_t>(n) >= numerals.size()) return std::to_string(n);
    return std::string(numerals[static_cast<std::size_t>(n)]);
}

// Both ends are included, so with lo 0 and hi 4 the span is 5. A value of 5 gives 0, and -1 gives
// 4: the remainder is -1, adding the span makes 4, and the last remainder leaves it at 4. The
// extra addition is needed because % keeps the sign of a negative value.
std::int64_t wrap(std::int64_t value, std::int64_t lo, std::int64_t hi) {
    const std::int64_t span = hi - lo + 1;
    // An empty range yields lo, which also keeps the remainder below from dividing by zero.
    if (span <= 0) return lo;
    return lo + (((value - lo) % span) + span) % span;
}

engine::Color hexColour(std::string_view hex) {
    // Eight digits carry a leading pair that is not part of the colour, so it is cut: "ff102030"
    // gives red 16, green 32 and blue 48.
    if (hex.size() == 8) hex.remove_prefix(2);
    unsigned value = 0;
    for (char c : hex) {
        // The shift happens for every character, so one that is not a hex digit counts as a zero
        // digit. An empty string ends up as 0, 0, 0.
        value <<= 4;
        if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
    }
    return engine::Color::fromBytes(static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
                                    static_cast<int>(value & 0xff));
}

}  // namespace

AppearancePanel::AppearancePanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) { buildLayout(); }

AppearancePanel::~AppearancePanel() = default;

void AppearancePanel::buildLayout() {
    using engine::HAlign;
    const std::string scene = sceneName;
    engine::Panel* box = PanelKit::box(this, "Panel", {{460, 70}, {230, 570}});
    header_ = PanelKit::label(box, "Header", {{10, 8}, {210, 34}}, 22, HAlign::CENTER, true);
    header_->setFontColor(PanelKit::HEADING);
    // Every button goes through this helper, because getButton searches buttons_ and would not
    // find one created elsewhere.
    auto button = [&](engine::Node* parent, const char* name, engine::Rect2 rect, int font = 16) {
        JEXButton* b = PanelKit::button(parent, scene, name, rect, font);
        buttons_.push_back(b);
        return b;
    };
    // Builds a caption, a value and a pair of arrows. The label and value are references to member
    // pointers, filled here so that updatePanels can write to them; both nodes take their names
    // from the left button.
    auto row = [&](float y, engine::Label*& label, engine::Label*& value, const char* left, const char* right) {
        label = PanelKit::label(box, std::string("Label") + left, {{10, y}, {210, 22}}, 13, HAlign::CENTER);
        label->setFontColor(PanelKit::DIM);
        value = PanelKit::label(box, std::string("Value") + left, {{50, y + 22}, {130, 36}}, 16, HAlign::CENTER, true);
        button(box, left, {{10, y + 22}, {36, 36}}, 18)->setText("<");
        button(box, right, {{184, y + 22}, {36, 36}}, 18)->setText(">");
    };
    row(48, speciesLabel_, speciesValue_, "ButtonSpeciesLeft", "ButtonSpeciesRight");
    row(112, homelandLabel_, homelandValue_, "ButtonHomelandLeft", "ButtonHomelandRight");
    // Features, hair and colours each get a parent control, which lets updatePanels hide a row as
    // a whole.
    featuresRow_ = box->createChild<engine::Control>("FeaturesRow");
    featuresLabel_ = PanelKit::label(featuresRow_, "Label", {{10, 176}, {210, 22}}, 13, HAlign::CENTER);
    featuresLabel_->setFontColor(PanelKit::DIM);
    featuresValue_ = PanelKit::label(featuresRow_, "Value", {{10, 198}, {100, 36}}, 16, HAlign::CENTER, true);
    button(featuresRow_, "ButtonFeatures", {{114, 198}, {106, 36}}, 14)->setText("...");
    hairRow_ = box->createChild<engine::Control>("HairRow");
    hairLabel_ = PanelKit::label(hairRow_, "Label", {{10, 240}, {210, 22}}, 13, HAlign::CENTER);
    hairLabel_->setFontColor(PanelKit::DIM);
    hairValue_ = PanelKit::label(hairRow_, "Value", {{10, 262}, {210, 30}}, 16, HAlign::CENTER, true);
    button(hairRow_, "ButtonHair", {{10, 294}, {102, 36}}, 14);
    button(hairRow_, "ButtonBeard", {{118, 294}, {102, 36}}, 14);
    button(box, "ButtonGender", {{10, 342}, {102, 40}}, 15);
    button(box, "ButtonRandomAvatar", {{118, 342}, {102, 40}}, 15);
    colourRow_ = box->createChild<engine::Control>("ColourRow");
    const char* swatches[] = {"ButtonHairColor", "ButtonSkinColor", "ButtonEyeColor"};
    // Must stay in the order of swatches, since one index picks both the button name and the
    // member that receives its label.
    engine::Label** labels[] = {&hairColorLabel_, &skinColorLabel_, &eyeColorLabel_};
    for (int i = 0; i < 3; ++i) {
        // Gives x as 10, 82 and 154, so the 64 wide buttons stand 8 apart.
        const float x = 10.0f + 72.0f * static_cast<float>(i);
        *labels[i] = PanelKit::label(colourRow_, std::string("Label") + swatches[i], {{x - 4, 396}, {74, 36}}, 11,
                                     HAlign::CENTER);
        (*labels[i])->setAutowrap(true);
        JEXButton* b = button(colourRow_, swatches[i], {{x, 434}, {64, 64}});
        b->setIconPath("graphics/ui/icons/icon_swatch.png");
    }
    swatch_ = addChild(std::make_unique<SwatchPanel>());
}

// The new gladiator has to exist before doRandomAvatar, which works on whatever player returns.
// Without game data nothing is created or announced.
void AppearancePanel::setup_new_character() {
    GameData* game = GlobalVars::get().gameData.get();
    if (game == nullptr) return;
    game->setupNewGladiatorObject(true);
    doRandomAvatar();
}

void AppearancePanel::setupPanel() {
    swatch_->doShow(false);
    updateGladiatorSkin();
}

void AppearancePanel::doRandomAvatar() {
    if (auto g = player()) g->createNewGladiator(1, true);
    updateGladiatorSkin();
}

// The common end of every change. Listeners are told first, then the panel's own texts and buttons
// follow; the signal goes out even when there is no gladiator.
void AppearancePanel::updateGladiatorSkin() {
    gladiatorUpdated.emit();
    updatePanels();
}

void AppearancePanel::changeSpecies(std::int64_t amt) {
    if (auto g = player()) g->changeSpecies(amt);
    updateGladiatorSkin();
}

void AppearancePanel::changeHomeland(std::int64_t amt) {
    if (auto g = player()) g->changeHomeland(amt);
    updateGladiatorSkin();
}

// The amount is ignored, as changeGender on the gladiator takes no direction.
void AppearancePanel::changeGender(std::int64_t /*amt*/) {
    if (auto g = player()) g->changeGender();
    updateGladiatorSkin();
}

// Stepping past either end goes round: one up from maxHair gives 0, and one down from 0 gives
// maxHair. Beard and features work the same way.
void AppearancePanel::changeHair(std::int64_t amt) {
    if (auto g = player()) g->hairNum = wrap(g->hairNum + amt, 0, TomeOfSpecies::maxHair);
    updateGladiatorSkin();
}

void AppearancePanel::changeBeard(std::int64_t amt) {
    if (auto g = player()) g->beardNum = wrap(g->beardNum + amt, 0, TomeOfSpecies::maxBeard);
    updateGladiatorSkin();
}

void AppearancePanel::changeFeatures(std::int64_t amt) {
    if (auto g = player()) g->featuresNum = wrap(g->featuresNum + amt, 0, TomeOfSpecies::maxFeatures);
    updateGladiatorSkin();
}

void AppearancePanel::changeHairColor(std::int64_t amt) {
    if (auto g = player()) g->changeHairColor(amt);
    updateGladiatorSkin();
}

void AppearancePanel::changeEyeColor(std::int64_t amt) {
    if (auto g = player()) g->changeEyeColor(amt);
    updateGladiatorSkin();
}

void AppearancePanel::changeSkinColor(std::int64_t amt) {
    if (auto g = player()) g->changeSkinColor(amt);
    updateGladiatorSkin();
}

// The heading is a caption stored by updatePanels, so that must have run at least once before a
// picker opens. The main buttons are asked to hide while the player chooses.
void AppearancePanel::openPicker(std::string_view kind, const std::string& heading) {
    swatch_->setupSwatch(player(), kind, heading);
    SignalManager::get().doShowMainButtons.emit(false);
}

void AppearancePanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                      const ButtonParams& /*bParams*/) {
    auto g = player();
    if (!g) return;
    // Stays false unless a branch below sets it, and is sent after every handled press, so
    // pressing a species or gender button also ends an earlier zoom.
    bool zoom = false;
    if (bName == "ButtonRandomAvatar") {
        g->createNewGladiator(1, true);
    } else if (bName == "ButtonSpeciesLeft" || bName == "ButtonSpeciesRight") {
        // The same step is used again for the skip, so the selection keeps moving the way the
        // player pressed instead of bouncing back.
        const std::int64_t step = bName == "ButtonSpeciesLeft" ? -1 : 1;
        g->changeSpecies(step);
        // The locked automaton is stepped over.
        if (!completedGameOnce() && g->checkIsAutomaton()) g->changeSpecies(step);
    } else if (bName == "ButtonHomelandLeft" || bName == "ButtonHomelandRight") {
        g->changeHomeland(bName == "ButtonHomelandLeft" ? -1 : 1);
    } else if (bName == "ButtonGender") {
        g->changeGender();
    } else if (bName == "ButtonHair") {
        zoom = true;
        openPicker(SW::HAIR_TYPE, hairTypeText_);
    } else if (bName == "ButtonBeard") {
        zoom = true;
        openPicker(SW::BEARD_TYPE, beardTypeText_);
    } else if (bName == "ButtonHairColor") {
        zoom = true;
        openPicker(SW::HAIR_COLOR, hairColorText_);
    } else if (bName == "ButtonSkinColor") {
        // This species gets colour 0 at once and no picker is opened. Neither branch zooms, unlike
        // the hair and eye colours.
        if (g->speciesNum == TomeOfSpecies::SPECIES_SAGAN_BLOB)
            g->setSkinColor(0);
        else
            openPicker(SW::SKIN_COLOR, skinColorText_);
    } else if (bName == "ButtonEyeColor") {
        zoom = true;
        openPicker(SW::EYE_COLOR, eyeColorText_);
    } else if (bName == "ButtonFeatures") {
        zoom = true;
        openPicker(SW::FEATURES_TYPE, featuresText_);
    }
    SignalManager::get().doZoom.emit(zoom);
    updateGladiatorSkin();
}

// The type string decides what the number means. Hair, beard and features numbers are wrapped into
// range here, while colour numbers go to the gladiator's setters as they are; an unknown type
// changes nothing but still refreshes.
void AppearancePanel::swatchSelected(SwatchSlot* /*swatch*/, const std::string& /*s*/, const std::string& sType,
                                     std::int64_t sNum) {
    auto g = player();
    if (!g) return;
    if (sType == SW::HAIR_COLOR) g->setHairColor(sNum);
    else if (sType == SW::EYE_COLOR) g->setEyeColor(sNum);
    else if (sType == SW::SKIN_COLOR) g->setSkinColor(sNum);
    else if (sType == SW::HAIR_TYPE) g->hairNum = wrap(sNum, 0, TomeOfSpecies::maxHair);
    else if (sType == SW::BEARD_TYPE) g->beardNum = wrap(sNum, 0, TomeOfSpecies::maxBeard);
    else if (sType == SW::FEATURES_TYPE) g->featuresNum = wrap(sNum, 0, TomeOfSpecies::maxFeatures);
    updateGladiatorSkin();
}

void AppearancePanel::updatePanels() {
    auto g = player();
    if (!g) return;
    // Availability that has not been set counts as not available, so such rows stay hidden.
    const bool hair = g->hairAvailable.value_or(false);
    const bool beards = g->beardsAvailable.value_or(false);
    const bool features = g->featuresAvailable.value_or(false);
    // Ignores a name that getButton does not find.
    auto setButton = [this](std::string_view name, bool visible, bool enabled) {
        if (JEXButton* b = getButton(name)) {
            b->set_btn_visible(visible);
            b->set_btn_enabled(enabled);
        }
    };
    setButton("ButtonGender", g->genderAvailable.value_or(false), g->genderAvailable.value_or(false));
    hairRow_->setVisible(hair);
    setButton("ButtonHair", hair, hair);
    // Visible along with the hair but enabled only with beards, so a species with hair and no
    // beards shows a disabled button.
    setButton("ButtonBeard", hair, beards);
    featuresRow_->setVisible(features);
    setButton("ButtonFeatures", features, features);
    setButton("ButtonHairColor", g->canChangeHairColor, g->canChangeHairColor);
    setButton("ButtonSkinColor", g->canChangeSkinColor, g->canChangeSkinColor);
    setButton("ButtonEyeColor", g->canChangeEyeColor, g->canChangeEyeColor);
    colourRow_->setVisible(g->canChangeHairColor || g->canChangeSkinColor || g->canChangeEyeColor);
    hairColorLabel_->setVisible(g->canChangeHairColor);
    skinColorLabel_->setVisible(g->canChangeSkinColor);
    eyeColorLabel_->setVisible(g->canChangeEyeColor);

    hairTypeText_ = engine::tr("HAIR_TYPE");
    beardTypeText_ = engine::tr("BEARD_TYPE");
    featuresText_ = engine::tr("FACIAL_FEATURES");
    hairColorText_ = engine::tr("HAIR_COLOR");
    // Settled on each refresh, because a change of species can turn skin into alloy or back.
    skinColorText_ = engine::tr(g->checkIsAutomaton() ? "ALLOY_COLOR" : "SKIN_COLOR");
    eyeColorText_ = engine::tr("EYE_COLOR");

    speciesLabel_->setText(engine::tr("SPECIES_TYPE"));
    speciesValue_->setText(g->speciesName.value_or(""));
    homelandLabel_->setText(engine::tr("HOMELAND"));
    homelandValue_->setText(g->homelandName.value_or(""));
    featuresLabel_->setText(featuresText_);
    // Numbers are stored from zero and shown from one, so featuresNum 0 reads entry 1 of the
    // numerals.
    featuresValue_->setText(features ? roman(g->featuresNum + 1) : std::string{});
    hairLabel_->setText(hairTypeText_);
    std::string hairText = hair ? roman(g->hairNum + 1) : std::string{};
    // With hairNum 2 and beardNum 0 the text joins entries 3 and 1 with " & ".
    if (beards) hairText += " & " + roman(g->beardNum + 1);
    hairValue_->setText(hairText);
    if (JEXButton* b = getButton("ButtonHair")) b->setText(engine::tr("HAIR"));
    if (JEXButton* b = getButton("ButtonBeard")) b->setText(engine::tr("BEARD"));
    if (JEXButton* b = getButton("ButtonGender")) b->setText(engine::tr("GENDER"));
    if (JEXButton* b = getButton("ButtonRandomAvatar")) b->setText(engine::tr("RANDOM"));
    header_->setText(engine::tr("APPEARANCE"));
    hairColorLabel_->setText(hairColorText_);
    skinColorLabel_->setText(skinColorText_);
    eyeColorLabel_->setText(eyeColorText_);
    // Points at the gladiator's own strings without copying them, which is valid because g holds
    // him until the function ends. Each icon is tinted with the colour it stands for.
    const std::pair<const char*, const std::string*> tints[] = {
        {"ButtonHairColor", &g->hairColorHex}, {"ButtonSkinColor", &g->skinColorHex}, {"ButtonEyeColor", &g->eyeColorHex}};
    for (const auto& [name, hex] : tints)
        if (JEXButton* b = getButton(name); b && b->getIcon()) b->getIcon()->setModulate(hexColour(*hex));
}

// For "skinColor" this is the caption, as that row has no separate value label. An unknown row
// gives null.
engine::Label* AppearancePanel::getValue(std::string_view row) const {
    if (row == "species") return speciesValue_;
    if (row == "homeland") return homelandValue_;
    if (row == "hair") return hairValue_;
    if (row == "features") return featuresValue_;
    if (row == "skinColor") return skinColorLabel_;
    return nullptr;
}

// Compares names one by one and returns null when none matches, so callers check the result before
// using it.
JEXButton* AppearancePanel::getButton(std::string_view name) const {
    for (JEXButton* b : buttons_)
        if (b->buttonName == name) return b;
    return nullptr;
}

}  // namespace game
